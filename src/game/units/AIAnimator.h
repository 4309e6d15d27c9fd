#pragma once
// The animator of a unit that acts by itself. Without a weapon its attack is a plain strike.

#include "game/units/AnimatorHandle.h"

namespace muster {

class AIAnimator : public AnimatorHandle {
  public:
    void PlayAttackAnimation() { PlayAnimation("Attack", 0.1f); }
};

}  // namespace muster
