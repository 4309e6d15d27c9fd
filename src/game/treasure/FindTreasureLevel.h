#pragma once
// The treasure hunt's level: it builds the board of a level from the authored data, finds cells
// by coordinate, and finds the shortest path between two cells by an A* search over the eight
// neighbours of each cell. Diagonal steps pass blocked corners; the search keeps its costs on the
// cells and does not clear them between searches, which shifts a search's costs by the start's
// old cost and changes no choice.

#include <memory>
#include <optional>
#include <vector>

#include "game/treasure/TreasureData.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster::FindTreasure {

class FindTreasureAdventure;
class Grid;
class Node;

class FindTreasureLevel : public engine::Component {
  public:
    engine::Handle<Grid> grid;
    engine::Handle<FindTreasureAdventure> manager;
    std::shared_ptr<const FindTreasureLevelSO> levelContainer;
    std::shared_ptr<const ObjectContainerSO> objectContainer;

    void Initialize(FindTreasureAdventure* manager);
    // Builds the board and places the level's objects, its end point and the figure. A level the
    // data does not hold leaves an empty board with the figure on cell (0, 0); false then.
    bool LoadLevel(int level);
    // The board without objects, the figure on cell (0, 0).
    void LoadEmpty();
    Node* GetNode(Coord c) const;
    // The path from the step after `start` to `end` inclusive (empty when they are one cell), or
    // nothing when `end` cannot be reached.
    std::optional<std::vector<Node*>> FindPath(Node* start, Node* end);
    static int DistanceNode(const Node& a, const Node& b);
};

}  // namespace muster::FindTreasure
