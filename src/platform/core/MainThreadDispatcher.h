#pragma once
// The main-thread dispatcher: a queue of calls that any thread may post to, run on the engine's
// main thread once a frame, at the start of the routine phase, in posting order. It is how work
// from the plug-in's callback threads and other outside threads reaches shared state. The queue
// is guarded by its lock; a call posted while no engine runs is logged as an error and dropped.
// Each engine makes its own dispatcher when it starts, keeps it as a service and drains it.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
  public:
    // Makes `dispatcher` the target of `post`, held weakly: its owner alone decides its lifetime.
    static void setCurrent(const std::shared_ptr<MainThreadDispatcher>& dispatcher);
    // Queues a call for the main thread of the running engine. Safe from any thread.
    static void post(std::function<void()> call);
    // The dispatcher of the running engine, or null.
    static std::shared_ptr<MainThreadDispatcher> currentOrNull();

    MainThreadDispatcher() = default;
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Queues a call on this dispatcher. Safe from any thread.
    void enqueue(std::function<void()> call);
    // Runs the calls queued so far, oldest first; calls they post wait for the next drain.
    // An exception ends only the call that threw it, and is logged.
    void drain();
    std::size_t queued() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
