/*
 * Runs an attack in two halves joined by a timer: `PlayAttackAnimation` starts the stretch, and
 * `ScaleBack` deals the damage and shrinks the hands. A hand is switched off only once its
 * shrinking is complete.
 */
#include "game/units/LongHand.h"

#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/units/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kAttackFade = 0.1f;
constexpr int kActionLayer = 1;
}  // namespace

void LongHand::DeactiveCharacter() {
    AIAnimator::DeactiveCharacter();
    for (auto& h : hand)
        if (engine::GameObject* o = h.get()) o->setActive(false);
}

void LongHand::PlayAttackAnimation() {
    PlayAnimation(kPlainAttack, kAttackFade, kActionLayer);
    // After the battle is finished the attack still plays and strikes, but without its sound.
    if (!activeSound.empty() && GameManager::BattleState != BattleState::FINISH)
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(activeSound, 1, 0);
    float reach = kNoTargetReach;
    if (Controller* aimed = target.get())
        reach = glm::length(aimed->transform().position() - transform().position()) / 2;
    for (auto& h : hand)
        if (engine::GameObject* o = h.get()) {
            o->setActive(true);
            engine::tweens::scale(o->transform(), engine::Vec3(1, reach, 1), kStretchSeconds);
        }
    // The delay equals the stretch time, so the blow falls when the hands are fully out.
    invoke([this] { ScaleBack(); }, kStretchSeconds);
}

void LongHand::ScaleBack() {
    // Whatever the unit aims at by now takes the blow.
    if (Controller* aimed = target.get()) {
        DamageInfo hit;
        // Without a controller the hit still lands, with a damage of 0.
        if (Controller* self = controller.get()) hit.damage = self->stats.damage;
        aimed->OnTakeDamage(hit);
    }
    for (auto& h : hand)
        if (engine::GameObject* o = h.get()) {
            // The hand may be destroyed while it shrinks, so the callback keeps a handle and
            // checks it.
            engine::Handle<engine::GameObject> weak(o);
            engine::tweens::scale(o->transform(), engine::vec3::one, kStretchSeconds).onComplete([weak] {
                if (engine::GameObject* g = weak.get()) g->setActive(false);
            });
        }
}

}  // namespace muster
