#pragma once
// The dropping TNT trap: a runner on its pressure button turns it red, two barrels drop, flash
// three times and blow up, and the spot stays deadly. Every runner that touches it starts the
// sequence again from where the barrels are.

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Material;
}  // namespace engine

namespace muster {

class TrapTNT : public engine::Component {
  public:
    static constexpr float kLift = 10;
    static constexpr float kLanding = 0.5f;

    // The barrels' shared material; its "_intesity" flashes them.
    std::shared_ptr<engine::Material> matTNT;
    std::vector<engine::Handle<engine::Collider>> colliderAttack;
    engine::Handle<engine::GameObject> BntUpBridge;
    std::vector<engine::Handle<engine::ParticleSystem>> fx;
    float value = 0;

    void start() override;
    void StartTNT();

  private:
    void explode();
    engine::Sequence sequence_;
    bool lit_ = false;
};

}  // namespace muster
