#pragma once
// The chasers of a backward track, as timed waves: each wave spawns `spawnCount` batches,
// `spawnTime` seconds apart, and each batch holds `num` chasers of every entry's level (1 is
// the first chaser template).

#include <vector>

#include "platform/scene/Component.h"

namespace muster {

struct EnemyInWave {
    int num = 1;
    int enemyLevel = 1;
};

struct Wave {
    int spawnCount = 5;
    float spawnTime = 1;
    std::vector<EnemyInWave> waveInfos;
};

class BackwardLevel : public engine::Component {
  public:
    std::vector<Wave> waves;
};

}  // namespace muster
