#include "game/flow/CameraController.h"

#include "game/flow/CameraFade.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/math/Smoothing.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kSmoothX = 0.2f;
constexpr float kSmoothYZ = 0.1f;
constexpr float kTurnRate = 13;
constexpr engine::Vec3 kBackwardOffset{0, 29, -34};
constexpr float kBackwardTilt = 38.5;
// The points of the crowd the camera must keep in sight: its chest height and its flanks.
constexpr float kCrowdChest = 1;
constexpr float kCrowdFlank = 2;

engine::Transform* cameraTransform(const engine::Handle<engine::Camera>& camera) {
    return camera ? &camera->transform() : nullptr;
}
}  // namespace

void CameraController::ResetCamera() {
    CameraFade::ShowAll(engine::Engine::current());
    engine::Transform& rig = transform();
    rig.setRotation(engine::identityQuat());
    velocityX = velocityY = velocityZ = 0;
    if (GameManager::GameMode == GAMEMODE::BACKWARD) {
        // Well ahead of the crowd and looking back at it, less steeply than a view from above:
        // the crowd runs near the screen's middle, the chasers, which come on about 40 units
        // behind it, run in the upper part below the coin bar and the title, and the road the
        // crowd runs towards shows two seconds ahead above the foot of the screen, in time to
        // choose a gate.
        offset = kBackwardOffset;
        rig.setPosition({0, kBackwardOffset.y - 3, kBackwardOffset.z});
        if (pivot) pivot->transform().setLocalEulerAngles({kBackwardTilt, 0, 0});
    } else {
        rig.setPosition({0, 5, -15});
        if (pivot) pivot->transform().setLocalEulerAngles({20, 0, 0});
        offset = {0, 10, -15};
    }
}

engine::Vec3 CameraController::smoothTowards(engine::Vec3 target) {
    float dt = engine::Engine::current().frameTime().deltaTime;
    engine::Vec3 p = transform().position();
    p.x = engine::smoothDamp(p.x, target.x, velocityX, kSmoothX, dt);
    p.y = engine::smoothDamp(p.y, target.y, velocityY, kSmoothYZ, dt);
    p.z = engine::smoothDamp(p.z, target.z, velocityZ, kSmoothYZ, dt);
    return p;
}

void CameraController::HandleFollow(engine::Vec3 position, engine::Vec3 direction) {
    engine::Vec3 target{position.x + direction.x * offset.x + direction.x * offset.z, position.y + offset.y,
                        position.z + direction.z * offset.z};
    transform().setPosition(smoothTowards(target));
    float dt = engine::Engine::current().frameTime().deltaTime;
    transform().setRotation(
        engine::lerpUnclamped(transform().rotation(), engine::lookRotation(direction), kTurnRate * dt));
    clearSightLine(position, direction, dt);
}

void CameraController::clearSightLine(engine::Vec3 crowd, engine::Vec3 direction, float dt) {
    engine::Transform* eye = cameraTransform(mainCamera);
    engine::Vec3 at = eye ? eye->position() : transform().position();
    // The crowd's middle and its two flanks, a little above the road.
    engine::Vec3 side = glm::cross(engine::vec3::up, direction);
    side = glm::length(side) > 0 ? glm::normalize(side) * kCrowdFlank : engine::Vec3(kCrowdFlank, 0, 0);
    engine::Vec3 middle = crowd + engine::Vec3{0, kCrowdChest, 0};
    sightTargets_ = {middle, middle - side, middle + side};
    CameraFade::ClearLine(engine::Engine::current(), at, sightTargets_, dt);
}

void CameraController::FollowTarget(engine::Vec3 target, engine::Vec3 followOffset) {
    transform().setPosition(smoothTowards(target + followOffset));
}

// The camera's moves start and end gently: a swing to the board or the defence that set off
// at full speed would jolt the view.
void CameraController::MoveTo(engine::Vec3 position, float time) {
    engine::tweens::move(transform(), position, time).setEase(engine::Ease::InOutSine);
}

void CameraController::Rotate(engine::Vec3 euler, float time) {
    if (pivot) engine::tweens::localRotate(pivot->transform(), euler, time).setEase(engine::Ease::InOutSine);
}

void CameraController::ShakeCamera(float dur, float stre, int vib, float randness, bool smooth) {
    engine::Transform* camera = cameraTransform(mainCamera);
    if (!camera) return;
    if (KillCameraShake) {
        KillCameraShake.kill();
        camera->setLocalPosition(engine::vec3::zero);
    }
    engine::Handle<engine::GameObject> shaken(&camera->gameObject());
    KillCameraShake =
        engine::tweens::shakePosition(*camera, dur, stre, {vib, randness, smooth}).onComplete([shaken] {
            if (shaken) shaken->transform().setLocalPosition(engine::vec3::zero);
        });
}

}  // namespace muster
