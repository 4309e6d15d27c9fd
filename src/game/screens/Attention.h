#pragma once
// The attention animation of a control: its object breathes (grows a little and back) while it
// runs, to draw the eye to what the player should press next.

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace muster {

class Attention : public engine::Component {
  public:
    static constexpr float kGrowth = 0.08f;
    static constexpr float kBreathSeconds = 0.55f;

    void setRunning(bool running);
    bool running() const { return running_; }

  private:
    engine::Tween breath_;
    bool running_ = false;
};

}  // namespace muster
