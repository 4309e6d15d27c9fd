/*
 * Turning is tied to the frame count, and the pickup hides after the first runner's touch.
 */
#include "game/crowd/GroundWeapon.h"

#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace muster {

void GroundWeapon::update() {
    transform().rotate({0, kDegreesPerFrame, 0});
}

void GroundWeapon::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().getComponent<AllyRunner>()) return;
    // The pickup hides even when there is no crowd to take the gun.
    if (auto* crowd = CrowdController::Instance()) crowd->ChangeWeapon(weaponItem);
    gameObject().setActive(false);
}

}  // namespace muster
