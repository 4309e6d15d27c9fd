#pragma once
// The spawner of the backward mode's chasers. The chasers come with the backward mode; until
// then a level prepares an empty list and nothing chases.

#include <vector>

#include "game/Singleton.h"
#include "game/flow/GameManager.h"

namespace muster {

class TriggerChangeDirection;
class BackwardLevel;

class EnemyFactory : public Singleton<EnemyFactory> {
  public:
    UnitList chasers = std::make_shared<std::vector<engine::Handle<AICharacter>>>();
    void PrepareLevel(const std::vector<engine::Handle<TriggerChangeDirection>>& triggers,
                      BackwardLevel* waves);
    int preparedLevels() const { return prepared_; }

  private:
    int prepared_ = 0;
};

}  // namespace muster
