/*
 * Passes calls from any thread to the thread that drains them, through a queue with its own lock.
 * post finds the running dispatcher through a weak pointer under a second lock, released before
 * the queue's is taken. drain empties the queue in one swap and runs the calls unlocked.
 */
#include "platform/core/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {
// The dispatcher that `post` reaches. Weak, so that the engine alone decides its lifetime.
struct Target {
    std::mutex mutex;
    std::weak_ptr<MainThreadDispatcher> dispatcher;
};
Target& target() {
    static Target t;
    return t;
}
}  // namespace

void MainThreadDispatcher::setCurrent(const std::shared_ptr<MainThreadDispatcher>& dispatcher) {
    std::lock_guard lock(target().mutex);
    target().dispatcher = dispatcher;
}

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::currentOrNull() {
    std::lock_guard lock(target().mutex);
    return target().dispatcher.lock();
}

void MainThreadDispatcher::post(std::function<void()> call) {
    if (auto d = currentOrNull()) {
        d->enqueue(std::move(call));
        return;
    }
    Log::error("MainThreadDispatcher: no engine is running; a posted call was dropped");
}

MainThreadDispatcher::~MainThreadDispatcher() {
    std::lock_guard lock(target().mutex);
    // This object's own pointer has expired by now; a live one belongs to a newer dispatcher and
    // is kept.
    if (target().dispatcher.expired()) target().dispatcher.reset();
}

void MainThreadDispatcher::enqueue(std::function<void()> call) {
    // An empty function would throw when drained.
    if (!call) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(call));
}

void MainThreadDispatcher::drain() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        // Calls run outside the lock because one that posts would block on it.
        calls.swap(queue_);
    }
    for (auto& call : calls) {
        try {
            call();
        } catch (const std::exception& e) {
            Log::exception("MainThreadDispatcher", e.what());
        } catch (...) {
            Log::exception("MainThreadDispatcher", "unknown exception");
        }
    }
}

// Calls that a drain has already taken are not counted.
std::size_t MainThreadDispatcher::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
