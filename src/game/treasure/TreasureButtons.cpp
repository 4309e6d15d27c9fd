/*
 * Opens the treasure board in place of the menu and brings the menu back afterwards. Open gathers
 * what the board will cover, builds the board, and only then hides those objects, leaving the list
 * with the board's back button. Back uses that list to undo the hiding, so the two must agree on
 * what it holds.
 */
#include "game/treasure/TreasureButtons.h"

#include "game/screens/CoinDisplay.h"
#include "game/screens/GiftUI.h"
#include "game/screens/ScreenUI.h"
#include "game/screens/UIManager.h"
#include "game/treasure/FindTreasureAdventure.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace muster::FindTreasure {

namespace {
// Far from the game's world, so that the board's camera sees the board alone.
constexpr engine::Vec3 kBoardPlace{600, 0, 0};
}  // namespace

void TreasureHuntBtn::start() {
    // The listener holds a handle, not the raw pointer, so a click after this component is gone
    // does nothing.
    engine::Handle<TreasureHuntBtn> self(this);
    if (auto* b = button.get())
        b->onClick.addListener([self] {
            if (!self) return;
            auto* screen = self->gameObject().getComponentInParent<ScreenUI>();
            Open(screen ? &screen->gameObject() : nullptr);
        });
}

engine::GameObject* TreasureHuntBtn::Open(engine::GameObject* menu) {
    // A second press returns the open board, so nothing is built or hidden twice.
    if (FindTreasureAdventure* open = FindTreasureAdventure::Current()) return &open->gameObject();
    engine::Engine& engine = engine::Engine::current();
    // What the board takes the place of: the game's camera, the menu, and the counters over it.
    std::vector<engine::GameObject*> covered;
    // Looked up before the board exists, since the board brings a camera of its own that must not
    // be hidden.
    if (engine::Camera* camera = engine::Camera::main(engine)) covered.push_back(&camera->gameObject());
    if (menu) covered.push_back(menu);
    if (UIManager* ui = UIManager::Instance()) {
        if (auto* coins = ui->coinDisplay.get()) covered.push_back(&coins->gameObject());
        if (auto* keys = ui->giftUI.get()) covered.push_back(&keys->gameObject());
    }
    engine::GameObject* board = engine.instantiate(kBoardTemplate, kBoardPlace, engine::identityQuat());
    // Nothing has been hidden yet, so a failed build leaves the menu as it was.
    if (!board) {
        engine::Log::error(std::string("treasure: no template ") + kBoardTemplate);
        return nullptr;
    }
    auto* back = board->getComponentInChildren<TreasureBackBtn>(true);
    if (back) back->board = engine::Handle<engine::GameObject>(board);
    for (engine::GameObject* o : covered) {
        // Objects already hidden are not recorded, so Back does not show something that was off
        // before the board opened.
        if (!o->activeSelf()) continue;
        o->setActive(false);
        if (back) back->hidden.emplace_back(o);
    }
    return board;
}

void TreasureBackBtn::start() {
    engine::Handle<TreasureBackBtn> self(this);
    if (auto* b = button.get())
        b->onClick.addListener([self] {
            if (self) self->Back();
        });
}

void TreasureBackBtn::Back() {
    // The list is moved into a local because this button belongs to the board being destroyed.
    // Emptying the member means a second call has nothing to show again.
    std::vector<engine::Handle<engine::GameObject>> shown = std::move(hidden);
    hidden.clear();
    if (engine::GameObject* b = board.get()) engine::GameObject::destroy(b);
    // Handles whose objects have gone in the meantime are skipped.
    for (const auto& o : shown)
        if (engine::GameObject* g = o.get()) g->setActive(true);
}

}  // namespace muster::FindTreasure
