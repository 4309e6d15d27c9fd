#include "game/treasure/TreasureButtons.h"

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
    engine::Handle<TreasureHuntBtn> self(this);
    if (auto* b = button.get())
        b->onClick.addListener([self] {
            if (!self) return;
            auto* screen = self->gameObject().getComponentInParent<ScreenUI>();
            Open(screen ? &screen->gameObject() : nullptr);
        });
}

engine::GameObject* TreasureHuntBtn::Open(engine::GameObject* menu) {
    if (FindTreasureAdventure* open = FindTreasureAdventure::Current()) return &open->gameObject();
    engine::Engine& engine = engine::Engine::current();
    engine::Camera* camera = engine::Camera::main(engine);
    engine::GameObject* board = engine.instantiate(kBoardTemplate, kBoardPlace, engine::identityQuat());
    if (!board) {
        engine::Log::error(std::string("treasure: no template ") + kBoardTemplate);
        return nullptr;
    }
    if (auto* back = board->getComponentInChildren<TreasureBackBtn>(true)) {
        back->board = engine::Handle<engine::GameObject>(board);
        back->menu = engine::Handle<engine::GameObject>(menu);
        if (camera) back->gameCamera = engine::Handle<engine::GameObject>(&camera->gameObject());
    }
    if (camera) camera->gameObject().setActive(false);
    if (menu) menu->setActive(false);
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
    engine::Handle<engine::GameObject> camera = gameCamera, shown = menu;
    if (engine::GameObject* b = board.get()) engine::GameObject::destroy(b);
    if (engine::GameObject* c = camera.get()) c->setActive(true);
    if (engine::GameObject* m = shown.get()) m->setActive(true);
}

}  // namespace muster::FindTreasure
