/*
 * Keeps at most one gun under the runner and steps it while the shooter is on. Active raises the
 * flag and equips the crowd's current gun, and Deactive lowers it and destroys the gun.
 * EquipWeapon leaves the flag alone, so a gun may be held without being stepped.
 */
#include "game/crowd/AllyShooter.h"

#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

void AllyShooter::Initialize(AllyRunner* runner) {
    allyRunner = engine::Handle<AllyRunner>(runner);
    isActive = false;
}

void AllyShooter::Active() {
    isActive = true;
    auto* crowd = CrowdController::Instance();
    EquipWeapon(crowd ? crowd->current : WeaponTemplate{});
}

void AllyShooter::Deactive() {
    isActive = false;
    if (WeaponItem* gun = currentWeapon.get()) engine::GameObject::destroy(&gun->gameObject());
    currentWeapon.reset();
}

void AllyShooter::EquipWeapon(const WeaponTemplate& weapon) {
    // The old gun goes before the template is looked at, so an empty template, which Active also
    // passes when there is no crowd, disarms the runner.
    if (WeaponItem* gun = currentWeapon.get()) engine::GameObject::destroy(&gun->gameObject());
    currentWeapon.reset();
    if (weapon.empty()) return;
    engine::GameObject* made = engine::Engine::current().instantiate(weapon, &gameObject());
    if (!made) return;
    made->transform().setLocalPosition(kHoldPoint);
    made->transform().setLocalRotation(engine::identityQuat());
    if (auto* gun = made->getComponent<WeaponItem>()) {
        currentWeapon = engine::Handle<WeaponItem>(gun);
        gun->Active(&gameObject());
    }
}

void AllyShooter::UpdateLogic() {
    if (!isActive || GameManager::GameState == GameState::MENU) return;
    if (WeaponItem* gun = currentWeapon.get()) gun->UpdateLogic();
}

}  // namespace muster
