#pragma once
// A rocket of a volley: it climbs through `numWaypoints` random points, each a little further
// along the way from where it then is to the spot where the target stood when it was fired, and
// lifted above it, then dives at that spot. It does not follow the target: it hits it wherever
// it is once the rocket reaches the spot. High-arc rockets (`checkPosY`) rise a whole 15 to 24
// units at each point, others a real 5 to 10; with `ChangeRoute` each point also wobbles
// sideways by up to 6 units. Destroyed as a `SimpleProjectile` is.

#include <string>

#include "game/units/DamageInfo.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace muster {

class Controller;

struct RocketRoute {
    bool checkPosY = false;
    bool changeRoute = false;
    int numWaypoints = 3;
};

// The waypoint after `currentWaypoint`: the share (current + 1) / (count + 1) of the way from
// `from` to `goal`, lifted and wobbled by draws from `random`.
engine::Vec3 rocketWaypoint(engine::Vec3 from, engine::Vec3 goal, int currentWaypoint,
                            const RocketRoute& route, engine::Random& random);

class RocketProjectile : public engine::Component {
  public:
    static constexpr float kHitDistance = 0.5f;

    bool checkPosY = false;
    bool ChangeRoute = false;
    bool isActive = false;
    std::string impactSound;
    engine::Handle<engine::GameObject> display;
    engine::Handle<engine::GameObject> impact;
    DamageInfo damageInfo;
    engine::Handle<Controller> target;
    float speed = 40;
    float lifeTime = 5;
    float rateTime = 0;
    float flightSpeed = 25;
    int numWaypoints = 3;
    int currentWaypoint = 0;
    engine::Vec3 originalTargetPosition{0};
    engine::Vec3 temporaryTargetPosition{0};

    // Without a target that is alive it goes at once and hits nothing.
    virtual void Active(Controller* aimed, DamageInfo hit, const std::string& sound);
    virtual void Collision();
    virtual void AutoDestroy();
    void CalculateNextWaypoint();

    void update() override;

  private:
    // Flies towards `goal` at `pace`; true on reaching it.
    bool flyTowards(engine::Vec3 goal, float pace);
    bool destroying_ = false;
};

}  // namespace muster
