#pragma once
// The threads of all stand-in services, each a ServiceWorker by name, made on first use. Settling
// them all is what lets the host and the test driver run deterministically: before each frame
// (or whenever the driver wants its records up to date) every delivery due by the wall clock has
// run and posted its work to the main thread's queues.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/sandbox/ServiceWorker.h"
#include "platform/engine/FrameHook.h"

namespace engine {
class Engine;
class WallClock;
}  // namespace engine

namespace host {

class SandboxThreads {
  public:
    explicit SandboxThreads(const engine::WallClock& clock) : clock_(clock) {}

    // The worker of that name; made on first use, kept until this object goes.
    ServiceWorker& worker(std::string_view name);
    // Runs every delivery due by the wall clock's present time, on every worker, until none is
    // due (a delivery may queue one on another worker). Workers settle in the order of their
    // names, so the order of posted work is the same in every run. Main thread only.
    void settle();
    // Settles at the start of every frame of the engine (its input phase), while this object lives.
    void settleEachFrame(engine::Engine& engine);
    std::size_t pending() const;

  private:
    const engine::WallClock& clock_;
    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<ServiceWorker>, std::less<>> workers_;
    std::vector<ServiceWorker*> snapshot_;  // the workers a settle walks
    engine::FrameHook settleHook_;
};

}  // namespace host
