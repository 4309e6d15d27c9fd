#pragma once
// The crowd-run behaviour of an allied character: neutral while it waits on the road, collected
// once it belongs to the crowd. A collected runner walks to its formation slot, jumps, switches
// lanes, can be sent at a road enemy, and dies on obstacles and traps. The same pooled object
// later fights on the board.

#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace muster {

class AllyGatherer;
class AnimatorHandle;
class AllyShooter;
class EndingDefend;
class Controller;

class AllyRunner : public engine::Component, public engine::TriggerListener {
  public:
    static constexpr float kFormationSpeed = 3;
    static constexpr float kWalkLimit = 6.5f;
    static constexpr float kAttackReach = 2;
    static constexpr float kAttackSpeedFactor = 1.5f;

    engine::Handle<AllyGatherer> gatherer;
    engine::Handle<AnimatorHandle> animatorHandle;
    engine::Handle<AnimatorHandle> animatorHandleIOS;
    engine::Handle<engine::Collider> characterController;
    engine::Handle<AllyShooter> allyShooter;
    engine::Handle<EndingDefend> endingDefend;
    bool hasInit = false;
    bool isDead = false;
    bool collected = false;
    int endState = 0;
    float startJumpingSpeed = 26;
    bool isJumping = false;
    float jumpingTime = 0;
    bool moveAttack = false;
    float formationSpeed = kFormationSpeed;
    bool hasSlot = false;
    engine::Vec3 slot{0};
    engine::Handle<engine::GameObject> target;

    void Initialize();
    void ResetCharacter();
    void OnCollect(bool playSound);
    void DetachFromList();
    void Die();
    void GoAhead(engine::GameObject* enemy);
    void Jump();
    void SwitchLane(bool jumpUp);
    void SetFormationPosition(float x, float y, float z) {
        slot = {x, y, z};
        hasSlot = true;
    }
    // The runner's place in the crowd frame: its local position plus its parent's.
    engine::Vec3 GetWorldPos() const;
    void StartDefend(EndingDefend* e);
    void DisableRunner();
    // Counts the runner's lives: each reset from the pool starts a new one, so that whoever took
    // it as a target can tell a later life from the one it took.
    uint32_t life() const { return life_; }

    void onDisable() override { hasSlot = false; }
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    Controller* unit() const;
    uint32_t life_ = 0;
};

}  // namespace muster
