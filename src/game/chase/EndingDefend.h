#pragma once
// The defence at the end of a backward track. When the first runner reaches its battle
// trigger the crowd stops, gathers at `firstPoint` and spreads into a line of rows before
// `originPos`, and the chasers pour in: this object moves both groups itself, keeps the fight's
// score and, when the final pack was added, steers the number of survivors towards a target of
// 6 to 8. A won defence sweeps the camera round, walks the survivors off towards the board and
// starts its battle; a lost one shows the loss result.
//
// `defenders` is the crowd's own list and `chasers` the spawner's: one list each, never
// copied, so a death anywhere shows here at once. Deaths can come from inside trigger
// callbacks, so every walk over either list goes over a snapshot.

#include <optional>
#include <vector>

#include "game/flow/GameManager.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

enum class DefenceBattle { Idle = 0, Fighting = 1, Lost = 2, Won = 3 };

// Where the camera stands at `share` (0 to 1) of its sweep round the pack: from `from` to `to`
// (points in the defence's frame) along an arc about `centre`, its distance and height changing
// evenly on the way, always facing the centre; `yaw` in degrees in the defence's frame.
struct SweepPose {
    engine::Vec3 position{0};
    float yaw = 0;
};
SweepPose sweepPose(engine::Vec3 from, engine::Vec3 to, engine::Vec3 centre, float share);

// The survivors of a won stand as the sweep frames them: the middle of their feet (in the
// defence's frame) and the farthest any stands from it across the ground.
struct Huddle {
    engine::Vec3 centre{0};
    float reach = 0;
};
Huddle huddleOf(const std::vector<engine::Vec3>& feet);

class EndingDefend : public engine::Component {
  public:
    static constexpr float kGatherSpeed = 15;
    static constexpr float kArrived = 1e-10f;
    static constexpr float kCameraSeconds = 2;
    // The camera's tilt for the stand, lower than the run's, so that the line stands in the
    // lower part of the screen and the pack closing in on it stays below the coin bar and the
    // level's title, with the far road the chasers come down above it.
    static constexpr float kDefenceTilt = 33;
    static constexpr float kRowHalfWidth = 6.5f;
    static constexpr float kRowSpacing = 1;
    static constexpr float kRunInDepth = 3;
    // The least share of a running-in chaser's facing that must point into the defence.
    static constexpr float kInwardMin = 0.05f;
    static constexpr float kLostSeconds = 2;
    static constexpr float kSweepFrom = 0.5f;
    // The camera's sweep after a won stand circles the survivors to the far side in this time,
    // turning to look at their middle on the way and ending there.
    static constexpr float kSweepSeconds = 1.5f;
    // The survivors' spread, plus this margin for their bodies, fills at most this share of the
    // view's width at the sweep's end; a wider spread moves the end farther off.
    static constexpr float kSweepMargin = 1.5f;
    static constexpr float kSweepFill = 0.8f;
    // The height above the road the sweep aims at: the survivors' chests.
    static constexpr float kSweepAimHeight = 1;
    static constexpr float kGunsOff = 2;
    static constexpr float kWalkFrom = 2.5f;
    static constexpr float kWalkDistance = 25;
    static constexpr float kBattleFrom = 3.5f;
    static constexpr int kSurvivorsMin = 6;
    static constexpr int kSurvivorsMax = 8;

    RunnerList defenders;
    ChaserList chasers;
    engine::Handle<engine::GameObject> firstPoint, originPos, cameraPosition, cameraEndPosition;
    std::vector<engine::Vec3> formation;
    DefenceBattle battleState = DefenceBattle::Idle;
    int finishState = 0;
    float timer = 0;
    bool win = false;
    int allySurvival = 0;

    void StartDefend();
    void Finish(bool isWin);
    // A defender or a chaser of this defence died: the survivor rule.
    void OnUnitDie();

    void update() override;

  private:
    void StepDefenders(float dt);
    void StepChasers(float dt);
    void StepOutcome(float dt);
    engine::Vec3 localOf(const engine::Handle<engine::GameObject>& node) const;
    void sweepCamera();
    std::optional<engine::Vec3> sweepStart_;  // the camera's place when its sweep began
    float sweepStartTilt_ = 0;                // and its tilt
};

}  // namespace muster
