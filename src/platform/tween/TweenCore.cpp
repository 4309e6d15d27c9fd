/*
 * Runs the timeline of a single tween. goTo is the centre: it works out the loop and the position
 * in it from the time, starts the tween once the delay is over, renders, and raises the callbacks
 * passed. complete and rewind reuse the same state, and kill ends it for good. Callbacks may kill
 * the tween, so killed is tested again after those that are followed by more work.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Slack for sums of float frame times, so that a tween of n frames ends on the n-th frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

double TweenCore::fullDuration() const {
    // With no duration, an endless tween has nothing to repeat and counts as finite.
    if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * std::max(loops, 1);
}

float TweenCore::easedProgress(float progress) const {
    if (curve) return curve(std::clamp(progress, 0.0f, 1.0f));
    return evaluateEase(ease, progress);
}

void TweenCore::render(int loop, double position) {
    float progress = duration > 0 ? float(std::clamp(position / duration, 0.0, 1.0)) : 1.0f;
    // Mirrored before easing, so an odd loop retraces the same curve: a quarter of the way back is
    // eased as 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    apply(easedProgress(progress), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::raise(std::function<void()>& callback, bool once) {
    if (!callback) return;
    // Move or copy the callback out first: it may kill this tween or start others.
    std::function<void()> call = once ? std::exchange(callback, nullptr) : callback;
    Engine::guarded("tween callback", call);
}

void TweenCore::startUp() {
    started_ = true;
    begin();
    if (speedBased) {
        float speed = duration;
        // length is known only after begin. A length of 10 at speed 5 gives 2 s; a speed of 0 or
        // less ends the tween at once.
        duration = speed > 0 ? length() / speed : 0;
        speedBased = false;
    }
    raise(onStart, true);
}

void TweenCore::goTo(double t) {
    if (killed) return;
    t = std::max(0.0, t);
    bool forward = t >= time_;
    time_ = t;
    if (t + kTimeEpsilon < delay) {
        // Stepping back into the delay puts the value back at its start.
        if (started_ && !forward) render(0, 0);
        return;
    }
    if (!started_) {
        startUp();
        if (killed) return;
    }
    double local = std::max(0.0, t - delay);
    bool endless = loops < 0 && duration > 0;
    int loopCount = endless ? INT_MAX : std::max(loops, 1);
    bool ends = false;
    int loop = 0;
    double position = 0;
    if (duration <= 0) {
        ends = true;
        loop = loopCount - 1;
    } else if (!endless && local + kTimeEpsilon >= double(duration) * loopCount) {
        ends = true;
        loop = loopCount - 1;
        position = duration;
    } else {
        // The slack counts a loop as done when rounding leaves it just short: 1.9999995 s of 2 s
        // loops is loop 1, and max keeps its position at 0. The cap keeps the cast to int in
        // range.
        double whole = std::floor((local + kTimeEpsilon) / duration);
        loop = whole >= double(INT_MAX - 1) ? INT_MAX - 1 : int(whole);
        position = std::max(0.0, local - whole * duration);
    }
    if (!forward || completed_) {
        render(loop, position);
        return;
    }
    int reached = ends ? loopCount : loop;
    // A long step finishes the loops one by one: 2.5 s into 1 s loops renders and reports two
    // ends, then renders loop 2 at 0.5.
    while (completedLoops_ < reached) {
        render(completedLoops_, duration);
        ++completedLoops_;
        if (ends && completedLoops_ == reached) raise(onUpdate, false);
        raise(onStepComplete, false);
        if (killed) return;
    }
    if (ends) {
        completed_ = true;
        // A nested tween keeps its callback, as a looping sequence can complete it again.
        raise(onComplete, !nested);
        return;
    }
    render(loop, position);
    raise(onUpdate, false);
}

void TweenCore::complete() {
    if (killed || completed_) return;
    if (!started_) {
        startUp();
        if (killed) return;
    }
    if (loops < 0 && duration > 0) {
        render(completedLoops_, duration);
        completed_ = true;
        raise(onComplete, !nested);
        return;
    }
    // Taking the later time keeps this a forward move; a backward one would only render.
    goTo(std::max(time_, fullDuration()));
}

void TweenCore::rewind() {
    time_ = 0;
    completed_ = false;
    completedLoops_ = 0;
    // Before the start no start value has been read, so there is nothing to render.
    if (started_) render(0, 0);
}

void TweenCore::rearm() {
    completed_ = false;
    completedLoops_ = 0;
}

void TweenCore::kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) complete();
    // Completion callbacks may have killed the tween already, and the kill callback must not run
    // twice.
    if (killed) return;
    killed = true;
    raise(onKill, true);
}

void TweenCore::dropSilently() {
    killed = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine
