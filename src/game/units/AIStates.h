#pragma once
// The two states of a fighting unit's AI: it chases the target it remembers (or the closest
// one), and attacks once that target is within reach, turning to face the closest target
// every frame and striking whenever its attack timer runs out. The unit runs its current
// state each frame of the fight.

#include <string>

#include "platform/core/Handle.h"

namespace muster {

class AICharacter;
class Controller;

class State {
  public:
    State(Controller* controller, std::string stateName);
    virtual ~State() = default;
    std::string stateName;
    engine::Handle<Controller> controller;

    virtual void EnterState() = 0;
    virtual void UpdateLogic() = 0;
    virtual void UpdatePhysic() = 0;
    virtual void ExitState() = 0;
};

class ChaseState : public State {
  public:
    explicit ChaseState(AICharacter* owner);
    engine::Handle<AICharacter> aiCharacter;
    // The remembered target: kept while it lives, even when another comes nearer.
    engine::Handle<AICharacter> target;

    void EnterState() override {}
    void UpdateLogic() override;
    void UpdatePhysic() override {}
    void ExitState() override {}
};

class AttackState : public State {
  public:
    explicit AttackState(AICharacter* owner);
    engine::Handle<AICharacter> aiCharacter;
    engine::Handle<AICharacter> currentTarget;
    // Seconds to the next strike; 0 in a new state, so the first frame in range strikes.
    float attackTimer = 0;

    void EnterState() override;
    void UpdateLogic() override;
    void UpdatePhysic() override {}
    void ExitState() override {}
};

}  // namespace muster
