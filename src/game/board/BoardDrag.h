#pragma once
// Dragging a unit on the board during the preparation: a press on a tile picks up the unit on it,
// which floats under the finger over the tiles (the one below turns green); on release a ray
// straight down finds the tile it is dropped on, and the drop rule moves it there, merges it with
// an equal unit or sends it back. Presses that began over the UI are not the board's, and the
// support unit is not picked up before it has landed.

#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace muster {

class BattleController;
class Tiled;

class BoardDrag {
  public:
    static constexpr float kRayLength = 500;
    static constexpr float kFloatHeight = 1.5f;

    explicit BoardDrag(BattleController& board) : board_(board) {}

    // One frame; it acts only in the preparation, with the unit-info panel closed.
    void update();
    Tiled* currentTileSelect() const { return currentTileSelect_.get(); }
    bool isTouched() const { return isTouched_; }

  private:
    // The tile the ray through a screen point hits first; `hitAny` tells of a hit on the tiles'
    // layer at all, and `hitPoint` where.
    Tiled* tileUnder(engine::Vec2 screenPoint, engine::Vec3* hitPoint, bool* hitAny) const;
    void release();
    bool movable(const Tiled& tile) const;

    BattleController& board_;
    engine::Handle<Tiled> currentTileSelect_;
    bool isTouched_ = false;
    bool pressOverUi_ = false;
};

}  // namespace muster
