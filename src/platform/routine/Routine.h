#pragma once
// Timed routines: coroutines that a component starts and the engine resumes once a frame when
// their wait is over. A routine runs at once up to its first wait, and dies when the object that
// owns it is hidden or destroyed (the step that is running finishes first). A routine may await
// another routine, which then runs as part of it.
//
//   Routine SupplyPanel::closeSoon() {
//       co_await seconds(kCloseDelay);  // game time: it stands still behind an ad
//       object().setActive(false);
//   }
//
// Await only simple waits (the ones below, or a routine held in a named variable): the
// compiler in use mishandles some temporaries built inside a co_await expression.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double until = 0;             // end time on the matching clock
    int64_t frame = 0;            // the frame the wait began in
    std::function<bool()> ready;  // for Condition
};

// State shared by one running routine and the routines it awaits.
struct RoutineState {
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    RoutineWait wait;
    bool finished = false;
};

class Routine {
  public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.state) p.state->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const { return bool(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& child = handle_.promise();
        child.state = parent.promise().state;
        child.continuation = parent;
        child.state->leaf = handle_;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable waits. Game seconds stand still at time scale 0; real seconds do not.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter seconds(double gameSeconds);
WaitAwaiter realSeconds(double unscaledSeconds);
WaitAwaiter waitUntil(std::function<bool()> condition);
WaitAwaiter waitWhile(std::function<bool()> condition);
// Until the current frame has been drawn (see Engine::endFrame).
WaitAwaiter endOfFrame();

}  // namespace engine
