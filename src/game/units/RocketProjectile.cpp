/*
 * Flies a rocket over lifted points, then down at a fixed spot. `Active` stores the hit, fixes the
 * spot and draws the first point; `update` moves one step a frame, draws a new point on reaching
 * the last one, and ends in `Collision`, which passes the hit to `landShot`. `currentWaypoint`
 * counts the points passed and is not reset here, so each rocket flies once.
 */
#include "game/units/RocketProjectile.h"

#include "game/flow/GameManager.h"
#include "game/units/BattleShot.h"
#include "game/units/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr int kHighRiseMin = 15;
constexpr int kHighRiseEnd = 25;  // exclusive: up to 24
constexpr float kLowRiseMin = 5;
constexpr float kLowRiseMax = 10;
constexpr float kWobble = 6;
}  // namespace

engine::Vec3 rocketWaypoint(engine::Vec3 from, engine::Vec3 goal, int currentWaypoint,
                            const RocketRoute& route, engine::Random& random) {
    // The share applies to what is left of the way, as `from` is the rocket's present place. With
    // 3 waypoints and a goal 40 away, the points lie near 10 (1/4 of 40), 25 (half of the
    // remaining 30) and 36.25 (3/4 of 15), before any wobble.
    float t = engine::clamp01(float(currentWaypoint + 1) / float(route.numWaypoints + 1));
    engine::Vec3 point = from + (goal - from) * t;
    point.y += route.checkPosY ? float(random.range(kHighRiseMin, kHighRiseEnd))
                               : random.range(kLowRiseMin, kLowRiseMax);
    if (route.changeRoute) point.x += random.range(-kWobble, kWobble);
    return point;
}

void RocketProjectile::Active(Controller* aimed, DamageInfo hit, const std::string& sound) {
    impactSound = sound;
    damageInfo = std::move(hit);
    target = engine::Handle<Controller>(aimed);
    if (!aimed || !aimed->isActive) return AutoDestroy();
    isActive = true;
    if (engine::GameObject* d = display.get()) d->setActive(true);
    if (engine::GameObject* i = impact.get()) i->setActive(false);
    // Must be set before the first waypoint is drawn, which is measured towards it.
    originalTargetPosition = aimed->transform().position();
    CalculateNextWaypoint();
    invoke([this] { AutoDestroy(); }, lifeTime);
}

void RocketProjectile::CalculateNextWaypoint() {
    temporaryTargetPosition =
        rocketWaypoint(transform().position(), originalTargetPosition, currentWaypoint,
                       {checkPosY, ChangeRoute, numWaypoints}, engine::Engine::current().random());
}

void RocketProjectile::Collision() {
    isActive = false;
    landShot(gameObject(), target.get(), damageInfo, impactSound, display.get(), impact.get());
}

// The life timer, the end of the fight and a lost target can each lead here; the flag lets only
// the first call destroy the object.
void RocketProjectile::AutoDestroy() {
    if (destroying_) return;
    destroying_ = true;
    isActive = false;
    engine::GameObject::destroy(&gameObject());
}

bool RocketProjectile::flyTowards(engine::Vec3 goal, float pace) {
    engine::Vec3 to = goal - transform().position();
    // Normalizing a zero vector would give NaN and spoil the position, so a rocket already at its
    // goal gets no direction.
    engine::Vec3 direction = glm::length(to) > 0.00001f ? glm::normalize(to) : engine::Vec3(0);
    float dt = engine::Engine::current().frameTime().deltaTime;
    transform().setPosition(transform().position() + direction * pace * dt);
    transform().setRotation(engine::lookRotation(direction));
    // Measured after the step, which is not cut short at the goal: at pace 40 and 60 frames a
    // second a step is about 0.67 units, against a hit zone 1 unit across.
    return glm::length(goal - transform().position()) <= kHitDistance;
}

void RocketProjectile::update() {
    // Tested before `isActive`, so the end of the fight also removes a rocket that has landed.
    if (GameManager::BattleState != BattleState::FIGHT) return AutoDestroy();
    if (!isActive) return;
    if (!target) return AutoDestroy();
    if (currentWaypoint < numWaypoints) {
        if (flyTowards(temporaryTargetPosition, flightSpeed)) {
            ++currentWaypoint;
            if (currentWaypoint < numWaypoints) CalculateNextWaypoint();
        }
        return;
    }
    if (flyTowards(originalTargetPosition, speed)) Collision();
}

}  // namespace muster
