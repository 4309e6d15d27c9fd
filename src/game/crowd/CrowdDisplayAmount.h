#pragma once
// The floating count above the crowd, turned to face the camera. Only the backward mode shows it.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace muster {

class CrowdDisplayAmount : public engine::Component {
  public:
    engine::Handle<engine::TextMesh> txtDisplay;
    engine::Handle<engine::GameObject> targetCamera;

    void UpdateDisplay(const std::string& text);
    void Deactive();
    void update() override;
};

}  // namespace muster
