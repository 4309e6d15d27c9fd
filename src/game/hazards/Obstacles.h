#pragma once
// The track's moving hazards. Each one only moves its object; a runner dies when it touches a
// collider marked `ObstacleCollider` among the hazard's parts. The looping members are phase
// loops fed by their own table (see PhaseLoop.h); the traps wait for a button.

#include <string>
#include <vector>

#include "game/hazards/Obstacle_Trigger_Interface.h"
#include "game/hazards/PhaseLoop.h"
#include "platform/core/Handle.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace muster {

class AnimatorHandle;

// A loop member: its table is built from its fields at its first frame.
class ObstacleLoop : public PhaseLoop {
  public:
    void start() override;
    // The cycle for the present fields; empty when the member's switch is off.
    virtual std::vector<Phase> table() const = 0;
    virtual size_t cycleStart() const { return 0; }
    virtual bool repeats() const { return true; }
};

class Obs_Moving : public ObstacleLoop {
  public:
    float offset = 3, delay = 0, duration = 1;
    bool isRight = true;
    std::vector<Phase> table() const override;
};

class Obs_Pendulum : public ObstacleLoop {
  public:
    float leftAngleLimit = -60, rightAngleLimit = 60, speed = 1.5f, delay = 0;
    bool isRight = true;
    std::vector<Phase> table() const override;
    size_t cycleStart() const override { return 1; }
};

class Obstacle1_MovingLongBox : public ObstacleLoop {
  public:
    bool moving = true;
    float movingTime = 1.5f;
    std::vector<Phase> table() const override;
};

class Obstacle1_MovingPanel : public ObstacleLoop {
  public:
    bool horizontalMove = true, movingFromLeft = true, movingFromTop = true;
    float verticalMovingTime = 1;
    std::vector<Phase> table() const override;
};

class Obstacle2_MobileSphere : public ObstacleLoop {
  public:
    bool initOnAir = false;
    std::vector<Phase> table() const override;
};

class Obstacle3_ImmobileSphere : public ObstacleLoop {
  public:
    std::vector<Phase> table() const override;
};

class Obstacle4_Springs_Bounce : public ObstacleLoop {
  public:
    std::vector<Phase> table() const override;
};

class Obstacle5_Saw_Horizontal_Movement : public ObstacleLoop {
  public:
    bool moving = true, moveFromLeft = true;
    float movementRange = 5;
    std::vector<Phase> table() const override;
};

class Obstacle8_SlamHammer : public ObstacleLoop {
  public:
    std::vector<Phase> table() const override;
};

class Obstacle9_Axe : public ObstacleLoop {
  public:
    std::vector<Phase> table() const override;
};

class Obstacle11_SpikeWall_Stab : public ObstacleLoop {
  public:
    bool leftSide = false;
    float movementRange = 2.7f;
    std::vector<Phase> table() const override;
    size_t cycleStart() const override { return 1; }
};

class Obstacle13_SpikePit : public ObstacleLoop {
  public:
    float movingTime = 1.5f;
    std::vector<Phase> table() const override;
};

class Obstacle15_SpikeBarrier_Spin : public ObstacleLoop {
  public:
    std::vector<Phase> table() const override;
};

class Obstacle16_RollingSpikeCylinder_Movement : public ObstacleLoop {
  public:
    float yRange = 1, zRange = 6, phaseTime = 1, stallTime = 0.2f;
    std::vector<Phase> table() const override;
};

class Obstacle19_DualRotatingPendulums : public ObstacleLoop {
  public:
    engine::Handle<engine::GameObject> rotatingPart1, rotatingPart2;
    bool canRotate = true;
    void start() override;
    std::vector<Phase> table() const override;
};

class Obstacle_XMovement : public ObstacleLoop {
  public:
    bool moving = true;
    float movingRange = 4, movingTime = 1.5f, stallTime = 0.3f;
    std::vector<Phase> table() const override;
};

// Stabs out of the ground and back, again and again; a button also makes it stab.
class Obstacle12_StabbingSpikes_Stab : public ObstacleLoop, public Obstacle_Trigger_Interface {
  public:
    bool stabbing = true;
    void start() override;
    std::vector<Phase> table() const override;
    size_t cycleStart() const override { return 2; }
    void ChangeTrapStatus() override;
};

// A saw that rises, slides across and sinks once, when its button fires it.
class Obstacle5_Saw_ManualTrigger : public ObstacleLoop, public Obstacle_Trigger_Interface {
  public:
    void start() override {}
    std::vector<Phase> table() const override;
    bool repeats() const override { return false; }
    void ChangeTrapStatus() override;
};

// A barrier that swings open once, when its button fires it.
class Obstacle15_SpikeBarrier_Open : public ObstacleLoop, public Obstacle_Trigger_Interface {
  public:
    bool startRotateCloclwise = true;
    void start() override {}
    std::vector<Phase> table() const override;
    bool repeats() const override { return false; }
    void ChangeTrapStatus() override;
};

// Turns for ever about one axis, a full turn every `timePerRound` seconds.
class Obstacle_SelfSpinner : public engine::Component {
  public:
    enum class spinAxis { x = 0, y = 1, z = 2 };
    spinAxis spinningAxis = spinAxis::y;
    float timePerRound = 2;
    bool clockwise = true;
    void start() override;
};

// Spins about its vertical axis at 10 × speed × direction degrees a second.
class Obs_Rolling : public engine::Component {
  public:
    float speed = 10;
    int32_t direction = 1;
    void update() override;
};

// A trap that plays its animator state "Obstacle22" and sounds 1.1 s later.
class Obstacle22 : public engine::Component, public Obstacle_Trigger_Interface {
  public:
    engine::Handle<AnimatorHandle> anim;
    void ChangeTrapStatus() override;
};

// Snaps once on whatever enters it.
class Obstacle31_BearTrap : public engine::Component,
                            public Obstacle_Trigger_Interface,
                            public engine::TriggerListener {
  public:
    void ChangeTrapStatus() override {}
    void onTriggerEnter(engine::Collider& other) override;
};

// A boxing glove that punches when its button fires it.
class Obstacle_Boxing : public engine::Component, public Obstacle_Trigger_Interface {
  public:
    engine::Handle<engine::GameObject> springs;
    void ChangeTrapStatus() override;
};

// Plays its one clip when something first enters it.
class Obs_Anim : public engine::Component, public engine::TriggerListener {
  public:
    engine::Handle<AnimatorHandle> anim;
    std::string name;
    void onTriggerEnter(engine::Collider& other) override;
};

// Notes what stays in its range; it fires nothing.
class MachineGunObstacle : public engine::Component, public engine::TriggerListener {
  public:
    float time = 0;
    bool isEnter = false;
    bool canShoot = true;
    engine::Handle<engine::GameObject> target;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

// Members kept for their place in the templates; they do nothing.
class Obstacle30_BoxingStuff : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> boxings;
};
class Obstacle5_Saw_GoAround : public engine::Component {};

}  // namespace muster
