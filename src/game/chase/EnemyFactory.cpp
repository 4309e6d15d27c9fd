/*
 * Counts down to each batch of chasers, spawns it according to the crowd's heading and keeps the
 * list of living ones. Preparing a level loads its waves and markers and ends the idling. From
 * then on each in-game frame of the backward mode spawns first and checks the markers second, so a
 * corner noticed now turns the batches from the next frame on. Waves and final pack share one
 * routine that places, initialises, lists and counts a chaser. `current` points into `waves`, so
 * it must be set anew whenever that vector is replaced.
 */
#include "game/chase/EnemyFactory.h"

#include <algorithm>
#include <string>

#include "foundation/PerEngine.h"
#include "game/chase/DeadBody.h"
#include "game/chase/EnemyChaser.h"
#include "game/chase/Placement.h"
#include "game/chase/TriggerChangeDirection.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/WeaponItem.h"
#include "game/units/AICharacter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
struct FactoryCounters {
    long spawned = 0;
    bool statsAdded = false;
};
}  // namespace

long EnemyFactory::spawnedSinceLaunch() {
    auto* e = engine::Engine::currentOrNull();
    auto* c = e ? e->service<FactoryCounters>() : nullptr;
    return c ? c->spawned : 0;
}

void EnemyFactory::awake() {
    Singleton<EnemyFactory>::awake();
    auto& counters = perEngine<FactoryCounters>();
    // The counters belong to the engine, not to the factory, so a factory that awakes later in the
    // same engine finds the flag set and does not add the same names again.
    if (counters.statsAdded) return;
    counters.statsAdded = true;
    engine::Engine& e = engine::Engine::current();
    e.addStatsCounter("chasers", [] { return EnemyChaser::liveCount(); });
    e.addStatsCounter("chasers_spawned", [] { return spawnedSinceLaunch(); });
    e.addStatsCounter("arrows_fired", [] { return WeaponItem::shotsFired(); });
    e.addStatsCounter("dead_bodies", [] { return DeadBody::liveCount(); });
}

void EnemyFactory::PrepareLevel(const std::vector<engine::Handle<TriggerChangeDirection>>& triggers,
                                const BackwardLevel* level) {
    idle_ = false;
    currentIndexWave = 0;
    angle = 0;
    spawnDirection = 0;
    // Chasers still listed from an earlier level go back to the pool, not off into the void.
    std::vector<engine::Handle<EnemyChaser>> listed = *chasers;
    // Emptied in place, because other holders share this vector. The loop below walks the copy, so
    // an OnEnemyDie during a despawn cannot upset it.
    chasers->clear();
    engine::Pool& pool = engine::PoolManager::current().pool(AICharacter::kCharacterPool);
    for (auto& h : listed)
        if (EnemyChaser* c = h.get()) {
            c->isActive = false;
            pool.despawn(&c->gameObject());
        }
    waves = level ? level->waves : std::vector<Wave>{};
    current = nullptr;
    waveCount = 0;
    SwitchWave();
    triggerChanges = triggers;
}

void EnemyFactory::SwitchWave() {
    // A level without waves ends up here too: with no current wave nothing spawns, while the
    // markers are still followed so that `angle` stays right for the final pack.
    if (currentIndexWave < 0 || currentIndexWave >= int(waves.size())) {
        current = nullptr;
        return;
    }
    current = &waves[size_t(currentIndexWave)];
    waveCount = current->spawnCount;
}

void EnemyFactory::update() {
    if (idle_ || GameManager::GameState != GameState::INGAME || GameManager::GameMode != GAMEMODE::BACKWARD)
        return;
    if (current) Spawn();
    PassMarkers();
}

void EnemyFactory::PassMarkers() {
    CrowdController* crowd = crowdController.get();
    if (!crowd) crowd = CrowdController::Instance();
    if (!crowd) return;
    engine::Vec3 p = crowd->transform().position();
    engine::Vec3 facing = crowd->transform().forward();
    for (size_t i = 0; i < triggerChanges.size(); ++i) {
        TriggerChangeDirection* marker = triggerChanges[i].get();
        // A marker of a track already destroyed is dropped.
        if (!marker) {
            triggerChanges.erase(triggerChanges.begin() + std::ptrdiff_t(i));
            // At i = 0 the unsigned index wraps round and the loop's ++i brings it back to 0, so
            // the entry that moved up is looked at next.
            --i;
            continue;
        }
        // A negative dot product leaves the marker for a later frame; it counts once it is level
        // with the crowd or on the side the crowd object faces. At most one marker is taken per
        // frame.
        if (glm::dot(marker->transform().position() - p, facing) < 0) continue;
        spawnDirection = marker->direction;
        if (marker->direction == 1) angle += 90;
        if (marker->direction == 2) angle -= 90;
        triggerChanges.erase(triggerChanges.begin() + std::ptrdiff_t(i));
        if (current) spawnTimer = current->spawnTime;
        return;
    }
}

void EnemyFactory::Spawn() {
    spawnTimer -= engine::Engine::current().frameTime().deltaTime;
    if (spawnTimer > 0) return;
    for (const EnemyInWave& entry : current->waveInfos)
        for (int i = 0; i < entry.num; ++i) SpawnOne(entry.enemyLevel, false);
    --waveCount;
    // Set before SwitchWave changes `current`, so the pause before a new wave's first batch is the
    // interval of the wave just finished.
    spawnTimer = current->spawnTime;
    if (waveCount <= 0) {
        ++currentIndexWave;
        if (currentIndexWave < int(waves.size()))
            SwitchWave();
        else
            current = nullptr;
    }
}

EnemyChaser* EnemyFactory::SpawnOne(int enemyLevel, bool last) {
    CrowdController* crowd = crowdController.get();
    if (!crowd) crowd = CrowdController::Instance();
    engine::Vec3 p = crowd ? crowd->transform().position() : engine::vec3::zero;
    placement::Placement at = placement::place(angle, p, last, engine::Engine::current().random());
    int index = enemyLevel - 1;
    if (index < 0 || index >= int(factoryConfig.enemyContainer.size())) {
        engine::Log::error("game: no chaser template of level " + std::to_string(enemyLevel));
        return nullptr;
    }
    engine::GameObject* made = engine::PoolManager::current()
                                   .pool(AICharacter::kCharacterPool)
                                   .spawn(factoryConfig.enemyContainer[size_t(index)], at.position,
                                          engine::quatFromEuler({0, at.yaw, 0}));
    auto* chaser = made ? made->getComponent<EnemyChaser>() : nullptr;
    if (!chaser) return nullptr;
    chaser->Initialize(this, crowd);
    chasers->emplace_back(chaser);
    ++perEngine<FactoryCounters>().spawned;
    return chaser;
}

bool EnemyFactory::SpawnLast(int allyCount) {
    // The waves end here even when no pack is added. With 5 allies the total is 10: 10 living
    // chasers give false, while 9 living ones are joined by all 10, making 19.
    current = nullptr;
    int total = 2 * allyCount;
    if (total - livingChasers() <= 0) return false;
    engine::Log::info(std::to_string(total) + "eeekill");
    for (int i = 0; i < total; ++i) SpawnOne(1, true);
    return true;
}

void EnemyFactory::OnEnemyDie(EnemyChaser* c) {
    auto it =
        std::find_if(chasers->begin(), chasers->end(), [&](const auto& h) { return h.rawPointer() == c; });
    if (it != chasers->end()) chasers->erase(it);
}

int EnemyFactory::livingChasers() const {
    return int(chasers->size());
}

}  // namespace muster
