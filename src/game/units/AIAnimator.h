#pragma once
// The animation front of a unit that fights by itself. An attack plays the weapon's move sets in
// turn; the clip's event "TriggerSkill" is the moment of the hit, when the weapon fires at the
// target the attack state aimed at. Without a weapon (the crowd's runners, road enemies) its
// attack is a plain strike.

#include "game/units/AnimatorHandle.h"

namespace muster {

class Weapon;

class AIAnimator : public AnimatorHandle {
  public:
    static constexpr const char* kPlainAttack = "Attack";

    engine::Handle<Weapon> currentWeapon;
    // The unit being attacked.
    engine::Handle<Controller> target;
    // The move set played next.
    int indexSkill = 0;

    void Initialize(Controller* unit) override;
    // Rebinds the animator, shows the figure, starts the move sets again and equips the weapon.
    void ResetAnimator() override;
    void UpdateTarget(Controller* aimed);
    virtual void PlayAttackAnimation();
    // Fires the weapon at the target, then forgets the target.
    void TriggerSkill();

    bool receiveMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace muster
