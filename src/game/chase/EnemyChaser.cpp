/*
 * Runs a chaser through one pooled life: Initialize resets it, update grows it in and ends its hit
 * flash, and while the game state is INGAME Chase moves it and HandleRotate then looks for a
 * corner at the new position. A life ends through TakeDamage, Die or AutoKill, which differ in
 * whether a burst is shown and whether the factory and the defence are told.
 */
#include "game/chase/EnemyChaser.h"

#include <algorithm>

#include "foundation/PerEngine.h"
#include "game/chase/DeadBody.h"
#include "game/chase/EndingDefend.h"
#include "game/chase/EnemyFactory.h"
#include "game/chase/TriggerChangeDirection.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/Utilities.h"
#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/units/AICharacter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {

constexpr float kNoDirection = 0.00001f;
// At most this many "impact" sounds start in one frame: a pack killed at once stays one
// loud thud instead of clipping.
constexpr int kImpactVoicesPerFrame = 3;

struct ChaserCounters {
    long live = 0;
    int64_t impactFrame = -1;
    int impactsThisFrame = 0;
};

// Ten kills in one frame start three sounds; the first call in a later frame resets the count.
void playImpact() {
    auto& c = perEngine<ChaserCounters>();
    int64_t frame = engine::Engine::current().frameTime().frameCount;
    if (c.impactFrame != frame) c.impactFrame = frame, c.impactsThisFrame = 0;
    if (c.impactsThisFrame >= kImpactVoicesPerFrame) return;
    ++c.impactsThisFrame;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("impact", EnemyChaser::kImpactVolume, 0);
}

engine::Quat yawRotation(float yaw) {
    return engine::quatFromEuler({0, yaw, 0});
}

}  // namespace

long EnemyChaser::liveCount() {
    auto* e = engine::Engine::currentOrNull();
    auto* c = e ? e->service<ChaserCounters>() : nullptr;
    return c ? c->live : 0;
}

void EnemyChaser::onEnable() {
    ++perEngine<ChaserCounters>().live;
}

void EnemyChaser::onDisable() {
    if (auto* e = engine::Engine::currentOrNull())
        if (auto* c = e->service<ChaserCounters>()) --c->live;
}

// Expects the chaser to be placed and turned already: the markers ahead and the starting
// `turnAngle` are read from its transform. The block under `hasInit` runs once per object, the
// rest on every life.
void EnemyChaser::Initialize(EnemyFactory* f, CrowdController* c) {
    if (!hasInit) {
        hasInit = true;
        factory = engine::Handle<EnemyFactory>(f);
        crowdController = engine::Handle<CrowdController>(c);
        templateSpeed_ = speed;
        if (auto* kill = triggerKill.get()) kill->Initialize(this);
        if (auto* low = lowEndAnimator.get()) low->gameObject().setActive(false);
        if (auto* full = animator.get()) full->gameObject().setActive(true);
        if (GameManager::IsLowEndDevice && lowEndAnimator) {
            if (auto* full = animator.get()) full->gameObject().setActive(false);
            lowEndAnimator->gameObject().setActive(true);
            // Swapped before the renderers are gathered below, so the flash acts on the figure
            // that is shown.
            animator = lowEndAnimator;
        }
        skinnedMeshes.clear();
        if (engine::Animator* a = animator.get()) {
            std::vector<engine::MeshRenderer*> found;
            a->gameObject().getComponentsInChildren(found, true);
            // Each its own copy of its material, so that a chaser flashes alone.
            for (auto* r : found) {
                r->material();
                skinnedMeshes.emplace_back(r);
            }
        }
    }
    SetIntensity(1);
    currentHealthPoint = healthPoint;
    // A chaser taken again from the pool would keep the speed of its last chase and never close
    // in: every life starts at the template's speed.
    speed = templateSpeed_;
    transform().setLocalScale(engine::vec3::zero);
    isActive = true;
    timer = kDashSeconds;
    damageTimer = 0;
    turningTimer = 0;
    if (engine::Animator* a = animator.get()) a->setFloat("MoveAmount", 1);
    triggerChanges.clear();
    engine::Vec3 here = transform().position();
    engine::Vec3 facing = transform().forward();
    // Keeps only the markers in front: for a chaser at z 10 facing +z, one at z 30 gives 20 and
    // stays, one at z 4 gives -6 and is dropped. The list is the chaser's own, so using markers up
    // leaves the factory's list alone.
    if (f)
        for (auto& marker : f->triggerChanges)
            if (TriggerChangeDirection* m = marker.get())
                if (glm::dot(m->transform().position() - here, facing) > 0) triggerChanges.push_back(marker);
    invincible = false;
    state = ChaserPhase::Dash;
    endingState = EndingPhase::RunningIn;
    turnAngle = transform().eulerAngles().y;
}

void EnemyChaser::SetIntensity(float value) {
    for (auto& h : skinnedMeshes)
        if (engine::MeshRenderer* r = h.get()) r->material().setFloat(engine::Material::kIntensity, value);
}

void EnemyChaser::update() {
    float dt = engine::Engine::current().frameTime().deltaTime;
    engine::Vec3 scale = transform().localScale();
    if (scale.x < 1) {
        float grown = scale.x + kGrowPerSecond * dt;
        transform().setLocalScale(engine::Vec3(grown >= 1 ? 1 : grown));
    }
    if (damageTimer > 0) {
        damageTimer -= dt;
        if (damageTimer <= 0) SetIntensity(1);
    }
    // Once the state is ENDGAME the defence moves the chaser, and two movers would pull against
    // each other.
    if (isActive && GameManager::GameState == GameState::INGAME) {
        Chase(dt);
        HandleRotate();
    }
}

void EnemyChaser::Chase(float dt) {
    CrowdController* crowd = crowdController.get();
    if (!crowd || crowd->count() == 0) return;
    engine::Vec3 q = transform().position();
    engine::Vec3 t =
        crowd->centerChar ? crowd->centerChar->transform().position() : crowd->transform().position();
    if (timer > 0) {
        timer -= dt;
        if (timer <= 0) {
            if (state == ChaserPhase::Dash) {
                state = ChaserPhase::Slowed;
                speed = 0.5f * Utilities::CROWDS_STANDARD_MOVING_SPEED;
                timer = engine::Engine::current().random().range(0.5f, 2.0f);
            } else if (state == ChaserPhase::Slowed) {
                // Opposite facings cancel to a squared length of 0, a right angle gives 2, the
                // same way 4. The test comes once, when the slowed spell runs out; if it fails,
                // `timer` stays spent and the chaser goes on in Slowed, following its facing and
                // the markers.
                engine::Vec3 sum = transform().forward() + crowd->transform().forward();
                if (glm::dot(sum, sum) < kHeadOnSquared) {
                    state = ChaserPhase::Homing;
                    speed *= kHomingFactor;
                }
            }
        }
    }
    // Read before the timer is counted down, so the frame that ends a turn is still handled as
    // turning. A turning chaser follows its own facing, even when homing, and so rounds the corner
    // in a curve.
    bool turning = turningTimer > 0;
    engine::Vec3 d = state == ChaserPhase::Homing && !turning ? t - q : transform().forward();
    // The chase keeps to the ground: a runner in mid-jump does not lift it.
    d.y = 0;
    engine::Vec3 step = glm::length(d) < kNoDirection ? engine::vec3::zero : glm::normalize(d);
    transform().setPosition(q + step * speed * dt);
    if (!turning) {
        if (step != engine::vec3::zero) transform().setRotation(engine::lookRotation(step));
    } else {
        turningTimer -= dt;
        // The slerp covers only a share of what is left, so the last frame sets the exact yaw.
        if (turningTimer <= 0)
            transform().setRotation(yawRotation(turnAngle));
        else
            transform().setRotation(glm::slerp(transform().rotation(), yawRotation(turnAngle), kTurnShare));
    }
}

// Takes one corner at a time and each marker once; returning right after the erase keeps the loop
// off the shifted list. `turnAngle` adds up quarter turns: from yaw 180, direction 1 gives 90 and
// direction 2 gives 270.
void EnemyChaser::HandleRotate() {
    if (turningTimer > 0) return;
    engine::Vec3 here = transform().position();
    for (size_t i = 0; i < triggerChanges.size(); ++i) {
        TriggerChangeDirection* marker = triggerChanges[i].get();
        if (!marker || !marker->IsContact(here)) continue;
        currentDirection = marker->direction;
        if (marker->direction == 1) turnAngle -= 90;
        if (marker->direction == 2) turnAngle += 90;
        turningTimer = kTurnSeconds;
        triggerChanges.erase(triggerChanges.begin() + std::ptrdiff_t(i));
        return;
    }
}

void EnemyChaser::TakeDamage(const DamageInfo& d) {
    if (!isActive || invincible) return;
    currentHealthPoint -= d.damage;
    SetIntensity(kFlashIntensity);
    damageTimer = kFlashSeconds;
    if (currentHealthPoint > 0) return;
    // Cleared before the rest, so a further hit returns early and cannot count the death twice.
    isActive = false;
    playImpact();
    Burst();
    NotifyDeath();
}

void EnemyChaser::Burst() {
    if (deadFX.empty()) return;
    engine::Pool& fx = engine::PoolManager::current().pool("FX");
    engine::GameObject* burst = fx.spawn(deadFX, transform().position(), transform().rotation());
    if (!burst) return;
    if (auto* body = burst->getComponent<DeadBody>()) body->Active(kDeadBodyForce, currentDirection);
    fx.despawn(burst, kDeadBodySeconds);
}

void EnemyChaser::ReturnToPool() {
    engine::PoolManager::current().pool(AICharacter::kCharacterPool).despawn(&gameObject());
}

// The defence comes last because its OnUnitDie counts who is left.
void EnemyChaser::NotifyDeath() {
    if (auto* f = factory.get()) f->OnEnemyDie(this);
    ReturnToPool();
    if (auto* defence = endingDefend.get()) defence->OnUnitDie();
}

// Tells neither the factory nor the defence: OnUnitDie calls this after emptying the list itself,
// and a notice would lead back into it.
void EnemyChaser::AutoKill() {
    isActive = false;
    gameObject().setActive(false);
    playImpact();
    Burst();
    ReturnToPool();
}

// Death by contact, without burst or sound. `invincible` is not looked at here: it holds off
// damage only.
void EnemyChaser::Die() {
    if (!isActive) return;
    isActive = false;
    NotifyDeath();
}

void EnemyChaser::StartAttack(EndingDefend* e) {
    endingDefend = engine::Handle<EndingDefend>(e);
}

void TriggerKill::onTriggerEnter(engine::Collider& other) {
    auto* runner = other.gameObject().getComponent<AllyRunner>();
    if (!runner) return;
    // One chaser costs one runner: Die clears `isActive`, so the next runner to touch it is
    // spared.
    EnemyChaser* c = chaser.get();
    if (!c || !c->isActive) return;
    c->Die();
    runner->Die();
}

}  // namespace muster
