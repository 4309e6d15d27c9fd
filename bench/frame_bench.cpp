// The frame loop of the headless app after the hand-over to the game scene: what one simulated
// frame costs when the game has nothing to do, including the settling of stand-in threads and
// web requests that the test driver does between frames, and how many heap allocations the
// frame makes on the main thread.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "GameFixture.h"
#include "host/App.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace {
// Allocations of the thread that counts, while it counts. Other threads (the stand-ins') are
// not part of the frame.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void* allocate(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Every plain allocation of the benchmark program goes through the counter; aligned ones keep
// the library's own pair.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Frames stepped after the hand-over before measuring.
constexpr int kSettleFrames = 15 * 60;

// The analytics and attribution components of the services scene, which the frame without them
// leaves out.
constexpr const char* kAnalyticsObjects[] = {"FIRhelper",       "AppsFlyerHelperScript",
                                             "LogEventManager", "AdjustHelper",
                                             "FBHelper",        "AnalyticCommonParam"};

// The idle frame; with `withoutAnalytics` the analytics components are destroyed after the
// hand-over (their services stay installed and idle), so the two figures of one run differ by
// what the started, idle analytics add to a frame.
void idleFrame(benchmark::State& state, bool withoutAnalytics) {
    engine::Log::setQuiet(true);
    auto dir = std::filesystem::temp_directory_path() /
               (withoutAnalytics ? "muster-bench-frame-bare" : "muster-bench-frame");
    std::filesystem::remove_all(dir);
    auto app = bench::launchedApp(dir);
    if (withoutAnalytics) {
        for (const char* name : kAnalyticsObjects)
            if (engine::GameObject* object = engine::GameObject::find(name))
                engine::GameObject::destroy(object);
    }
    // Past the starts that the hand-over leaves running (the attribution start, the first day
    // check), so that both measure an idle frame.
    for (int i = 0; i < kSettleFrames; ++i) app->step();
    t_allocations = 0;
    t_counting = true;
    for (auto _ : state) app->step();
    t_counting = false;
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = double(t_allocations) / double(state.iterations());
    app.reset();
    std::filesystem::remove_all(dir);
    engine::Log::reset();
}
void BM_IdleFrameAfterHandOver(benchmark::State& state) {
    idleFrame(state, false);
}
void BM_IdleFrameWithoutAnalytics(benchmark::State& state) {
    idleFrame(state, true);
}
BENCHMARK(BM_IdleFrameAfterHandOver)->MinTime(1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithoutAnalytics)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
