#pragma once
// The enemy army's side of a fighting unit: its targets are the player's fighters, its hits and
// death are reported to the board, and when the player's side is wiped out it stands still.

#include "game/units/AICharacter.h"

namespace muster {

class EnemyCharacter : public AICharacter {
  public:
    void Initialize() override;
    void OnTakeDamage(DamageInfo hit) override;
    void Die(bool deactiveCharacter) override;
    std::vector<AICharacter*> GetTargets() override;
    void Celebration() override;
};

}  // namespace muster
