#pragma once
// The board's tile grids: rows of `width` tiles, `height` rows, each `sizeTile` world units on a
// side, laid out from an anchor: centred across x, rising along z from the anchor. It makes the
// ally grid and the enemy grid and remembers every tile it made.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class Tiled;

// Where tile (column, row) stands under its anchor; the halvings are whole-number divisions.
engine::Vec3 tileLocalPosition(int column, int row, int width, int sizeTile);

class GridManager : public engine::Component {
  public:
    int width = 5;
    int height = 4;
    int sizeTile = 4;
    // The tile template; its root carries a `Tiled`.
    std::string tiled;
    std::vector<engine::Handle<Tiled>> gridAll;
    engine::Handle<engine::GameObject> anchorPosition;

    // A grid of new tiles under `anchor`, in index order (row by row). With `clearOld` the
    // manager's own children go at once and it forgets the tiles it made before.
    std::vector<engine::Handle<Tiled>> CreateGrid(engine::GameObject& anchor, engine::Vec3 direction,
                                                  bool clearOld, bool visible);
    // Every tile it made is hidden.
    void DeactiveGrid();
};

}  // namespace muster
