#pragma once
// Presses on colliders in the world. When the pointer goes down, and the press did not begin over
// the UI, the ray from the main camera through the pointer finds the nearest collider on any
// layer, triggers included; the components of that collider's object that also derive from
// ColliderPressListener hear of it while they are active and enabled. It runs in the engine's
// input phase, after the UI's event system has taken the frame's pointer events. Each engine has
// one, made on first use: a component that listens asks for it in its creation step.
//
//   class SupplyFlyer : public Component, public ColliderPressListener {
//       void awake() override { ColliderPresses::of(Engine::current()); }
//       void onColliderPressed(const RaycastHit& hit) override;
//   };

#include <optional>

#include "platform/engine/FrameHook.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Engine;

class ColliderPressListener {
  public:
    virtual ~ColliderPressListener() = default;
    virtual void onColliderPressed(const RaycastHit& hit) = 0;
};

class ColliderPresses {
  public:
    // How far along the ray a press reaches, in world units.
    static constexpr float kReach = 10000;

    explicit ColliderPresses(Engine& engine);
    ColliderPresses(const ColliderPresses&) = delete;
    ColliderPresses& operator=(const ColliderPresses&) = delete;

    static ColliderPresses& of(Engine& engine);

    // What this frame's press hit, if anything did.
    const std::optional<RaycastHit>& pressed() const { return pressed_; }
    void step();

  private:
    Engine& engine_;
    FrameHook hook_;
    std::optional<RaycastHit> pressed_;
};

}  // namespace engine
