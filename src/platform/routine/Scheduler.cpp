/*
 * Keeps routines and delayed calls in entry lists and runs the due ones when the frame calls in.
 * Stopping or cancelling only sets a flag; the entry is destroyed later by sweep, which does
 * nothing while running_ is above 0, so a step can stop itself or others without freeing code that
 * is still executing. Starting a routine adds its entry first and then resumes it, and each later
 * resume goes through the leaf handle in the shared RoutineState.
 */
#include "platform/routine/Scheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/Guard.h"

namespace engine {

namespace {
// Tolerance for game-time waits, so that a wait of exactly n frames ends on the n-th frame.
constexpr double kTimeEpsilon = 1e-9;

// Marks a run in progress, so that its entries stay in place until it ends.
struct RunScope {
    int& depth;
    explicit RunScope(int& d) : depth(d) { ++depth; }
    ~RunScope() { --depth; }
};
}  // namespace

// ---- entries ----

template <class Entry>
Entry& Scheduler::Entries<Entry>::add(std::unique_ptr<Entry> entry) {
    Entry* added = entry.get();
    order_.push_back(std::move(entry));
    byId_[added->id] = added;
    // The lists share one heap entry: order_ owns it, the maps only point to it. Growth of order_
    // moves the unique_ptr, not the entry, so these pointers stay valid.
    byOwner_[added->owner.rawPointer()].push_back(added);
    return *added;
}

template <class Entry>
Entry* Scheduler::Entries<Entry>::find(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

template <class Entry>
template <class Visit>
void Scheduler::Entries<Entry>::forOwner(const Object& owner, Visit&& visit) const {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    // An owner's list may hold entries of a dead owner that had the same address.
    for (Entry* entry : it->second)
        if (entry->owner.rawPointer() == &owner) visit(*entry);
}

template <class Entry>
template <class Dead>
void Scheduler::Entries<Entry>::sweep(Dead&& dead) {
    std::erase_if(order_, [&](const std::unique_ptr<Entry>& entry) {
        if (!dead(*entry)) return false;
        // Both maps are cleared of the entry while it still exists; erase_if destroys it only
        // after this predicate has returned true.
        byId_.erase(entry->id);
        auto owned = byOwner_.find(entry->owner.rawPointer());
        if (owned != byOwner_.end()) {
            auto& list = owned->second;
            auto at = std::find(list.begin(), list.end(), entry.get());
            // Fills the gap with the last pointer instead of shifting: removing b from [a, b, c,
            // d] leaves [a, d, c]. Order within an owner's list is therefore not kept, while
            // order_ keeps its own.
            if (at != list.end()) {
                *at = list.back();
                list.pop_back();
            }
            if (list.empty()) byOwner_.erase(owned);
        }
        return true;
    });
}

template <class Entry>
int Scheduler::Entries<Entry>::live() const {
    return int(std::count_if(order_.begin(), order_.end(), [](auto& entry) { return entry->live(); }));
}

template <class Entry>
void Scheduler::Entries<Entry>::clear() {
    // Destroying a routine may run destructors that reach back into the scheduler: they find
    // nothing left to stop.
    auto doomed = std::move(order_);
    order_.clear();
    byId_.clear();
    byOwner_.clear();
    doomed.clear();
}

Scheduler::RoutineEntry::~RoutineEntry() {
    // The entry took the frame over through release(), so it must destroy it. Locals of the
    // suspended routine go with it, including an awaited Routine held in a variable.
    if (root) root.destroy();
}

Scheduler::~Scheduler() {
    clear();
}

// Unlike sweep, this destroys entries at once whatever running_ says, so it belongs outside
// routine steps and delayed calls.
void Scheduler::clear() {
    routines_.clear();
    delayed_.clear();
}

// ---- routines ----

RoutineId Scheduler::startRoutine(Object& owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Handle<Object>(&owner);
    entry->state = std::make_shared<RoutineState>();
    entry->root = routine.release();
    // The promise needs the state before the first resume, because a wait records itself there.
    // The leaf starts as the root, which is still suspended at its beginning.
    entry->root.promise().state = entry->state;
    entry->state->leaf = entry->root;
    RoutineEntry& added = routines_.add(std::move(entry));
    // Even a routine that finishes in this first step keeps its entry until a later sweep, so the
    // id can still be read and may belong to a finished routine.
    resume(added);
    return added.id;
}

void Scheduler::resume(RoutineEntry& entry) {
    auto state = entry.state;
    auto root = entry.root;
    // Read before resuming, since the step may destroy the owner and its type is still wanted for
    // the error report.
    const std::type_info* ownerType = entry.owner ? &typeid(*entry.owner.get()) : nullptr;
    {
        RunScope running(running_);
        // Clears the wait that just ended. The default is NextFrame, stamped with the current
        // frame, and a wait reached during the step overwrites it.
        state->wait = RoutineWait{};
        state->wait.frame = time_.frameCount;
        state->leaf.resume();
    }
    if (root.done() || state->finished) {
        // An exception that escapes the root is stored in its promise, not thrown out of resume();
        // it is rethrown here under the guard to be reported. One from an awaited routine first
        // passes through the awaiting routine, which may catch it.
        if (root.promise().error) {
            runGuarded(
                [ownerType] {
                    return ownerType ? typeNameOf(*ownerType) + ".routine" : std::string("routine");
                },
                [&] { std::rethrow_exception(root.promise().error); });
        }
        state->finished = true;
    }
}

void Scheduler::stopRoutine(RoutineId id) {
    if (RoutineEntry* entry = routines_.find(id)) entry->cancelled = true;
}

void Scheduler::stopRoutinesOf(const Object& owner) {
    routines_.forOwner(owner, [](RoutineEntry& entry) { entry.cancelled = true; });
}

bool Scheduler::ready(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // Summing ten steps of 0.1 gives 0.9999999999999999, just short of a wait until 1.0;
            // the tolerance lets it end on that frame.
            return time_.time + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return time_.unscaledTime + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::Condition: {
            bool ready = false;
            runGuarded([] { return std::string("routine condition"); },
                       [&] { ready = !wait.ready || wait.ready(); });
            return ready;
        }
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

template <class Due>
void Scheduler::resumeDue(Due&& due) {
    {
        RunScope running(running_);
        size_t count = routines_.size();  // routines started meanwhile wait for the next run
        // Goes by index up to the old size because a step may start routines and make order_
        // reallocate.
        for (size_t i = 0; i < count; ++i) {
            RoutineEntry& r = routines_[i];
            if (!r.live()) continue;
            // live() of a routine entry does not look at the owner, so an owner that is gone is
            // noticed here and the entry marked for the sweep.
            if (!r.owner) {
                r.cancelled = true;
                continue;
            }
            if (due(r.state->wait)) resume(r);
        }
    }
    // Comes after the inner block, as sweep returns at once while that RunScope is counted. In a
    // nested run the outer one sweeps.
    sweep();
}

void Scheduler::runRoutines() {
    resumeDue([this](const RoutineWait& w) {
        // A wait begun in frame 7 can end in frame 8 at the earliest, even seconds(0) or a
        // condition that already holds.
        if (time_.frameCount <= w.frame || w.kind == RoutineWait::Kind::EndOfFrame) return false;
        return ready(w);
    });
}

void Scheduler::runEndOfFrameRoutines() {
    // No frame check here: a routine that reached endOfFrame earlier in this frame resumes in it.
    // One that awaits it again during this run waits for the next run, since each entry is visited
    // once.
    resumeDue([](const RoutineWait& w) { return w.kind == RoutineWait::Kind::EndOfFrame; });
}

int Scheduler::liveRoutines() const {
    return routines_.live();
}

// ---- delayed calls ----

DelayedCallId Scheduler::invoke(Object& owner, std::function<void()> call, double seconds, double interval) {
    auto entry = std::make_unique<DelayedEntry>();
    entry->id = nextDelayedId_++;
    entry->owner = Handle<Object>(&owner);
    // A negative delay counts as 0.
    entry->due = time_.time + std::max(0.0, seconds);
    entry->interval = interval;
    entry->call = std::move(call);
    return delayed_.add(std::move(entry)).id;
}

void Scheduler::cancelInvoke(DelayedCallId id) {
    if (DelayedEntry* entry = delayed_.find(id)) entry->cancelled = true;
}

void Scheduler::cancelInvokesOf(const Object& owner) {
    delayed_.forOwner(owner, [](DelayedEntry& entry) { entry.cancelled = true; });
}

bool Scheduler::isInvoking(const Object& owner) const {
    bool invoking = false;
    delayed_.forOwner(owner, [&](const DelayedEntry& entry) { invoking = invoking || entry.live(); });
    return invoking;
}

void Scheduler::runDelayedCalls() {
    RunScope running(running_);
    size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedEntry& d = delayed_[i];
        if (!d.live() || time_.time + kTimeEpsilon < d.due) continue;
        Object& owner = *d.owner.get();
        if (d.interval >= 0)
            d.due += std::max(d.interval, kFrameSeconds);
        else
            d.cancelled = true;
        // The entry stays in place until swept, so the call runs from it and may cancel itself.
        guardedStep(owner, "invoke", d.call);
    }
}

int Scheduler::liveDelayedCalls() const {
    return delayed_.live();
}

// ---- sweeping ----

void Scheduler::sweep() {
    if (running_ > 0) return;
    routines_.sweep([](const RoutineEntry& r) { return !r.live(); });
    delayed_.sweep([](const DelayedEntry& d) { return !d.live(); });
}

}  // namespace engine
