/*
 * Carries a projectile from `Initialize`, which resets all that an earlier flight changed, through
 * its movement in `update` to its return to the pool.
 */
#include "game/units/Projectile.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace muster {

void Projectile::Initialize(engine::Vec3 heading, DamageInfo hit) {
    damageInfo = std::move(hit);
    direction = heading;
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(true);
    if (engine::GameObject* d = display.get()) d->setActive(true);
    if (engine::GameObject* i = impact.get()) i->setActive(false);
    isActive = true;
    isPooled = false;
    lifeTimer = 0;
}

void Projectile::UpdateLogic() {
    if (isActive) Move();
}

void Projectile::Move() {
    float dt = engine::Engine::current().frameTime().deltaTime;
    // The heading is used as given, so its length scales the speed.
    transform().setPosition(transform().position() + direction * speed * dt);
}

// A time of 0.5 lets `update` return it half a second later; zero or less returns it now.
// `isActive` is left as it is, so an active projectile flies on meanwhile.
void Projectile::Deactive(float time) {
    lifeTimer = time;
    if (time <= 0) ReturnToPool();
}

void Projectile::ReturnToPool() {
    // Repeated calls do nothing until `Initialize` clears the flag, so one flight is despawned
    // once.
    if (isPooled) return;
    lifeTimer = 0;
    isPooled = true;
    engine::PoolManager::current().pool(kPool).despawn(&gameObject());
}

void Projectile::update() {
    UpdateLogic();
    if (lifeTimer > 0 && !isPooled) {
        lifeTimer -= engine::Engine::current().frameTime().deltaTime;
        if (lifeTimer <= 0) ReturnToPool();
    }
}

}  // namespace muster
