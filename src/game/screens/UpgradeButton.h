#pragma once
// One stat-upgrade card of the menu: the stat's picture, "LEVEL n", and its cost with a coin,
// or "FREE" with the ad badge when the free offer is open; an overlay dims it while the coins
// fall short, and sparks burst from it on an upgrade.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
class UiParticles;
}  // namespace engine

namespace muster {

class UpgradeButton : public engine::Component {
  public:
    engine::Handle<engine::Button> upgradeBtn;
    engine::Handle<engine::UiParticles> fxUpgrade;
    engine::Handle<engine::GameObject> disableObject;
    engine::Handle<engine::GameObject> notify;
    engine::Handle<engine::Image> coinIcon;
    std::vector<engine::Handle<engine::Text>> levelTexts;
    std::vector<engine::Handle<engine::Text>> coinRequireText;
    // The coin, then the ad picture.
    std::vector<std::string> coinSpr{"ui/coin.svg", "ui/ad.svg"};

    void UpdateDisplay(int coinRequire, int level, bool activeAdButton);
    // The burst and the card's little jump of an upgrade.
    void PlayUpgrade();
};

}  // namespace muster
