#pragma once
// A bar filled horizontally or radially, as the battle screen's two army health bars: it fills
// up over a second when the battle is prepared, then follows the army's remaining share of its
// health on every hit.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
}

namespace muster {

class FillBar : public engine::Component {
  public:
    static constexpr float kFillSeconds = 1;

    engine::Handle<engine::Image> fillbar;
    float shrinkTime = 0;   // kept from the scene; nothing reads it
    float shrinkTimer = 0;  // set back by InitializeBar; nothing else uses it

    // Full at once, or shown and filled from empty over a second.
    void InitializeBar(bool doAnimation);
    void UpdateFillBar(float normalizeAmount);
    void Deactive();
    float fill() const;

  private:
    engine::Tween filling_;
};

}  // namespace muster
