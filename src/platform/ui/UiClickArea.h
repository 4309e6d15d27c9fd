#pragma once
// A component that makes its UI object take taps over an area it sizes itself, in the object's
// own units and centred on its laid-out frame, while it is enabled: the event system's hit test
// counts it as a raycast target there. A box collider on a UI object is one (a native ad's box
// takes its taps this way), so the area follows the size set in code, not the drawn rectangle.

#include "platform/math/Math.h"

namespace engine {

class UiClickArea {
  public:
    virtual ~UiClickArea() = default;
    // The area's width and height in the object's units; false when it takes no taps now.
    virtual bool uiClickAreaSize(Vec2& size) const = 0;
};

}  // namespace engine
