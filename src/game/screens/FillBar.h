#pragma once
// A bar that shows a share from 0 to 1 by filling its picture from the left: the two army health
// bars of the battle screen. It can sweep up from empty when a battle is prepared.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
}

namespace muster {

class FillBar : public engine::Component {
  public:
    static constexpr float kSweepSeconds = 1;

    engine::Handle<engine::Image> fillbar;
    float shrinkTime = 0;   // kept for the layout; the bar does not use it
    float shrinkTimer = 0;  // reset by InitializeBar

    // Full at once, or shown and swept up from empty.
    void InitializeBar(bool doAnimation);
    // The share as given; a fill outside 0..1 draws clamped.
    void UpdateFillBar(float normalizeAmount);
    void Deactive();
    float fill() const;

  private:
    engine::Tween sweep_;
};

}  // namespace muster
