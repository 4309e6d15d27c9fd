#pragma once
// The multiplier bar on the result displays: an arrow sweeps over five coloured zones (x5 in the
// middle, then x4, x3 and x2 towards both ends), crossing the middle twice as fast, while the
// label shows the level reward times the zone under it. Its button asks for a rewarded ad; when
// the reward comes the bar stops and the result screen takes the multiplied amount. The
// multiplier that counts is the one under the arrow when the reward arrives, not at the press.

#include "game/rewards/ResultRules.h"
#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
class Image;
class Transform;
}  // namespace engine

namespace muster {

class EndGame;

class UIBonus : public engine::Component {
  public:
    static constexpr const char* kPlacement = "GetCoin";

    engine::Handle<engine::Button> button;
    int currentCoin = 0;
    bool active = false;
    engine::Handle<EndGame> endGame;
    engine::Handle<engine::Text> moneyBonusText;
    engine::Handle<engine::GameObject> arrow;
    float speed = 150;
    float currentPoint = 0;
    int xPoin = 5;
    engine::Handle<engine::Image> coinImage;
    engine::Colour activeColor{1, 1, 1, 1};
    engine::Colour inactiveColor{1, 1, 1, 0.5f};
    bool isRight = false;

    void Initialized(EndGame* screen);
    void Active(bool isActive);
    void GetCoinOnClick();
    void update() override;

  private:
    void showLabel();
    bool bound_ = false;
};

}  // namespace muster
