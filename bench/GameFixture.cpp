/*
 * Sets up the game for the benchmarks in two forms: a bare engine that holds the game scene, and a
 * windowless app started from a command line. launchedApp turns an AppStart into arguments, parses
 * them, builds the app and passes it to stepUntilHandOver, which steps it until an analytics event
 * reports the end of loading.
 */
#include "GameFixture.h"

#include <fstream>

#include "app/SDKManager.h"
#include "content/Content.h"
#include "game/flow/GameManager.h"
#include "host/desktop/DiskFiles.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/settings/MemorySettingsBackend.h"

namespace bench {

namespace {
constexpr int kMostLaunchFrames = 60 * 30;  // the splash and the scene load take a few seconds
}

GameScene::GameScene(std::map<std::string, engine::SettingValue> values) {
    engine::Log::setQuiet(true);
    // Assigned after the caller's values were taken in, so it replaces a check_firstplay passed by
    // the caller.
    values["check_firstplay"] = 1;
    engine = std::make_unique<engine::Engine>();
    settings = engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>(values));
    engine->provide<engine::Files>(
        std::make_shared<host::DiskFiles>(std::filesystem::temp_directory_path(), MUSTER_ASSET_DIR));
    muster::content::registerGameScene(*engine);
    engine->loadScene(muster::content::kGameScene);
    engine->step();
    muster::SDKManager::CBFinishShowLanAge().raise(0);
    engine->step();
    muster::GameManager::Instance()->StartLevel();
    engine->runFrames(2);
}

// The log is reset last, so that it stays quiet while the engine is torn down.
GameScene::~GameScene() {
    settings.reset();
    engine.reset();
    engine::Log::reset();
}

bool stepUntilHandOver(host::App& app, int frames) {
    // The flag is shared with the listener, which stays registered as long as the app runs.
    auto handedOver = std::make_shared<bool>(false);
    // The listener hears events raised from here on, so call this before the app has handed over.
    engine::Analytics::of(app.engine())
        .addListener([handedOver](std::string_view event, const engine::AnalyticsParams&) {
            if (event == "finish_loading") *handedOver = true;
        });
    for (int i = 0; i < frames && !*handedOver; ++i) app.step();
    return *handedOver;
}

std::string sandboxFile(const std::filesystem::path& folder, std::string_view members) {
    std::filesystem::path file = folder / "bench_sandbox.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file) << "{" << members << "}";
    return file.string();
}

std::unique_ptr<host::App> launchedApp(const std::filesystem::path& dataDir, const AppStart& start) {
    std::string dir = dataDir.string();
    // The arguments point into dir and start.options, which both have to stay unchanged until the
    // options are parsed.
    std::vector<const char*> argv{"muster-bench", "--data-dir", dir.c_str()};
    for (const std::string& option : start.options) argv.push_back(option.c_str());
    // The driver reads its script from standard input; the benchmark gives it none to run.
    if (start.program == host::Program::Driver) argv.push_back("-");
    host::OptionsResult parsed =
        host::parseOptions(start.program, int(argv.size()), argv.data(), host::findAssetDir());
    if (!parsed.options) return nullptr;
    auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless, start.beforeLaunch);
    // The result of the wait is dropped: after 1800 frames without the event, the app is returned
    // all the same.
    if (start.untilHandOver) stepUntilHandOver(*app, kMostLaunchFrames);
    return app;
}

}  // namespace bench
