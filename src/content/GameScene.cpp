// The game scene: the meadow the crowd waits in, the game's manager and the screen the game
// starts on.
#include "content/Content.h"
#include "content/Meadow.h"
#include "game/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Kit.h"

namespace muster::content {

namespace {
constexpr int kGameCanvasOrder = 0;
constexpr engine::Vec2 kTitleSize{900, 200};
constexpr engine::Vec2 kCardSize{760, 170};
constexpr engine::Vec2 kCardLineSize{680, 110};

void buildGame(engine::Scene& scene) {
    using namespace engine;
    buildMeadow(scene);
    GameObject& managerObject = scene.createRoot("GameManager");
    GameManager& manager = managerObject.addComponent<GameManager>();

    // The start screen lies over the meadow: the name at the top, a card at the bottom.
    GameObject& canvas = kit::canvas("GameCanvas", kGameCanvasOrder);
    GameObject& screen = GameObject::create("StartScreen", &canvas);
    screen.addComponent<RectTransform>().stretch();
    Text& title = kit::title(screen, "Title", "Muster", kTitleSize);
    kit::rectOf(title).place({0.5f, 1}, kTitleSize, {0, -220});
    Image& card = kit::panel(screen, "Card", kCardSize);
    kit::rectOf(card).place({0.5f, 0}, kCardSize, {0, 200});
    Text& note =
        kit::label(card.gameObject(), "Note", "Levels arrive soon", kit::kBodyFontSize, kCardLineSize);
    note.colour = kit::palette::textDark;
    note.outlineWidth = 0;
    screen.setActive(false);
    manager.startScreen = Handle<GameObject>(&screen);
}
}  // namespace

void registerGameScene(engine::Engine& engine) {
    engine.registerScene(kGameScene, "Game", buildGame);
}

}  // namespace muster::content
