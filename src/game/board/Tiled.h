#pragma once
// One tile of the board: the unit standing on it, its place in the grid, the box the drag's rays
// hit and four borders ("L", "R", "T", "B") that show it, green while a dragged unit hovers. A
// player sees the tile while it shows, by its index (its `Seen` mark, when the tile has one).

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class Seen;
}  // namespace engine

namespace muster {

class AICharacter;
class BattleController;

class Tiled : public engine::Component {
  public:
    engine::Handle<AICharacter> character;
    int index = 0;
    engine::Handle<engine::BoxCollider> coll;
    std::vector<engine::Handle<engine::MeshRenderer>> borders;
    engine::Handle<engine::Seen> mark;

    void SetSize(int size);
    // The box takes rays and the borders show exactly when `status`.
    void SetVisible(bool status);
    void Hover();
    void StopHover();
    void SetCharacter(AICharacter* chess, BattleController* board = nullptr);
    void RemoveCharacter();
    // The unit on the tile back on it, unturned.
    void ResetCharPosition();
    // The drop rule: `chess` dropped on this tile moves here, merges with its equal, or is
    // refused (false).
    bool Merge(AICharacter* chess, BattleController* board);
};

}  // namespace muster
