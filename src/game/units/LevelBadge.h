#pragma once
// A board unit's level, drawn as a number over its head while the board is prepared, so that
// the player sees which units merge; level 1 and 2 of a kind look much alike from the board's
// camera. It is hidden on the road, in the fight and for the support unit, which never merges.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace muster {

class AICharacter;

// Whether a unit's badge shows: on the board being prepared, for a unit that merges.
bool badgeShown(int gameState, int battleState, int level);

class LevelBadge : public engine::Component {
  public:
    engine::Handle<AICharacter> unit;
    engine::Handle<engine::TextMesh> text;

    void update() override;
};

}  // namespace muster
