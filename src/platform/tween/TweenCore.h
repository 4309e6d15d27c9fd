#pragma once
// The timeline shared by every tween: a delay, then a number of loops of one duration, each
// eased, with callbacks at start, every step, each loop's end, completion and kill. Times are
// seconds on the game clock (or the unscaled one). Kinds of tween fill in what a value is:
// they capture their start value when the tween first starts and write the eased value.
// Callers hold `Tween` handles (Tween.h); this class is for the kinds and the driver.

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start value again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the last one ended
};

enum class TweenClock {
    Game,      // scaled time: stands still at time scale 0
    Unscaled,  // real frame time
};

class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // ---- settings (before the tween starts) ----
    Ease ease = kDefaultEase;
    EaseCurve curve;  // replaces `ease` when set
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;  // `duration` is a speed in units per second until the start
    TweenClock clock = TweenClock::Game;
    std::string id;
    float duration = 0;

    // What the tween belongs to: it dies, silently, once that is destroyed.
    std::shared_ptr<LifeToken> life;
    const void* target = nullptr;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    bool playing = true;
    bool killed = false;
    bool nested = false;  // owned by a sequence, not stepped by the driver
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    int completedLoops() const { return completedLoops_; }
    double time() const { return time_; }  // since creation, delay included

    // True while the target (and every target of a sequence's parts) exists.
    virtual bool targetAlive() const { return !life || life->alive; }
    // Delay plus every loop; infinite for endless loops.
    double fullDuration() const;
    // Moves the timeline to `time` (seconds since creation), rendering the value and raising
    // the callbacks passed on the way forward. Going backwards only renders.
    void goTo(double time);
    // Brings the tween to its end at once and raises completion.
    void complete();
    // Back to the very start, to be played again by a looping sequence.
    void rewind();
    // Lets the callbacks of a part of a yoyo sequence fire again on its next forward pass.
    void rearm();
    // Ends the tween (completing it first when asked) and raises its kill callback.
    void kill(bool completeFirst);
    // Ends the tween without any callback: its target is gone.
    void dropSilently();
    // Plays from the value given as end to the current one; the from value is applied at once.
    virtual void makeFrom(bool fromIsRelative) { (void)fromIsRelative; }
    // Paths call it with a point's index each time they reach that point; other kinds ignore it.
    virtual void setOnWaypoint(std::function<void(int)> callback) { (void)callback; }

  protected:
    // Reads the start value; called once, when the delay is over.
    virtual void begin() {}
    // Writes the value for eased progress `eased` of loop `loop` (0 first).
    virtual void apply(float eased, int loop) = 0;
    // Distance covered by one loop, for speed-based tweens; known after begin().
    virtual float length() const { return 0; }
    // Renders a loop at `position` seconds into it; sequences override this.
    virtual void render(int loop, double position);
    float easedProgress(float progress) const;

  private:
    void startUp();
    void finish();
    void raise(std::function<void()>& callback, bool once);

    bool started_ = false;
    bool completed_ = false;
    int completedLoops_ = 0;
    double time_ = 0;
};

}  // namespace engine
