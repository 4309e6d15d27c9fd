#include "game/screens/BattlePanel.h"

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "game/Helper.h"
#include "game/board/BattleController.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/UIManager.h"
#include "game/units/AICharacter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
constexpr int kRewardOk = 8;
constexpr float kPulse = 0.12f;
constexpr float kPulseSeconds = 0.6f;

void setShown(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void BattlePanel::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::BATTLE;
    wire();
}

void BattlePanel::wire() {
    if (wired_) return;
    wired_ = true;
    if (auto* b = fightBtn.get())
        b->onClick.addListener([] {
            if (auto* game = GameManager::Instance()) game->StartBattle();
        });
    auto buy = [this](ChessType type) {
        if (BattleController* board = battleController.get()) board->BuyAlly(type);
        UpdateDisplay();
    };
    if (auto* b = buyMeleeBtn.get()) b->onClick.addListener([buy] { buy(ChessType::MELEE); });
    if (auto* b = buyRangerBtn.get()) b->onClick.addListener([buy] { buy(ChessType::RANGER); });
    if (auto* b = supportAccept.get()) b->onClick.addListener([this] { acceptSupport(); });
    if (auto* b = supportClose.get()) b->onClick.addListener([this] { CloseReinforcements(); });
}

void BattlePanel::InitBattle(BattleController* board) {
    wire();
    battleController = engine::Handle<BattleController>(board);
    isShowTutorial = false;
    isOpenChessInfo = false;
    setShown(controlPanel, true);
    setShown(healthPanel, false);
    setShown(supportOffer, false);
    if (auto* n = note.get()) n->gameObject().setActive(false);
    UpdateAllyHealth(1);
    UpdateEnemyHealth(1);
    UpdateDisplay();
}

void BattlePanel::UpdateDisplay() {
    DataManager* data = DataManager::Instance();
    BattleController* board = battleController.get();
    if (!data) return;
    int gold = GameRes::getRes(RES_type::GOLD, 0);
    bool full = !board || board->IsFullChess();
    auto refresh = [&](ChessType type, engine::Button* button, engine::Text* price) {
        int cost = data->GetPriceChess(type);
        if (price) price->text = Helper::ConvertMoneyToString(cost);
        if (button) button->setInteractable(!full && gold >= cost);
    };
    refresh(ChessType::MELEE, buyMeleeBtn.get(), meleePrice.get());
    refresh(ChessType::RANGER, buyRangerBtn.get(), rangerPrice.get());
}

void BattlePanel::ShowButtonAnim(bool status) {
    engine::Button* b = fightBtn.get();
    if (!b) return;
    engine::tweens::kill(b->transform(), false);
    b->transform().setLocalScale(engine::vec3::one);
    if (status)
        engine::tweens::scale(b->transform(), 1 + kPulse, kPulseSeconds).setLoops(-1, engine::LoopType::Yoyo);
}

void BattlePanel::OnTutorial(engine::Vec3 /*from*/, engine::Vec3 /*to*/) {
    isShowTutorial = true;
    showNote("Drag a unit onto its twin");
}

void BattlePanel::OffTutorial() {
    isShowTutorial = false;
}

void BattlePanel::UnlockNewChess(AICharacter* chess) {
    if (!chess) return;
    showNote(std::string(chess->chessType == ChessType::MELEE ? "New fighter" : "New archer") + ": level " +
             std::to_string(chess->level));
}

void BattlePanel::showNote(const std::string& text) {
    engine::Text* n = note.get();
    if (!n) return;
    n->text = text;
    n->gameObject().setActive(true);
    engine::Handle<engine::Text> weak(n);
    engine::tweens::kill(n->transform());
    engine::tweens::delayedCall(kNoteSeconds, [weak] {
        if (engine::Text* t = weak.get()) t->gameObject().setActive(false);
    });
}

void BattlePanel::OpenSupply() {
    showNote("Supplies on the way");
}

void BattlePanel::OpenReinforcements(BattleController* board, int level) {
    battleController = engine::Handle<BattleController>(board);
    if (auto* t = supportLevel.get()) t->text = "Level " + std::to_string(level);
    setShown(supportOffer, true);
}

void BattlePanel::CloseReinforcements() {
    setShown(supportOffer, false);
}

bool BattlePanel::isSupportOfferOpen() const {
    engine::GameObject* o = supportOffer.get();
    return o && o->activeSelf();
}

void BattlePanel::acceptSupport() {
    engine::Handle<BattleController> board = battleController;
    // The connection is checked before the ad, so that a watched ad is never voided.
    auto* game = GameManager::Instance();
    if (!game) return;
    game->CheckConnect([board] {
        AdsHelper* ads = AdsHelper::Instance();
        if (!ads) return;
        ads->showGift(
            "call_support", GameRes::LevelCommon(), false,
            [board](int state) {
                if (state != kRewardOk) return;
                if (BattleController* b = board.get()) b->AcceptSupport();
            },
            false, true, true);
    });
}

void BattlePanel::OnFightStarted() {
    setShown(controlPanel, false);
    setShown(healthPanel, true);
    setShown(supportOffer, false);
}

void BattlePanel::UpdateAllyHealth(float share) {
    if (auto* bar = allyBar.get()) bar->setValue(share);
}

void BattlePanel::UpdateEnemyHealth(float share) {
    if (auto* bar = enemyBar.get()) bar->setValue(share);
}

}  // namespace muster
