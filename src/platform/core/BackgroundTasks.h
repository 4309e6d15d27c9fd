#pragma once
// Work the engine hands to threads of their own (decoding and encoding pictures), counted so that
// the test driver can let it all finish between frames, as it does web requests: one seed and one
// script then give one run. A task holds a token while it runs. Safe from any thread.

#include <future>
#include <memory>
#include <thread>
#include <utility>

namespace engine::BackgroundTasks {

// Held by a task while it runs; the count drops when the last copy goes.
using Token = std::shared_ptr<void>;
Token begin();
// Tasks running now.
int running();
// Blocks until no task runs or `maxSeconds` have passed.
void waitIdle(double maxSeconds);

// Runs `work` on a thread of its own; its result is ready in the future as soon as it returns
// (not at the thread's end). The task stops counting only once the work and all it holds are
// gone, so that a caller who waits for idle may then free what the work used, or end the process.
template <class Work>
auto start(Work work) -> std::future<decltype(work())> {
    using Result = decltype(work());
    std::packaged_task<Result()> task(std::move(work));
    auto result = task.get_future();
    std::thread([task = std::move(task), token = begin()]() mutable {
        {
            std::packaged_task<Result()> running = std::move(task);
            running();
        }
        token.reset();
    }).detach();
    return result;
}

}  // namespace engine::BackgroundTasks
