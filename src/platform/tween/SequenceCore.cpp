/*
 * Builds a timeline of tweens and callbacks, then plays it as one tween. The adding methods check
 * a part with canAdd and store it through place, which keeps the inherited duration equal to the
 * end of the content. Once the sequence starts, TweenCore::goTo calls render, which turns loop and
 * position into one eased local time and moves the parts to it with their own goTo. Adding is
 * refused from then on, so the part list stays fixed during playback.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;

// A part's own length on the sequence's timeline; endless loops count once.
double partLength(const TweenCore& t) {
    // A delay of 0.5, a duration of 2 and 3 loops give 6.5. The length is read once, when the part
    // is placed, so later changes to the part do not move the parts after it.
    return double(t.delay) + double(t.duration) * std::max(t.loops, 1);
}
}  // namespace

bool SequenceCore::canAdd(const std::shared_ptr<TweenCore>& tween) const {
    if (started()) {
        Log::warning("a sequence that has started takes no more parts");
        return false;
    }
    // Callbacks and intervals pass null here, needing only the check that the sequence has not
    // started.
    if (!tween) return true;
    if (tween.get() == this || tween->nested || tween->killed || tween->started()) {
        Log::warning("a tween joins a sequence only once, before it starts");
        return false;
    }
    return true;
}

void SequenceCore::place(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    at = std::max(0.0, at);
    double length = tween ? partLength(*tween) : 0;
    // From here the driver skips the tween and drops it from its list; the shared pointer in
    // parts_ keeps it alive.
    if (tween) tween->nested = true;
    parts_.push_back({at, std::move(tween), std::move(callback)});
    end_ = std::max(end_, at + length);
    duration = float(end_);
    sorted_ = false;
}

bool SequenceCore::append(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !canAdd(tween)) return false;
    // Must be read before place moves end_. After appending 2 s and 1 s, lastStart_ is 2 and end_
    // is 3; joining 4 s then places it at 2 and moves end_ to 6.
    lastStart_ = end_;
    place(end_, tween, nullptr);
    return true;
}

bool SequenceCore::join(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !canAdd(tween)) return false;
    place(lastStart_, tween, nullptr);
    return true;
}

bool SequenceCore::insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !canAdd(tween)) return false;
    place(at, tween, nullptr);
    return true;
}

bool SequenceCore::appendCallback(std::function<void()> callback) {
    if (!canAdd(nullptr)) return false;
    place(end_, nullptr, std::move(callback));
    return true;
}

bool SequenceCore::insertCallback(double at, std::function<void()> callback) {
    if (!canAdd(nullptr)) return false;
    place(at, nullptr, std::move(callback));
    return true;
}

bool SequenceCore::appendInterval(double seconds) {
    if (!canAdd(nullptr)) return false;
    // A join right after an interval starts together with the gap, not behind it.
    lastStart_ = end_;
    end_ += std::max(0.0, seconds);
    duration = float(end_);
    return true;
}

bool SequenceCore::prependInterval(double seconds) {
    if (!canAdd(nullptr)) return false;
    seconds = std::max(0.0, seconds);
    // Shifting the parts by one amount keeps their order, so sorted_ can stay as it is.
    for (auto& p : parts_) p.at += seconds;
    end_ += seconds;
    lastStart_ += seconds;
    duration = float(end_);
    return true;
}

bool SequenceCore::targetAlive() const {
    if (!TweenCore::targetAlive()) return false;
    for (auto& p : parts_)
        if (p.tween && !p.tween->targetAlive()) return false;
    return true;
}

void SequenceCore::render(int loop, double position) {
    if (!sorted_) {
        // A stable sort keeps parts with equal times in the order they were added.
        std::stable_sort(parts_.begin(), parts_.end(),
                         [](const Part& a, const Part& b) { return a.at < b.at; });
        sorted_ = true;
    }
    float progress = duration > 0 ? float(std::clamp(position / duration, 0.0, 1.0)) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    double local = double(easedProgress(progress)) * duration;

    if (loop != renderedLoop_) {
        renderedLoop_ = loop;
        for (auto& p : parts_) p.fired = false;
        // A yoyo turns round where it stands, so parts keep their time and only their completion
        // state is cleared. Other loop types jump back to the start; rewinding in reverse lets the
        // earliest part write last, so its start value wins on a shared target.
        if (loopType == LoopType::Yoyo) {
            for (auto& p : parts_)
                if (p.tween) p.tween->rearm();
        } else {
            for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
                if (it->tween) it->tween->rewind();
            localTime_ = 0;
        }
    }
    bool forward = local >= localTime_;
    localTime_ = local;
    if (forward) {
        // Checked on each turn because a callback may kill the sequence.
        for (size_t i = 0; i < parts_.size() && !killed; ++i) {
            Part& p = parts_[i];
            if (p.callback) {
                if (!p.fired && local + kTimeEpsilon >= p.at) {
                    p.fired = true;
                    auto call = p.callback;
                    Engine::guarded("sequence callback", call);
                }
            } else if (local + kTimeEpsilon >= p.at || p.tween->started()) {
                // goTo raises a negative time to 0, so a started part waits at its beginning.
                // Finished parts are rendered again at their end, so the later of two parts
                // writing one value wins.
                p.tween->goTo(local - p.at);
            }
        }
    } else {
        for (auto it = parts_.rbegin(); it != parts_.rend() && !killed; ++it)
            if (it->tween && it->tween->started()) it->tween->goTo(std::max(0.0, local - it->at));
    }
}

}  // namespace engine
