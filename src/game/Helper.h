#pragma once
// The game's timers on game time: `Delay` runs a callback once a duration has passed, counters
// count down and fire once, and both stand still while the game clock is stopped (time scale 0,
// for instance behind a full-screen ad). They run on the persistent `ImmortalObject`, so they
// survive scene loads. Also the compact money text of the game's coin labels.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/StaticEvent.h"
#include "platform/routine/Routine.h"

namespace muster {

namespace Immortal {
class ImmortalObject;
}
using Immortal::ImmortalObject;

class Helper {
  public:
    Helper() = delete;

    // A countdown in seconds of game time that fires its completion once.
    class Counter {
      public:
        Counter(float duration, std::function<void()> complete);
        float Timer() const { return timer_; }
        void Timer(float seconds) { timer_ = seconds; }
        bool IsPause() const { return pause_; }
        void IsPause(bool pause) { pause_ = pause; }
        // Counts `delta` seconds down, unless paused; at zero it fires once.
        void UpdateCounter(float delta);
        // Stops it without firing.
        void Cancel();

      private:
        friend class Helper;
        float timer_;
        bool pause_ = false;
        bool listed_ = false;

      public:
        // Raised once when the time is up, handlers in the order they joined; then cleared.
        StaticEvent<> OnComplete{"Counter.OnComplete"};
    };
    using CounterRef = std::shared_ptr<Counter>;

    // The host, made when there is none.
    static ImmortalObject& Object();
    // Calls `callBack` once `duration` seconds of game time have passed; at once for 0 or less.
    static void Delay(float duration, std::function<void()> callBack);
    // Runs the routine on the persistent host, so that it survives scene loads.
    static void StartRoutine(engine::Routine routine);
    // A counter ticked every frame until it fires, then dropped from the list.
    static CounterRef CreateCounter(float duration, std::function<void()> complete);
    static void RemoveCounter(const CounterRef& counter);
    static void RemoveCounter(Counter* counter);
    // Ticks the counters listed at the start of the call; one removed meanwhile is skipped, one
    // created meanwhile first ticks at the next call.
    static void UpdateLogic(float delta);
    // Counters still ticking.
    static size_t counterCount();

    static std::string ConvertMoneyToString(int64_t money);
};

}  // namespace muster
