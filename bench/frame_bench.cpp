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
#include "host/sandbox/SandboxPromotions.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/FIRhelper.h"
#include "services/promotion/PromoSelection.h"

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

// Frames stepped after the hand-over before measuring.
constexpr int kSettleFrames = 15 * 60;

// The analytics and attribution components of the services scene, which the frame without them
// leaves out.
constexpr const char* kAnalyticsObjects[] = {"FIRhelper",       "AppsFlyerHelperScript",
                                             "LogEventManager", "AdjustHelper",
                                             "FBHelper",        "AnalyticCommonParam"};

// What the services scene is given before the frames are measured. The figures of one run
// differ by what the left-out part adds to an idle frame: without the orchestrator, its hooks
// and its 5 s check; without the analytics components (their services stay installed and idle),
// what the started, idle analytics add.
// With the promotion: a promotion list stored, the rotating button moved on, and an update
// configuration checked (already prompted, so nothing shows), as after a parse.
// Without the slot networks: the myTarget and Yandex adapters and their bridges removed, so that
// the difference is what the two idle adapters add to a frame.
enum class Variant {
    AsLaunched,
    WithoutOrchestrator,
    TimedRemovalRunning,
    WithoutAnalytics,
    WithPromotion,
    WithoutSlotNetworks
};

// The objects of the slot networks in the services scene.
constexpr const char* kSlotNetworkObjects[] = {"AdsMyTarget", "AdsMyYandex", "AdsMyTargetBridge",
                                               "AdsMyYandexBridge"};

void idleFrames(benchmark::State& state, Variant variant) {
    engine::Log::setQuiet(true);
    auto dir =
        std::filesystem::temp_directory_path() / ("muster-bench-frame-" + std::to_string(int(variant)));
    std::filesystem::remove_all(dir);
    auto app = bench::launchedApp(dir);
    if (variant == Variant::WithoutOrchestrator) {
        engine::GameObject::destroy(muster::AdsHelper::Instance());
        muster::AdsHelper::clearInstance();
    } else if (variant == Variant::TimedRemovalRunning) {
        // Its expiry check then counts game time every frame.
        muster::AdsHelper::setRemoveAds(1, 24, 0);
    } else if (variant == Variant::WithPromotion) {
        muster::PromoSelection::current().store(host::sandboxPromotions("http://sandbox.test/promo/"));
        muster::FIRhelper::nextGamePromo();
        muster::FIRhelper::parserUpdateGame(R"({"status":1,"version":25,"link":"https://example.test/new"})");
        muster::FIRhelper::parserUpdateGame(R"({"status":1,"version":25,"link":"https://example.test/new"})");
    } else if (variant == Variant::WithoutSlotNetworks) {
        for (const char* name : kSlotNetworkObjects)
            if (engine::GameObject* object = engine::GameObject::find(name))
                engine::GameObject::destroy(object);
    } else if (variant == Variant::WithoutAnalytics) {
        for (const char* name : kAnalyticsObjects)
            if (engine::GameObject* object = engine::GameObject::find(name))
                engine::GameObject::destroy(object);
    }
    // Past the starts that the hand-over leaves running (the attribution start, the first day
    // check), so that every variant measures an idle frame.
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
    idleFrames(state, Variant::AsLaunched);
}
BENCHMARK(BM_IdleFrameAfterHandOver)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithoutTheOrchestrator(benchmark::State& state) {
    idleFrames(state, Variant::WithoutOrchestrator);
}
BENCHMARK(BM_IdleFrameWithoutTheOrchestrator)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithATimedRemovalRunning(benchmark::State& state) {
    idleFrames(state, Variant::TimedRemovalRunning);
}
BENCHMARK(BM_IdleFrameWithATimedRemovalRunning)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithoutTheSlotNetworks(benchmark::State& state) {
    idleFrames(state, Variant::WithoutSlotNetworks);
}
BENCHMARK(BM_IdleFrameWithoutTheSlotNetworks)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithoutAnalytics(benchmark::State& state) {
    idleFrames(state, Variant::WithoutAnalytics);
}
BENCHMARK(BM_IdleFrameWithoutAnalytics)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithPromotionAndUpdate(benchmark::State& state) {
    idleFrames(state, Variant::WithPromotion);
}
BENCHMARK(BM_IdleFrameWithPromotionAndUpdate)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
