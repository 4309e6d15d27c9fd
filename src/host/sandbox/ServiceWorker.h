#pragma once
// The thread of a stand-in service: what a plug-in or outside service would answer later, from
// its own thread. Deliveries are queued with a delay on the engine's wall clock and run on the
// worker's thread, ordered by due time and, at equal times, by queueing order. They never run
// inside the call that queued them. Deliveries run only while the main thread settles: `settle`
// releases every delivery due by the wall clock's present time and waits until they have run, so a
// run is the same for one seed and one script, and a clock that jumps forward (time away) lets
// all that fell due meanwhile run at the next settle.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace engine {
class WallClock;
}

namespace host {

class ServiceWorker {
  public:
    // The clock is read on the main thread, and on the worker only while the main thread waits.
    ServiceWorker(std::string name, const engine::WallClock& clock);
    // Stops the thread; deliveries not yet run are dropped.
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    const std::string& name() const { return name_; }
    // Queues a delivery `delayMillis` after now; from the main thread or from a delivery. Inside a
    // delivery (of any worker), "now" is that delivery's due time, as the service's own thread
    // would have run it then, even while the app was away.
    void after(int64_t delayMillis, std::function<void()> delivery);
    // Runs, on the worker thread, every delivery due at or before `utcMillis`, including those
    // that deliveries queue meanwhile, and returns when they are done. Main thread only.
    void settleUntil(int64_t utcMillis);
    // settleUntil(the wall clock's present time).
    void settle();
    // True when a delivery is due at or before `utcMillis`.
    bool hasDue(int64_t utcMillis) const;
    std::size_t pending() const;

  private:
    void run();

    std::string name_;
    const engine::WallClock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::multimap<std::pair<int64_t, uint64_t>, std::function<void()>> queue_;  // (due, order)
    uint64_t nextOrder_ = 0;
    int64_t horizon_ = 0;
    bool released_ = false;  // true while the main thread settles
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
