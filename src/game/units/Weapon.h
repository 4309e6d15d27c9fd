#pragma once
// What a unit's attack animation fires. The clip's hit moment calls `TriggerSkill` with the
// attacking unit and its target (which may be missing), and the weapon turns it into damage: at
// once (blades, beams, spells) or through projectiles that fly to the target. The move sets name
// the attack states the animator plays in turn, with their sounds.

#include <string>
#include <vector>

#include "game/units/DamageInfo.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class Controller;

struct MoveSetInfo {
    std::string animationName;
    int layer = 1;
    // Clip names of the game's effects.
    std::string activeSound;
    std::string impactSound;
};

class Weapon : public engine::Component {
  public:
    std::vector<MoveSetInfo> moveSets;

    virtual void TriggerSkill(Controller* controller, Controller* target) = 0;
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    virtual void OnUpdate() {}

  protected:
    // A fresh hit that takes `damage` and nothing else.
    static DamageInfo hitOf(float damage);
    // The first move set's attack sound at `volume`.
    void playActiveSound(float volume) const;
    const std::string& impactSoundOf(size_t move) const;
    // A copy of a template standing at `spawn`'s world position, unturned.
    static engine::GameObject* spawnAt(const std::string& templatePath, const engine::GameObject* spawn);
};

}  // namespace muster
