#pragma once
// The services benchmarks' engine: a simulated wall clock the bench holds, settings in memory and
// a quiet log, with no scene of its own (each bench loads the one it measures). With `ticking`
// the clock moves one 60 Hz frame at every frame's input phase, so that delayed steps, queue
// timers and pacing rules come due as in play; without, it stands until the bench moves it.

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clocks.h"

namespace bench {

struct ManualEngine {
    // One frame of simulated time.
    static constexpr int64_t kFrameMicros = 16'667;

    struct Options {
        bool ticking = false;
        uint64_t seed = 1;
    };

    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Settings> settings;

    explicit ManualEngine(Options options);
    ManualEngine(const ManualEngine&) = delete;
    ManualEngine& operator=(const ManualEngine&) = delete;

    // Runs `frames` frames and answers the microseconds each took on average, in wall-clock time,
    // and the heap allocations the calling thread made meanwhile.
    std::pair<double, long> timedFrames(int frames);

  private:
    engine::FrameHook tick_;
};

}  // namespace bench
