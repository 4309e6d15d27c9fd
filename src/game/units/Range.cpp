/*
 * Turns an attack's hit moment into projectiles: each is copied from a template at a spawn point
 * and given the target, the unit's damage and an impact sound. The attack sound follows even when
 * no copy was made.
 */
#include "game/units/Range.h"

#include "game/units/Controller.h"
#include "game/units/RocketProjectile.h"
#include "game/units/SimpleProjectile.h"
#include "platform/scene/GameObject.h"

namespace muster {

void Range::TriggerSkill(Controller* controller, Controller* target) {
    if (!controller) return;
    if (engine::GameObject* shot = spawnAt(projectile, spawnPos.get()))
        if (auto* p = shot->getComponent<SimpleProjectile>())
            p->Active(target, hitOf(controller->stats.damage), impactSoundOf(0));
    playActiveSound(1);
}

void WideRange::TriggerSkill(Controller* controller, Controller* target) {
    if (!controller || !target) return;
    // Rocket i takes the impact sound of move set i: with three spawn points and two move sets,
    // the third gets an empty name.
    for (size_t i = 0; i < spawnPos.size(); ++i)
        if (engine::GameObject* shot = spawnAt(projectile, spawnPos[i].get()))
            if (auto* rocket = shot->getComponent<RocketProjectile>())
                rocket->Active(target, hitOf(controller->stats.damage), impactSoundOf(i));
    playActiveSound(1);
}

}  // namespace muster
