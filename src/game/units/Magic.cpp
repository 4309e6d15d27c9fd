/*
 * Plays the effect and leaves a timer to stop it, while the damage falls at once and needs no
 * effect to be set.
 */
#include "game/units/Magic.h"

#include "game/units/Controller.h"
#include "platform/graphics/ParticleSystem.h"

namespace muster {

void Magic::TriggerSkill(Controller* controller, Controller* target) {
    if (engine::ParticleSystem* fx = fxSkill.get()) {
        fx->play();
        invoke([this] { StopFX(); }, timeLife);
    }
    if (target && controller) target->OnTakeDamage(hitOf(controller->stats.damage));
}

void Magic::StopFX() {
    if (engine::ParticleSystem* fx = fxSkill.get()) fx->stop();
}

}  // namespace muster
