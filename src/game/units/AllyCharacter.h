#pragma once
// The player's side of a fighting unit: the runners of the crowd are ally characters, and the
// same objects later stand on the board. Its targets are the enemy army; its hits and death are
// reported to the board. A unit above level 1 is drawn larger, by a seventh of its level, and it
// carries three merge effects: 0 marks a unit that has a merge partner, 1 and 2 play on the unit
// a merge made, 2 alone on one bought or summoned.

#include <vector>

#include "game/units/AICharacter.h"

namespace engine {
class ParticleSystem;
}

namespace muster {

class AllyCharacter : public AICharacter {
  public:
    static constexpr float kLevelScale = 7;

    std::vector<engine::Handle<engine::ParticleSystem>> mergeEffects;

    void Initialize() override;
    void OnTakeDamage(DamageInfo hit) override;
    void Die(bool deactiveCharacter) override;
    std::vector<AICharacter*> GetTargets() override;
    void Celebration() override;
    void PlayMergeEffect(int index);
    void StopMergeEffect(int index);
};

// The scale of an ally of that level: 1 + level / 7 from level 2 on.
float allyScale(int level);

}  // namespace muster
