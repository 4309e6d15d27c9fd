#pragma once
// The menu (screen MENU), shown when a level has been built and before it is played: the level
// number, Play, the three stat upgrades (power, coin income, health) at 200 coins per level,
// the settings, the lucky spin and the remove-ads purchase. It hosts the offline-earnings
// popup, the lucky wheel and the settings panel. When the coins fall short, the stat last bought
// with coins can be raised once for free after a rewarded ad.

#include "game/screens/ScreenUI.h"
#include "game/screens/UpgradeRules.h"
#include "game/screens/Watched.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace muster {

class UpgradeButton;
class SettingCtrl;
class OfflineEarning;
class LuckySpin;

// Raises `onDown` as the pointer goes down on it, before any release.
class PressTrigger : public engine::Component, public engine::PointerDownHandler {
  public:
    engine::UiEvent<> onDown;
    void onPointerDown(const engine::PointerEventData&) override { onDown.invoke("PressTrigger"); }
};

class MainMenu : public ScreenUI {
  public:
    engine::Handle<PressTrigger> startButton;
    engine::Handle<UpgradeButton> upgradePowerButton, upgradeCoinButton, upgradeHealthButton;
    engine::Handle<engine::Button> settingButton, openLuckySpinBtn, removeAdsBtn, restoreBtn;
    engine::Handle<engine::Button> addCoinBtn;  // laid out in the scene, with no action
    engine::Handle<SettingCtrl> settingPanel;
    engine::Handle<OfflineEarning> offlineEarning;
    engine::Handle<LuckySpin> luckySpin;
    engine::Handle<engine::Text> levelText;
    // Where the promotion button of the cross-promotion views sits.
    engine::Handle<engine::GameObject> promoSlot;
    int currentStatUpgrade = upgrade::None;
    bool canWatchVideoToUpgrade = false;

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void UpdateDisplay();
    // Told by the lucky wheel when it opens and closes; there is no native box on the menu.
    void ActiveBoxNativeMainMenu(bool) {}

    void OnClickPlay();
    void UpgradePower();
    void UpgradeCoin();
    void UpgradeHealth();
    void SettingOnClick();
    void OpenSpin();
    void RemoveAds();
    void Restore();

    // Redraws the upgrade cards when the coins change by any way, not only by their own taps.
    void update() override;

  private:
    void upgradeStat(int stat);
    Watched<int> shownGold_;
};

}  // namespace muster
