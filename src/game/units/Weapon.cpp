/*
 * Gives weapons their shared steps: building a hit, finding sounds in the move sets and placing
 * projectile copies. Missing data is met quietly: no move set or sound name means no sound, and no
 * spawn point means no copy, so callers must test the pointer from `spawnAt`.
 */
#include "game/units/Weapon.h"

#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

DamageInfo Weapon::hitOf(float damage) {
    DamageInfo hit;
    hit.damage = damage;
    return hit;
}

void Weapon::playActiveSound(float volume) const {
    if (moveSets.empty() || moveSets[0].activeSound.empty()) return;
    // A swing that lands after the fight has ended is silent: the result's sound stands alone.
    if (GameManager::BattleState == BattleState::FINISH) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(moveSets[0].activeSound, volume, 0);
}

const std::string& Weapon::impactSoundOf(size_t move) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return move < moveSets.size() ? moveSets[move].impactSound : none;
}

engine::GameObject* Weapon::spawnAt(const std::string& templatePath, const engine::GameObject* spawn) {
    if (!spawn) return nullptr;
    return engine::Engine::current().instantiate(templatePath, spawn->transform().position(),
                                                 engine::identityQuat());
}

}  // namespace muster
