#pragma once
// The treasure hunt's board: square cells (`Node`) laid out by a `Grid` under its holder, each
// with the object that stands on it. The cells carry the path search's costs, which are kept on
// them between searches.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster::FindTreasure {

class ObjOnMap;

class Node : public engine::Component {
  public:
    engine::Vec3 pos{0};
    bool walkable = true;
    int gCost = 0;
    int hCost = 0;
    int gridX = 0;
    int gridY = 0;
    engine::Handle<Node> parent;
    engine::Handle<ObjOnMap> obj;

    int fCost() const { return gCost + hCost; }
    void Initialize(engine::Vec3 pos, bool walkable, int gridX, int gridY, float size);
    // Puts `o` on this cell, in place of what stood there; the cell is as walkable as `o`.
    void SetObj(ObjOnMap* o);
    // Destroys the object on the cell, if any, and opens the cell.
    void ClearObj();
};

// The cell of `object`, which is the cell itself or lies under it (the objects on a cell are its
// children), or null.
Node* nodeOf(engine::GameObject* object);

class Grid : public engine::Component {
  public:
    int gridSizeX = 0;
    int gridSizeY = 0;
    float size = 1;
    // The cell template, by resource path; a copy without a Node gets one.
    std::string block;
    engine::Handle<engine::GameObject> holder;

    // grid[gx, gy]; null outside the board.
    Node* at(int gx, int gy) const;
    void CreateGrid();
    // The cells around n that lie on the board, in the order of the offsets (-1..1, -1..1).
    std::vector<Node*> GetNeighbors(const Node& n) const;

  private:
    std::vector<engine::Handle<Node>> grid_;
};

}  // namespace muster::FindTreasure
