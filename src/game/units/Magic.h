#pragma once
// A spell: each cast plays the weapon's own effect for `timeLife` seconds and hits at once.

#include "game/units/Weapon.h"
#include "platform/core/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace muster {

class Magic : public Weapon {
  public:
    engine::Handle<engine::ParticleSystem> fxSkill;
    float timeLife = 1;

    void TriggerSkill(Controller* controller, Controller* target) override;
    void StopFX();
};

}  // namespace muster
