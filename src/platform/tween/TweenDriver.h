#pragma once
// The driver steps every running tween once a frame, in the engine's tween phase, on the game
// clock (or the unscaled one). A tween runs while its target is hidden and dies silently when
// the target is destroyed. A tween made while the driver steps (from a tween callback) first
// steps in the next frame; one made earlier in a frame steps in that frame's tween phase.
// Each engine has one driver, installed on first use and gone with the engine.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/FrameHook.h"
#include "platform/tween/Tween.h"

namespace engine {

class Engine;

class TweenDriver {
  public:
    explicit TweenDriver(Engine& engine);
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;

    // The engine's driver, made on first use; `current` is the running engine's.
    static TweenDriver& of(Engine& engine);
    static TweenDriver& current();

    Tween add(std::shared_ptr<TweenCore> tween);
    Sequence add(std::shared_ptr<SequenceCore> sequence);
    void step();

    // Each returns how many tweens it ended. Killing raises kill callbacks (completion first
    // when asked); parts of sequences are reached through their sequence only.
    int kill(const void* target, bool completeFirst = false);
    int killById(std::string_view id, bool completeFirst = false);
    int killAll(bool completeFirst = false);
    // Tweens that have not ended, sequences counted once.
    int liveCount() const;

  private:
    template <class Match>
    int killWhere(Match match, bool completeFirst);

    Engine& engine_;
    FrameHook hook_;
    bool stepping_ = false;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> incoming_;  // made during a step
};

}  // namespace engine
