#pragma once
// A runner's gun holder. In the backward mode a collected runner is handed the crowd's gun and
// fires it by itself straight ahead; in a normal run a pickup still puts the gun in its hands,
// but the shooter stays off and nothing fires.

#include "game/crowd/WeaponItem.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class AllyRunner;

class AllyShooter : public engine::Component {
  public:
    // Where the gun sits on the runner: in the figure's hands.
    static constexpr engine::Vec3 kHoldPoint{0, 2.8f, 0.8f};

    engine::Handle<AllyRunner> allyRunner;
    engine::Handle<WeaponItem> currentWeapon;
    bool isActive = false;

    void Initialize(AllyRunner* runner);
    // Switches the gun on with the crowd's present gun.
    void Active();
    // Switches it off and drops the gun held.
    void Deactive();
    // Replaces the gun held by a copy of `weapon`; does not switch the shooter on or off.
    void EquipWeapon(const WeaponTemplate& weapon);
    // Steps the gun while on and the game is not at its menu.
    void UpdateLogic();
};

}  // namespace muster
