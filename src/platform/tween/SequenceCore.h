#pragma once
// A sequence is a tween made of other tweens and callbacks placed on one timeline: appended
// one after another, inserted at a time, or joined to the start of the last one. It plays,
// loops and eases as a whole (linear unless told otherwise); its parts stop being stepped on
// their own. If the target of any part is destroyed, the whole sequence dies silently.

#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }

    // Each returns false (and changes nothing) for a part that cannot be added: the sequence
    // has started, or the tween is already part of a sequence, ended, or this sequence itself.
    bool append(const std::shared_ptr<TweenCore>& tween);
    bool join(const std::shared_ptr<TweenCore>& tween);
    bool insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool appendCallback(std::function<void()> callback);
    bool insertCallback(double at, std::function<void()> callback);
    bool appendInterval(double seconds);
    bool prependInterval(double seconds);

    bool targetAlive() const override;

  protected:
    void apply(float, int) override {}
    void render(int loop, double position) override;

  private:
    struct Part {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool canAdd(const std::shared_ptr<TweenCore>& tween) const;
    void place(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);

    std::vector<Part> parts_;
    double end_ = 0;        // end of the content so far
    double lastStart_ = 0;  // where the last appended part began, for join
    bool sorted_ = false;
    int renderedLoop_ = 0;
    double localTime_ = 0;
};

}  // namespace engine
