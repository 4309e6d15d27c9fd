/*
 * Plays one combo step's effect per strike, moves on to the next step and deals that step's share
 * of the damage, even when the effect has no spawn point.
 */
#include "game/units/Melee.h"

#include "game/units/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

void Melee::TriggerSkill(Controller* controller, Controller* target) {
    playActiveSound(1);
    size_t steps = fxSkills.size();
    if (steps > 0) {
        // The kept index may lie outside the present list, so it is checked before use.
        if (indexCombo < 0 || size_t(indexCombo) >= steps) indexCombo = 0;
        size_t i = size_t(indexCombo);
        engine::GameObject* spawn = i < tfSpawns.size() ? tfSpawns[i].get() : nullptr;
        if (spawn)
            if (engine::GameObject* fx = engine::Engine::current().instantiate(
                    fxSkills[i], spawn->transform().position(), spawn->transform().rotation())) {
                fx->transform().setLocalScale(spawn->transform().localScale());
                engine::GameObject::destroy(fx, kEffectSeconds);
            }
        indexCombo = size_t(indexCombo) + 1 < steps ? indexCombo + 1 : 0;
    }
    // With damage 30 and three effects each strike deals 10; with no effects it deals the whole
    // 30.
    if (target && controller)
        target->OnTakeDamage(hitOf(controller->stats.damage / float(steps > 0 ? steps : 1)));
}

}  // namespace muster
