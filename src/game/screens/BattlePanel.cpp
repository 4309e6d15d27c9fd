/*
 * Runs the battle screen: ties its buttons to their actions and shows, hides and refreshes its
 * parts as preparation turns into a fight. `Initialize` hands the panel to its parts, and
 * `InitBattle` then brings the board, without which the reserve is not drawn and no buy button
 * breathes. `update` watches the gold and calls `UpdateDisplay` when it changes, which redraws the
 * buy buttons and the reserve. Starting a fight and collecting the supply first pass through
 * `GameManager::CheckConnect` and go on in callbacks, which hold the panel by handle and test it
 * before use.
 */
#include "game/screens/BattlePanel.h"

#include <algorithm>

#include "ads/core/AdsHelper.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/Helper.h"
#include "game/board/BattleController.h"
#include "game/board/Tiled.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/AllyInventory.h"
#include "game/screens/Attention.h"
#include "game/screens/BuyAllyButton.h"
#include "game/screens/ChessInfoCtrl.h"
#include "game/screens/FillBar.h"
#include "game/screens/Reinforcements.h"
#include "game/screens/TutorialHands.h"
#include "game/screens/UnlockCard.h"
#include "game/units/AICharacter.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
// The one state in the callback of `showGift` for which the supply coins are paid.
constexpr int kRewardOk = 8;
// The buy tutorial's counter: set to 1 by the first loss, 2 once shown.
constexpr int kTutorialDue = 1, kTutorialShown = 2;
constexpr float kSupplyCoinDelay = 0.5f;

void setShown(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
void click() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1, 0);
}
// Does nothing for a missing control or for one without an `Attention` component, so a button may
// go without the animation.
void attention(engine::Component* control, bool running) {
    if (!control) return;
    if (auto* a = control->gameObject().getComponent<Attention>()) a->setRunning(running);
}
}  // namespace

// Leaves out handles whose button is missing, so callers can use each pointer without a test. The
// list is built anew on each call and should not be kept.
std::vector<BuyAllyButton*> BattlePanel::buyButtons() const {
    std::vector<BuyAllyButton*> out;
    for (auto& h : buyMeleeBtn)
        if (h) out.push_back(h.get());
    if (buyRangerBtn) out.push_back(buyRangerBtn.get());
    return out;
}

void BattlePanel::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::BATTLE;
    // Only the listeners are added once: a second `Initialize` would otherwise make one press run
    // its action twice. The steps below run on every call and bring the panel back to its closed
    // state.
    if (!wired_) {
        wired_ = true;
        engine::Handle<BattlePanel> self(this);
        // The listener copies the handle and the member pointer, since it outlives this function
        // and its locals.
        auto bind = [&](const engine::Handle<engine::Button>& button, void (BattlePanel::*action)()) {
            if (engine::Button* b = button.get())
                b->onClick.addListener([self, action] {
                    if (self) (self.get()->*action)();
                });
        };
        bind(startButton, &BattlePanel::StartBattle);
        bind(cardInfoButton, &BattlePanel::OpenChessInfo);
        bind(collectSupplyBtn, &BattlePanel::CollectSupply);
        // The supply offer may be left without collecting.
        if (engine::Button* b = closeSupplyBtn.get())
            b->onClick.addListener([self] {
                if (self) setShown(self->supplyPanel, false);
            });
    }
    if (Reinforcements* offer = reinforcements.get()) offer->Initialize();
    for (auto& h : buyMeleeBtn)
        if (BuyAllyButton* b = h.get()) b->Initialize(this, ChessType::MELEE);
    if (BuyAllyButton* b = buyRangerBtn.get()) b->Initialize(this, ChessType::RANGER);
    if (AllyInventory* inventory = allyInventory.get()) inventory->Initialize(this);
    if (ChessInfoCtrl* info = chessInfoCtrl.get()) {
        info->Initialize(this);
        info->gameObject().setActive(false);
    }
    if (BattleTutorial* hand = battleTutorial.get()) hand->gameObject().setActive(false);
    if (UnlockCard* card = unlockCard.get()) {
        card->Initialize(this);
        card->Close();
    }
    setShown(supplyPanel, false);
    isOpenChessInfo = false;
}

// Brings back the controls that the start of a fight hid, and closes a support offer left open.
void BattlePanel::ActiveScreen() {
    ScreenUI::ActiveScreen();
    setShown(controlPanel, true);
    setShown(levelText, false);
    CloseReinforcements();
    if (UIManager* ui = uiManager.get()) ui->ShowAdAudio(audioRect.get());
}

void BattlePanel::InitBattle(BattleController* board) {
    battleController = engine::Handle<BattleController>(board);
    for (BuyAllyButton* b : buyButtons()) b->InitBattle(board);
    if (BuyAllyTutorial* hand = buyAllyTutorial.get()) hand->HideObj();
    // The counter moves on before the hand is shown, so the tutorial comes up once for each time
    // it falls due. The hand was hidden just above, which is why this has to come after it.
    if (PlayerPrefsUtil::countShowTutorial() == kTutorialDue) {
        PlayerPrefsUtil::countShowTutorial(kTutorialShown);
        if (BuyAllyTutorial* hand = buyAllyTutorial.get()) hand->ShowTutorial();
        if (DataManager* data = DataManager::Instance()) {
            int price = data->GetPriceChess(ChessType::MELEE);
            // The player must be able to afford the purchase the hand points at. The whole price
            // is added, not the shortfall: with a price of 100 and 40 gold, 100 more are given.
            if (GameRes::getRes(RES_type::GOLD, 0) < price) data->AddCoin(price, 0, "addBonus");
        }
    }
    // The rest of the preparation's refresh: bars, catalogue and reserve.
    for (FillBar* bar : {healthBarAlly.get(), healthBarEnemy.get()})
        if (bar) bar->InitializeBar(true);
    if (ChessInfoCtrl* info = chessInfoCtrl.get()) info->UpdateInfoChess();
    UpdateDisplay();
}

void BattlePanel::update() {
    if (shownGold_.changed(GameRes::getRes(RES_type::GOLD, 0))) UpdateDisplay();
}

void BattlePanel::UpdateDisplay() {
    // Notes the gold being drawn, so that the next `update` does not repeat the refresh for the
    // same change.
    shownGold_.changed(GameRes::getRes(RES_type::GOLD, 0));
    for (BuyAllyButton* b : buyButtons()) b->UpdateDisplay();
    AllyInventory* inventory = allyInventory.get();
    BattleController* board = battleController.get();
    if (inventory && board) {
        // The counts must be zeroed before the entries are counted again: a kind held three times
        // would otherwise read x6 after the second refresh.
        inventory->Refresh();
        inventory->UpdateDisplay(board->chessManager);
    }
}

// Draws the eye to one kind of action at a time: the start button when `ready`, otherwise the buy
// buttons, provided there is a free tile for a new unit. With a full board and `ready` false,
// nothing breathes.
void BattlePanel::ShowButtonAnim(bool ready) {
    attention(startButton.get(), ready);
    BattleController* board = battleController.get();
    bool full = !board || board->IsFullChess() || !board->GetEmptySlot();
    for (BuyAllyButton* b : buyButtons()) attention(b, !full && !ready);
}

// Each call moves on to the next step before showing it, so calling twice for the same step would
// skip one. The controls stay hidden until `OffTutorial`, and the hand takes the board's camera
// only when it has none of its own.
void BattlePanel::OnTutorial(engine::Vec3 pos1, engine::Vec3 pos2) {
    ++stepTutorial;
    isShowTutorial = true;
    if (BattleTutorial* hand = battleTutorial.get()) {
        if (!hand->mainCamera)
            if (BattleController* board = battleController.get()) hand->mainCamera = board->cam;
        hand->gameObject().setActive(true);
        hand->Show(stepTutorial, pos1, pos2);
    }
    setShown(controlPanel, false);
}

void BattlePanel::OffTutorial() {
    isShowTutorial = false;
    if (BattleTutorial* hand = battleTutorial.get()) hand->gameObject().setActive(false);
    setShown(controlPanel, true);
}

void BattlePanel::UnlockNewChess(AICharacter* chess) {
    if (!chess) return;
    if (isShowTutorial) {
        // The step asks for a move ahead: it points at the free tile nearest to a point ahead of
        // the new unit, where the drag it asks for is taken (the merge freed one at least).
        BattleController* board = battleController.get();
        // Without a board the unit's own position serves, and without a free tile the hand points
        // at the plain spot ahead.
        engine::Vec3 at = board ? board->StandingPoint(chess) : chess->transform().position();
        engine::Vec3 ahead = at + chess->transform().forward() * kAheadOfUnit;
        if (Tiled* free = board ? board->EmptySlotNear(ahead) : nullptr) ahead = free->transform().position();
        OnTutorial(at, ahead);
        // The card covers the board: the hand waits for it to be collected.
        if (BattleTutorial* hand = battleTutorial.get()) hand->gameObject().setActive(false);
    }
    // The values are copied now because the card comes after a delay, by which time the unit may
    // be gone.
    ChessType type = chess->chessType;
    int level = chess->level;
    float health = chess->stats.health, damage = chess->stats.damage;
    startRoutine(unlockSoon(type, level, health, damage));
}

// Takes its arguments by value, so they live on in the routine through both waits. The card and
// the catalogue are looked up only after the waits, as either may have gone by then.
engine::Routine BattlePanel::unlockSoon(ChessType type, int level, float health, float damage) {
    co_await engine::seconds(kUnlockDelay);
    // The modal card would hide a fight that started in the meantime: it waits for its end.
    if (GameManager::BattleState == BattleState::FIGHT)
        co_await engine::waitUntil([] { return GameManager::BattleState != BattleState::FIGHT; });
    if (UnlockCard* card = unlockCard.get()) card->Show();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("unlock_new_chess", 1, 0);
    if (UnlockCard* card = unlockCard.get()) card->UpdateDisplay(type, level, health, damage);
    // The catalogue learns of the new kind together with the card, not at the moment
    // `UnlockNewChess` is called.
    if (ChessInfoCtrl* info = chessInfoCtrl.get()) info->UnlockChess(type, level, health, damage);
}

void BattlePanel::HideUnlockCard() {
    if (UnlockCard* card = unlockCard.get()) card->Close();
}

void BattlePanel::OpenSupply() {
    setShown(supplyPanel, true);
    DataManager* data = DataManager::Instance();
    // The offer is based on the dearer of the two prices, and on 0 without a `DataManager`.
    int m =
        data ? std::max(data->GetPriceChess(ChessType::MELEE), data->GetPriceChess(ChessType::RANGER)) : 0;
    float r = engine::Engine::current().random().range(kSupplyLowest, kSupplyHighest);
    // The price plus a random share of it, with the fraction dropped: for m = 101 and r = 0.5 it
    // is 101 + 50 = 151. The sum is kept in the field so that `CollectSupply` pays the amount
    // shown.
    rewardSupplyCoin = m + int(r * float(m));
    if (engine::Text* t = coinSupplyTxt.get()) t->text = Helper::ConvertMoneyToString(rewardSupplyCoin);
}

void BattlePanel::CollectSupply() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    engine::Handle<BattlePanel> self(this);
    // The network first, as on every rewarded button.
    game->CheckConnect([self] {
        AdsHelper* ads = AdsHelper::Instance();
        if (!ads) return;
        ads->showGift(
            "supply_coin", GameRes::LevelCommon(), false,
            [self](int state) {
                // Any other result leaves the offer open, so the player can try again.
                if (state != kRewardOk || !self) return;
                if (DataManager* data = DataManager::Instance())
                    data->AddCoin(self->rewardSupplyCoin, kSupplyCoinDelay, "supply_coin");
                setShown(self->supplyPanel, false);
                // The coins are added with a delay, so this refresh may still draw the old gold;
                // `update` draws again once the amount changes.
                self->UpdateDisplay();
            },
            false, true, true);
    });
}

void BattlePanel::StartBattle() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    engine::Handle<BattlePanel> self(this);
    game->CheckConnect([self, game] {
        // Tested inside the callback, because the catalogue may have been opened while the
        // connection was being checked. The controls are hidden only once the start has gone
        // through.
        if (!self || self->isOpenChessInfo) return;
        game->StartBattle();
        setShown(self->controlPanel, false);
    });
}

// The catalogue stays shut during a fight and while the unlock card is up, and a refused press
// makes no sound. Once set, `isOpenChessInfo` holds back `StartBattle`.
void BattlePanel::OpenChessInfo() {
    if (GameManager::BattleState == BattleState::FIGHT) return;
    if (UnlockCard* card = unlockCard.get(); card && card->gameObject().activeSelf()) return;
    click();
    if (ChessInfoCtrl* info = chessInfoCtrl.get()) info->gameObject().setActive(true);
    isOpenChessInfo = true;
}

void BattlePanel::OpenReinforcements(BattleController* board, int level) {
    if (Reinforcements* offer = reinforcements.get()) offer->Active(board, level);
}

void BattlePanel::CloseReinforcements() {
    if (Reinforcements* offer = reinforcements.get()) offer->Close();
}

// False when the panel has no offer object, so callers need not test for one.
bool BattlePanel::isSupportOfferOpen() const {
    Reinforcements* offer = reinforcements.get();
    return offer && offer->isOpen();
}

// Clears whatever may lie over the board, however the fight was started. The tutorial's hand is
// only hidden: its step and `isShowTutorial` keep their values.
void BattlePanel::OnFightStarted() {
    setShown(controlPanel, false);
    CloseReinforcements();
    setShown(supplyPanel, false);
    if (BattleTutorial* hand = battleTutorial.get()) hand->gameObject().setActive(false);
    if (BuyAllyTutorial* hand = buyAllyTutorial.get()) hand->HideObj();
}

void BattlePanel::UpdateAllyHealth(float share) {
    if (FillBar* bar = healthBarAlly.get()) bar->UpdateFillBar(share);
}

void BattlePanel::UpdateEnemyHealth(float share) {
    if (FillBar* bar = healthBarEnemy.get()) bar->UpdateFillBar(share);
}

}  // namespace muster
