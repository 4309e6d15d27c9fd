#pragma once
// The game's camera rig: the outer object follows the running crowd, its `pivot` child sets the
// downward tilt, and the camera at the end of the chain alone is shaken. Each level puts the rig
// in its mode's start pose; the board and the backward ending move it with tweens.

#include <vector>

#include "game/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
class Camera;
}  // namespace engine

namespace muster {

class CameraController : public Singleton<CameraController> {
  public:
    engine::Vec3 offset{0, 10, -15};
    float velocityX = 0, velocityY = 0, velocityZ = 0;
    engine::Handle<engine::GameObject> pivot;
    engine::Handle<engine::GameObject> holderCamera;
    engine::Handle<engine::Camera> mainCamera;
    engine::Tween KillCameraShake;

    void ResetCamera();
    // Follows a point moving along `direction`, turning to look along it.
    void HandleFollow(engine::Vec3 position, engine::Vec3 direction);
    void FollowTarget(engine::Vec3 target, engine::Vec3 followOffset);
    void MoveTo(engine::Vec3 position, float time);
    void Rotate(engine::Vec3 euler, float time);
    void ShakeCamera(float dur, float stre, int vib, float randness, bool smooth);

  private:
    engine::Vec3 smoothTowards(engine::Vec3 target);
    // Fades the hazards that stand between the camera and the crowd it follows.
    void clearSightLine(engine::Vec3 crowd, engine::Vec3 direction, float dt);
    std::vector<engine::Vec3> sightTargets_;
};

}  // namespace muster
