// The services scene: every service of the app under one root, which the start-up controller
// keeps across scene loads, with the canvases of the splash and the app shell beside them.
#include "ads/admob/AdsAdmob.h"
#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/AdsAdmobMyLow.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/editor/EditorPanels.h"
#include "ads/core/editor/LoadingAdsCtr.h"
#include "ads/ingame/AdAudioHelper.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/audio/AudiomobAd.h"
#include "ads/ingame/audio/OdeeoAd.h"
#include "ads/ingame/billboard/networks/AdTestHelper.h"
#include "ads/ingame/billboard/networks/AdvertyHelper.h"
#include "ads/ingame/billboard/networks/BidstackHelper.h"
#include "ads/ingame/billboard/networks/GadsmeHelper.h"
#include "ads/ingame/billboard/networks/GoogleHelper.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/networks/mytarget/AdsMyTarget.h"
#include "ads/networks/mytarget/AdsMyTargetBridge.h"
#include "ads/networks/off/AdsAFbMy.h"
#include "ads/networks/off/AdsFbMyBridge.h"
#include "ads/networks/off/AdsMax.h"
#include "ads/networks/off/AdsMaxMy.h"
#include "ads/networks/off/AdsMaxMyBridge.h"
#include "ads/networks/off/AdsToponMe.h"
#include "ads/networks/off/MaxMediationCf.h"
#include "ads/networks/off/MyAdsOpenBridge.h"
#include "ads/networks/yandex/AdsMyYandex.h"
#include "ads/networks/yandex/AdsMyYandexBridge.h"
#include "app/SDKManager.h"
#include "app/firstad/CoverSpinner.h"
#include "content/BillboardContent.h"
#include "content/Content.h"
#include "foundation/GameHelper.h"
#include "foundation/SocialHelper.h"
#include "foundation/web/ApiManager.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/engine/Engine.h"
#include "platform/ingame_ads/AudiomobSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Kit.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/AnalyticCommonParam.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FBHelper.h"
#include "services/analytics/FIRhelper.h"
#include "services/event_log/LogEventManager.h"
#include "services/purchases/HandleSub.h"
#include "services/purchases/InappHelper.h"

#include <cmath>

namespace muster::content {

namespace {
// Canvases of the start-up road draw over the game's own UI.
constexpr int kShellCanvasOrder = 80;
constexpr int kLoadingCanvasOrder = 90;
// The update popup has a canvas of its own, over the shell's, which it shows and hides.
constexpr int kUpdateCanvasOrder = 85;
constexpr engine::Vec2 kCoverTextSize{900, 160};
constexpr float kCoverTextY = -170;
constexpr int kSpinnerDots = 10;
constexpr float kSpinnerRadius = 90;
constexpr float kSpinnerDot = 40;
constexpr float kSpinnerY = 60;
constexpr engine::Vec2 kBackdropCardSize{960, 620};
// A 50 dp banner's height in the shell canvas's units.
constexpr float kBannerBandHeight = 150;
// The editor panels: the interstitial and rewarded panels fill most of the screen.
constexpr engine::Vec2 kEditorPanelSize{960, 1500};
constexpr engine::Vec2 kEditorTextSize{860, 300};
constexpr engine::Vec2 kEditorPictureSize{600, 600};
constexpr float kEditorButtonY = -560;

struct LoadedAdIds {
    AdIdsConfig table;
    std::vector<std::string> errors;
};
// The id table as read at the scene's registration, kept by that engine: another engine's
// registration (a test's bare app) neither sees nor leaves its mistakes.
LoadedAdIds& adIds(engine::Engine& engine = engine::Engine::current()) {
    return engine.serviceOrMake<LoadedAdIds>();
}

// A ring of dots that CoverSpinner turns, with its text below, filling `wait`.
void buildSpinner(engine::GameObject& wait) {
    using namespace engine;
    wait.addComponent<RectTransform>().stretch();
    CoverSpinner& spinner = wait.addComponent<CoverSpinner>();
    for (int i = 0; i < kSpinnerDots; ++i) {
        const float angle = 2 * 3.14159265f * float(i) / float(kSpinnerDots);
        GameObject& dot = GameObject::create("Dot", &wait);
        dot.addComponent<RectTransform>().place(
            Vec2(0.5f), Vec2(kSpinnerDot),
            Vec2(std::sin(angle) * kSpinnerRadius, kSpinnerY + std::cos(angle) * kSpinnerRadius));
        Image& image = dot.addComponent<Image>();
        image.colour = palette::textGold;
        image.cornerRadius = kSpinnerDot / 2;
        image.raycastTarget = false;
        spinner.dots.emplace_back(&image);
    }
    Text& text = kit::label(wait, "Text", "Loading...", kit::kTitleFontSize, kCoverTextSize);
    kit::rectOf(text).setAnchoredPosition(Vec2(0, kCoverTextY));
}

// The first-ad cover hides the game completely, in the splash's colours: first child the
// background, second the spinner and its text (which the common wait hides).
void buildFirstAdCover(engine::GameObject& cover) {
    using namespace engine;
    cover.addComponent<RectTransform>().stretch();
    GameObject& background = GameObject::create("Background", &cover);
    background.addComponent<RectTransform>().stretch();
    Image& fill = background.addComponent<Image>();
    fill.colour = palette::panelHeader;
    fill.gradientBottom = palette::splashBottom;
    buildSpinner(GameObject::create("Wait", &cover));
}

// The backdrop behind full-screen ads: it dims the game and takes every tap while an ad loads
// or shows; its first child is the card with the spinner.
void buildFullScreenBackdrop(engine::GameObject& backdrop) {
    using namespace engine;
    backdrop.addComponent<RectTransform>().stretch();
    backdrop.addComponent<Image>().colour = palette::backdrop;
    Image& card = kit::panel(backdrop, "Card", kBackdropCardSize);
    buildSpinner(GameObject::create("Wait", &card.gameObject()));
}

// ---- AdMob: its plug-in bridge, then its adapter ----
// Bridges come before the adapters that call them, so that an adapter has its bridge from its
// creation on. The adapter builds its placements and sends the plug-in its set-up at its first
// frame, and it takes network 0's slot of the orchestrator. It serves no banner yet: the strip
// kinds come to it with its banner side, the other networks' slots still serve theirs.
void wireAdmob(AdsHelper& ads, engine::GameObject& root) {
    using namespace engine;
    GameObject::create(AdsAdmobMyBridge::kObjectName, &root).addComponent<AdsAdmobMyBridge>();
    auto& admob = GameObject::create("AdsAdmobMy", &root).addComponent<AdsAdmobMy>();
    admob.adsType = ad_network::kAdmob;
    admob.toTryLoad = 1;
    admob.advhelper = Handle<AdsHelper>(&ads);
    ads.adsAdmobMy = Handle<AdsBase>(&admob);
}
// ---- end of AdMob ----

// ---- AdMob low floor: its bridge to a second plug-in object, then its adapter (network 10) ----
// The low-floor interstitials take network 10's slot of the orchestrator: the launch's first ad
// and the interstitial step lists reach them there.
void wireAdmobLow(AdsHelper& ads, engine::GameObject& root) {
    using namespace engine;
    GameObject::create(AdsAdmobMyLowBridge::kObjectName, &root).addComponent<AdsAdmobMyLowBridge>();
    auto& low = GameObject::create("AdsAdmobMyLow", &root).addComponent<AdsAdmobMyLow>();
    low.adsType = ad_network::kAdmobLowFloor;
    low.toTryLoad = 1;
    low.advhelper = Handle<AdsHelper>(&ads);
    ads.adsAdmobMyLower = Handle<AdsBase>(&low);
}
// ---- end of AdMob low floor ----

// ---- myTarget and Yandex: their plug-in bridges, then their adapters ----
// Each adapter builds its placements from the policy's floor lists (the built-in ones while the
// policy has none) at its first frame and hears its bridge from then on; both try each id once
// per request before the orchestrator moves on.
void wireSlotNetworks(AdsHelper& ads, engine::GameObject& root) {
    using namespace engine;
    GameObject::create(AdsMyTargetBridge::kObjectName, &root).addComponent<AdsMyTargetBridge>();
    GameObject::create(AdsMyYandexBridge::kObjectName, &root).addComponent<AdsMyYandexBridge>();
    auto adapter = [&ads](WaterfallAdapter& added, int network, Handle<AdsBase> AdsHelper::*slot) {
        added.adsType = network;
        added.toTryLoad = 1;
        added.advhelper = Handle<AdsHelper>(&ads);
        ads.*slot = Handle<AdsBase>(&added);
    };
    adapter(GameObject::create("AdsMyTarget", &root).addComponent<AdsMyTarget>(), ad_network::kMyTarget,
            &AdsHelper::adsMyTarget);
    adapter(GameObject::create("AdsMyYandex", &root).addComponent<AdsMyYandex>(), ad_network::kYandex,
            &AdsHelper::adsMyYandex);
}
// ---- end of myTarget and Yandex ----

// ---- ironSource: its adapter over the SDK ----
// Network 3, with its three built-in ids per kind (remote configuration replaces them for the
// next start); it starts the SDK at the orchestrator's InitAds.
void wireIronSource(AdsHelper& ads, engine::GameObject& root) {
    using namespace engine;
    const AdIdsConfig& ids = adIds().table;
    auto& iron = GameObject::create("AdsIron", &root).addComponent<AdsIron>();
    iron.adsType = ad_network::kIronSource;
    iron.toTryLoad = 1;
    iron.advhelper = Handle<AdsHelper>(&ads);
    iron.android_bn_id = ids.IronBannerId();
    iron.android_full_id = ids.IronFullId();
    iron.android_gift_id = ids.IronGiftId();
    ads.adsIron = Handle<AdsBase>(&iron);
}
// ---- end of ironSource ----

// ---- banners: the band behind the strip ads ----
// The band behind the banner area at the foot of the screen, a banner tall; the orchestrator
// keeps it hidden.
void buildBannerBand(AdsHelper& ads, engine::GameObject& shell) {
    using namespace engine;
    GameObject& band = GameObject::create("ImgBgBanner", &shell);
    RectTransform& rect = band.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, kBannerBandHeight};
    Image& image = band.addComponent<Image>();
    image.colour = palette::backdrop;
    band.setActive(false);
    ads.ImgBgBanner = Handle<Image>(&image);
}

// The switched-off AdMob package adapter: it marks network 0 as present.
void wireAdmobPackage(AdsHelper& ads, engine::GameObject& root) {
    auto& switchedOff = engine::GameObject::create("AdsAdmob", &root).addComponent<AdsAdmob>();
    switchedOff.adsType = ad_network::kAdmob;
    ads.adsAdmob = engine::Handle<AdsBase>(&switchedOff);
}

}  // namespace

// ---- audio ads ----
// The audio-ad manager and its networks, Odeeo (0) and Audiomob (1), made before it. The Audiomob
// ad lays its card out in a rectangle of its own canvas (above the game's screens, under the
// shell's popups), and its service's scene object is there only while the service is.
namespace {
constexpr int kAudioAdCanvasOrder = 20;
}  // namespace

void buildAudioAds(engine::GameObject& root) {
    using namespace engine;
    GameObject& holder = GameObject::create("AdAudioHelper", &root);
    OdeeoAd& odeeo = GameObject::create("OdeeoAd", &holder).addComponent<OdeeoAd>();
    odeeo.typeAdAudio = int(AdAudioType::Odeeo);
    AudiomobAd& audiomob = GameObject::create("AudiomobAd", &holder).addComponent<AudiomobAd>();
    audiomob.typeAdAudio = int(AdAudioType::Audiomob);
    GameObject& canvas = kit::canvas("AudiomobCanvas", kAudioAdCanvasOrder, &holder);
    GameObject& banner = GameObject::create("mediumRectangleBanner", &canvas);
    RectTransform& bannerRect = banner.addComponent<RectTransform>();
    audiomob.cvCurrAd = Handle<Canvas>(canvas.getComponent<Canvas>());
    audiomob.mediumRectangleBanner = Handle<RectTransform>(&bannerRect);
    audiomob.eventSys = Handle<GameObject>(&GameObject::create("AudiomobEventSystem", &holder));
    if (AudiomobSdk::current().present()) {
        AudiomobPlugin& plugin = GameObject::create("AudiomobPlugin", &holder).addComponent<AudiomobPlugin>();
        plugin.banner = Handle<RectTransform>(&bannerRect);
    }
    AdAudioHelper& manager = holder.addComponent<AdAudioHelper>();
    manager.listAdRes = {Handle<BaseAdAudio>(&odeeo), Handle<BaseAdAudio>(&audiomob)};
}
// ---- end of audio ads ----

namespace {

// ---- switched-off networks: MAX, Facebook, TopOn and the own open-ad bridge ----
// Their adapters register under their network ids and stay disabled, so the orchestrator never
// picks them; it still starts them, hides and clears them, and remote configuration hands them
// its ids and settings. The bridges stand ready for plug-ins that are never made.
void wireSwitchedOffNetworks(AdsHelper& ads, engine::GameObject& root) {
    using namespace engine;
    auto offAdapter = [&root, &ads]<class Adapter>(const char* name, int network) -> Handle<AdsBase> {
        Adapter& adapter = GameObject::create(name, &root).addComponent<Adapter>();
        adapter.adsType = network;
        adapter.toTryLoad = 1;
        adapter.advhelper = Handle<AdsHelper>(&ads);
        return Handle<AdsBase>(&adapter);
    };
    ads.adsFb = offAdapter.operator()<AdsAFbMy>("AdsAFbMy", ad_network::kFacebook);
    ads.adsApplovinMax = offAdapter.operator()<AdsMax>("AdsMax", ad_network::kApplovinMax);
    ads.adsApplovinMaxMy = offAdapter.operator()<AdsMaxMy>("AdsMaxMy", ad_network::kApplovinMaxMy);
    ads.adsToponMe = offAdapter.operator()<AdsToponMe>("AdsToponMe", ad_network::kTopon);
    GameObject::create(AdsMaxMyBridge::kObjectName, &root).addComponent<AdsMaxMyBridge>();
    GameObject::create(AdsFbMyBridge::kObjectName, &root).addComponent<AdsFbMyBridge>();
    GameObject::create(MyAdsOpenBridge::kObjectName, &root).addComponent<MyAdsOpenBridge>();
    GameObject::create("MaxMediationCf", &root).addComponent<MaxMediationCf>();
}

// The driver's `stats` record lists the networks the orchestrator registered ("ad_networks"),
// the switched-off ones among them.
void addNetworkStats(engine::Engine& engine) {
    engine.addStatsEntry("ad_networks", []() -> std::optional<engine::Engine::StatsEntry> {
        AdsHelper* ads = AdsHelper::Instance();
        if (!ads) return std::nullopt;
        std::vector<long> ids;
        ads->adapters().forEach([&ids](int id, AdsBase&) { ids.push_back(id); });
        return ids;
    });
}
// ---- end of switched-off networks ----

// The in-game ad helpers that remote configuration hands their switches and lists: the billboard
// manager with its networks (the Google placements among them) and the audio manager.
void wireRemoteConfigured(engine::GameObject& root) {
    using namespace engine;
    wireBillboards(root);
    buildAudioAds(root);
}

// The wait-for-ad overlay: a dimmed cover with a spinner, up for the second before an
// interstitial that was asked for with a wait comes on screen.
void buildWaitForAdOverlay(engine::GameObject& overlay) {
    using namespace engine;
    overlay.addComponent<RectTransform>().stretch();
    overlay.addComponent<Image>().colour = palette::backdrop;
    buildSpinner(GameObject::create("Wait", &overlay));
}

// ---- editor panels and the wait-for-ad overlay ----
// The plain panels that stand in for full-screen ads and the rectangle banner where a build has
// no networks, and the overlay that waits for an interstitial; all hidden until called.
void buildEditorPanels(engine::GameObject& shell) {
    using namespace engine;
    GameObject& holder = GameObject::create("AdsEditorCtr", &shell);
    holder.addComponent<RectTransform>().stretch();
    AdsEditorCtr& editor = holder.addComponent<AdsEditorCtr>();
    GameObject& events = GameObject::create("EventSystem", &holder);
    events.setActive(false);
    editor.eventSystemHolder = Handle<GameObject>(&events);

    GameObject& root = GameObject::create("AdsEditor", &holder);
    root.addComponent<RectTransform>().stretch();
    root.setActive(false);
    editor.adsEditor = Handle<GameObject>(&root);

    Image& full = kit::panel(root, "FullEditor", kEditorPanelSize);
    FullEditorCtr& fullCtr = full.gameObject().addComponent<FullEditorCtr>();
    fullCtr.txt = Handle<Text>(
        &kit::label(full.gameObject(), "Text", "Interstitial", kit::kTitleFontSize, kEditorTextSize));
    fullCtr.img = Handle<Image>(&kit::panel(full.gameObject(), "Picture", kEditorPictureSize));
    Button& close = kit::button(full.gameObject(), "Close", "Close", kit::ButtonColour::Red);
    kit::rectOf(close).setAnchoredPosition(Vec2(0, kEditorButtonY));
    close.onClick.addListener([root = Handle<GameObject>(&root)] {
        if (GameObject* r = root.get()) r->setActive(false);
    });
    fullCtr.bt = Handle<Button>(&close);
    editor.fullEditor = Handle<FullEditorCtr>(&fullCtr);

    Image& gift = kit::panel(root, "GiftEditor", kEditorPanelSize);
    GiftEditorCtr& giftCtr = gift.gameObject().addComponent<GiftEditorCtr>();
    giftCtr.txt = Handle<Text>(
        &kit::label(gift.gameObject(), "Text", "Rewarded ad", kit::kTitleFontSize, kEditorTextSize));
    editor.giftEditor = Handle<GiftEditorCtr>(&giftCtr);

    Image& rect = kit::panel(root, "RectEditor", kEditorPictureSize);
    kit::label(rect.gameObject(), "Text", "Rectangle", kit::kBodyFontSize, kEditorPictureSize);
    rect.gameObject().setActive(false);
    editor.rectEditor = Handle<RectTransform>(&kit::rectOf(rect));

    GameObject& overlayParent = GameObject::create("LoadingAds", &holder);
    overlayParent.addComponent<RectTransform>().stretch();
    GameObject& overlay = GameObject::create("Overlay", &overlayParent);
    buildWaitForAdOverlay(overlay);
    editor.loadingAdsCtr = Handle<LoadingAdsCtr>(&overlay.addComponent<LoadingAdsCtr>());
    overlay.setActive(false);
    overlayParent.setActive(false);
}
// ---- end of editor panels ----

void buildServices(engine::Scene& scene) {
    using namespace engine;
    GameObject& root = scene.createRoot("Services");
    // Creation order matters: analytics first, the queue, the controller, the device facade, the
    // analytics stubs and counters, and the web client, downloads and pictures before the ads
    // orchestrator.
    GameObject::create("FIRhelper", &root).addComponent<FIRhelper>();
    GameObject::create("AdsProcessCB", &root).addComponent<AdsProcessCB>();
    SDKManager& sdk = GameObject::create("SDKManager", &root).addComponent<SDKManager>();
    GameObject::create("GameHelper", &root).addComponent<GameHelper>();
    GameObject::create("LogEventManager", &root).addComponent<LogEventManager>();
    GameObject::create("AdjustHelper", &root).addComponent<AdjustHelper>();
    GameObject::create("FBHelper", &root).addComponent<FBHelper>();
    GameObject::create("AnalyticCommonParam", &root).addComponent<AnalyticCommonParam>();
    GameObject::create("ApiManager", &root).addComponent<ApiManager>();
    GameObject::create("DownLoadUtil", &root).addComponent<DownLoadUtil>();
    GameObject::create("ImageLoader", &root).addComponent<ImageLoader>();
    AdsHelper& ads = GameObject::create("AdsHelper", &root).addComponent<AdsHelper>();
    ads.OpenAdIdAndroid = adIds().table.pluginOpenAd();
    ads.isFullLoadStart = true;
    ads.isGiftLoadStart = true;
    ads.isFullLoadWhenClose = true;
    ads.isGiftLoadWhenClose = true;
    const auto* options = Engine::current().service<ServicesSceneOptions>();
    if (!options || options->liveNetworks) {
        wireAdmob(ads, root);
        wireAdmobLow(ads, root);
        wireAdmobPackage(ads, root);
        wireSlotNetworks(ads, root);
        wireIronSource(ads, root);
    }
    if (!options || options->switchedOffNetworks) wireSwitchedOffNetworks(ads, root);
    wireRemoteConfigured(root);
    GameObject::create("AppsFlyerHelperScript", &root)
        .addComponent<AppsFlyerHelperScript>()
        .getConversionData = true;
    // Purchases: the facade and the subscription bookkeeping that it asks.
    InappHelper& inapp = GameObject::create("InappHelper", &root).addComponent<InappHelper>();
    inapp._handleSub = Handle<HandleSub>(&GameObject::create("HandleSub", &root).addComponent<HandleSub>());
    GameObject::create("SocialHelper", &root).addComponent<SocialHelper>();
    // ---- the plug-in's messages: the receiver, on the object the plug-in sends to ----
    GameObject::create(GameAdsHelperBridge::kObjectName, &root).addComponent<GameAdsHelperBridge>();

    GameObject& shell = kit::canvas("CanvasSdk", kShellCanvasOrder, &root);
    GameObject& cover = GameObject::create("PopupShowFirstAds", &shell);
    buildFirstAdCover(cover);
    cover.setActive(false);
    GameObject& backdrop = GameObject::create("bgFullGift", &shell);
    buildFullScreenBackdrop(backdrop);
    backdrop.setActive(false);
    ads.bgFullGift = Handle<GameObject>(&backdrop);
    buildBannerBand(ads, shell);
    // ---- interstitials: the wait-for-ad overlay ----
    GameObject& waitForAd = GameObject::create("obWaitAd", &shell);
    buildWaitForAdOverlay(waitForAd);
    waitForAd.setActive(false);
    ads.obWaitAd = Handle<GameObject>(&waitForAd);

    buildEditorPanels(shell);
    GameObject& update = kit::canvas("CanvasUpdate", kUpdateCanvasOrder, &root);
    update.setActive(false);

    GameObject& loading = kit::canvas("CanvasLoading", kLoadingCanvasOrder, &root);

    sdk.flagShowSplashLoading = 1;
    sdk.IndexSceneLoading = 1;
    sdk.CanvasLoading = Handle<GameObject>(&loading);
    sdk.canvasUpdate = Handle<GameObject>(&update);
    sdk.PopupShowFirstAds = Handle<GameObject>(&cover);
}
}  // namespace

const std::vector<std::string>& servicesTableErrors() {
    static const std::vector<std::string> none;
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? adIds(*engine).errors : none;
}

// ---- in-world billboards ----
// The billboard networks (Gadsme 0, Adverty 1, Bidstack 2, Google 3, the test boards 4), each
// with its templates, then their manager, which registers them in this order; no camera yet
// (the game hands one over), and the house card as every board's default picture.
void wireBillboards(engine::GameObject& root) {
    using namespace engine;
    GameObject& holder = GameObject::create("AdCanvas", &root);
    auto network = [&holder]<class Network>(const char* name, int number) -> BaseAdCanvas* {
        Network& made = GameObject::create(std::string(name) + "Helper", &holder).addComponent<Network>();
        made.TypeAdCanvas = number;
        made.pool.AdsPrefabs = billboardTemplates(name);
        return &made;
    };
    std::vector<BaseAdCanvas*> networks = {
        network.operator()<GadsmeHelper>("Gadsme", GadsMe),
        network.operator()<AdvertyHelper>("Adverty", AdVerty),
        network.operator()<BidstackHelper>("Bidstack", Bidstack),
        network.operator()<GoogleHelper>("Google", Google),
        network.operator()<AdTestHelper>("AdTest", kAdTestType),
    };
    AdCanvasHelper& manager = GameObject::create("AdCanvasHelper", &holder).addComponent<AdCanvasHelper>();
    manager.listAdRes = std::move(networks);
    manager.textureDefault = houseCard();
}
// ---- end of in-world billboards ----

void registerServicesScene(engine::Engine& engine) {
    LoadedAdIds& loaded = adIds(engine);
    loaded = {};
    loaded.table = AdIdsConfig::load(engine, loaded.errors);
    registerBillboardTemplates(engine);
    // The billboards placed now, while a billboard manager exists.
    engine.addStatsEntry("billboards", []() -> std::optional<engine::Engine::StatsEntry> {
        AdCanvasHelper* manager = AdCanvasHelper::Instance();
        if (!manager) return std::nullopt;
        return long(manager->placedCount());
    });
    engine.registerScene(kServicesScene, "Services", buildServices);
    addNetworkStats(engine);
}

}  // namespace muster::content
