#pragma once
// The game as the benchmarks set it up, in one place: the game scene alone in an engine of its
// own (settings in memory, assets from disk, the scene loaded, the hand-over raised, the level
// started), or the whole app without a window, launched until the hand-over to the game scene.
// The app draws offscreen when asked to.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/App.h"
#include "host/desktop/Options.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Settings.h"

namespace bench {

// The game scene in a fresh engine. `values` are the stored settings it starts from; the first
// play is always taken as done.
struct GameScene {
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Settings> settings;
    explicit GameScene(std::map<std::string, engine::SettingValue> values);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
};

// How the app is started: as the test driver or as the game, with more options (`--seed 1`),
// and settings written before the launch.
struct AppStart {
    host::Program program = host::Program::Driver;
    std::vector<std::string> options;
    std::function<void(host::App&)> beforeLaunch;
    // Step until the hand-over; false: the app is returned before its first frame.
    bool untilHandOver = true;
};

// Members of a sandbox file in which no network fills a full-screen ad: a drawn benchmark's
// app is never paused behind the launch's interstitial or a level's, so that every frame it
// times shows the world.
inline constexpr std::string_view kNoFullScreenAds =
    R"("fill": {"admob": false, "admob_low": false, "ironsource": false, "mytarget": false, "yandex": false})";

// Writes a sandbox file holding `members` (JSON object members, comma-separated) into `folder`
// and returns its path, for `--sandbox`.
std::string sandboxFile(const std::filesystem::path& folder, std::string_view members);

// The app without a window on `dataDir`, stepped until the game scene has taken over from the
// splash (at most thirty simulated seconds), unless the start asks otherwise. Null when the
// options do not parse.
std::unique_ptr<host::App> launchedApp(const std::filesystem::path& dataDir, const AppStart& start = {});

// True once the game scene reports the hand-over. The app is stepped up to `frames` times.
bool stepUntilHandOver(host::App& app, int frames);

}  // namespace bench
