#pragma once
// Lines up the active children of its object in a row or a column: in order, `spacing` apart,
// inside the padding, the whole line placed by `childAlignment` (fractions, x from the left,
// y from the bottom). Children keep their own sizes unless the group controls them: along the
// line it then shares the room equally, across it it fills it. It re-arranges every frame and
// on request; values are canvas units.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class LayoutGroup : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Axis axis = Axis::Vertical;
    float spacing = 0;
    Padding padding;
    Vec2 childAlignment{0.5f, 1};  // a column hangs from the top, centred
    bool controlSizeAlong = false;
    bool controlSizeAcross = false;

    // Arranges the children now.
    void rebuild();
    void onEnable() override { rebuild(); }
    void update() override { rebuild(); }
};

}  // namespace engine
