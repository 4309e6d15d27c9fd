/*
 * Drives road enemies that each single out one collected runner, close in on it and end by
 * destroying themselves. A trigger hit stores the target with its life number, and the per-frame
 * logic fetches it again through liveTarget, so a runner that died or was reused is no longer
 * pursued. The strike or blast calls the runner's Die and then the enemy's own shared Die, which
 * leaves an effect behind. The spawner and the animation helpers stand outside that chain; the
 * bomb throw merely reads an enemy's target.
 */
#include "game/hazards/RoadEnemies.h"

#include "foundation/PlayerPrefsUtil.h"
#include "game/crowd/AllyRunner.h"
#include "game/flow/AudioManager.h"
#include "game/units/AIAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MaterialTweens.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kEffectHeight = 1;
constexpr float kEffectSeconds = 1;
constexpr engine::Colour kAngryRed{1, 0, 0, 1};

float dt() {
    return engine::Engine::current().frameTime().deltaTime;
}
// Attack sounds obey the music setting: any value but 1 mutes them. The explosion in Die does not
// pass through this check.
void playAttackSound(const engine::Handle<engine::AudioSource>& source) {
    if (PlayerPrefsUtil::MusicSetting() != 1 || !source) return;
    source->play();
}
}  // namespace

AllyRunner* EnemyRoad::liveTarget() const {
    AllyRunner* r = target.get();
    // A pooled runner outlives its death and may run again as someone new: that is not the one
    // taken.
    if (!r || r->isDead || r->life() != targetLife_) return nullptr;
    return r;
}

// Handle and life number have to change together, so a target is set here and not by writing the
// field alone. A runner taken in life 3 and back in life 4 then fails liveTarget's test.
void EnemyRoad::take(AllyRunner* runner) {
    target = engine::Handle<AllyRunner>(runner);
    targetLife_ = runner ? runner->life() : 0;
}

// Height is dropped, so the enemy keeps its own y and moves only across the ground. At speed 6 and
// a 0.02 s frame the step is 0.12. The rotation looks along -dir, which turns the object's forward
// axis away from the goal.
void EnemyRoad::stepTowards(engine::Vec3 goal, float distance) {
    engine::Vec3 to = goal - transform().position();
    to.y = 0;
    engine::Vec3 dir = engine::normalizedOrZero(to);
    transform().setPosition(transform().position() + dir * distance);
    transform().setRotation(engine::lookRotation(-dir));
}

void EnemyRoad::Die() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("explosion", 1, 0);
    engine::Vec3 where = transform().position() + engine::Vec3(0, kEffectHeight, 0);
    if (engine::GameObject* fx = engine::Engine::current().instantiate(deathFx, nullptr)) {
        fx->transform().setPosition(where);
        if (auto* burst = fx->getComponent<engine::ParticleSystem>()) burst->play();
        // The delayed call holds only a handle to the effect and nothing of the enemy, which is
        // destroyed long before the second is up.
        engine::Handle<engine::GameObject> effect(fx);
        engine::tweens::delayedCall(kEffectSeconds, [effect] {
            if (effect) engine::GameObject::destroy(effect.get());
        });
    }
    engine::GameObject::destroy(&gameObject());
}

void Zombie::start() {
    timer = 0;
    state = 0;
}

void Zombie::TriggerEnter(engine::Collider& other) {
    auto* runner = other.gameObject().getComponent<AllyRunner>();
    if (!runner || !runner->collected) return;
    // With its own collider off, the zombie cannot take a second runner during the duel.
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
    take(runner);
    active = true;
    if (auto* a = animator.get()) a->SetFloat("MoveAmount", 1);
    runner->GoAhead(&gameObject());
}

void Zombie::UpdateLogic() {
    if (!active || state == 2) return;
    if (state == 0) {
        AllyRunner* runner = liveTarget();
        if (!runner) {
            // The one it took is gone before the strike began: the duel is over all the same.
            state = 1;
            return;
        }
        engine::Vec3 goal = runner->transform().position();
        // This distance includes height, although stepTowards closes only the horizontal part.
        if (glm::length(goal - transform().position()) < attackRange) {
            state = 1;
            if (auto* a = animator.get()) {
                a->SetFloat("MoveAmount", 0);
                a->PlayAnimation("Attack", 0.1f);
            }
            playAttackSound(soundSource);
        } else {
            stepTowards(goal, speed * dt());
        }
        return;
    }
    // The timer runs only in state 1, so it counts from the strike, or from the loss of the
    // target. With 0.15 s frames it reads 0.15, 0.30, 0.45 and passes 0.4 on the third.
    timer += dt();
    if (timer <= kStrikeSeconds) return;
    // The runner may have died during the wait, so it is looked up again; the zombie dies either
    // way.
    if (AllyRunner* runner = liveTarget()) runner->Die();
    state = 2;
    Die();
}

void Creeper::start() {
    active = false;
    explodeRadius = 2;
}

void Creeper::TriggerEnter(engine::Collider& other) {
    // The collider stays on, so a creeper that lost its target can take the next runner to touch
    // it, while a busy one ignores further contacts.
    if (active) return;
    auto* runner = other.gameObject().getComponent<AllyRunner>();
    if (!runner || !runner->collected) return;
    take(runner);
    active = true;
    if (auto* a = animator.get()) {
        a->SetFloat("MoveAmount", 1);
        a->PlayAnimation("Attack", 0.1f);
    }
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().getComponentsInChildren<engine::MeshRenderer>(renderers, true);
    for (auto* r : renderers) engine::tweens::colour(r->material(), kAngryRed, 1);
    playAttackSound(soundSource);
}

void Creeper::UpdateLogic() {
    if (!active) return;
    AllyRunner* runner = liveTarget();
    if (!runner) {
        // Its target died meanwhile: it stops instead of chasing a parked body.
        active = false;
        return;
    }
    // Speed grows by kIncreSpeed per second of chase: from 6 it reaches 9 after half a second with
    // the default values.
    speed += kIncreSpeed * dt();
    engine::Vec3 goal = runner->transform().position();
    stepTowards(goal, speed * dt());
    if (glm::length(goal - transform().position()) >= attackRange) return;
    // Cleared before the blast so that a further update cannot set it off twice.
    active = false;
    if (soundSource) soundSource->stop();
    auto hits =
        engine::PhysicsWorld::current().overlapSphere(transform().position(), explodeRadius, layerTarget);
    // Victims are gathered as handles before anyone dies, and each is checked again, because one
    // death may remove another object. They are the first found in the sphere, with no preference
    // for the target.
    std::vector<engine::Handle<AllyRunner>> victims;
    for (auto* c : hits) {
        if (int(victims.size()) >= kMaxVictims) break;
        if (auto* r = c->gameObject().getComponent<AllyRunner>()) victims.emplace_back(r);
    }
    for (auto& v : victims)
        if (v) v->Die();
    Die();
}

void EnemySpawner::start() {
    if (enemyOnRoads.empty()) return;
    if (isRandom) enemyID = engine::Engine::current().random().range(0, int(enemyOnRoads.size()));
    // The range check also covers an enemyID set by hand: with three templates, -1 or 3 spawns
    // nothing, yet Sphere is still hidden.
    if (enemyID >= 0 && enemyID < int(enemyOnRoads.size()))
        engine::Engine::current().instantiate(enemyOnRoads[size_t(enemyID)], &gameObject());
    if (Sphere) Sphere->setActive(false);
}

void EnemyRoadAnimEvent::ThrowBomb() {
    engine::GameObject* b = bomb.get();
    EnemyRoad* enemy = enemyRoad.get();
    if (!b || !enemy) return;
    b->transform().setParent(nullptr, true);
    if (engine::Transform* first = b->transform().child(0))
        if (auto* burst = first->gameObject().getComponent<engine::ParticleSystem>()) burst->play();
    // Without a target the bomb jumps on the spot; otherwise it aims one unit above the target's
    // position.
    engine::Vec3 goal = b->transform().position();
    if (auto* t = enemy->target.get()) goal = t->transform().position() + engine::Vec3(0, 1, 0);
    engine::Handle<engine::GameObject> handle(b);
    engine::tweens::jump(b->transform(), goal, 2, 1, 0.5f).onComplete([handle] {
        if (handle) engine::GameObject::destroy(handle.get());
    });
}

void LongNeck::start() {
    pos = transform().localPosition();
}

void LongNeck::ActiveNeck() {
    if (!aiTarget || !head) return;
    // Handle and rest position are captured by value, so the return move needs nothing from this
    // component once the strike is under way.
    engine::Handle<engine::GameObject> h = head;
    engine::Vec3 rest = pos;
    engine::tweens::jump(head->transform(), aiTarget->transform().position(), 3, 1, 0.5f)
        .onComplete([h, rest] {
            if (h) engine::tweens::localMove(h->transform(), rest, 0.3f);
        });
}

}  // namespace muster
