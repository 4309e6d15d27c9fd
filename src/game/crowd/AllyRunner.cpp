/*
 * Carries a runner from its reset through collection to its death and return to the pool. The
 * `collected` flag mirrors membership of the crowd's list, and every way out of the crowd goes
 * through DetachFromList. Each frame handles the attack run first, whatever the game state, and
 * then, only in play and outside battle, the jump, the walk to the slot and the gun. Trigger
 * contacts either kill at once, start a fall that ends in death, or set off the thing touched.
 */
#include "game/crowd/AllyRunner.h"

#include "game/chase/EndingDefend.h"
#include "game/crowd/AllyGatherer.h"
#include "game/crowd/AllyShooter.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/Markers.h"
#include "game/crowd/Utilities.h"
#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/hazards/TrapTNT.h"
#include "game/hazards/Triggers.h"
#include "game/track/LevelController.h"
#include "game/units/AIAnimator.h"
#include "game/units/AICharacter.h"
#include "game/units/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kJumpEndTime = 0.6f;
constexpr float kJumpEndHeight = 0.1f;
constexpr float kLanePower = 5;
constexpr float kLaneSeconds = 1;
constexpr float kFallPower = 2;
constexpr float kFallSeconds = 1;
constexpr float kDeathEffectHeight = 1;
constexpr float kDeathEffectSeconds = 1.5f;

float dt() {
    return engine::Engine::current().frameTime().deltaTime;
}
}  // namespace

Controller* AllyRunner::unit() const {
    return getComponent<Controller>();
}

void AllyRunner::Initialize() {
    // The wiring is done once per object, while the reset below runs on every call, so a reused
    // runner keeps its handles but starts a fresh life.
    if (!hasInit) {
        hasInit = true;
        if (!gatherer)
            gatherer = engine::Handle<AllyGatherer>(gameObject().getComponentInChildren<AllyGatherer>(true));
        if (auto* g = gatherer.get()) g->Initialize(this);
        characterController = engine::Handle<engine::Collider>(getComponent<engine::Collider>());
        if (!animatorHandle) animatorHandle = engine::Handle<AnimatorHandle>(getComponent<AnimatorHandle>());
        if (auto* a = animatorHandle.get()) a->Initialize(unit());
        if (!allyShooter) allyShooter = engine::Handle<AllyShooter>(getComponent<AllyShooter>());
        if (auto* s = allyShooter.get()) {
            s->Initialize(this);
            s->Deactive();
        }
    }
    ResetCharacter();
}

void AllyRunner::ResetCharacter() {
    ++life_;
    // A fall left over from the previous life would go on moving the runner and call Die on the
    // new one when it lands.
    engine::tweens::kill(transform());
    hasSlot = false;
    endState = 0;
    transform().setLocalScale(engine::vec3::one);
    if (auto* s = allyShooter.get()) s->Deactive();
    if (auto* a = animatorHandle.get()) {
        a->ResetAnimator();
        a->SetFloat("CountIdle", float(engine::Engine::current().random().range(0, 3)));
    }
    if (auto* g = gatherer.get()) g->ResetScript();
    if (auto* body = characterController.get()) body->setEnabled(true);
    isDead = false;
    collected = false;
    isJumping = false;
    moveAttack = false;
    target.reset();
}

void AllyRunner::OnCollect(bool playSound) {
    collected = true;
    if (playSound)
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("ConnectAllies", 1, 0);
    auto* crowd = CrowdController::Instance();
    if (GameManager::GameMode == GAMEMODE::BACKWARD)
        if (auto* s = allyShooter.get()) s->Active();
    if (auto* g = gatherer.get()) g->gameObject().setActive(false);
    if (crowd) crowd->AddAlly(this);
}

void AllyRunner::DetachFromList() {
    if (!collected) return;
    // Cleared before the crowd is told, so a second call, such as the one in Die after a fall or
    // an obstacle, returns at once and the runner is removed only once.
    collected = false;
    if (auto* crowd = CrowdController::Instance()) crowd->RemoveAlly(this);
}

void AllyRunner::Die() {
    if (isDead) return;
    // Set before the object is switched off and detached, so that anything those steps trigger
    // cannot run the death twice.
    isDead = true;
    engine::Vec3 where = transform().position();
    gameObject().setActive(false);
    transform().setParent(nullptr, true);
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("death", 1, 0);
    DetachFromList();
    engine::Pool& fx = engine::PoolManager::current().pool("FX");
    if (engine::GameObject* burst = fx.spawn("FX/FireDeath", where + engine::Vec3(0, kDeathEffectHeight, 0),
                                             engine::identityQuat())) {
        if (auto* effect = burst->getComponent<engine::ParticleSystem>()) effect->play();
        fx.despawn(burst, kDeathEffectSeconds);
    }
    engine::PoolManager::current().pool(AICharacter::kCharacterPool).despawn(&gameObject());
    // Told last, when the runner has already left the crowd's list.
    if (auto* defence = endingDefend.get()) defence->OnUnitDie();
}

void AllyRunner::DisableRunner() {
    if (auto* body = characterController.get()) body->setEnabled(false);
}

void AllyRunner::GoAhead(engine::GameObject* enemy) {
    DisableRunner();
    target = engine::Handle<engine::GameObject>(enemy);
    moveAttack = true;
    // The runner leaves the crowd's frame for the level's, so the crowd's movement no longer
    // carries it along while it runs at its target.
    if (auto* level = LevelController::Instance()) transform().setParent(&level->transform(), true);
    DetachFromList();
}

void AllyRunner::Jump() {
    jumpingTime = 0;
    isJumping = true;
    if (auto* a = animatorHandle.get()) a->PlayAnimation("Jump", 0.1f);
}

void AllyRunner::SwitchLane(bool jumpUp) {
    if (auto* a = animatorHandle.get()) a->PlayAnimation("Jump", 0.1f);
    engine::Vec3 p = transform().localPosition();
    float height = CrowdController::Instance() ? CrowdController::Instance()->yPosCrowd : 0;
    // The goal keeps the present x and z, so only the height changes, ending at the crowd's.
    engine::tweens::localJump(transform(), {p.x, height, p.z}, kLanePower, 1, kLaneSeconds)
        .setEase(jumpUp ? engine::Ease::Linear : engine::Ease::InCubic);
}

engine::Vec3 AllyRunner::GetWorldPos() const {
    engine::Vec3 p = transform().localPosition();
    // Only the two local positions are added, without the parent's rotation or scale: local x 2
    // under a parent at x 3 gives 5.
    if (engine::Transform* parent = transform().parent()) p += parent->localPosition();
    return p;
}

void AllyRunner::StartDefend(EndingDefend* e) {
    endingDefend = engine::Handle<EndingDefend>(e);
}

void AllyRunner::update() {
    if (moveAttack) {
        engine::GameObject* enemy = target.get();
        if (!enemy) return;
        engine::Vec3 to = enemy->transform().position() - transform().position();
        if (glm::length(to) < kAttackReach) {
            if (auto* a = animatorHandle.get()) {
                a->SetFloat("MoveAmount", 0);
                if (auto* ai = dynamic_cast<AIAnimator*>(a)) ai->PlayAttackAnimation();
            }
            moveAttack = false;
        } else {
            engine::Vec3 flat = engine::normalizedOrZero(to);
            // Flattened after normalising, so a height difference shortens the step: an offset of
            // (3, 4, 0) leaves a direction of length 0.6.
            flat.y = 0;
            transform().setPosition(
                transform().position() +
                flat * (kAttackSpeedFactor * Utilities::CROWDS_STANDARD_MOVING_SPEED * dt()));
            transform().setRotation(engine::lookRotation(flat));
        }
    }
    // A runner sent at an enemy still finishes its jump and keeps its gun; only the walk to a
    // slot is left out.
    if (GameManager::GameState != GameState::INGAME || GameManager::BattleState != BattleState::NONE) return;
    if (isJumping) {
        jumpingTime += dt();
        float t = jumpingTime;
        float h = t * startJumpingSpeed - 0.5f * Utilities::JUMPTING_GRAVITY_MAGNITUDE * t * t;
        // The time condition is needed because the height is also near zero at take-off: at t =
        // 0.003 the rise is below 0.078, under the 0.1 limit, and the jump would end as it began.
        if (t > kJumpEndTime && h < kJumpEndHeight) {
            h = 0;
            isJumping = false;
        }
        engine::Vec3 p = transform().position();
        transform().setPosition({p.x, h, p.z});
    }
    if (!moveAttack && hasSlot) {
        float x = GetWorldPos().x;
        // Outside ±6.5 across the road the walk pauses; the slot is kept, and the walk resumes
        // once the sum of positions is back in range.
        if (x >= -kWalkLimit && x <= kWalkLimit) {
            // The crowd's height replaces the one stored with the slot every frame, so a slot
            // follows the crowd when that height changes.
            if (auto* crowd = CrowdController::Instance()) slot.y = crowd->yPosCrowd;
            engine::Vec3 local = transform().localPosition();
            engine::Vec3 goal = slot;
            // A jump owns the height while it lasts.
            if (isJumping) goal.y = local.y;
            // Limited by speed, not by a share of the distance: at 3 units per second a frame of
            // 0.02 s moves it at most 0.06, and it never overshoots the slot.
            transform().setLocalPosition(engine::moveTowards(local, goal, formationSpeed * dt()));
        }
    }
    if (auto* s = allyShooter.get()) s->UpdateLogic();
}

void AllyRunner::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.getComponent<ObstacleCollider>()) {
        DetachFromList();
        Die();
        return;
    }
    if (auto* bridge = o.getComponent<TriggerBridge>()) {
        bridge->StartBridge();
        return;
    }
    // Shared by both kinds of drop. The runner counts as out of the crowd at once, but `isDead`
    // stays false until the landing calls Die. The callback holds a handle instead of a bare
    // pointer, so it does nothing if the runner no longer exists by then.
    auto fall = [&](engine::Vec3 landing) {
        transform().setParent(nullptr, true);
        DetachFromList();
        hasSlot = false;  // it has left the crowd: the fall alone moves it
        engine::Handle<AllyRunner> self(this);
        engine::tweens::jump(transform(), landing, kFallPower, 1, kFallSeconds)
            .setEase(engine::Ease::Linear)
            .onComplete([self] {
                if (self) self->Die();
            });
    };
    if (auto* death = o.getComponent<TriggerDeath>()) {
        engine::Vec3 end = death->PosEnd ? death->PosEnd->transform().position() : o.transform().position();
        // Keeps its own x and drops to the end point's height and z, so runners side by side land
        // side by side. The edge case below keeps z instead and moves sideways.
        fall({transform().position().x, end.y, end.z});
        return;
    }
    if (auto* edge = o.getComponent<TriggerEdge>()) {
        engine::Vec3 end = edge->PosEnd ? edge->PosEnd->transform().position() : o.transform().position();
        fall({end.x, end.y, transform().position().z});
        return;
    }
    if (auto* tnt = o.getComponent<TrapTNT>()) tnt->StartTNT();
}

}  // namespace muster
