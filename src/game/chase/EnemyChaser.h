#pragma once
// One red chaser of the backward mode, a pooled object of the pool "Character". It grows in
// over 0.2 s, dashes along its first facing, slows to half the crowd's speed, and once it faces
// the crowd head-on homes in on the centre runner at 1.3 times that. It turns with the track at
// the corner markers still ahead of it, flashes when an arrow hits it and bursts into tumbling
// parts when its health is gone. Its kill zone (`TriggerKill`) takes a runner with it. During
// the ending defence the defence moves it instead.

#include <string>
#include <vector>

#include "game/units/DamageInfo.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace muster {

class CrowdController;
class EndingDefend;
class EnemyFactory;
class EnemyChaser;
class TriggerChangeDirection;

// The phases of a chaser's own chase.
enum class ChaserPhase { Dash = 0, Slowed = 1, Homing = 2 };
// Its progress in the ending defence.
enum class EndingPhase { RunningIn = 0, ToGatheringPoint = 1, Attacking = 2 };

class EnemyChaser : public engine::Component {
  public:
    static constexpr float kDashSeconds = 4.5f;
    static constexpr float kGrowPerSecond = 5;
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kFlashIntensity = 2;
    static constexpr float kTurnSeconds = 1;
    // Per frame, not per second: the share of the way to the new heading a turn takes.
    static constexpr float kTurnShare = 0.025f;
    static constexpr float kHeadOnSquared = 1e-10f;
    static constexpr float kHomingFactor = 1.3f;
    static constexpr float kDeadBodyForce = 5;
    static constexpr float kDeadBodySeconds = 2;
    static constexpr float kImpactVolume = 0.5f;

    engine::Handle<EndingDefend> endingDefend;
    engine::Handle<engine::Animator> animator, lowEndAnimator;
    float healthPoint = 1;
    float currentHealthPoint = 1;
    bool isActive = false;
    float speed = 10;
    engine::Handle<class TriggerKill> triggerKill;
    std::vector<engine::Handle<engine::MeshRenderer>> skinnedMeshes;
    std::vector<engine::Handle<TriggerChangeDirection>> triggerChanges;
    engine::Handle<CrowdController> crowdController;
    float timer = 0;
    ChaserPhase state = ChaserPhase::Dash;
    EndingPhase endingState = EndingPhase::RunningIn;
    float damageTimer = 0;
    float turningTimer = 0;
    int currentDirection = 0;
    engine::Handle<EnemyFactory> factory;
    // The burst of parts left at its death, a template of the pool "FX".
    std::string deadFX;
    bool hasInit = false;
    float turnAngle = 0;
    bool invincible = false;

    void Initialize(EnemyFactory* f, CrowdController* c);
    virtual void TakeDamage(const DamageInfo& d);
    // Killed at once by the defence: hidden, with its burst and sound; the caller empties the
    // list it stands in.
    void AutoKill();
    // Killed on contact with a runner: no burst, no sound.
    void Die();
    void StartAttack(EndingDefend* e);
    // Its speed as the template gave it, restored at every Initialize.
    float templateSpeed() const { return templateSpeed_; }

    void update() override;
    void onEnable() override;
    void onDisable() override;

    // Chaser objects shown now, and chasers spawned since launch.
    static long liveCount();

  private:
    void Chase(float dt);
    void HandleRotate();
    void SetIntensity(float value);
    void Burst();
    void ReturnToPool();
    void NotifyDeath();
    float templateSpeed_ = 0;
};

// The chaser's kill zone: a runner that enters it dies, and so does the chaser.
class TriggerKill : public engine::Component, public engine::TriggerListener {
  public:
    engine::Handle<EnemyChaser> chaser;
    void Initialize(EnemyChaser* c) { chaser = engine::Handle<EnemyChaser>(c); }
    void onTriggerEnter(engine::Collider& other) override;
};

// Links a collider to its chaser; nothing reads it.
class ChaserCollider : public engine::Component {
  public:
    engine::Handle<EnemyChaser> enemyChaser;
};

}  // namespace muster
