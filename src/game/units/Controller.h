#pragma once
// The base of every unit that fights: its core, its animation front and its stats, and whether
// it takes part in the fight now. The board's fighters, the crowd's runners and the chasers are
// controllers.

#include "game/units/CharacterStats.h"
#include "game/units/DamageInfo.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class AnimatorHandle;
class Core;

class Controller : public engine::Component {
  public:
    engine::Handle<Core> core;
    engine::Handle<AnimatorHandle> animatorHandle;
    CharacterStats stats;
    bool isInteracting = false;
    bool isStunning = false;
    bool isInvincible = false;
    // Acts and can be hit.
    bool isActive = false;
    // One less at every death.
    int lifeCount = 0;

    virtual void Initialize() = 0;
    virtual void Active() = 0;
    virtual void OnTakeDamage(DamageInfo hit) = 0;
    // Stops acting; with `deactiveCharacter` the model is hidden too.
    virtual void Die(bool deactiveCharacter);
    // Animation at speed 0 and the core paused; `Resume` undoes it.
    virtual void Pause();
    virtual void Resume();
};

}  // namespace muster
