#pragma once
// The air-support offer: a popup over the board that the plane's tap opens, showing the support
// unit's level, with a rewarded ad that calls the unit down. It is modal; the network is checked
// before the ad, and the board itself refuses a second unit or a drop outside the preparation.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace muster {

class BattleController;

class Reinforcements : public engine::Component {
  public:
    static constexpr int kSecondAvatarLevel = 10;

    engine::Handle<engine::Button> callHelp, closeBtn;
    engine::Handle<BattleController> battleController;
    engine::Handle<engine::Image> icon;
    std::vector<std::string> avatar;  // at least two pictures
    engine::Handle<engine::Text> levelText;

    // Wires the buttons.
    void Initialize();
    void Active(BattleController* board, int level);
    void WatchAd();
    void Close();
    bool isOpen() const;

  private:
    bool wired_ = false;
};

}  // namespace muster
