#pragma once
// The desktop app: one engine with every host service installed (settings in SQLite, files,
// web through libcurl with the sandbox server behind http://sandbox.test/, the Java bridge's
// stand-ins, audio, input and UI), the two scenes registered and the services scene loaded.
// The window program and the headless test driver both run one App; they differ in the clock
// (the machine's or a simulated one), whether a window shows, and whether links leave the machine.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/desktop/Options.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldDraw.h"

namespace engine {
class Settings;
class Web;
class Audio;
class ManualWallClock;
}  // namespace engine

namespace host {

class Window;
class GlRenderer;
class SandboxServer;
class SandboxThreads;
class LinkOpener;
class NoticeToast;
class TestAdPresenter;
class AndroidStandIn;
class PluginUtilStandIn;
class AdmobPluginStandIn;
class AudiomobStandIn;
class SlotAdPluginStandIn;

enum class AppMode { Window, Headless };

class App {
  public:
    // `beforeLaunch` runs once every service is installed and before the services scene loads,
    // so that observers see the first frame's work.
    App(const Options& options, AppMode mode, const std::function<void(App&)>& beforeLaunch = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& engine() { return *engine_; }
    AppMode mode() const { return mode_; }
    const Options& options() const { return options_; }

    // One frame: stand-in deliveries due by now are settled first (headless: web requests too),
    // then the engine steps (unless the app is paused: the frame is still counted), and the test
    // ads' clocks move on.
    void step();
    // Frames stepped since launch, paused ones too: the driver's clock for its records.
    int64_t steppedFrames() const { return steppedFrames_; }
    // The app leaves and comes back as a phone's does, in two halves: leaving, the window loses
    // the focus and the app pauses (a hold: an ad on screen keeps it paused after the return);
    // coming back, the hold goes and the window gains the focus. The driver's `away` and the
    // window's minimise both go through them; a second leave before the return does nothing.
    void leave();
    void comeBack();
    // The focus as the window reports it; told to the app only when it changes.
    void setFocus(bool focused);
    // Draws the present state into the renderer (made on first use in headless mode).
    bool draw();
    GlRenderer* renderer();
    // The world as the last draw listed it (benchmarks draw its floor beside it).
    const engine::WorldDrawList& lastWorld() const { return world_; }
    const engine::UiDrawList& lastUi() const { return ui_; }
    Window* window() { return window_.get(); }
    // The meshes the renderer holds now (0 before anything is drawn), and the cache that uploads
    // them (null until then).
    int heldMeshes() const;
    const engine::MeshCache* meshCache() const { return meshes_.get(); }

    // The simulated wall clock of the headless app (null in the window).
    engine::ManualWallClock* manualClock() { return manualClock_.get(); }
    engine::Settings& settings() { return *settings_; }
    engine::Web& web() { return *web_; }
    SandboxThreads& sandboxThreads() { return *threads_; }
    SandboxServer& sandboxServer() { return *server_; }
    LinkOpener& links() { return *links_; }
    PluginUtilStandIn& plugin() { return *plugin_; }
    engine::Audio& audio() { return *audio_; }
    // The sandbox's test ads on screen, which every sandbox network shows through.
    TestAdPresenter& testAds() { return *testAds_; }
    // Lets every stand-in thread and web request that is due finish, so that their results are
    // posted before the next frame.
    void settle();

    // Resident memory of the process in megabytes.
    static double residentMegabytes();

  private:
    // False when the app configuration leaves the live networks and their stand-ins out.
    bool liveNetworks() const;
    void maskSecrets();
    void installServices();
    void makeRenderer();

    Options options_;
    AppMode mode_;
    std::filesystem::path assetDir_;
    std::shared_ptr<engine::ManualWallClock> manualClock_;
    std::unique_ptr<engine::Engine> engine_;
    int64_t steppedFrames_ = 0;
    bool focused_ = true;
    engine::PauseHold awayHold_;  // while the app is away
    std::unique_ptr<NoticeToast> toast_;
    std::shared_ptr<TestAdPresenter> testAds_;  // the sandbox networks draw through it
    engine::FrameHook debugKeys_;
    std::unique_ptr<SandboxServer> server_;
    std::unique_ptr<SandboxThreads> threads_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<AndroidStandIn> android_;
    std::unique_ptr<PluginUtilStandIn> plugin_;
    std::unique_ptr<AdmobPluginStandIn> admobPlugin_;
    std::shared_ptr<AudiomobStandIn> audiomob_;         // told of the teardown
    std::unique_ptr<SlotAdPluginStandIn> slotPlugins_;  // myTarget's and Yandex's plug-ins
    std::shared_ptr<engine::Settings> settings_;
    std::shared_ptr<engine::Web> web_;
    std::shared_ptr<engine::Audio> audio_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<engine::MeshCache> meshes_;
    engine::WorldDrawList world_;
    engine::UiDrawList ui_;
};

// Where the asset folder is: beside the program when installed, else the source tree's.
std::filesystem::path findAssetDir();

}  // namespace host
