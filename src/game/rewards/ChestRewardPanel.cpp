/*
 * Runs the chest panel from opening to leaving. Initialize must come before Active, since it
 * gathers the chests and wires the buttons; Active then resets the panel's state and sends the
 * chests in one after another. The counts of keys and unopened chests are shared state:
 * UpdateDisplayPanelChest reads them to choose the buttons, and a paid ad offer refills the keys.
 * OnButtonContinue settles unpaid prizes before it hides the panel and builds the next level.
 */
#include "game/rewards/ChestRewardPanel.h"

#include <string>

#include "foundation/GameKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "game/flow/GameManager.h"
#include "game/rewards/ChestOpenButton.h"
#include "game/rewards/RewardedAds.h"
#include "game/screens/EndGame.h"
#include "game/screens/GiftUI.h"
#include "game/screens/UIManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

void setShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().setActive(shown);
}
}  // namespace

// The chest count is tested first, so a panel with no chest and no key gives AllOpen and does not
// offer keys that nothing could use.
ChestPanelButtons ChestPanelButtons::of(int keys, int chestsLeft) {
    // A panel with an even number of chests can end with one chest and no key, or keys and no
    // chest: both still offer a way on.
    if (chestsLeft <= 0) return {State::AllOpen};
    if (keys <= 0) return {State::OutOfKeys};
    return {State::Opening};
}

int ChestRewardPanel::firstOpenChest() {
    return PlayerPrefsBase::Instance().get(game_keys::kChestOpenedFirst);
}

// Zero is the mark before any panel has shown. Active moves it to 1, and drawPrize stores each
// later change that the draw rules return.
void ChestRewardPanel::firstOpenChest(int value) {
    PlayerPrefsBase::Instance().set(game_keys::kChestOpenedFirst, value);
}

// May be called again: bound_ keeps the listeners from being added twice, and chests are searched
// for only while the list is empty, so a list filled beforehand is kept as it is.
void ChestRewardPanel::Initialize(EndGame* screen) {
    endGame = engine::Handle<EndGame>(screen);
    if (!bound_) {
        bound_ = true;
        engine::Handle<ChestRewardPanel> self(this);
        if (auto* b = getMoreKeysButton.get())
            b->onClick.addListener([self] {
                if (self) self->WatchAdToGetMoreKeys();
            });
        if (auto* b = continueButton.get())
            b->onClick.addListener([self] {
                if (self) self->OnButtonContinue();
            });
    }
    if (OpenButtons.empty())
        if (auto* holder = chestHolder.get())
            for (auto& child : holder->children())
                if (auto* chest = child->getComponent<ChestOpenButton>()) OpenButtons.emplace_back(chest);
    for (auto& chest : OpenButtons)
        if (chest) chest->Init();
    // Three keys at first and two per ad add up to odd totals, so nine chests are used up exactly
    // by 3 + 2 + 2 + 2. A wrong count is only logged; the panel still runs.
    if (!rewards::chestCountWorks(int(OpenButtons.size())))
        engine::Log::error("content: the chest panel holds " + std::to_string(OpenButtons.size()) +
                           " chests; it needs an odd number, at least " +
                           std::to_string(rewards::kChestKeys));
}

// Tied to enabling rather than to Active and OnButtonContinue, so the models follow the panel
// however it is shown or hidden.
void ChestRewardPanel::onEnable() {
    if (auto* m = models.get()) m->setActive(true);
}

void ChestRewardPanel::onDisable() {
    if (auto* m = models.get()) m->setActive(false);
}

void ChestRewardPanel::Active() {
    const int level = GameRes::GetLevel(Level_type::Normal);
    if (auto* screen = endGame.get()) screen->ActiveBoxNative(false);
    for (auto& chest : OpenButtons)
        if (chest) chest->StopAnim();
    isShowReward = false;
    leaving_ = false;
    chanceGetHighestPrize = rewards::kStartChance;
    gameObject().setActive(true);
    hasHighestPrice = false;
    currentkey = rewards::kChestKeys;

    // The range leaves out its upper end, so the added one lets 109 be drawn: r lies between 99
    // and 109.
    int r = engine::Engine::current().random().range(kHighDrawLow, kHighDrawHigh + 1);
    highestPrize = rewards::highPrize(level, r);
    if (firstOpenChest() == 0) {
        // The first panel ever shows a round prize that its second chest is sure to pay.
        firstOpenChest(1);
        highestPrize = rewards::kFirstHighPrize;
    }
    if (auto* t = highestPrizeTxt.get()) t->text = SdkUtil::convertMoneyToString(highestPrize);

    for (auto& chest : OpenButtons) setShown(chest.get(), false);
    setShown(keysDisplay.get(), true);
    setShown(getMoreKeysButton.get(), false);
    setShown(continueButton.get(), false);
    // Counts chests still closed, starting from the full grid.
    currentChest = int(OpenButtons.size());
    // Entrances are staggered: chest 0 comes in after 0.1 s and chest 4 after 0.1 + 4 * 0.08 =
    // 0.42 s.
    for (int i = 0; i < int(OpenButtons.size()); ++i)
        startRoutine(enterChest(i, kFirstEntrance + kEntranceStep * float(i)));
    DisplayCurrentKey();
}

engine::Routine ChestRewardPanel::enterChest(int index, float delay) {
    co_await engine::seconds(delay);
    // The list is checked again because it may have changed during the wait.
    if (index >= int(OpenButtons.size())) co_return;
    if (ChestOpenButton* chest = OpenButtons[size_t(index)].get()) {
        chest->gameObject().setActive(true);
        chest->PlayAnim(this);
    }
}

void ChestRewardPanel::DisplayCurrentKey() {
    if (auto* keys = keysDisplay.get()) keys->UpdateKeyDisplay(currentkey);
}

// The rules work on a copy of the state and return the new one, which is stored back here so that
// the next draw builds on it. The first-chest mark is written only when it changed. Keys and the
// chest count are not touched.
int ChestRewardPanel::drawPrize() {
    const int level = GameRes::GetLevel(Level_type::Normal);
    rewards::ChestState state{chanceGetHighestPrize, hasHighestPrice, firstOpenChest()};
    rewards::ChestDraw draw =
        rewards::drawChestPrize(state, level, highestPrize, engine::Engine::current().random());
    chanceGetHighestPrize = draw.after.chance;
    hasHighestPrice = draw.after.highWon;
    if (draw.after.firstOpen != state.firstOpen) firstOpenChest(draw.after.firstOpen);
    return draw.prize;
}

void ChestRewardPanel::UpdateDisplayPanelChest() {
    switch (ChestPanelButtons::of(currentkey, currentChest).state) {
        case ChestPanelButtons::State::OutOfKeys:
            setShown(keysDisplay.get(), false);
            setShown(getMoreKeysButton.get(), true);
            setShown(continueButton.get(), true);
            if (auto* game = GameManager::Instance())
                game->ShowAdsFull("chestreward", GameRes::GetLevel(Level_type::Normal), true, true, true,
                                  nullptr, 1);
            break;
        case ChestPanelButtons::State::AllOpen:
            setShown(keysDisplay.get(), false);
            setShown(getMoreKeysButton.get(), false);
            setShown(continueButton.get(), true);
            break;
        case ChestPanelButtons::State::Opening:
            // Only the way out is hidden here; the key display and the ad button were already set
            // by Active or by the ad's callback.
            setShown(continueButton.get(), false);
            break;
    }
}

void ChestRewardPanel::WatchAdToGetMoreKeys() {
    FIRhelper::logEvent("watch_ad_to_get_key");
    // Each offer pays once, and only while its panel still shows.
    int offer = ++offerId_;
    RewardedRequest request{.placement = kMoreKeysPlacement};
    RewardedAds::offer(request, [self = engine::Handle<ChestRewardPanel>(this), offer] {
        ChestRewardPanel* panel = self.get();
        if (!panel || panel->leaving_ || offer != panel->offerId_ || !panel->gameObject().activeSelf())
            return;
        // Raising the id again uses the offer up. If a tap made it 1, a repeated callback still
        // holding 1 no longer matches 2; a newer tap cancels an older offer in the same way.
        panel->offerId_++;
        panel->isShowReward = true;
        panel->currentkey = rewards::kKeysPerAd;
        setShown(panel->keysDisplay.get(), true);
        setShown(panel->getMoreKeysButton.get(), false);
        panel->DisplayCurrentKey();
        panel->UpdateDisplayPanelChest();
    });
}

void ChestRewardPanel::OnButtonContinue() {
    if (leaving_) return;
    // Set before anything else so a second tap cannot build a second level; Active clears it.
    leaving_ = true;
    // A chest still opening has drawn its prize: it is paid now, not lost with the panel.
    for (auto& chest : OpenButtons)
        if (chest && chest->prizeDue()) chest->OpenReward();
    gameObject().setActive(false);
    if (auto* screen = endGame.get()) screen->ActiveBoxNative(true);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->CreateLevel();
    // A player who has already watched an ad for keys on this panel is spared the full-screen one.
    if (!isShowReward)
        game->ShowAdsFull("endgame", GameRes::GetLevel(Level_type::Normal), true, true, true, nullptr, 1);
}

}  // namespace muster
