/*
 * Wires the trigger to its runner and lets a touch by a collected runner recruit it, once, during
 * play.
 */
#include "game/crowd/AllyGatherer.h"

#include "game/crowd/AllyRunner.h"
#include "game/flow/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace muster {

void AllyGatherer::Initialize(AllyRunner* owner) {
    coll = engine::Handle<engine::Collider>(getComponent<engine::Collider>());
    runner = engine::Handle<AllyRunner>(owner);
}

void AllyGatherer::ResetScript() {
    gameObject().setActive(true);
}

void AllyGatherer::onTriggerEnter(engine::Collider& other) {
    AllyRunner* own = runner.get();
    if (!own || own->isDead || own->collected || GameManager::GameState != GameState::INGAME) return;
    auto* toucher = other.gameObject().getComponent<AllyRunner>();
    // Two waiting runners that touch do not recruit each other; the toucher must already belong to
    // the crowd.
    if (!toucher || !toucher->collected) return;
    own->OnCollect(true);
    // Stays off until ResetScript turns it on for the next life.
    gameObject().setActive(false);
}

}  // namespace muster
