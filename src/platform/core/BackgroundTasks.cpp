/*
 * Counts running tasks under one mutex and wakes waiting threads when the count falls to 0.
 */
#include "platform/core/BackgroundTasks.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine::BackgroundTasks {

namespace {
struct State {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

Token begin() {
    {
        std::lock_guard lock(state().mutex);
        ++state().running;
    }
    // The pointer is null, but the deleter still runs when the last copy goes, and that lowers the
    // count. The token itself therefore tests false.
    return Token(nullptr, [](void*) {
        std::lock_guard lock(state().mutex);
        if (--state().running == 0) state().idle.notify_all();
    });
}

int running() {
    std::lock_guard lock(state().mutex);
    return state().running;
}

void waitIdle(double maxSeconds) {
    std::unique_lock lock(state().mutex);
    state().idle.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                          [] { return state().running == 0; });
}

}  // namespace engine::BackgroundTasks
