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

#include "AllocationCount.h"
#include "GameFixture.h"
#include "ads/core/AdsHelper.h"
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

namespace bench {
void startCountingAllocations() {
    t_allocations = 0;
    t_counting = true;
}
long stopCountingAllocations() {
    t_counting = false;
    return t_allocations;
}
}  // namespace bench

namespace {

// What the orchestrator is given before the frames are measured.
enum class Orchestrator { AsLaunched, Removed, TimedRemovalRunning };

void idleFrames(benchmark::State& state, Orchestrator orchestrator) {
    engine::Log::setQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / "muster-bench-frame";
    std::filesystem::remove_all(dir);
    auto app = bench::launchedApp(dir);
    if (orchestrator == Orchestrator::Removed) {
        engine::GameObject::destroy(muster::AdsHelper::Instance());
        muster::AdsHelper::clearInstance();
    } else if (orchestrator == Orchestrator::TimedRemovalRunning) {
        // Its expiry check then counts game time every frame.
        muster::AdsHelper::setRemoveAds(1, 24, 0);
    }
    app->step();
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
    idleFrames(state, Orchestrator::AsLaunched);
}
BENCHMARK(BM_IdleFrameAfterHandOver)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

// The same frame without the ads orchestrator, and with its time-limited removal running: what
// the orchestrator and its 5 s check add to an idle frame is the difference within one run.
void BM_IdleFrameWithoutTheOrchestrator(benchmark::State& state) {
    idleFrames(state, Orchestrator::Removed);
}
BENCHMARK(BM_IdleFrameWithoutTheOrchestrator)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithATimedRemovalRunning(benchmark::State& state) {
    idleFrames(state, Orchestrator::TimedRemovalRunning);
}
BENCHMARK(BM_IdleFrameWithATimedRemovalRunning)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
