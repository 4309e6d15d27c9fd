#pragma once
// A unit's small health bar: `fillbar` is scaled along x to the share of health left (an empty
// bar at 0 or below, a share above 1 not limited), and the bar turns with the camera every
// frame so that it stays parallel to the screen. It keeps one size on the screen, whatever the
// unit's size and its distance from the camera, so that the bars of a crowd stay apart and
// readable; it sits above its unit's head.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

// The world scale at which a bar, `distance` in front of a camera with that vertical field of
// view, spans `screenShare` of the screen's height per unit of its own size.
float fixedScreenScale(float distance, float fieldOfView, float screenShare);

class SpriteBar : public engine::Component {
  public:
    // The bar's height on the screen per unit of its local size, as a share of the screen's
    // height: a bar 1.5 wide spans about a tenth of a 9:16 screen's width.
    static constexpr float kScreenShare = 0.035f;

    engine::Handle<engine::GameObject> fillbar;

    // Shows the bar at that share of health.
    void UpdateBar(float normalizeAmount);
    void Deactive();
    void update() override;
};

}  // namespace muster
