/*
 * Builds an engine on a simulated clock, then times runs of its frames on the real one.
 */
#include "ManualEngine.h"

#include <chrono>

#include "AllocationCount.h"

#include "platform/core/Log.h"
#include "platform/settings/MemorySettingsBackend.h"

namespace bench {

// The clock is declared before the engine, so it already exists when the engine's options take it.
ManualEngine::ManualEngine(Options options)
    : engine(std::make_unique<engine::Engine>(
          engine::Engine::Options{.wallClock = clock, .seed = options.seed})) {
    engine::Log::setQuiet(true);
    settings = engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
    if (options.ticking)
        tick_ = engine->addFrameHook(engine::Phase::Input, "bench.clock",
                                     [clock = clock] { clock->advanceMicros(kFrameMicros); });
}

// Needs frames above zero, as the time is divided by it. The allocations are the run's total, not
// an average.
std::pair<double, long> ManualEngine::timedFrames(int frames) {
    startCountingAllocations();
    const auto start = std::chrono::steady_clock::now();
    engine->runFrames(frames);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
    return {us, stopCountingAllocations()};
}

}  // namespace bench
