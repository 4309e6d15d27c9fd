#pragma once
// The bulbs round the lucky wheel's rim: every other one lit, the pattern stepping on a few
// times a second, and racing while the wheel turns.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
}

namespace muster {

class LuckySpin;

class WheelLights : public engine::Component {
  public:
    static constexpr float kIdleStep = 0.45f, kSpinStep = 0.09f;  // seconds per step
    std::vector<engine::Handle<engine::Image>> bulbs;
    engine::Handle<LuckySpin> wheel;
    engine::Colour lit{1, 0.97f, 0.6f, 1}, dim{0.85f, 0.45f, 0.1f, 1};

    void update() override;
    int phase() const { return phase_; }

  private:
    void show();
    float timer_ = 0;
    int phase_ = 0;
};

}  // namespace muster
