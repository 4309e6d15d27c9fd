#pragma once
// The battle board at the end of a normal track: the arena, both grids' anchors and the grid
// maker, the camera stops of the preparation and the fight, the unit tables and designed armies,
// and the two flyers.

namespace engine {
class GameObject;
}

namespace muster {
class BattleController;
}

namespace muster::content {

void buildBattleBoard(engine::GameObject& root, BattleController& board);

}  // namespace muster::content
