#include "game/chase/EnemyFactory.h"

namespace muster {

void EnemyFactory::PrepareLevel(const std::vector<engine::Handle<TriggerChangeDirection>>& /*triggers*/,
                                BackwardLevel* /*waves*/) {
    ++prepared_;
    chasers->clear();
}

}  // namespace muster
