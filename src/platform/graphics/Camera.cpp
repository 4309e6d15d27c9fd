#include "platform/graphics/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    engine.forEachObject([&](GameObject& object) {
        if (tagged || !object.activeInHierarchy()) return;
        for (auto& owned : object.components())
            if (auto* camera = dynamic_cast<Camera*>(owned.get()); camera && camera->isActiveAndEnabled()) {
                if (object.tag() == kMainTag)
                    tagged = camera;
                else if (!first && !camera->orthographic)
                    first = camera;
                break;
            }
    });
    return tagged ? tagged : first;
}

}  // namespace engine
