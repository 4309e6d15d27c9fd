/*
 * Each frame turns the fan one step; entering the state writes the configured bool to its
 * animator.
 */
#include "game/crowd/Markers.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"

namespace muster {

void FanRotate::update() {
    transform().rotate({0, kDegreesPerFrame, 0});
}

void ResetStatus::onStateEnter(engine::Animator& animator, int /*layer*/) {
    animator.setBool(parameterName, status);
}

}  // namespace muster
