#pragma once
// The scheduler of routines and delayed calls, each owned by one object (a component). A routine
// resumes once a frame when its wait is over, and dies when its owner is hidden or destroyed: the
// scene's lifecycle stops it then (the step that is running finishes first). A delayed call runs
// on game time, also while its owner is hidden, and dies with it. Both are indexed by owner and
// by id, so that hiding or destroying one object touches only what it owns.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/time/Time.h"

namespace engine {

using RoutineId = int;
using DelayedCallId = int;

class Scheduler {
  public:
    // Waits are measured on `time`, the engine's frame time.
    explicit Scheduler(const FrameTime& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait; 0 for an empty routine.
    RoutineId startRoutine(Object& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Object& owner);
    // A call `seconds` of game time from now; with `interval` at 0 or more, again after each.
    DelayedCallId invoke(Object& owner, std::function<void()> call, double seconds, double interval);
    void cancelInvoke(DelayedCallId id);
    void cancelInvokesOf(const Object& owner);
    bool isInvoking(const Object& owner) const;

    // Resumes the routines whose wait is over (the routine phase of a frame).
    void runRoutines();
    // Resumes the routines waiting for the end of the drawn frame.
    void runEndOfFrameRoutines();
    // Runs the delayed calls that are due.
    void runDelayedCalls();
    // Drops finished and cancelled entries and those of owners gone.
    void sweep();
    // Stops and drops everything.
    void clear();

    int liveRoutines() const;
    int liveDelayedCalls() const;

  private:
    struct RoutineEntry {
        int id = 0;
        Handle<Object> owner;
        bool cancelled = false;
        std::shared_ptr<RoutineState> state;
        Routine::Handle root;
        ~RoutineEntry();
        bool live() const { return !cancelled && !state->finished; }
    };
    struct DelayedEntry {
        int id = 0;
        Handle<Object> owner;
        bool cancelled = false;
        double due = 0;
        double interval = 0;  // below 0: once
        std::function<void()> call;
        bool live() const { return !cancelled && bool(owner); }
    };

    // Entries in the order they were made, each also found by id and by owner. Entries stay in
    // place (and references to them valid) until swept, so a step may start or stop others.
    template <class Entry>
    class Entries {
      public:
        Entry& add(std::unique_ptr<Entry> entry);
        Entry* find(int id) const;
        template <class Visit>
        void forOwner(const Object& owner, Visit&& visit) const;
        template <class Dead>
        void sweep(Dead&& dead);
        size_t size() const { return order_.size(); }
        Entry& operator[](size_t i) const { return *order_[i]; }
        int live() const;
        void clear();

      private:
        std::vector<std::unique_ptr<Entry>> order_;
        std::unordered_map<int, Entry*> byId_;
        std::unordered_map<const Object*, std::vector<Entry*>> byOwner_;
    };

    void resume(RoutineEntry& entry);
    // Resumes every live routine whose wait `due` accepts, then sweeps.
    template <class Due>
    void resumeDue(Due&& due);
    bool ready(const RoutineWait& wait) const;

    const FrameTime& time_;
    Entries<RoutineEntry> routines_;
    Entries<DelayedEntry> delayed_;
    int nextRoutineId_ = 1;
    int nextDelayedId_ = 1;
    int running_ = 0;  // depth of runs in progress; entries are swept only outside them
};

}  // namespace engine
