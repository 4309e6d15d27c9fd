// Templates of the app shell, by resource path: the splash and the popup and screen managers.
#include "app/SplashLoadingCtr.h"
#include "app/localisation/TextMutil.h"
#include "app/popups/MyOpenAdsStaticCtrl.h"
#include "content/Content.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Kit.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace muster::content {

namespace {
constexpr engine::Colour kSplashTop = engine::palette::panelHeader;
constexpr engine::Colour kSplashBottom = engine::palette::splashBottom;
constexpr engine::Vec2 kLogoSize{900, 260};
constexpr engine::Vec2 kTaglineSize{900, 100};
constexpr engine::Vec2 kBarSize{760, 72};
constexpr float kLogoFontSize = 200;
constexpr float kLogoY = 260;
constexpr float kTaglineY = 90;
constexpr float kBarY = -520;
// Popups sort at 100 and screens at 10, which puts the popup canvas above the screens. Whatever
// the two values become, the popup one has to stay the larger.
constexpr int kPopupCanvasOrder = 100;
constexpr int kScreenCanvasOrder = 10;

// Builds the background first, then logo, tagline and bar as children of the same root. The
// controller is added last because it is handed the fill and label of a bar that has to exist by
// then.
void buildSplash(engine::GameObject& root) {
    using namespace engine;
    root.addComponent<RectTransform>().stretch();
    Image& background = root.addComponent<Image>();
    background.colour = kSplashTop;
    background.gradientBottom = kSplashBottom;

    Text& logo = kit::label(root, "Logo", "Muster", kLogoFontSize, kLogoSize);
    logo.colour = kit::palette::textGold;
    kit::rectOf(logo).setAnchoredPosition(Vec2(0, kLogoY));
    Text& tagline = kit::label(root, "Tagline", "Gather your crowd", kit::kBodyFontSize, kTaglineSize);
    kit::rectOf(tagline).setAnchoredPosition(Vec2(0, kTaglineY));
    tagline.gameObject().addComponent<TextMutil>().key = "splash_tagline";

    kit::ProgressBar& bar = kit::progressBar(root, "Progress", kBarSize);
    kit::rectOf(bar).setAnchoredPosition(Vec2(0, kBarY));
    SplashLoadingCtr& splash = root.addComponent<SplashLoadingCtr>();
    splash.imgFill = bar.fill;
    splash.txtFill = bar.label;
}

// Holds references, not copies: they name the canvas component and the child that managerLayer has
// just made. It is meant for use inside a builder, which turns both into handles for its manager.
struct ManagerLayer {
    engine::Canvas& canvas;
    engine::GameObject& parent;
};

// A manager's root: a screen canvas at its sort order, with one stretched parent for its views.
ManagerLayer managerLayer(engine::GameObject& root, int sortingOrder, const char* parentName) {
    using namespace engine;
    root.addComponent<RectTransform>();
    root.addComponent<CanvasScaler>().mode = CanvasScaler::Mode::Expand;
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    GameObject& parent = GameObject::create(parentName, &root);
    parent.addComponent<RectTransform>().stretch();
    return {canvas, parent};
}

// Makes canvas, dimmer and camera first, then adds the manager and fills its handles from them. A
// new part needs its handle set here too, because this builder passes parts on directly and not by
// name.
void buildPopupManager(engine::GameObject& root) {
    using namespace engine;
    using GamePlugins::PopupManager;
    auto [canvas, parent] = managerLayer(root, kPopupCanvasOrder, "Popups");
    Image& dim = kit::backdrop(parent, "Transparent");
    // The dimmer starts hidden, but the manager still gets a handle to it further down.
    dim.gameObject().setActive(false);
    // Off until a popup asks for it; orthographic and untagged, so it never becomes the main camera.
    GameObject& cameraObject = GameObject::create("PopupCamera", &root);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.orthographic = true;
    cameraObject.setActive(false);
    PopupManager& manager = root.addComponent<PopupManager>();
    manager.popupCamera = Handle<Camera>(&camera);
    manager.canvas = Handle<Canvas>(&canvas);
    manager.parent = Handle<GameObject>(&parent);
    manager.transparent = Handle<GameObject>(&dim.gameObject());
    // The maker's own open ad is a popup of the framework, found by its class.
    manager.templates.push_back(TemplateRef::of<MyOpenAdsStaticCtrl>(MyOpenAdsStaticCtrl::kResourcePath));
}

// The popup manager's layout without dimmer, camera or templates: managerLayer supplies the canvas
// and the parent, and the manager receives handles to both.
void buildScreenManager(engine::GameObject& root) {
    using namespace engine;
    using GamePlugins::ScreenManager;
    auto [canvas, parent] = managerLayer(root, kScreenCanvasOrder, "Screens");
    ScreenManager& manager = root.addComponent<ScreenManager>();
    manager.canvas = Handle<Canvas>(&canvas);
    manager.parent = Handle<GameObject>(&parent);
}
}  // namespace

// Hands the engine one builder for each path; no object is created here. The managers' paths come
// from constants of their classes, so a path changed there carries the registration with it.
void registerShellTemplates(engine::Engine& engine) {
    engine.registerTemplate("Popup/PopupSplashLoading", buildSplash);
    engine.registerTemplate(GamePlugins::PopupManager::kResourcePath, buildPopupManager);
    engine.registerTemplate(GamePlugins::ScreenManager::kResourcePath, buildScreenManager);
}

}  // namespace muster::content
