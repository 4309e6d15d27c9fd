/*
 * Keeps the list of running tweens and advances it once per frame through an engine hook. add puts
 * a tween into tweens_, or into incoming_ while step is running; step moves each one by its
 * clock's delta, ends those that completed, then clears out the dead and takes in the newcomers.
 * The kill methods only mark tweens as killed, so entries stay in the lists until the next step,
 * and code that reads the lists has to filter them.
 */
#include "platform/tween/TweenDriver.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

TweenDriver::TweenDriver(Engine& engine) : engine_(engine) {
    // The lambdas capture this, so the driver must stay at one address while they can be called.
    hook_ = engine_.addFrameHook(Phase::Tweens, "TweenDriver.step", [this] { step(); });
    engine_.addStatsCounter("tweens", [this] { return long(liveCount()); });
}

TweenDriver& TweenDriver::of(Engine& engine) {
    return engine.serviceOrMake<TweenDriver>();
}

TweenDriver& TweenDriver::current() {
    return of(Engine::current());
}

Tween TweenDriver::add(std::shared_ptr<TweenCore> tween) {
    // Made before the move below, which leaves the argument empty.
    Tween handle(tween);
    (stepping_ ? incoming_ : tweens_).push_back(std::move(tween));
    return handle;
}

Sequence TweenDriver::add(std::shared_ptr<SequenceCore> sequence) {
    Sequence handle(sequence);
    (stepping_ ? incoming_ : tweens_).push_back(std::move(sequence));
    return handle;
}

void TweenDriver::step() {
    const FrameTime& frame = engine_.frameTime();
    stepping_ = true;
    // The size is read afresh on each turn, so a tween added straight to this list would be
    // stepped in the same frame.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // kept alive through its callbacks
        if (t->killed || t->nested) continue;
        // Tested before the pause check, so a paused tween is also dropped once its target is
        // gone, and before goTo, which would write to that target.
        if (!t->targetAlive()) {
            t->dropSilently();
            continue;
        }
        if (!t->playing) continue;
        double delta = t->clock == TweenClock::Unscaled ? frame.unscaledDeltaTime : frame.deltaTime;
        t->goTo(t->time() + delta);
        // Raises the kill callback after completion and marks the tween for the erase below.
        if (t->completed() && !t->killed) t->kill(false);
    }
    stepping_ = false;
    // Done after the loop so that indices hold during it. Nested tweens leave too, as their
    // sequence now owns them.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
    for (auto& t : incoming_) tweens_.push_back(std::move(t));
    incoming_.clear();
}

template <class Match>
int TweenDriver::killWhere(Match match, bool completeFirst) {
    // Collect first: kill callbacks may start or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> doomed;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->killed && !t->nested && match(*t)) doomed.push_back(t);
    int count = 0;
    for (auto& t : doomed) {
        // The kill callback of an earlier tween in the list may have ended this one; it is then
        // not counted.
        if (t->killed) continue;
        if (!t->targetAlive()) {
            t->dropSilently();
            continue;
        }
        t->kill(completeFirst);
        ++count;
    }
    return count;
}

int TweenDriver::kill(const void* target, bool completeFirst) {
    // Tweens without a target hold null, so a null argument would match them all.
    if (!target) return 0;
    return killWhere([target](const TweenCore& t) { return t.target == target; }, completeFirst);
}

int TweenDriver::killById(std::string_view id, bool completeFirst) {
    // Matching finishes before any callback runs, so the view is not read after that.
    return killWhere([id](const TweenCore& t) { return t.id == id; }, completeFirst);
}

int TweenDriver::killAll(bool completeFirst) {
    return killWhere([](const TweenCore&) { return true; }, completeFirst);
}

int TweenDriver::liveCount() const {
    int count = 0;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->killed && !t->nested && !t->completed() && t->targetAlive()) ++count;
    return count;
}

}  // namespace engine
