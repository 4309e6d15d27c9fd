/*
 * Ends a homing shot's flight in one call. The sound, target, body and impact effect are each
 * optional, so a shot whose target has gone still shows its impact and is removed.
 */
#include "game/units/BattleShot.h"

#include "game/flow/AudioManager.h"
#include "game/units/Controller.h"
#include "platform/scene/GameObject.h"

namespace muster {

void landShot(engine::GameObject& shot, Controller* target, const DamageInfo& hit, const std::string& sound,
              engine::GameObject* display, engine::GameObject* impact) {
    if (!sound.empty())
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(sound, 1, 0);
    if (target) target->OnTakeDamage(hit);
    if (display) display->setActive(false);
    if (impact) impact->setActive(true);
    engine::GameObject::destroy(&shot, kImpactSeconds);
}

}  // namespace muster
