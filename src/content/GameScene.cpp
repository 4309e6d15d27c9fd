// The game scene. For now it holds the game's manager and the screen the game starts on.
#include "content/Content.h"
#include "game/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Kit.h"

namespace muster::content {

namespace {
constexpr int kGameCanvasOrder = 0;
constexpr engine::Vec2 kPanelSize{900, 760};
constexpr engine::Vec2 kTitleSize{800, 180};
constexpr engine::Vec2 kLineSize{780, 120};
constexpr engine::Colour kSkyTop = engine::kit::rgb(0x6EC6FF);
constexpr engine::Colour kSkyBottom = engine::kit::rgb(0xC8F0FF);

void buildGame(engine::Scene& scene) {
    using namespace engine;
    GameObject& managerObject = scene.createRoot("GameManager");
    GameManager& manager = managerObject.addComponent<GameManager>();

    GameObject& canvas = kit::canvas("GameCanvas", kGameCanvasOrder);
    GameObject& screen = GameObject::create("StartScreen", &canvas);
    screen.addComponent<RectTransform>().stretch();
    Image& sky = screen.addComponent<Image>();
    sky.colour = kSkyTop;
    sky.gradientBottom = kSkyBottom;
    Image& panel = kit::panel(screen, "Panel", kPanelSize);
    Text& title = kit::title(panel.gameObject(), "Title", "Muster", kTitleSize);
    kit::rectOf(title).setAnchoredPosition(Vec2(0, 220));
    Text& line =
        kit::label(panel.gameObject(), "Message", "The game starts here", kit::kBodyFontSize, kLineSize);
    line.colour = kit::palette::darkText;
    line.outlineWidth = 0;
    kit::rectOf(line).setAnchoredPosition(Vec2(0, 20));
    Text& note = kit::label(panel.gameObject(), "Note", "Levels arrive soon", kit::kSmallFontSize, kLineSize);
    note.colour = kit::palette::darkText;
    note.outlineWidth = 0;
    kit::rectOf(note).setAnchoredPosition(Vec2(0, -160));
    screen.setActive(false);
    manager.startScreen = Handle<GameObject>(&screen);
}
}  // namespace

void registerGameScene(engine::Engine& engine) {
    engine.registerScene(kGameScene, "Game", buildGame);
}

}  // namespace muster::content
