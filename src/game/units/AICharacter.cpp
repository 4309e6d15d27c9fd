/*
 * Carries a self-fighting unit through its life: set-up, placing on a board, activation, hits,
 * death and return to the pool. The frame callbacks run the subclass hook first and then the
 * current state, which may replace itself through SwitchState. isActive gates both callbacks and
 * incoming hits; Active sets it and death clears it. A subclass has to call makeStates before
 * Active, because the fight begins in chaseState.
 */
#include "game/units/AICharacter.h"

#include <cmath>
#include <string>

#include "game/board/BattleController.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/units/AIAnimator.h"
#include "game/units/AIStates.h"
#include "game/units/AllyCharacter.h"
#include "game/units/Core.h"
#include "game/units/DamageDisplayManager.h"
#include "game/units/SpriteBar.h"
#include "game/units/TargetRules.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kNumberHeight = 5;
constexpr float kDeathEffectHeight = 1;
constexpr float kDeathEffectSeconds = 1.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
const engine::Colour kAllyNumber{0.3f, 0.7f, 1, 1};
const engine::Colour kEnemyNumber{1, 0.3f, 0.3f, 1};
}  // namespace

void AICharacter::Initialize() {
    // Done once per object: a unit reused from the pool keeps its model choice, animator and core,
    // and runs only the part below.
    if (!hasInit) {
        hasInit = true;
        if (auto* model = holderAndroid.get()) model->setActive(true);
        if (auto* other = holderIOS.get()) other->setActive(false);
        if (!animatorHandle) animatorHandle = engine::Handle<AnimatorHandle>(getComponent<AnimatorHandle>());
        if (AnimatorHandle* a = animatorHandle.get()) a->Initialize(this);
        if (!core) core = engine::Handle<Core>(gameObject().getComponentInChildren<Core>(true));
        if (Core* c = core.get()) c->Initialize(this);
    }
    // Undoes what the last death left behind: the hidden figure and the deactivated core.
    if (AnimatorHandle* a = animatorHandle.get()) a->ShowCharacter();
    if (Core* c = core.get()) c->Active();
    isActive = false;
    if (SpriteBar* bar = spriteBar.get()) bar->gameObject().setActive(false);
}

void AICharacter::makeStates() {
    attackState = std::make_shared<AttackState>(this);
    chaseState = std::make_shared<ChaseState>(this);
}

void AICharacter::PrepareBattle(BattleController* board) {
    battleController = engine::Handle<BattleController>(board);
    if (board) transform().setParent(&board->transform(), true);
    stats.ResetStats();
    isActive = false;
    // Null when the unit carries a plain AnimatorHandle; AttackState then still turns the unit but
    // plays no attack.
    aiAnimator = engine::Handle<AIAnimator>(dynamic_cast<AIAnimator*>(animatorHandle.get()));
    // Leaves any state of an earlier fight, so nothing runs until Active enters the chase.
    SwitchState(nullptr);
}

void AICharacter::Active() {
    isActive = true;
    if (SpriteBar* bar = spriteBar.get()) bar->UpdateBar(1);
    SwitchState(chaseState);
}

void AICharacter::OnTakeDamage(DamageInfo hit) {
    // Death clears isActive, so a second hit landing in the same frame neither shows a number nor
    // kills again.
    if (!isActive) return;
    if (auto* numbers = DamageDisplayManager::Instance()) {
        bool ally = getComponent<AllyCharacter>() != nullptr;
        // Only the number shown is cut to a whole: a hit of 12.9 displays 12 but takes 12.9
        // health.
        numbers->Add(std::to_string(int(std::trunc(hit.damage))), ally ? kAllyNumber : kEnemyNumber,
                     transform().position() + engine::Vec3(0, kNumberHeight, 0));
    }
    if (!hit.impactSound.empty())
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(hit.impactSound, 1, 0);
    stats.ModifyHealth(hit.damage);
    if (SpriteBar* bar = spriteBar.get()) bar->UpdateBar(stats.GetNormalizeHealth());
    // Health is not clamped: 5 points and a hit of 12 leave -7, hence the test for 0 or less.
    if (stats.currentHealth <= 0) {
        if (auto* camera = CameraController::Instance())
            camera->ShakeCamera(durShake, StreShake, kShakeVibrato, kShakeRandomness, true);
        if (SpriteBar* bar = spriteBar.get()) bar->Deactive();
        // Virtual, so a subclass's Die runs here, before OnTakeDamage returns to its caller.
        Die(true);
    }
}

void AICharacter::Die(bool deactiveCharacter) {
    Controller::Die(deactiveCharacter);
    // Read before the despawn, so the burst appears where the unit fell whatever the pool then
    // does with the object.
    engine::Vec3 where = transform().position();
    engine::Vec3 scale = transform().localScale();
    if (!doNotPool) {
        // A pooled unit keeps no walk of its last life.
        engine::tweens::kill(transform());
        engine::PoolManager::current().pool(kCharacterPool).despawn(&gameObject());
    }
    if (Core* c = core.get()) c->Deactive();
    engine::Pool& fx = engine::PoolManager::current().pool("FX");
    if (engine::GameObject* burst = fx.spawn("FX/FireDeath", where + engine::Vec3(0, kDeathEffectHeight, 0),
                                             engine::identityQuat())) {
        // The burst takes the unit's scale, so a larger unit leaves a larger one.
        burst->transform().setLocalScale(scale);
        if (auto* effect = burst->getComponent<engine::ParticleSystem>()) effect->play();
        // Goes back to the "FX" pool after 1.5 seconds, not at once.
        fx.despawn(burst, kDeathEffectSeconds);
    }
}

std::vector<AICharacter*> AICharacter::alive(const std::vector<engine::Handle<AICharacter>>& list) {
    std::vector<AICharacter*> out;
    out.reserve(list.size());
    // Tests only whether the object still exists: a unit with isActive false stays in the result,
    // and callers that care must check it themselves.
    for (auto& h : list)
        if (AICharacter* u = h.get()) out.push_back(u);
    return out;
}

AICharacter* AICharacter::GetClosestTarget() {
    std::vector<AICharacter*> targets = GetTargets();
    // Positions are gathered in the order of `targets`, so the index closestTarget returns picks
    // the matching unit; a negative index means none was found.
    std::vector<engine::Vec3> at;
    at.reserve(targets.size());
    for (AICharacter* t : targets) at.push_back(t->transform().position());
    int i = closestTarget(transform().position(), at);
    return i < 0 ? nullptr : targets[size_t(i)];
}

void AICharacter::Celebration() {
    if (Core* c = core.get()) c->Deactive();
}

void AICharacter::SwitchState(std::shared_ptr<State> newState) {
    // The state being left may be the caller: it lives until this call returns.
    std::shared_ptr<State> leaving = currentState;
    if (leaving) leaving->ExitState();
    // Set before EnterState, so a state that switches again while being entered replaces itself
    // properly; the local copy `entered` keeps it alive meanwhile.
    currentState = std::move(newState);
    if (std::shared_ptr<State> entered = currentState) entered->EnterState();
}

void AICharacter::HandleLookTarget(engine::Vec3 direction, float snapValue) {
    engine::Quat goal = engine::lookRotation(direction, engine::vec3::up);
    // A share of the remaining turn, not a fixed angle: 0.2 with 90 degrees to go turns 18, and
    // the next call 14.4.
    transform().setRotation(glm::slerp(transform().rotation(), goal, engine::clamp01(snapValue)));
}

void AICharacter::SetMoveAmount(float amount) {
    if (AnimatorHandle* a = animatorHandle.get()) a->SetFloat("MoveAmount", amount);
}

void AICharacter::update() {
    // Outside the FIGHT phase the AI stands still even for an active unit; fixedUpdate has no such
    // test and depends on isActive alone.
    if (!isActive || GameManager::BattleState != BattleState::FIGHT) return;
    UpdateLogic();
    // The copy holds the state until its UpdateLogic returns, even if that call switches to
    // another one. It is taken after the unit's own UpdateLogic, so a switch made there counts in
    // this frame.
    if (std::shared_ptr<State> state = currentState) state->UpdateLogic();
}

void AICharacter::fixedUpdate() {
    if (!isActive) return;
    UpdatePhysic();
    if (std::shared_ptr<State> state = currentState) state->UpdatePhysic();
}

}  // namespace muster
