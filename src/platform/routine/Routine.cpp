/*
 * Builds the waits a routine can co_await and, on suspension, stores the wait and the suspended
 * coroutine in the shared RoutineState, where the scheduler reads both.
 */
#include "platform/routine/Routine.h"

#include "platform/time/Time.h"

namespace engine {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    auto& state = h.promise().state;
    if (!state) return;
    // h may be a routine awaited by another; recording it lets the next resume continue the
    // innermost one directly.
    state->leaf = h;
    state->wait = std::move(wait);
}

namespace {
WaitAwaiter make(RoutineWait::Kind kind, double until, std::function<bool()> ready = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    w.frame = Time::frameCount();
    w.ready = std::move(ready);
    return WaitAwaiter{std::move(w)};
}
}  // namespace

WaitAwaiter nextFrame() {
    return make(RoutineWait::Kind::NextFrame, 0);
}
WaitAwaiter seconds(double gameSeconds) {
    // An absolute end time: seconds(2) at game time 10 gives until = 12.
    return make(RoutineWait::Kind::GameSeconds, Time::time() + gameSeconds);
}
WaitAwaiter realSeconds(double unscaledSeconds) {
    return make(RoutineWait::Kind::RealSeconds, Time::unscaledTime() + unscaledSeconds);
}
WaitAwaiter waitUntil(std::function<bool()> condition) {
    return make(RoutineWait::Kind::Condition, 0, std::move(condition));
}
WaitAwaiter endOfFrame() {
    return make(RoutineWait::Kind::EndOfFrame, 0);
}
WaitAwaiter waitWhile(std::function<bool()> condition) {
    return make(RoutineWait::Kind::Condition, 0, [c = std::move(condition)] { return !c(); });
}

}  // namespace engine
