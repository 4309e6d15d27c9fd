// The services scene: every service of the app under one root, which the start-up controller
// keeps across scene loads, with the canvases of the splash and the app shell beside them.
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SDKManager.h"
#include "content/Content.h"
#include "foundation/GameHelper.h"
#include "foundation/web/ApiManager.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Kit.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"
#include "services/purchases/InappHelper.h"

namespace muster::content {

namespace {
// Canvases of the start-up road draw over the game's own UI.
constexpr int kShellCanvasOrder = 80;
constexpr int kLoadingCanvasOrder = 90;
constexpr engine::Vec2 kCoverTextSize{900, 160};

void buildServices(engine::Scene& scene) {
    using namespace engine;
    GameObject& root = scene.createRoot("Services");
    // Creation order matters: analytics first, the queue, the controller, the device facade and
    // the web client, downloads and pictures before the ads orchestrator.
    GameObject::create("FIRhelper", &root).addComponent<FIRhelper>();
    GameObject::create("AdsProcessCB", &root).addComponent<AdsProcessCB>();
    SDKManager& sdk = GameObject::create("SDKManager", &root).addComponent<SDKManager>();
    GameObject::create("GameHelper", &root).addComponent<GameHelper>();
    GameObject::create("ApiManager", &root).addComponent<ApiManager>();
    GameObject::create("DownLoadUtil", &root).addComponent<DownLoadUtil>();
    GameObject::create("ImageLoader", &root).addComponent<ImageLoader>();
    GameObject::create("AdsHelper", &root).addComponent<AdsHelper>();
    GameObject::create("AppsFlyerHelperScript", &root)
        .addComponent<AppsFlyerHelperScript>()
        .getConversionData = true;
    GameObject::create("InappHelper", &root).addComponent<InappHelper>();

    GameObject& shell = kit::canvas("CanvasSdk", kShellCanvasOrder, &root);
    GameObject& cover = GameObject::create("PopupShowFirstAds", &shell);
    cover.addComponent<RectTransform>().stretch();
    kit::backdrop(cover, "Dim");
    kit::label(cover, "Wait", "Loading...", kit::kTitleFontSize, kCoverTextSize);
    cover.setActive(false);

    GameObject& loading = kit::canvas("CanvasLoading", kLoadingCanvasOrder, &root);

    sdk.flagShowSplashLoading = 1;
    sdk.IndexSceneLoading = 1;
    sdk.CanvasLoading = Handle<GameObject>(&loading);
    sdk.canvasUpdate = Handle<GameObject>(&shell);
    sdk.PopupShowFirstAds = Handle<GameObject>(&cover);
}
}  // namespace

void registerServicesScene(engine::Engine& engine) {
    engine.registerScene(kServicesScene, "Services", buildServices);
}

}  // namespace muster::content
