/*
 * Turns the streak along the heading at launch, sets the timed return, and lets one contact with a
 * chaser deal the damage.
 */
#include "game/crowd/Arrow.h"

#include "game/chase/EnemyChaser.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace muster {

void Arrow::Initialize(engine::Vec3 heading, DamageInfo hit) {
    // The base takes `hit` by move, so it must not be read after this call.
    Projectile::Initialize(heading, std::move(hit));
    if (engine::GameObject* d = display.get()) d->transform().setRotation(engine::lookRotation(heading));
    Deactive(kLifeSeconds);
}

void Arrow::OnContact(engine::Collider& other) {
    if (!isActive) return;
    auto* chaser = other.gameObject().getComponent<EnemyChaser>();
    if (!chaser) return;
    // Cleared before the damage is dealt, so a contact raised from within TakeDamage finds the
    // arrow already spent.
    isActive = false;
    chaser->TakeDamage(damageInfo);
    if (engine::GameObject* i = impact.get()) {
        i->setActive(true);
        if (auto* sparks = i->getComponent<engine::ParticleSystem>()) sparks->play();
    }
    if (engine::GameObject* d = display.get()) d->setActive(false);
    // Stopped, it must not touch a second chaser while it waits for the pool.
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
}

}  // namespace muster
