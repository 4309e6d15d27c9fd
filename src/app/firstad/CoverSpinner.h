#pragma once
// The first-ad cover's spinner: a ring of dots whose brightness runs round on unscaled time, so
// it turns while the game clock stands at 0 behind the cover.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace muster {

class CoverSpinner : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Image>> dots;
    // Turns per second.
    static constexpr float kTurnsPerSecond = 1.1f;
    static constexpr float kDimmest = 0.2f;

    void update() override;

  private:
    float phase_ = 0;
};

}  // namespace muster
