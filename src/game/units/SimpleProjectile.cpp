/*
 * Homes a shot in on a moving target. `Active` arms it and starts the life timer, `update` aims
 * afresh each frame at where the target now is, and `Collision` stops the flight and passes the
 * hit to `landShot`. `Thunder` skips the flight and deals its hit within `Active`.
 */
#include "game/units/SimpleProjectile.h"

#include "game/flow/GameManager.h"
#include "game/units/BattleShot.h"
#include "game/units/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

void SimpleProjectile::Active(Controller* aimed, DamageInfo hit, const std::string& sound) {
    impactSound = sound;
    damageInfo = std::move(hit);
    target = engine::Handle<Controller>(aimed);
    isActive = true;
    if (engine::GameObject* d = display.get()) d->setActive(true);
    if (engine::GameObject* i = impact.get()) i->setActive(false);
    invoke([this] { AutoDestroy(); }, lifeTime);
}

void SimpleProjectile::Collision() {
    isActive = false;
    landShot(gameObject(), target.get(), damageInfo, impactSound, display.get(), impact.get());
}

void SimpleProjectile::AutoDestroy() {
    if (destroying_) return;
    destroying_ = true;
    isActive = false;
    engine::GameObject::destroy(&gameObject());
}

void SimpleProjectile::update() {
    if (GameManager::BattleState != BattleState::FIGHT) return AutoDestroy();
    if (!isActive) return;
    Controller* aimed = target.get();
    if (!aimed) return AutoDestroy();
    engine::Vec3 to = aimed->transform().position() - transform().position();
    engine::Vec3 direction = glm::length(to) > 0.00001f ? glm::normalize(to) : engine::Vec3(0);
    float dt = engine::Engine::current().frameTime().deltaTime;
    transform().setPosition(transform().position() + direction * speed * dt);
    // Height is left out so that the shot turns only about the vertical axis, though it still
    // climbs or sinks towards the target.
    transform().setRotation(engine::lookRotation({direction.x, 0, direction.z}));
    // The gap is taken again after the move, so a hit counts in the frame that closes it.
    engine::Vec3 gap = aimed->transform().position() - transform().position();
    if (glm::length(engine::Vec2(gap.x, gap.z)) <= kHitDistance) Collision();
}

// `isActive` stays false, so the inherited `update` neither moves the strike nor lands it a second
// time; it can only remove it early when the fight ends.
void Thunder::Active(Controller* aimed, DamageInfo hit, const std::string& sound) {
    impactSound = sound;
    if (!aimed || !aimed->isActive) return AutoDestroy();
    transform().setPosition(aimed->transform().position());
    aimed->OnTakeDamage(hit);
    engine::GameObject::destroy(&gameObject(), kStrikeSeconds);
}

}  // namespace muster
