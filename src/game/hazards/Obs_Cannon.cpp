/*
 * Fires a ball backwards on a repeating timer and swaps it for a fresh one shortly before the next
 * shot. Shoot hands the waiting ball over to update, which moves it and, once its flight time is
 * up, builds the one that the next Shoot picks up.
 */
#include "game/hazards/Obs_Cannon.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

void Obs_Cannon::start() {
    if (bulletRef) posSpawn = bulletRef->transform().position();
    bulletCurr = bulletRef;
    invokeRepeating([this] { Shoot(); }, kFirstShot, repeatTime);
}

void Obs_Cannon::Shoot() {
    bulletShoot = bulletCurr;
    isActive = true;
}

void Obs_Cannon::update() {
    if (!isActive) return;
    float dt = engine::Engine::current().frameTime().deltaTime;
    if (engine::GameObject* ball = bulletShoot.get())
        ball->transform().setPosition(ball->transform().position() -
                                      transform().forward() * speedBullet * dt);
    countTime += dt;
    // With repeatTime 2 and speed 20 the ball flies 1.9 s, about 38 units.
    if (countTime < repeatTime - kReloadLead) return;
    isActive = false;
    engine::GameObject* flown = bulletShoot.get();
    engine::GameObject* parent = flown ? flown->parent() : &gameObject();
    engine::GameObject* fresh = engine::Engine::current().instantiate(bulletTemplate, parent);
    if (fresh) {
        if (flown) fresh->transform().setRotation(flown->transform().rotation());
        fresh->transform().setPosition(posSpawn);
    }
    bulletCurr = engine::Handle<engine::GameObject>(fresh);
    // Destroyed last, because the fresh ball takes its parent and rotation.
    if (flown) engine::GameObject::destroy(flown);
    countTime = 0;
}

}  // namespace muster
