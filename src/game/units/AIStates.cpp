/*
 * Decides each frame whether a unit walks or strikes. ChaseState steers towards its target and
 * hands over to AttackState within attackRange; AttackState hands back when the closest target is
 * out of range. The two states share the unit's stats and the attack timer, which runs on during
 * the chase. Both reach the unit through handles and do nothing once it is gone.
 */
#include "game/units/AIStates.h"

#include "game/units/AIAnimator.h"
#include "game/units/AICharacter.h"
#include "game/units/Core.h"
#include "game/units/Movement.h"
#include "game/units/TargetRules.h"
#include "platform/engine/Engine.h"

namespace muster {

namespace {
constexpr const char* kMoveAmount = "MoveAmount";
constexpr float kTurnRate = 10;  // share of the turn taken per second

float dt() {
    return engine::Engine::current().frameTime().deltaTime;
}

// Null when the unit has no core or the core has no movement; callers then skip the movement step.
Movement* movementOf(AICharacter& unit) {
    Core* core = unit.core.get();
    return core ? core->movement.get() : nullptr;
}
}  // namespace

State::State(Controller* owner, std::string name) : stateName(std::move(name)), controller(owner) {}

ChaseState::ChaseState(AICharacter* owner) : State(owner, "Chase"), aiCharacter(owner) {}

void ChaseState::UpdateLogic() {
    AICharacter* unit = aiCharacter.get();
    if (!unit) return;
    // Idle is the default for every early return below; the amount rises to 1 only once there is
    // someone to chase.
    unit->SetMoveAmount(0);
    auto targets = unit->GetTargets();
    // The wait between strikes goes on while walking: with 0.6 s left, a chase of 0.4 s leaves 0.2
    // s on return to the attack.
    if (AttackState* attack = unit->attackState.get()) attack->attackTimer -= dt();
    if (targets.empty()) return;
    AICharacter* chased = target.get();
    // A dead unit's object can live on in the pool, so a valid handle is not enough: isActive must
    // hold too.
    if (!chased || !chased->isActive) {
        target = engine::Handle<AICharacter>(unit->GetClosestTarget());
        chased = target.get();
        if (!chased) return;
    }
    unit->SetMoveAmount(1);
    engine::Vec3 goal = chased->transform().position();
    if (Movement* m = movementOf(*unit)) m->SetTarget(goal);
    if (withinAttackRange(unit->transform().position(), goal, unit->stats.attackRange))
        unit->SwitchState(unit->attackState);
}

AttackState::AttackState(AICharacter* owner) : State(owner, "donburako"), aiCharacter(owner) {}

void AttackState::EnterState() {
    AICharacter* unit = aiCharacter.get();
    if (!unit) return;
    unit->SetMoveAmount(0);
    if (Movement* m = movementOf(*unit)) m->StopAgent();
}

void AttackState::UpdateLogic() {
    AICharacter* unit = aiCharacter.get();
    if (!unit) return;
    if (unit->GetTargets().empty()) return;
    // Chosen afresh each frame, so the unit struck may differ from the one ChaseState remembers.
    currentTarget = engine::Handle<AICharacter>(unit->GetClosestTarget());
    AICharacter* aimed = currentTarget.get();
    if (!aimed) return;
    engine::Vec3 from = unit->transform().position();
    engine::Vec3 to = aimed->transform().position();
    if (!withinAttackRange(from, to, unit->stats.attackRange)) {
        unit->SwitchState(unit->chaseState);
        return;
    }
    engine::Vec3 direction = to - from;
    // Normalizing a zero vector would give NaN, so two units on the same spot yield a zero
    // direction.
    direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : engine::Vec3(0);
    // Dropping the height keeps the unit upright while it turns.
    direction.y = 0;
    // At 0.02 s a frame this takes 0.2 of the remaining turn.
    unit->HandleLookTarget(direction, dt() * kTurnRate);
    AIAnimator* animator = unit->aiAnimator.get();
    // Set before the strike, because the clip's event later fires at this target and then clears
    // it.
    if (animator) animator->UpdateTarget(aimed);
    AttackTick tick = tickAttackTimer(attackTimer, dt(), unit->stats.attackSpeed);
    attackTimer = tick.timer;
    if (tick.strike && animator) animator->PlayAttackAnimation();
}

}  // namespace muster
