#pragma once
// A runner's gun holder. Runners fire only in the backward mode, which brings the guns; until
// then a shooter is switched on and off and holds the gun it was handed, and fires nothing.

#include "game/crowd/WeaponItem.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class AllyRunner;

class AllyShooter : public engine::Component {
  public:
    void Initialize(AllyRunner* runner) { runner_ = engine::Handle<AllyRunner>(runner); }
    void Active(const WeaponItem& weapon) {
        EquipWeapon(weapon);
        active_ = true;
    }
    void Deactive() { active_ = false; }
    void EquipWeapon(const WeaponItem& weapon) { weapon_ = weapon; }
    void UpdateLogic() {}
    bool isActive() const { return active_; }

  private:
    engine::Handle<AllyRunner> runner_;
    WeaponItem weapon_;
    bool active_ = false;
};

}  // namespace muster
