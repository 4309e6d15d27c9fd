#pragma once
// Moves the crowd along the track and lets the player steer it sideways by dragging: the crowd
// advances along the nearest track spline at a fixed speed, while horizontal pointer travel
// becomes a pending sideways offset that is paid out at a ramping lateral speed, bounded by the
// road's edges; in the normal mode the runners lean into the turn.

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/spline/Spline.h"

namespace muster {

class CrowdController;

class CrowdMovement : public engine::Component {
  public:
    engine::Handle<CrowdController> crowdController;
    engine::Handle<engine::Spline> spline;
    // The last projection of the crowd on the track; none until a spline was found.
    bool hasSample = false;
    engine::SplineSample evalResult;
    float speedmoveHozi = 0;
    float maxSpeedHori = 12.5f;
    float kIncreaseSpeedHori = 1;
    float kConvertPxtoWorldUnit = 45;
    float kcheckzero = 0.005f;
    float kcheckpx = 2;
    float kSpeedCurr = 1;
    float XAxisInput = 0;
    float prePos = -10000;
    engine::Vec3 currRotaion{0};
    float CurrRotationY = 0;
    int count4DesreaseRot = 0;
    float moveAmount = 0;
    float edgeCheck = 6.5f;
    bool isLoopAudio = false;

    void Initialize(CrowdController* c);
    void UpdateLogic();

  private:
    void MoveVertical();
    void MoveHorizontal(float pointerX);
    void MoveHorizontally();
    void ChangeRotation();
    void DecreaseRotation();
    void applyLean();
};

}  // namespace muster
