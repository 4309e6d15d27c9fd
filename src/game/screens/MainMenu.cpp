/*
 * Runs the menu's buttons and the three stat upgrades. Each upgrade tap goes through upgradeStat,
 * which pays with gold or, for the stat last bought, may offer a rewarded video instead.
 * `currentStatUpgrade` and `canWatchVideoToUpgrade` together hold that offer: a purchase sets the
 * first, UpdateDisplay raises the second, and a granted reward clears both. UpdateDisplay redraws
 * prices and offers, and runs after each tap and whenever the gold changes.
 */
#include "game/screens/MainMenu.h"

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/LuckySpin.h"
#include "game/rewards/OfflineEarning.h"
#include "game/screens/SettingCtrl.h"
#include "game/screens/UIManager.h"
#include "game/screens/UpgradeButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/FIRhelper.h"
#include "services/purchases/InappHelper.h"

namespace muster {

namespace {

// One row per stat. The member pointers name its button, its raise method and its level field, so
// that a single upgradeStat and a single display loop serve all three stats.
struct StatRow {
    int code;
    const char* event;
    const char* placement;  // the power's differs in case from the two others'
    engine::Handle<UpgradeButton> MainMenu::*button;
    void (DataManager::*raise)(int);
    int UserData::*level;
};

const StatRow kStats[] = {
    {upgrade::Power, "upgrade_power", "Upgrade", &MainMenu::upgradePowerButton, &DataManager::UpgradePower,
     &UserData::levelPower},
    {upgrade::Coin, "upgrade_coin", "upgrade", &MainMenu::upgradeCoinButton, &DataManager::UpgradeCoin,
     &UserData::levelCoin},
    {upgrade::Health, "upgrade_health", "upgrade", &MainMenu::upgradeHealthButton,
     &DataManager::UpgradeHealth, &UserData::levelHealth},
};

const StatRow* rowOf(int stat) {
    for (const StatRow& row : kStats)
        if (row.code == stat) return &row;
    return nullptr;
}

// Without a data manager the level counts as 1, so the buttons can still show a price.
int levelOf(const StatRow& row) {
    auto* data = DataManager::Instance();
    return data ? data->userData.*row.level : 1;
}

int gold() {
    return GameRes::getRes(RES_type::GOLD, 0);
}

void click() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1);
}

}  // namespace

void MainMenu::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::MENU;
    // Listeners hold a handle instead of `this` and do nothing once the menu is gone.
    engine::Handle<MainMenu> self(this);
    auto bind = [&](engine::Button* button, void (MainMenu::*action)()) {
        if (button)
            button->onClick.addListener([self, action] {
                if (self) ((*self).*action)();
            });
    };
    // Play answers to the press itself, while the buttons bound below wait for a full click.
    if (auto* play = startButton.get())
        play->onDown.addListener([self] {
            if (self) self->OnClickPlay();
        });
    // Gives null for a missing upgrade button, which bind then skips.
    auto upgradeButtonOf = [](const engine::Handle<UpgradeButton>& b) {
        return b ? b->upgradeBtn.get() : nullptr;
    };
    bind(upgradeButtonOf(upgradePowerButton), &MainMenu::UpgradePower);
    bind(upgradeButtonOf(upgradeCoinButton), &MainMenu::UpgradeCoin);
    bind(upgradeButtonOf(upgradeHealthButton), &MainMenu::UpgradeHealth);
    bind(settingButton.get(), &MainMenu::SettingOnClick);
    bind(openLuckySpinBtn.get(), &MainMenu::OpenSpin);
    bind(removeAdsBtn.get(), &MainMenu::RemoveAds);
    bind(restoreBtn.get(), &MainMenu::Restore);

    if (auto* settings = settingPanel.get()) settings->gameObject().setActive(false);
    UpdateDisplay();
    if (auto* offline = offlineEarning.get()) offline->Check();
    if (auto* spin = luckySpin.get()) spin->Initialize(this);
    if (restoreBtn) restoreBtn->gameObject().setActive(false);
    if (removeAdsBtn && AdsHelper::isRemoveAds(1)) removeAdsBtn->gameObject().setActive(false);
}

void MainMenu::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* g = GameManager::Instance()) g->ShowAdsCollapse("menu", "tt", 2);
    if (auto* t = levelText.get()) t->text = "Level " + std::to_string(GameRes::GetLevel(Level_type::Normal));
    UpdateDisplay();
}

void MainMenu::OnClickPlay() {
    // The level starts only when CheckConnect calls back.
    if (auto* g = GameManager::Instance()) g->CheckConnect([g] { g->StartLevel(); });
}

// Gold also changes outside the upgrade buttons, and each change can make a stat affordable or
// open an offer, so the amount is compared every frame.
void MainMenu::update() {
    if (shownGold_.changed(gold())) UpdateDisplay();
}

void MainMenu::UpdateDisplay() {
    for (const StatRow& row : kStats) {
        const int level = levelOf(row);
        const int cost = upgrade::cost(level);
        const bool free = upgrade::freeOffer(currentStatUpgrade, row.code, gold(), cost);
        if (auto* button = (this->*row.button).get()) button->UpdateDisplay(cost, level, free);
        // The flag does not say which stat is on offer; `currentStatUpgrade` does, so upgradeStat
        // checks both.
        if (free) canWatchVideoToUpgrade = true;
    }
}

void MainMenu::UpgradePower() {
    upgradeStat(upgrade::Power);
}
void MainMenu::UpgradeCoin() {
    upgradeStat(upgrade::Coin);
}
void MainMenu::UpgradeHealth() {
    upgradeStat(upgrade::Health);
}

// Enough gold always wins over the video. With 40 gold and a cost of 50, a tap on the stat last
// bought can lead to the video, while a tap on another stat only refreshes the display.
void MainMenu::upgradeStat(int stat) {
    const StatRow* row = rowOf(stat);
    auto* data = DataManager::Instance();
    if (!row || !data) return;
    // Read before the raise, since the cost follows from the level and the player must pay the
    // price that was shown.
    const int cost = upgrade::cost(levelOf(*row));
    UpgradeButton* button = (this->*row->button).get();
    if (gold() >= cost) {
        FIRhelper::logEvent(row->event);
        if (button) button->PlayUpgrade();
        data->AddCoin(-cost, 0, "upgrade");
        (data->*row->raise)(1);
        // Makes this stat the one candidate for the free offer; buying another stat moves the
        // offer there.
        currentStatUpgrade = stat;
    } else if (currentStatUpgrade == stat && canWatchVideoToUpgrade) {
        engine::Handle<MainMenu> self(this);
        // A rewarded button asks for the network first, as every rewarded button of the game.
        if (auto* g = GameManager::Instance())
            g->CheckConnect([self, row] {
                // The network check may answer later, so the menu and the ads helper are looked up
                // again here.
                auto* ads = AdsHelper::Instance();
                if (!self || !ads) return;
                ads->showGift(
                    row->placement, GameRes::LevelCommon(), false,
                    [self, row](int state) {
                        // The video takes time, so the data manager is fetched anew instead of
                        // keeping the pointer from the tap.
                        auto* d = DataManager::Instance();
                        // Any other outcome leaves the offer open for another try. No gold is
                        // taken on this route.
                        if (state != int(AD_State::AD_REWARD_OK) || !self || !d) return;
                        // Paid once: the offer closes with the first reward.
                        if (self->currentStatUpgrade != row->code || !self->canWatchVideoToUpgrade) return;
                        FIRhelper::logEvent(row->event);
                        if (auto* b = ((*self).*(row->button)).get()) b->PlayUpgrade();
                        (d->*row->raise)(1);
                        // Both are cleared before the refresh, because UpdateDisplay judges the
                        // offer by the current stat and could raise the flag again.
                        self->canWatchVideoToUpgrade = false;
                        self->currentStatUpgrade = upgrade::None;
                        self->UpdateDisplay();
                    },
                    false, true, true);
            });
    }
    // This runs while a video may still be pending; the reward callback does its own refresh
    // later.
    UpdateDisplay();
}

void MainMenu::SettingOnClick() {
    click();
    if (auto* settings = settingPanel.get()) settings->Show();
}

void MainMenu::OpenSpin() {
    if (auto* spin = luckySpin.get()) spin->Active();
}

void MainMenu::RemoveAds() {
    if (auto* inapp = InappHelper::Instance()) inapp->BuyPackage("removeads", "main_screen", nullptr);
}

void MainMenu::Restore() {
    if (auto* inapp = InappHelper::Instance()) inapp->RestorePurchases();
}

}  // namespace muster
