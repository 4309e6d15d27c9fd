#include "game/crowd/Markers.h"

#include "game/units/AnimatorHandle.h"
#include "platform/scene/Transform.h"

namespace muster {

void FanRotate::update() {
    transform().rotate({0, kDegreesPerFrame, 0});
}

void ResetStatus::OnStateEnter(AnimatorHandle& animator) const {
    animator.SetBool(parameterName, status);
}

}  // namespace muster
