// The in-game ads' costs in the running game: the step of 60 billboards following the camera in
// height and facing it while an audio ad plays (the billboard and audio managers' frame work); a
// warm placement (a board taken from the pool); 12 boards drawn in a themed track at the phone's
// size on software GL, against the same frames with the boards hidden and against their floor;
// and 100 cycles of 30 placements and a free-all, with the live counts and resident memory
// before and after.

#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "Floor.h"
#include "GameFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ads/ingame/AdAudioHelper.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/BaseAdCanvasObject.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/GameManager.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace muster;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point begun) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

// The game launched into a level's run, with no full-screen ad to pause it, the interstitial
// gate open and the pacing off, each audio ad lasting ten minutes.
std::unique_ptr<host::App> runningGame(const bench::BenchFolder& folder, host::Program program) {
    const std::string members = std::string(bench::kNoFullScreenAds) + R"(, "audio_ad_ms": 600000)";
    auto app =
        bench::launchedApp(folder.path, {.program = program,
                                         .options = {"--sandbox", bench::sandboxFile(folder.path, members)},
                                         .beforeLaunch = [](host::App& a) {
                                             a.settings().setInt("check_firstplay", 1);
                                             a.settings().setInt("count_full_4_point", 1);
                                             a.settings().setInt("cf_adaudio_deltatime", 0);
                                         }});
    if (!app || !GameManager::Instance() || !AdCanvasHelper::Instance()) return nullptr;
    GameManager::Instance()->StartLevel();
    for (int i = 0; i < 60; ++i) app->step();
    return app;
}

// One benchmark's running game, quiet, with the game camera handed to the billboard manager.
struct Running {
    bench::BenchFolder folder;
    std::unique_ptr<host::App> app;
    engine::Camera* camera = nullptr;
    explicit Running(host::Program program) {
        engine::Log::setQuiet(true);
        app = runningGame(folder, program);
        camera = app ? engine::Camera::main(app->engine()) : nullptr;
        if (camera) AdCanvasHelper::OnChangeCamera(camera);
    }
    // False, the benchmark skipped, without a game, a camera or (when asked) a GL context.
    bool ready(benchmark::State& state, bool drawn = false) const {
        if (camera && (!drawn || app->renderer())) return true;
        state.SkipWithError("no game, camera or GL context");
        return false;
    }
    ~Running() {
        AdCanvasHelper::FreeAll();
        app.reset();
        engine::Log::reset();
    }
};

// Boards in two rows beside the road ahead of the camera, facing it once, or following it in
// height and facing it every frame.
std::vector<BaseAdCanvasObject*> placeRows(engine::Camera& camera, int count, bool following,
                                           AdCanvasSize size = AdCanvasSize::Size6x5, int first = 0) {
    std::vector<BaseAdCanvasObject*> boards;
    const engine::Vec3 eye = camera.transform().position();
    for (int i = first; i < first + count; ++i) {
        const float side = i % 2 == 0 ? -7.f : 7.f;
        const engine::Vec3 at{side, 0, eye.z + 16 + 7 * float(i / 2)};
        if (BaseAdCanvasObject* board =
                AdCanvasHelper::GenAd(size, at, false, -camera.transform().forward(), &camera.gameObject(),
                                      following ? 1 : 2, following, -1))
            boards.push_back(board);
    }
    return boards;
}

void BM_BillboardStepWithAudio(benchmark::State& state) {
    Running run(host::Program::Driver);
    if (!run.ready(state)) return;
    if (!AdAudioHelper::Instance()) {
        state.SkipWithError("no audio manager");
        return;
    }
    host::App* app = run.app.get();
    engine::Camera* camera = run.camera;
    // Each network holds 15 of a size: both sizes on both live networks, tried until 60 stand.
    AdCanvasHelper& billboards = *AdCanvasHelper::Instance();
    for (int i = 0; i < 240 && billboards.placedCount() < 60; ++i)
        placeRows(*camera, 1, true, i % 2 == 0 ? AdCanvasSize::Size6x5 : AdCanvasSize::Size4x3Video, i);
    // Until a network reports its ad started.
    for (int i = 0; i < 600 && AdAudioHelper::Instance()->tShowAd == 0; ++i) app->step();
    if (AdAudioHelper::Instance()->tShowAd == 0) {
        state.SkipWithError("no audio ad started");
        return;
    }
    AdAudioHelper& audio = *AdAudioHelper::Instance();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        app->step();  // the camera and the crowd move on
        state.ResumeTiming();
        const auto begun = Clock::now();
        billboards.update();
        audio.update();
        frames.push_back(msSince(begun));
    }
    state.counters["boards"] = double(billboards.placedCount());
    state.counters["median_ms"] = median(frames);
}
BENCHMARK(BM_BillboardStepWithAudio)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_BillboardWarmGenAd(benchmark::State& state) {
    Running run(host::Program::Driver);
    if (!run.ready(state)) return;
    engine::Camera* camera = run.camera;
    constexpr int kBatch = 30;
    placeRows(*camera, kBatch, false);  // the pool holds a board for each try from now on
    AdCanvasHelper::FreeAll();
    std::vector<double> each;
    for (auto _ : state) {
        const auto begun = Clock::now();
        placeRows(*camera, kBatch, false);
        each.push_back(msSince(begun) * 1000 / kBatch);
        state.PauseTiming();
        AdCanvasHelper::FreeAll();
        state.ResumeTiming();
    }
    state.counters["median_us_per_GenAd"] = median(each);
}
BENCHMARK(BM_BillboardWarmGenAd)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BillboardsDrawnInATrack(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Running run(host::Program::Game);
    if (!run.ready(state, true)) return;
    host::App* app = run.app.get();
    engine::Camera* camera = run.camera;
    std::vector<BaseAdCanvasObject*> boards = placeRows(*camera, 12, false);
    for (int i = 0; i < 120; ++i) app->step();  // the services paint their boards
    auto timedDraw = [&] {
        const auto begun = Clock::now();
        app->draw();
        app->renderer()->finish();
        return msSince(begun);
    };
    // The same frame with and without the boards, in turn, so that load weighs on both alike;
    // the frame with them is weighed against its floor too.
    std::vector<double> with, without;
    bench::FloorTimes floor;
    long trianglesWith = 0, trianglesWithout = 0;
    for (auto _ : state) {
        for (BaseAdCanvasObject* b : boards) b->gameObject().setActive(true);
        with.push_back(timedDraw());
        trianglesWith = app->renderer()->stats().triangles;
        floor.add(with.back(), *app->renderer(), app->lastWorld());
        for (BaseAdCanvasObject* b : boards) b->gameObject().setActive(false);
        without.push_back(timedDraw());
        trianglesWithout = app->renderer()->stats().triangles;
    }
    for (BaseAdCanvasObject* b : boards) b->gameObject().setActive(true);
    state.counters["boards"] = double(boards.size());
    state.counters["with_ms"] = median(with);
    state.counters["without_ms"] = median(without);
    state.counters["extra_ms"] = median(with) - median(without);
    state.counters["board_triangles"] = double(trianglesWith - trianglesWithout);
    floor.report(state);
}
BENCHMARK(BM_BillboardsDrawnInATrack)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_BillboardCyclesMemory(benchmark::State& state) {
    Running run(host::Program::Driver);
    if (!run.ready(state)) return;
    host::App* app = run.app.get();
    engine::Camera* camera = run.camera;
    auto cycle = [&] {
        placeRows(*camera, 30, false);
        app->step();
        AdCanvasHelper::FreeAll();
        app->step();
    };
    for (int i = 0; i < 5; ++i) cycle();  // the pools and caches made once
    const double objects = double(app->engine().stats().objects);
    const long pictures = engine::Texture2D::liveCount();
    const double resident = host::App::residentMegabytes();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) cycle();
    state.counters["placed_after"] = double(AdCanvasHelper::Instance()->placedCount());
    state.counters["objects_added"] = double(app->engine().stats().objects) - objects;
    state.counters["pictures_added"] = double(engine::Texture2D::liveCount() - pictures);
    state.counters["resident_mb_added"] = host::App::residentMegabytes() - resident;
}
BENCHMARK(BM_BillboardCyclesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
