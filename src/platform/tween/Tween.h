#pragma once
// What callers hold of a running tween: a weak handle with fluent settings. Settings apply
// before the tween starts (it starts in the next tween step, or after its delay); once the
// tween has ended the handle tests false and every call does nothing.
//
//   tweens::localMoveX(plane, 35, 2).setEase(Ease::Linear).onComplete([this] { hide(); });

#include <memory>
#include <string>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& setEase(Ease ease);
    Tween& setEase(EaseCurve curve);
    Tween& setDelay(float seconds);
    // `loops` plays in all (-1: for ever).
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    // Plays from the given end value to the current one; the value jumps there at once. With
    // `relative` the from value is an offset from the current one.
    Tween& from(bool relative = false);
    // The duration given is a speed in units (or degrees) per second.
    Tween& setSpeedBased(bool speedBased = true);
    Tween& setId(std::string id);
    Tween& setClock(TweenClock clock);
    Tween& setUnscaled(bool unscaled = true) {
        return setClock(unscaled ? TweenClock::Unscaled : TweenClock::Game);
    }

    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onStepComplete(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);
    // Raised when the tween ends for any reason but the loss of its target.
    Tween& onKill(std::function<void()> callback);
    // A path raises it each time it reaches one of the points it was given, with the point's
    // index in that list, in order and on every loop; passing several in one step raises each.
    // Only forward passes count: a yoyo's way back and a rewind pass none. Curved paths through
    // control points (Bézier) count only the points they pass through.
    Tween& onWaypoint(std::function<void(int index)> callback);

    void pause();
    void play();
    // Ends the tween; with `completeFirst` it jumps to its end and raises completion first.
    void kill(bool completeFirst = false);
    void complete();

    bool isActive() const;
    bool isPlaying() const;
    explicit operator bool() const { return isActive(); }
    // Seconds of one loop (known for speed-based tweens once they start).
    float duration() const;
    // Seconds played since the delay ended, over all loops.
    float elapsed() const;
    int completedLoops() const;

    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

  private:
    std::weak_ptr<TweenCore> core_;
};

// A handle to a sequence. Parts are added before it starts; a part added stops being a tween
// of its own (its handle still answers and can kill it).
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), sequence_(core) {}

    Sequence& append(const Tween& tween);
    Sequence& join(const Tween& tween);
    Sequence& insert(float atSeconds, const Tween& tween);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float atSeconds, std::function<void()> callback);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);

  private:
    std::weak_ptr<SequenceCore> sequence_;
};

}  // namespace engine
