#include "host/App.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "content/Content.h"
#include "host/DebugKeys.h"
#include "host/NoticeToast.h"
#include "host/desktop/CurlWebBackend.h"
#include "host/desktop/DiskFiles.h"
#include "host/desktop/DriverCodePages.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/LinkOpener.h"
#include "host/desktop/SdlAudio.h"
#include "host/desktop/SdlImageCodec.h"
#include "host/desktop/SoundFolder.h"
#include "host/desktop/SqliteSettingsBackend.h"
#include "host/desktop/Window.h"
#include "host/sandbox/AdmobNativeStandIn.h"
#include "host/sandbox/AdmobPluginStandIn.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/AttributionStandIn.h"
#include "host/sandbox/AudiomobStandIn.h"
#include "host/sandbox/BillboardStandIns.h"
#include "host/sandbox/FirebaseStandIn.h"
#include "host/sandbox/GamesHelperStandIn.h"
#include "host/sandbox/IronSourceStandIn.h"
#include "host/sandbox/OdeeoStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxServer.h"
#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/SlotAdPluginStandIn.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"
#include "platform/device/AppKeys.h"
#include "platform/device/AppValues.h"
#include "platform/device/Device.h"
#include "platform/engine/DebugMode.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"
#include "platform/web/Web.h"
#include "platform/web/WebRequest.h"

namespace host {

namespace {
// The app configuration's member with the package id that the platform reports and store links use.
constexpr const char* kPackageIdMember = "package_id";
// The app configuration's members with the product name and version the app was built as.
constexpr const char* kProductNameMember = "product_name";
constexpr const char* kAppVersionMember = "app_version";
// The ingest key's member in the app configuration.
constexpr const char* kIngestKeyMember = "ingest_key";
// The app configuration's member with the longest side in pixels that a picture may declare.
constexpr const char* kPictureMaxSideMember = "picture_max_side";
// The app configuration's member that leaves the switched-off networks out of the services scene.
constexpr const char* kSwitchedOffMember = "switched_off_networks";
// The app configuration's member that leaves the live networks and their stand-ins out: test
// tooling, the baseline of their memory figure.
constexpr const char* kLiveNetworksMember = "live_networks";

// Heap arenas the allocator may make. Left alone it gives each allocating thread an arena of its
// own, up to eight a core, and each keeps the pages it once used: the GL driver's rasteriser
// threads, the stand-ins' workers and the picture readers held about 8 MB in some sixty arenas
// that were nearly empty. Those threads allocate seldom; two arenas serve them all.
constexpr int kHeapArenas = 2;
// Blocks from this size up get pages of their own, which go back to the system when freed. Left
// alone, the allocator raises this bound to the largest block freed so far: after the first glyph
// page or screenshot (1-4 MB) was freed, later ones came from the heap and left holes in it that
// stayed resident, 2-3 MB over a long session. Nothing drawn each frame is as large.
constexpr int kOwnPagesFrom = 1024 * 1024;

SdlImageCodec::Options codecOptions(const AppConfig& app) {
    SdlImageCodec::Options options;
    if (auto side = engine::tryParseInt(app.get(kPictureMaxSideMember)); side && *side > 0)
        options.maxSide = *side;
    return options;
}
}  // namespace

std::filesystem::path findAssetDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside / "config")) return beside;
    }
    return MUSTER_ASSET_DIR;
}

App::App(const Options& options, AppMode mode, const std::function<void(App&)>& beforeLaunch)
    : options_(options), mode_(mode), assetDir_(findAssetDir()) {
    // Before the window, the sound and the stand-ins start their threads.
    mallopt(M_ARENA_MAX, kHeapArenas);
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    engine::Engine::Options engineOptions;
    engineOptions.seed = options_.seed;
    if (mode_ == AppMode::Headless) {
        manualClock_ = std::make_shared<engine::ManualWallClock>(options_.sandbox.startUtcMillis,
                                                                 options_.sandbox.utcOffsetMinutes);
        engineOptions.wallClock = manualClock_;
    }
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    maskSecrets();
    installServices();
    // "switched_off_networks": "false" builds the services scene without the switched-off networks.
    engine_->provide(
        std::make_shared<muster::content::ServicesSceneOptions>(muster::content::ServicesSceneOptions{
            .switchedOffNetworks = options_.app.get(kSwitchedOffMember) != "false",
            .liveNetworks = liveNetworks()}));
    muster::content::registerContent(*engine_);
    if (options_.debug)
        debugKeys_ =
            DebugKeys::install(*engine_, {options_.app.get(kPackageIdMember), options_.app.get("promo_url")});
    if (beforeLaunch) beforeLaunch(*this);
    // Into whichever sound backend is in place by now (the driver brings its own). Only noted by
    // name: nothing is read or decoded before a clip first plays.
    if (auto* audio = engine_->service<engine::Audio>()) registerSoundFolder(*audio, findSoundDir());
    engine_->loadScene(muster::content::kServicesScene);
}

App::~App() {
    // Scene objects go first, while the services they call still exist; curl before its server.
    // Notices from then on go to the log alone.
    if (links_) links_->setNoticeSink(nullptr);
    testAds_.reset();
    toast_.reset();
    if (audiomob_) audiomob_->stopReporting();
    engine_.reset();
    meshes_.reset();
    renderer_.reset();
    window_.reset();
    web_.reset();
    settings_.reset();
    admobPlugin_.reset();
    slotPlugins_.reset();
    plugin_.reset();
    android_.reset();
    threads_.reset();
    if (server_) server_->stop();
    server_.reset();
}

void App::maskSecrets() {
    // Keys from the configuration never reach a log line or a record, neither as they stand nor
    // escaped as a form or query text carries them.
    for (auto& [name, value] : options_.app.values) {
        if (!AppConfig::isMasked(name)) continue;
        engine::Log::addSecret(value);
        engine::Log::addSecret(engine::escapeFormText(value));
    }
}

bool App::liveNetworks() const {
    return options_.app.get(kLiveNetworksMember) != "false";
}

void App::installServices() {
    engine::Engine& e = *engine_;
    std::filesystem::create_directories(options_.dataDir);

    e.provide<engine::Files>(std::make_shared<DiskFiles>(options_.dataDir, assetDir_));
    e.provide<engine::DebugMode>(std::make_shared<engine::DebugMode>(engine::DebugMode{options_.debug}));
    settings_ = engine::Settings::install(e, openDesktopSettings(options_.dataDir, e.wallClock()));

    SandboxServer::Options serverOptions;
    serverOptions.dataFolder = options_.dataDir;
    serverOptions.pictureFolder = assetDir_ / "promo";
    serverOptions.ingestKey = options_.app.get(kIngestKeyMember);
    // The server answers from its own threads, also while the app is torn down: it holds the
    // simulated clock itself, or reads the system clock the window's engine runs on.
    if (manualClock_) serverOptions.utcMillis = [clock = manualClock_] { return clock->utcMillis(); };
    server_ = std::make_unique<SandboxServer>(serverOptions);
    if (!server_->start())
        engine::Log::error("the sandbox server could not start; sandbox addresses will fail");
    CurlWebBackend::Options webOptions;
    webOptions.sandboxPort = server_->port();
    web_ = engine::Web::install(e, std::make_unique<CurlWebBackend>(webOptions));
    web_->setReachable(options_.sandbox.online);
    // Settling between frames does not wait for what the sandbox holds on purpose.
    web_->setHeldOnPurpose(
        [](const engine::WebRequest& request) { return SandboxServer::holdsOnPurpose(request.url()); });

    threads_ = std::make_unique<SandboxThreads>(e.wallClock());
    threads_->settleEachFrame(e);
    links_ = std::make_unique<LinkOpener>(mode_ == AppMode::Window);
    // A notice is logged as before and shown in the window (and in the driver's screenshots),
    // above the test ads, which are drawn first.
    auto notify = [this](const std::string& text) {
        engine::Log::info(text);
        if (toast_) toast_->show(text);
    };
    testAds_ = std::make_shared<TestAdPresenter>(e, notify);
    toast_ = std::make_unique<NoticeToast>(e);
    links_->setNoticeSink(notify);
    const std::string packageId = options_.app.get(kPackageIdMember);
    android_ = std::make_unique<AndroidStandIn>(options_.sandbox, packageId, *threads_, *links_);
    plugin_ = std::make_unique<PluginUtilStandIn>(options_.sandbox, packageId, *threads_, *links_,
                                                  e.wallClock(), testAds_);
    if (liveNetworks()) {
        admobPlugin_ = std::make_unique<AdmobPluginStandIn>(options_.sandbox, *threads_, testAds_);
        slotPlugins_ = std::make_unique<SlotAdPluginStandIn>(options_.sandbox, *threads_, testAds_);
    }
    GamesHelperStandIn::install(options_.sandbox);
    e.provide<engine::LinkOpening>(
        std::shared_ptr<engine::LinkOpening>(links_.get(), [](engine::LinkOpening*) {}));
    // The services read the app's addresses by name; keys go only to the narrow key reader,
    // for the senders that put one on the wire.
    std::map<std::string, std::string, std::less<>> keys;
    for (const auto& [name, value] : options_.app.values) {
        if (AppConfig::isSecret(name))
            keys.emplace(name, value);
        else
            engine::AppValues::of(e).set(name, value);
    }
    e.provide<engine::AppKeys>(std::make_shared<engine::AppKeys>(std::move(keys)));

    if (mode_ == AppMode::Window)
        audio_ = std::make_shared<host::SdlAudio>();
    else
        audio_ = std::make_shared<engine::NullAudio>();
    e.provide<engine::Audio>(audio_);

    e.provide<engine::ImageCodec>(std::make_shared<SdlImageCodec>(codecOptions(options_.app)));
    installFirebaseStandIns(e, options_.sandbox, options_.remoteConfig, *threads_);
    // The AdMob client library's native ads, which the game's own views draw.
    if (liveNetworks())
        e.provide<engine::admob::NativeAdBackend>(
            std::make_shared<AdmobNativeStandIn>(options_.sandbox, *threads_));
    // The ironSource SDK, drawing its ads through the one presenter.
    if (liveNetworks())
        e.provide<engine::ironsource::Backend>(
            std::make_shared<IronSourceStandIn>(options_.sandbox, *threads_, testAds_));
    // The billboard services, whose boards the debug hook and the driver place.
    e.provide<engine::GadsmeService>(std::make_shared<GadsmeStandIn>(options_.sandbox, *threads_));
    e.provide<engine::AdvertyService>(std::make_shared<AdvertyStandIn>(options_.sandbox, *threads_));
    e.addStatsEntry("admob_native_live", []() -> std::optional<engine::Engine::StatsEntry> {
        return engine::admob::NativeAd::liveCount();
    });
    e.provide<engine::Attribution>(std::make_shared<AttributionStandIn>(
        AttributionStandIn::Behaviour{options_.sandbox.conversion, options_.sandbox.conversionMillis},
        *threads_));
    // The audio-ad services, drawing their test ads through the presenter.
    e.provide<engine::OdeeoSdk>(std::make_shared<OdeeoStandIn>(options_.sandbox, *threads_, testAds_));
    audiomob_ = std::make_shared<AudiomobStandIn>(options_.sandbox, *threads_, testAds_);
    e.provide<engine::AudiomobSdk>(audiomob_);
    engine::Screen::of(e).setSize(options_.width, options_.height);
    // The sandbox's phone, not the desktop's memory: the app's choices follow the configured device.
    engine::Device::of(e).systemMemoryMb = options_.sandbox.memoryMb;
    engine::Device& device = engine::Device::of(e);
    device.deviceUniqueIdentifier = options_.sandbox.deviceId;
    device.deviceModel = options_.sandbox.deviceModel;
    device.deviceName = options_.sandbox.deviceName;
    device.productName = engine::AppValues::of(e).get(kProductNameMember);
    device.version = engine::AppValues::of(e).get(kAppVersionMember);
    engine::EventSystem::of(e);
    if (mode_ == AppMode::Window) makeRenderer();
}

void App::makeRenderer() {
    if (renderer_) return;
    host::Window::Options w;
    w.width = options_.width;
    w.height = options_.height;
    w.headless = mode_ == AppMode::Headless;
    if (w.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window_ = host::Window::create(w, &error);
    if (!window_) {
        engine::Log::error("no window: " + error);
        return;
    }
    host::GlRenderer::Options r;
    r.assetDir = assetDir_.string();
    r.readPicturesInBackground = !w.headless;
    renderer_ = std::make_unique<host::GlRenderer>(*window_, r);
    meshes_ = std::make_unique<engine::MeshCache>(*renderer_);
    engine_->provide<engine::Renderer>(
        std::shared_ptr<engine::Renderer>(renderer_.get(), [](engine::Renderer*) {}));
}

int App::heldMeshes() const {
    return renderer_ ? renderer_->liveMeshes() : 0;
}

host::GlRenderer* App::renderer() {
    makeRenderer();
    return renderer_.get();
}

void App::settle() {
    threads_->settle();
    if (mode_ != AppMode::Headless) return;
    engine::BackgroundTasks::waitIdle(engine::Web::kDefaultSettleSeconds);
    web_->settle();
}

void App::step() {
    if (mode_ == AppMode::Headless) {
        settle();
        manualClock_->advanceMicros(int64_t(engine::kFrameSeconds * 1e6 + 0.5));
    }
    ++steppedFrames_;
    engine_->step();
    testAds_->tick();
}

void App::leave() {
    if (awayHold_.held()) return;
    setFocus(false);
    awayHold_ = engine_->holdPause();
    plugin_->appLeft();
}

void App::comeBack() {
    if (!awayHold_.held()) return;
    awayHold_.release();
    setFocus(true);
    plugin_->appReturned();
}

void App::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    engine_->setFocus(focused);
}

bool App::draw() {
    host::GlRenderer* r = renderer();
    if (!r) return false;
    ui_.commands.clear();
    engine::Screen::of(*engine_).setSize(r->width(), r->height());
    // Behind a full-screen test ad the world is not seen: only the ad is drawn.
    if (engine::EventSystem::of(*engine_).screenCovered())
        world_.enabled = false;
    else
        engine::buildWorldDrawList(*engine_, world_, *meshes_);
    engine::UiResources resources = engine::UiResources::from(*r);
    resources.meshId = [this](const auto& mesh) { return meshes_->idFor(mesh); };
    engine::buildUiDrawList(*engine_, ui_, resources);
    r->draw(world_, ui_);
    meshes_->endFrame();
    engine_->endFrame();  // drawn, not yet shown: what waits for the frame's end may read it back
    return true;
}

double App::residentMegabytes() {
    return gl::residentMegabytes();
}

}  // namespace host
