#pragma once
// An attacker whose hands stretch out to the target instead of firing a weapon: the hands grow
// to half the distance in half a second, strike whatever the unit then aims at, and shrink back.

#include <string>
#include <vector>

#include "game/units/AIAnimator.h"

namespace muster {

class LongHand : public AIAnimator {
  public:
    static constexpr float kStretchSeconds = 0.5f;
    static constexpr float kNoTargetReach = 0.5f;

    std::vector<engine::Handle<engine::GameObject>> hand;
    std::string activeSound;

    void DeactiveCharacter() override;
    void PlayAttackAnimation() override;

  private:
    void ScaleBack();
};

}  // namespace muster
