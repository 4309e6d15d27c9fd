/*
 * Fills the unit catalogue's cards and switches its two tabs. UpdateInfoChess walks the ally table
 * and the card list in step, unlocks a card when the board's record has reached the entry's level,
 * and reads the figures from the unit model it shows there. UnlockChess redraws one card from
 * figures passed in. Both rely on the cards' order, the melee ones first and the ranged ones after
 * them.
 */
#include "game/screens/ChessInfoCtrl.h"

#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/flow/AudioManager.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/UnitPicture.h"
#include "game/units/AICharacter.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
void setShown(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
void setText(const engine::Handle<engine::Text>& t, std::string text) {
    if (engine::Text* label = t.get()) label->text = std::move(text);
}
// "Melee07" as its kind and level; false for any other name.
bool parseCardName(const std::string& name, ChessType& type, int& level) {
    for (auto [prefix, kind] :
         {std::pair{"Melee", ChessType::MELEE}, std::pair{"Ranger", ChessType::RANGER}}) {
        std::string p(prefix);
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a plain prefix test.
        if (name.rfind(p, 0) == 0) {
            type = kind;
            level = engine::parseInt(name.substr(p.size()), 0);
            // By now type and level have been written even if the level is refused, so callers
            // must go by the result. "Melee07" leaves "07" after the prefix and gives level 7.
            return level > 0;
        }
    }
    return false;
}
void click() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1, 0);
}
}  // namespace

void Card::UpdateDisplay(bool unlock, int level, float health, float damage) {
    setShown(unlockDisplay, unlock);
    setShown(lockDisplay, !unlock);
    if (engine::Image* frame = cardImg.get()) frame->colour = boards[unlock ? 0 : 1];
    ChessType type = ChessType::MELEE;
    // The picture's level comes from cardName, not from the level argument, which feeds only the
    // status text.
    int pictureLevel = 0;
    if (engine::ModelView* view = iconImg.get()) {
        if (parseCardName(cardName, type, pictureLevel))
            showUnitModel(*view, type, pictureLevel, !unlock);
        else
            view->setModel(nullptr);
    }
    // A locked card returns before the figures, so its health and damage labels keep the text they
    // had.
    if (!unlock) {
        setText(statusTxt, "LOCKED");
        return;
    }
    setText(statusTxt, "Level " + std::to_string(level));
    setText(healthTxt, statText(health));
    setText(damageTxt, statText(damage));
}

void ChessInfoCtrl::Initialize(BattlePanel* panel) {
    battlePanel = engine::Handle<BattlePanel>(panel);
    // A repeated call may hand in another panel, but the listeners are added once; a second set
    // would run each action twice per press.
    if (wired_) return;
    wired_ = true;
    engine::Handle<ChessInfoCtrl> self(this);
    auto bind = [&](const engine::Handle<engine::Button>& button, void (ChessInfoCtrl::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.addListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(closeButton, &ChessInfoCtrl::CloseOnClick);
    bind(meleeButton, &ChessInfoCtrl::ShowMeleeInfo);
    bind(rangerButton, &ChessInfoCtrl::ShowRangerInfo);
}

void ChessInfoCtrl::UpdateInfoChess() {
    const ChessContainerSO* table = allyContainer.get();
    BattlePanel* panel = battlePanel.get();
    BattleController* board = panel ? panel->battleController.get() : nullptr;
    if (!table) return;
    // With no board, a default record decides which cards are unlocked.
    ChessManager record = board ? board->chessManager : ChessManager{};
    // The shorter of the two lists ends the walk, so table entries without a card, or cards
    // without an entry, are passed over.
    for (size_t i = 0; i < table->chesses.size() && i < cards.size(); ++i) {
        Card* card = cards[i].get();
        if (!card) continue;
        // The first eleven entries are the melee levels, the rest the ranged ones.
        bool melee = int(i) < kMeleeEntries;
        ChessType type = melee ? ChessType::MELEE : ChessType::RANGER;
        int entryLevel = table->chesses[i].level;
        bool unlock = (melee ? record.highestMeleeLevel : record.highestRangerLevel) >= entryLevel;
        int level = entryLevel;
        // These zeros and the entry's own level stand if the card has no model view or no unit
        // comes back for it.
        float health = 0, damage = 0;
        if (engine::ModelView* view = card->iconImg.get())
            if (AICharacter* unit = showUnitModel(*view, type, entryLevel, false, table)) {
                level = unit->level;
                health = unit->stats.health;
                damage = unit->stats.damage;
            }
        // Comes after the figures are read, because it sets the view's model again, this time from
        // cardName and with the locked look where needed.
        card->UpdateDisplay(unlock, level, health, damage);
    }
}

void ChessInfoCtrl::UnlockChess(ChessType type, int level, float health, float damage) {
    // Melee level 1 gives index 0 and level 11 gives 10; ranged level 1 gives 1 + 11 - 1 = 11. A
    // melee level must not pass 11, since 12 would land on the first ranged card.
    int index = type == ChessType::MELEE ? level - 1 : level + kMeleeEntries - 1;
    if (index < 0 || size_t(index) >= cards.size()) return;
    if (Card* card = cards[size_t(index)].get()) card->UpdateDisplay(true, level, health, damage);
}

void ChessInfoCtrl::CloseOnClick() {
    click();
    // The buy buttons ignore presses while this flag is set, so it has to be cleared with the
    // closing.
    if (BattlePanel* panel = battlePanel.get()) panel->isOpenChessInfo = false;
    gameObject().setActive(false);
}

void ChessInfoCtrl::showTab(bool melee) {
    setShown(meleeDisplay, melee);
    setShown(rangerDisplay, !melee);
    auto tint = [](const engine::Handle<engine::Button>& button, engine::Colour colour) {
        engine::Button* b = button.get();
        engine::Text* label = b ? b->gameObject().getComponentInChildren<engine::Text>(true) : nullptr;
        if (label) label->colour = colour;
    };
    tint(meleeButton, melee ? kShownTab : kOtherTab);
    tint(rangerButton, melee ? kOtherTab : kShownTab);
}

void ChessInfoCtrl::ShowMeleeInfo() {
    showTab(true);
}

void ChessInfoCtrl::ShowRangerInfo() {
    showTab(false);
}

// The catalogue opens on the melee tab each time it is enabled, whichever tab was left showing.
void ChessInfoCtrl::onEnable() {
    ShowMeleeInfo();
}

}  // namespace muster
