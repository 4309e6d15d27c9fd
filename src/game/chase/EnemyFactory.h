#pragma once
// The chaser spawner of the backward mode, one per game scene. A backward level hands it its
// waves and the corner markers of its track; while the level runs it spawns the waves batch by
// batch behind the crowd, turning the side they come from as the crowd runs past each corner,
// and at the end of the track it adds the final pack for the defence. `chasers` is the one list
// of living chasers, which the game manager and the defence hold too.
//
// Between the building of a level and its preparation the spawner idles: the level's markers
// and waves are not known yet, and the last level's must not spawn into the new one.

#include <memory>
#include <vector>

#include "game/Singleton.h"
#include "game/chase/BackwardLevel.h"
#include "game/chase/FactoryConfigSO.h"
#include "game/flow/GameManager.h"
#include "platform/core/Handle.h"

namespace muster {

class CrowdController;
class EnemyChaser;
class TriggerChangeDirection;

class EnemyFactory : public Singleton<EnemyFactory> {
  public:
    engine::Handle<CrowdController> crowdController;
    FactoryConfigSO factoryConfig;
    float spawnTimer = 0;
    int waveCount = 0;
    int spawnDirection = 0;
    float angle = 0;
    std::vector<engine::Handle<TriggerChangeDirection>> triggerChanges;
    ChaserList chasers = std::make_shared<std::vector<engine::Handle<EnemyChaser>>>();
    std::vector<Wave> waves;
    // The wave being spawned, an entry of `waves`; none once the waves are over.
    const Wave* current = nullptr;
    int currentIndexWave = 0;

    void awake() override;
    void update() override;

    void PrepareLevel(const std::vector<engine::Handle<TriggerChangeDirection>>& triggers,
                      const BackwardLevel* level);
    // Stops spawning until the next PrepareLevel; the level builder calls it as it builds.
    void Idle() { idle_ = true; }
    bool idle() const { return idle_; }
    void SwitchWave();
    void Spawn();
    // Stops the waves and adds the final pack: twice `allyCount` chasers of the first level,
    // unless as many already live. True when it added them.
    bool SpawnLast(int allyCount);
    void OnEnemyDie(EnemyChaser* c);
    int livingChasers() const;
    // Chasers spawned since launch.
    static long spawnedSinceLaunch();

  private:
    EnemyChaser* SpawnOne(int enemyLevel, bool last);
    void PassMarkers();
    bool idle_ = true;
};

}  // namespace muster
