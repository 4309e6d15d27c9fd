#include "host/sandbox/SandboxThreads.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace host {

ServiceWorker& SandboxThreads::worker(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto it = workers_.find(name);
    if (it == workers_.end())
        it = workers_.emplace(std::string(name), std::make_unique<ServiceWorker>(std::string(name), clock_))
                 .first;
    return *it->second;
}

void SandboxThreads::settle() {
    const int64_t now = clock_.utcMillis();
    // A round may make new workers or queue on workers settled before; repeat until quiet.
    // The snapshot's list is kept between frames, so that a quiet frame allocates nothing; it is
    // moved out while in use, so a settle started from a delivery works on a list of its own.
    std::vector<ServiceWorker*> workers = std::move(snapshot_);
    for (;;) {
        workers.clear();
        {
            std::lock_guard lock(mutex_);
            for (auto& [name, worker] : workers_) workers.push_back(worker.get());
        }
        bool any = false;
        for (auto* worker : workers)
            if (worker->hasDue(now)) {
                any = true;
                worker->settleUntil(now);
            }
        if (!any) break;
    }
    workers.clear();
    snapshot_ = std::move(workers);
}

void SandboxThreads::settleEachFrame(engine::Engine& engine) {
    if (settleHook_.active()) return;
    settleHook_ = engine.addFrameHook(engine::Phase::Input, "SandboxThreads.settle", [this] { settle(); });
}

std::size_t SandboxThreads::pending() const {
    std::lock_guard lock(mutex_);
    std::size_t total = 0;
    for (auto& [name, worker] : workers_) total += worker->pending();
    return total;
}

}  // namespace host
