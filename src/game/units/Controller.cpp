/*
 * Holds what all units share on death, pause and resume, passing each on to the animation and the
 * core where present.
 */
#include "game/units/Controller.h"

#include "game/units/AnimatorHandle.h"
#include "game/units/Core.h"

namespace muster {

void Controller::Die(bool deactiveCharacter) {
    // Cleared first, so the unit already counts as out of the fight while its figure is hidden.
    isActive = false;
    --lifeCount;
    if (deactiveCharacter)
        if (AnimatorHandle* a = animatorHandle.get()) a->DeactiveCharacter();
}

void Controller::Pause() {
    if (AnimatorHandle* a = animatorHandle.get()) a->PauseAnimator();
    if (Core* c = core.get()) c->Pause();
}

void Controller::Resume() {
    if (AnimatorHandle* a = animatorHandle.get()) a->ResumeAnimator();
    if (Core* c = core.get()) c->Resume();
}

}  // namespace muster
