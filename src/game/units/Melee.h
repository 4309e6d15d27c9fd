#pragma once
// A blade: each strike shows the next effect of its combo at that effect's own spawn point and
// hits at once for a share of the unit's damage, so that a whole combo deals one full damage.

#include <string>
#include <vector>

#include "game/units/Weapon.h"
#include "platform/core/Handle.h"

namespace muster {

class Melee : public Weapon {
  public:
    static constexpr float kEffectSeconds = 2;

    // Effect templates, one per combo step, each shown at the spawn point of the same place.
    std::vector<std::string> fxSkills;
    std::vector<engine::Handle<engine::GameObject>> tfSpawns;
    // The next combo step; it runs on across shots and battles.
    int indexCombo = 0;

    void TriggerSkill(Controller* controller, Controller* target) override;
};

}  // namespace muster
