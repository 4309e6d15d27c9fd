#pragma once
// A unit that fights by itself on the board: the chasers, the board's units and the runners,
// which are the same objects. It is initialised when it is spawned or reused, prepared when it
// is placed on a board, and activated when the fight starts; then, every frame of the fight,
// it runs its AI state. A hit shows a number, costs health and can kill it: it returns to the
// pool "Character" (unless `doNotPool`) with a burst where it stood.

#include <memory>
#include <vector>

#include "game/flow/DataManager.h"
#include "game/units/Controller.h"
#include "platform/math/Math.h"

namespace engine {
class GameObject;
}

namespace muster {

class AIAnimator;
class AttackState;
class BattleController;
class ChaseState;
class SpriteBar;
class State;

class AICharacter : public Controller {
  public:
    static constexpr float kShake = 0.1f;
    static constexpr const char* kCharacterPool = "Character";

    engine::Handle<AnimatorHandle> animatorHandleIOS;
    // The model shown; the second variant stays hidden.
    engine::Handle<engine::GameObject> holderAndroid;
    engine::Handle<engine::GameObject> holderIOS;
    engine::Handle<BattleController> battleController;
    std::shared_ptr<State> currentState;
    engine::Handle<SpriteBar> spriteBar;
    std::shared_ptr<ChaseState> chaseState;
    std::shared_ptr<AttackState> attackState;
    // The merge level; -1 for the support unit, which never merges.
    int level = 1;
    // The tile it stands on.
    int index = 0;
    ChessType chessType = ChessType::MELEE;
    engine::Handle<AIAnimator> aiAnimator;
    float durShake = kShake;
    float StreShake = kShake;
    bool hasInit = false;
    bool doNotPool = false;

    void Initialize() override;
    void Active() override;
    void OnTakeDamage(DamageInfo hit) override;
    void Die(bool deactiveCharacter) override;
    // Placed on the board: child of it, full health, not acting, no state.
    virtual void PrepareBattle(BattleController* board);
    virtual void UpdateLogic() {}
    virtual void UpdatePhysic() {}
    // Those it fights, copied from the board's list at the call.
    virtual std::vector<AICharacter*> GetTargets() = 0;
    // The nearest target closer than 100, the earlier on a tie; null when none is.
    virtual AICharacter* GetClosestTarget();
    virtual void Celebration();

    // Exit the running state, take the new one (which may be null), enter it.
    void SwitchState(std::shared_ptr<State> newState);
    // Turns towards `direction` by the share `snapValue` (clamped to [0, 1]).
    void HandleLookTarget(engine::Vec3 direction, float snapValue);
    void SetMoveAmount(float amount);

    void update() override;
    void fixedUpdate() override;

  protected:
    // A fresh pair of states, made at every initialisation.
    void makeStates();
    // The board's list as live units, in order.
    static std::vector<AICharacter*> alive(const std::vector<engine::Handle<AICharacter>>& list);
};

}  // namespace muster
