#pragma once
// Rigid bodies: loose parts that fall, tumble and come to rest, such as the pieces of a figure
// that bursts. A body is a ball of `radius` around its object's position for contacts, with a
// mass, gravity, damped linear and angular velocities, and bounce and friction against the
// static box colliders of the layers its own layer pairs with (the trigger world's layer
// matrix). Bodies never meet each other, and there are no joints. Velocities are units and
// degrees per second; impulses are mass times velocity.
//
// The bodies move in the engine's fixed step. A kinematic body is left where its transform puts
// it. A body whose object is deactivated is at rest again: both velocities are cleared, so a
// pooled part starts its next life from still.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/engine/FrameHook.h"
#include "platform/math/Math.h"
#include "platform/physics/Shapes.h"
#include "platform/scene/Component.h"

namespace engine {

class Engine;
class BoxCollider;

class RigidBody : public Component {
  public:
    static constexpr float kDefaultGravity = 20;

    float mass = 1;
    bool useGravity = true;
    // The share of the velocity lost per second (0 none, 1 all of it in a second).
    float drag = 0.1f;
    float angularDrag = 0.8f;
    // Of the speed into a surface, the share that bounces back; of the speed along it, the share
    // a contact takes away per step.
    float bounce = 0.3f;
    float friction = 0.25f;
    float radius = 0.25f;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // degrees per second about world axes

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    // Changes the velocity by impulse / mass.
    void addImpulse(Vec3 impulse);
    // The same, and a spin from where it is applied relative to the body's centre.
    void addImpulseAtPosition(Vec3 impulse, Vec3 worldPoint);
    // At rest: not moving and lying on something, so that its steps cost nothing.
    bool sleeping() const { return sleeping_; }
    void wakeUp() {
        sleeping_ = false;
        stillSteps_ = 0;
    }

    void onEnable() override;
    void onDisable() override;
    ~RigidBody() override;

  private:
    friend class RigidBodyWorld;
    bool kinematic_ = false;
    bool sleeping_ = false;
    int stillSteps_ = 0;
    int index_ = -1;  // in the world's list while enabled
};

// The bodies of the running engine, stepped once a frame in the fixed step.
class RigidBodyWorld {
  public:
    explicit RigidBodyWorld(Engine& engine);
    ~RigidBodyWorld();
    RigidBodyWorld(const RigidBodyWorld&) = delete;
    RigidBodyWorld& operator=(const RigidBodyWorld&) = delete;

    // The engine's bodies, made on first use; `current` is the running engine's.
    static RigidBodyWorld& of(Engine& engine);
    static RigidBodyWorld& current();

    Vec3 gravity{0, -RigidBody::kDefaultGravity, 0};
    void step(float dt);
    int bodyCount() const { return int(bodies_.size()); }
    int awakeCount() const;

  private:
    friend class RigidBody;
    void add(RigidBody& body);
    void remove(RigidBody& body);
    // The static boxes the bodies may lie on, gathered again when any collider changed.
    void refreshStatics();

    struct Static {
        Handle<BoxCollider> box;
        int layer;
    };
    // A static's shape at the present step, measured once for all bodies.
    struct Placed {
        WorldShape shape;
        Bounds bounds;
        int layer;
    };
    Engine& engine_;
    FrameHook hook_;
    std::vector<RigidBody*> bodies_;
    std::vector<Placed> placed_;  // kept between steps: a step allocates nothing
    std::vector<Static> statics_;
    static constexpr int kStaticsRefreshSteps = 60;
    size_t staticsStamp_ = ~size_t(0);
    int staticsAge_ = 0;
};

}  // namespace engine
