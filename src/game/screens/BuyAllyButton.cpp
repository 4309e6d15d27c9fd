/*
 * Draws and drives a button with two press actions, paying gold for a unit or taking one through
 * the board's reward call. UpdateDisplay picks the action on each refresh from the room on the
 * board, the price and the gold held, and setPress swaps the button's listener to match. Both
 * click handlers end by asking the panel to refresh. The panel and the board arrive separately,
 * through Initialize and InitBattle, and until a board is set the button counts as full.
 */
#include "game/screens/BuyAllyButton.h"

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/Helper.h"
#include "game/board/BattleController.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/UnitPicture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
// A player who buys before any loss never sees the buy tutorial.
constexpr int kTutorialNever = 99;

void click() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1, 0);
}

void paint(engine::GameObject& object, float alpha) {
    if (!object.activeSelf()) return;
    for (auto& owned : object.components())
        if (auto* g = dynamic_cast<engine::Graphic*>(owned.get());
            g && (dynamic_cast<engine::Image*>(g) || dynamic_cast<engine::Text*>(g) ||
                  dynamic_cast<engine::ModelView*>(g)))
            g->colour = {1, 1, 1, alpha};
    for (auto& child : object.children()) paint(*child, alpha);
}
}  // namespace

void BuyAllyButton::Initialize(BattlePanel* panel, ChessType type) {
    battlePanel = engine::Handle<BattlePanel>(panel);
    chessType = type;
    if (engine::ModelView* view = unitView.get()) showUnitModel(*view, type, 1);
}

void BuyAllyButton::InitBattle(BattleController* board) {
    battleCtrl = engine::Handle<BattleController>(board);
}

// Listeners change only when the mode does, so repeated refreshes never stack handlers. Every
// listener on the button is dropped first; otherwise a press after a change of mode would run both
// actions.
void BuyAllyButton::setPress(Mode mode) {
    engine::Button* b = button.get();
    if (!b || mode == mode_) return;
    mode_ = mode;
    b->onClick.removeAllListeners();
    engine::Handle<BuyAllyButton> self(this);
    b->onClick.addListener([self, mode] {
        if (!self) return;
        if (mode == Mode::Buy)
            self->BuyChessOnClick();
        else
            self->WatchAdsOnClick();
    });
}

void BuyAllyButton::UpdateDisplay() {
    BattleController* board = battleCtrl.get();
    DataManager* data = DataManager::Instance();
    // A tile the board does not count (the support unit's) still leaves it full.
    bool full = !board || board->IsFullChess() || !board->GetEmptySlot();
    float alpha = full ? kFaded : 1;
    paint(gameObject(), alpha);
    // The call above has faded the button's own image too. Setting it back to opaque keeps the
    // face solid while what lies on it fades.
    if (auto* own = gameObject().getComponent<engine::Image>()) own->colour = {1, 1, 1, 1};
    if (engine::Button* b = button.get()) b->setInteractable(!full);
    if (!data) return;
    int price = data->GetPriceChess(chessType);
    if (engine::Text* t = textPrice.get()) t->text = Helper::ConvertMoneyToString(price);
    if (engine::CanvasGroup* group = buyDisplay.get()) group->gameObject().setActive(true);
    auto show = [](const engine::Handle<engine::GameObject>& o, bool shown) {
        if (o) o->setActive(shown);
    };
    // Gold equal to the price is enough: with 100 coins a unit at 100 is still offered for gold.
    if (GameRes::getRes(RES_type::GOLD, 0) >= price) {
        show(summonDisplay, false);
        show(adsDisplay, false);
        if (engine::CanvasGroup* group = buyDisplay.get()) group->alpha = 1;
        setPress(Mode::Buy);
        return;
    }
    GameManager* game = GameManager::Instance();
    if (!game) return;
    engine::Handle<BuyAllyButton> self(this);
    // Offline, the no-connection popup shows and the press stays as it was.
    game->CheckConnect([self, show] {
        if (!self) return;
        show(self->summonDisplay, false);
        show(self->adsDisplay, true);
        if (engine::CanvasGroup* group = self->buyDisplay.get()) group->alpha = kFaded;
        self->setPress(Mode::Ad);
    });
}

void BuyAllyButton::BuyChessOnClick() {
    BattlePanel* panel = battlePanel.get();
    DataManager* data = DataManager::Instance();
    if (!data || (panel && panel->isOpenChessInfo)) return;
    // The gold is compared again at the press, since it may have changed since the refresh that
    // chose this mode.
    if (GameRes::getRes(RES_type::GOLD, 0) < data->GetPriceChess(chessType)) return;
    click();
    if (PlayerPrefsUtil::countShowTutorial() == 0) PlayerPrefsUtil::countShowTutorial(kTutorialNever);
    if (BattleController* board = battleCtrl.get()) board->BuyAlly(chessType);
    if (panel) panel->UpdateDisplay();
}

void BuyAllyButton::WatchAdsOnClick() {
    BattlePanel* panel = battlePanel.get();
    if (panel && panel->isOpenChessInfo) return;
    click();
    GameManager* game = GameManager::Instance();
    // The callback copies the board's handle and the kind instead of reaching through this button,
    // so the grant depends only on the board being alive.
    engine::Handle<BattleController> board = battleCtrl;
    ChessType type = chessType;
    // The network is checked before the ad, so that a watched ad is never lost to it.
    if (game)
        game->CheckConnect([board, type] {
            if (BattleController* b = board.get()) b->TakeAllyFromReward(type);
        });
    if (panel) panel->UpdateDisplay();
}

}  // namespace muster
