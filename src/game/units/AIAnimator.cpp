/*
 * Starts attack clips and turns their events into hits: playing an attack only begins the swing,
 * and the weapon fires later, when the clip sends "TriggerSkill" through receiveMessage.
 * Initialize comes first, since it finds the weapon and stores the unit that is passed on as the
 * shooter.
 */
#include "game/units/AIAnimator.h"

#include "game/units/Controller.h"
#include "game/units/Weapon.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr float kAttackFade = 0.1f;
}

void AIAnimator::Initialize(Controller* unit) {
    AnimatorHandle::Initialize(unit);
    if (!currentWeapon)
        currentWeapon = engine::Handle<Weapon>(gameObject().getComponentInChildren<Weapon>(true));
}

void AIAnimator::UpdateTarget(Controller* aimed) {
    target = engine::Handle<Controller>(aimed);
}

void AIAnimator::ResetAnimator() {
    AnimatorHandle::ResetAnimator();
    ShowCharacter();
    indexSkill = 0;
    if (Weapon* w = currentWeapon.get()) w->OnEquip();
}

void AIAnimator::PlayAttackAnimation() {
    Weapon* weapon = currentWeapon.get();
    if (!weapon || weapon->moveSets.empty()) {
        PlayAnimation(kPlainAttack, kAttackFade);
        return;
    }
    int count = int(weapon->moveSets.size());
    // indexSkill is public and outlives a change of weapon, so it may lie beyond this weapon's
    // list.
    if (indexSkill < 0 || indexSkill >= count) indexSkill = 0;
    const MoveSetInfo& move = weapon->moveSets[size_t(indexSkill)];
    PlayAnimation(move.animationName, kAttackFade, move.layer);
    // With 3 move sets the index runs 0, 1, 2, 0.
    indexSkill = indexSkill < count - 1 ? indexSkill + 1 : 0;
}

void AIAnimator::TriggerSkill() {
    if (Weapon* weapon = currentWeapon.get()) weapon->TriggerSkill(controller.get(), target.get());
    target.reset();
}

bool AIAnimator::receiveMessage(std::string_view method, std::string_view argument) {
    if (method == "TriggerSkill") {
        TriggerSkill();
        return true;
    }
    // Other events, such as "SendEvent", are left to the base.
    return AnimatorHandle::receiveMessage(method, argument);
}

}  // namespace muster
