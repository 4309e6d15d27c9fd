#pragma once
// The billboards' debug hook (debug runs only): nothing in normal play places a billboard, so
// key B hands the game camera to the billboard manager and places a standard board at each
// billboard slot of the level (the modules' and the board's), facing the camera once; key F
// takes every board back. The driver's `billboard` command uses the same steps.

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class BaseAdCanvasObject;

class BillboardDebug : public engine::Component {
  public:
    // The billboard slots of the level now built: the modules' slots, then the board's.
    static std::vector<engine::GameObject*> levelSlots();
    // Hands over the game camera, then one try per slot; the answers in slot order (none for a
    // try that placed nothing).
    static std::vector<BaseAdCanvasObject*> placeAtSlots();

    void update() override;
};

}  // namespace muster
