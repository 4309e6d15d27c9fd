// The app shell's figures. A shell popup's first show to the end of its first drawn frame, on
// software GL at 540x960, with fresh picture and font caches as at the popup's first show in a
// process (each popup and the flagged language gate); the later frames' UI of a shown popup; the
// per-frame cost of the shell's guards after the hand-over, directly and as the difference of one
// frame with and without the start-up controller; and 100 show-and-hide cycles of every popup,
// with the live objects, resident pictures and resident memory against the first cycle.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "BenchFolder.h"
#include "ProcessCpu.h"
#include "Screenshots.h"
#include "app/SDKManager.h"
#include "app/SplashLoadingCtr.h"
#include "app/gates/GateChooser.h"
#include "app/gates/WrapperChoiseAge.h"
#include "app/gates/WrapperChoiseLang.h"
#include "app/popups/MyOpenAdsOb.h"
#include "app/popups/MyOpenAdsStaticCtrl.h"
#include "content/Content.h"
#include "foundation/PlayerPrefsBase.h"
#include "host/App.h"
#include "host/desktop/DiskFiles.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/LinkOpener.h"
#include "host/desktop/Window.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"
#include "platform/device/LinkOpening.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/graphics/Texture2D.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"
#include "ui/PopupManager.h"

namespace {

using muster::SDKManager;
using Clock = std::chrono::steady_clock;
constexpr int kCycles = 100;
constexpr const char* kPackageId = "com.muster.crowd";

// One offscreen window for the whole run; each measurement makes its own renderer on it.
host::Window& window() {
    static host::Window* w =
        host::Window::create(
            {.width = bench::screenSize().width, .height = bench::screenSize().height, .headless = true})
            .release();
    return *w;
}

// The services scene past its first frame, with the app's content, settings in memory, the
// resources on disk and no splash; the hand-over is done.
struct Shell {
    bench::BenchFolder folder;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<engine::Settings> settings;
    // The phone's plug-in and platform, as the sandbox stands in for them.
    host::SandboxConfig sandbox;
    std::unique_ptr<host::SandboxThreads> threads;
    std::unique_ptr<host::LinkOpener> links;
    std::unique_ptr<host::AndroidStandIn> android;
    std::unique_ptr<host::PluginUtilStandIn> plugin;
    std::unique_ptr<host::GlRenderer> renderer;
    engine::WorldDrawList world;
    engine::UiDrawList ui;

    explicit Shell(bool withRenderer = true) {
        engine::Log::setQuiet(true);
        settings = engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
        engine->provide<engine::Files>(std::make_shared<host::DiskFiles>(folder.path, MUSTER_ASSET_DIR));
        threads = std::make_unique<host::SandboxThreads>(engine->wallClock());
        threads->settleEachFrame(*engine);
        links =
            std::make_unique<host::LinkOpener>(false, [](const std::vector<std::string>&) { return false; });
        engine->provide<engine::LinkOpening>(
            std::shared_ptr<engine::LinkOpening>(links.get(), [](engine::LinkOpening*) {}));
        sandbox.countryMessageMillis = -1;
        android = std::make_unique<host::AndroidStandIn>(sandbox, kPackageId, *threads, *links);
        plugin = std::make_unique<host::PluginUtilStandIn>(sandbox, kPackageId, *threads, *links,
                                                           engine->wallClock());
        engine::Screen::of(*engine).setSize(bench::screenSize().width, bench::screenSize().height);
        engine::EventSystem::of(*engine);
        muster::content::registerContent(*engine);
        engine->loadScene(muster::content::kServicesScene);
        SDKManager::Instance()->flagShowSplashLoading = 2;
        engine->step();
        SDKManager::Instance()->onSplashFinishLoding(true);
        engine->step();
        if (withRenderer) {
            renderer = std::make_unique<host::GlRenderer>(
                window(),
                host::GlRenderer::Options{.assetDir = MUSTER_ASSET_DIR, .readPicturesInBackground = true});
            engine->provide<engine::Renderer>(
                std::shared_ptr<engine::Renderer>(renderer.get(), [](engine::Renderer*) {}));
            // A launch has drawn its splash and warmed the renderer's programs before any popup:
            // the shaders and the kit's type sizes are warm, the popup's own texts and pictures
            // are not.
            renderer->warmUp();
            engine::GameObject* splash = engine->instantiate("Popup/PopupSplashLoading");
            // Only its look: its clock would start loading the game scene.
            if (auto* ctr = splash->getComponentInChildren<muster::SplashLoadingCtr>(true))
                ctr->setEnabled(false);
            frame();
            engine::GameObject::destroy(splash);
            frame();
        }
    }
    ~Shell() {
        engine.reset();
        renderer.reset();
        plugin.reset();
        android.reset();
        links.reset();
        threads.reset();
    }
    SDKManager& sdk() { return *SDKManager::Instance(); }
    // One frame: the step and its drawing, finished on the GPU.
    void frame() {
        engine->step();
        draw();
    }
    void draw() {
        ui.commands.clear();
        engine::buildUiDrawList(*engine, ui, engine::UiResources::from(*renderer));
        renderer->draw(world, ui);
        renderer->finish();
        engine->endFrame();
    }
};

// Each popup of the shell: how to show it, and how to take it off the screen again.
struct PopupCase {
    const char* name;
    std::function<void(Shell&)> show;
    std::function<void(Shell&)> hide;
};

void hideObject(Shell& s, const char* name) {
    s.engine->forEachObject([&](engine::GameObject& o) {
        if (o.name() == name && o.activeSelf()) o.setActive(false);
    });
}

// A gate goes as the player closes it.
template <class Wrapper>
void closeGate(Shell& s) {
    if (Wrapper* gate = s.engine->findObjectOfType<Wrapper>()) gate->onClose();
}

std::shared_ptr<engine::Texture2D> poster() {
    static auto texture = std::make_shared<engine::Texture2D>(
        720, 1280, std::vector<uint8_t>(size_t(720) * 1280 * engine::Texture2D::kBytesPerPixel, 200));
    return texture;
}

const std::vector<PopupCase>& popups() {
    static const std::vector<PopupCase> cases = {
        {"no_connection", [](Shell&) { SDKManager::showPopupNotConnection("", ""); },
         [](Shell& s) { hideObject(s, "PopupNotConnection"); }},
        {"rate", [](Shell& s) { s.sdk().showRate(); }, [](Shell& s) { hideObject(s, "PopupRate"); }},
        {"update", [](Shell& s) { s.sdk().showUpdate(25, 1, "com.muster.crowd", "", "", ""); },
         [](Shell& s) { hideObject(s, "PopupUpdate"); }},
        {"not_support_iap", [](Shell& s) { s.sdk().showNotSupportIAP(); },
         [](Shell& s) { hideObject(s, "PopupNotSupportIAP"); }},
        {"own_open_ad",
         [](Shell& s) {
             muster::MyOpenAdsOb ad;
             ad.gameId = "com.muster.crowd";
             ad.texture = poster();
             s.sdk().shellPopups().showMyOpenAds(ad);
         },
         [](Shell& s) { hideObject(s, "PopupMyOpenAds"); }},
        {"own_open_ad_framework",
         [](Shell&) {
             auto* popup =
                 muster::GamePlugins::PopupManager::Instance()->showPopup<muster::MyOpenAdsStaticCtrl>();
             popup->initAds(true, "", "market://details?id=com.muster.crowd");
         },
         [](Shell&) {
             muster::GamePlugins::PopupManager::Instance()->hidePopup<muster::MyOpenAdsStaticCtrl>();
         }},
        {"language_gate",
         [](Shell& s) {
             muster::PlayerPrefsBase::Instance().setInt("cf_show_langage", 1);
             muster::PlayerPrefsBase::Instance().setInt("mem_show_langage", 0);
             muster::GateChooser::chooseAtSplashEnd(s.sdk());
         },
         [](Shell& s) { closeGate<muster::WrapperChoiseLang>(s); }},
        {"age_gate", [](Shell& s) { muster::GateChooser::showAgeGate(s.sdk()); },
         [](Shell& s) { closeGate<muster::WrapperChoiseAge>(s); }},
    };
    return cases;
}

void BM_ShellPopupFirstShow(benchmark::State& state) {
    const PopupCase& popup = popups()[size_t(state.range(0))];
    state.SetLabel(popup.name);
    double stepMs = 0, drawMs = 0;
    double picturesMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shell = std::make_unique<Shell>();
        state.ResumeTiming();
        const auto begin = Clock::now();
        popup.show(*shell);
        shell->engine->step();
        const auto stepped = Clock::now();
        shell->draw();
        const auto drawn = Clock::now();
        stepMs += std::chrono::duration<double, std::milli>(stepped - begin).count();
        drawMs += std::chrono::duration<double, std::milli>(drawn - stepped).count();
        state.PauseTiming();
        // Pictures read in the background show in a later frame: how long after the show.
        while (engine::BackgroundTasks::running() > 0) shell->frame();
        shell->frame();
        picturesMs += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        shell.reset();
        state.ResumeTiming();
    }
    // Where the time goes: making the popup and its frame step, and drawing the frame.
    state.counters["step_ms"] = stepMs / double(state.iterations());
    state.counters["draw_ms"] = drawMs / double(state.iterations());
    // From the show to the end of the frame by which every picture of the popup is shown.
    state.counters["pictures_ms"] = picturesMs / double(state.iterations());
}
BENCHMARK(BM_ShellPopupFirstShow)
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The UI of a later frame of a shown popup: its draw list built and drawn.
void BM_ShellPopupLaterFrameUi(benchmark::State& state) {
    const PopupCase& popup = popups()[size_t(state.range(0))];
    state.SetLabel(popup.name);
    Shell shell;
    popup.show(shell);
    for (int i = 0; i < 30; ++i) shell.frame();  // past its pop-in
    // Its pictures, read in the background, are shown before the frames are timed.
    while (engine::BackgroundTasks::running() > 0) shell.frame();
    shell.frame();
    if (auto path = bench::screenshotPath(std::string("popup-") + popup.name))
        shell.renderer->saveScreenshot(*path);
    const double cpuBefore = bench::processCpuMs();
    for (auto _ : state) shell.draw();
    state.counters["all_threads_cpu_ms"] = (bench::processCpuMs() - cpuBefore) / double(state.iterations());
}
BENCHMARK(BM_ShellPopupLaterFrameUi)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The start-up controller's own frame step after the hand-over: the guards' count-downs, the
// first-ad loop (ended), the level timer.
void BM_ShellGuardsUpdate(benchmark::State& state) {
    Shell shell(false);
    SDKManager& sdk = shell.sdk();
    sdk.onPlayGame(3, muster::Myapi::LevelPassStatus::Play, "", "", 1);  // the level timer runs
    for (auto _ : state) sdk.update();
}
BENCHMARK(BM_ShellGuardsUpdate)->Unit(benchmark::kMicrosecond);

// One whole frame of the services scene after the hand-over, with the controller's frame step
// (1) and without it (0): the difference is what the shell adds to a frame.
void BM_ShellFrameAfterHandOver(benchmark::State& state) {
    Shell shell(false);
    shell.sdk().onPlayGame(3, muster::Myapi::LevelPassStatus::Play, "", "", 1);
    shell.sdk().setEnabled(state.range(0) == 1);
    for (auto _ : state) shell.engine->step();
}
BENCHMARK(BM_ShellFrameAfterHandOver)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 100 cycles of showing a popup, drawing it, and hiding it.
void BM_ShellPopupCycles(benchmark::State& state) {
    const PopupCase& popup = popups()[size_t(state.range(0))];
    state.SetLabel(popup.name);
    for (auto _ : state) {
        Shell shell;
        auto cycle = [&] {
            popup.show(shell);
            shell.frame();
            shell.frame();
            popup.hide(shell);
            shell.frame();
        };
        cycle();
        const int objects = shell.engine->stats().objects;
        const int textures = shell.renderer->liveTextures();
        const double firstMb = host::App::residentMegabytes();
        for (int i = 1; i < kCycles; ++i) cycle();
        state.counters["objects_growth"] = double(shell.engine->stats().objects - objects);
        state.counters["textures_growth"] = double(shell.renderer->liveTextures() - textures);
        state.counters["rss_growth_mb"] = host::App::residentMegabytes() - firstMb;
    }
}
BENCHMARK(BM_ShellPopupCycles)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
