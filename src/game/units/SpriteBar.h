#pragma once
// A unit's small health bar: `fillbar` is scaled along x to the share of health left (an empty
// bar at 0 or below, a share above 1 not limited), and the bar turns with the camera every
// frame so that it stays parallel to the screen.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class SpriteBar : public engine::Component {
  public:
    engine::Handle<engine::GameObject> fillbar;

    // Shows the bar at that share of health.
    void UpdateBar(float normalizeAmount);
    void Deactive();
    void update() override;
};

}  // namespace muster
