#pragma once
// An agent that walks its object across the flat board: straight at its destination, speeding
// up and braking at `acceleration`, never faster than `speed`, stopping `stoppingDistance` short,
// and turning its object along its motion at `angularSpeed`. It keeps `radius` clear of every
// other agent: it sidesteps those standing in its way and is pushed out of those it touches, so
// that a crowd closing on one target surrounds it instead of piling up. An agent that is switched
// off still takes up its room while its object is active; it is only left where it stands.
// Heights are kept: agents move in x and z. Units are world units, seconds and degrees. The
// navigation world (NavigationWorld.h) steps every agent once a frame.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    float radius = 0.5f;
    // Turns the object along its motion; off, the object keeps its rotation.
    bool updateRotation = true;
    // Stopped, an agent brakes and stands, keeping its destination.
    bool isStopped = false;

    // Sets where the agent walks; false (and nothing set) while it is switched off or hidden.
    bool setDestination(Vec3 target);
    // Forgets the destination: the agent brakes and stands.
    void resetPath();
    bool hasPath() const { return hasPath_; }
    Vec3 destination() const { return destination_; }
    // The flat distance left to the destination; 0 without one.
    float remainingDistance() const;
    Vec3 velocity() const { return {velocity_.x, 0, velocity_.y}; }
    // Puts the agent at a point at once, standing.
    void warp(Vec3 position);

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class NavigationWorld;
    Vec3 destination_{0};
    bool hasPath_ = false;
    Vec2 velocity_{0};  // x and z
    int order_ = 0;     // the world's creation count, which breaks ties
};

}  // namespace engine
