/*
 * Lays out tiles from a template and keeps handles to them, so that they can be hidden together
 * later. CreateGrid places them through tileLocalPosition and returns the new ones, while gridAll
 * also gathers those of earlier calls.
 */
#include "game/board/GridManager.h"

#include "game/board/Tiled.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

// With width 5 and size 4, column 0 stands at x = 0 + 2 - 10 = -8 and column 4 at 16 + 2 - 10 = 8;
// row 3 stands at z = 12.
engine::Vec3 tileLocalPosition(int column, int row, int width, int sizeTile) {
    int s = sizeTile;
    return {float(column * s + s / 2 - (width * s) / 2), 0, float(row * s)};
}

std::vector<engine::Handle<Tiled>> GridManager::CreateGrid(engine::GameObject& anchor,
                                                           engine::Vec3 /*direction*/, bool clearOld,
                                                           bool visible) {
    if (clearOld) {
        // The children are gathered first, because destroying them at once while walking the live
        // list would change it underfoot.
        std::vector<engine::GameObject*> old;
        for (auto& child : gameObject().children()) old.push_back(child.get());
        for (engine::GameObject* o : old) engine::GameObject::destroyImmediate(o);
        gridAll.clear();
    }
    std::vector<engine::Handle<Tiled>> made;
    int count = 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            engine::GameObject* o = engine::Engine::current().instantiate(tiled, &anchor);
            Tiled* tile = o ? o->getComponent<Tiled>() : nullptr;
            if (!tile) continue;
            o->setName("Tile " + std::to_string(count));
            // The count rises only for a tile that was made, so the indices have no gaps and match
            // the positions in the returned list.
            tile->index = count++;
            tile->SetSize(sizeTile);
            tile->SetVisible(visible);
            o->transform().setLocalPosition(tileLocalPosition(c, r, width, sizeTile));
            made.emplace_back(tile);
            gridAll.emplace_back(tile);
        }
    return made;
}

void GridManager::DeactiveGrid() {
    for (auto& t : gridAll)
        if (Tiled* tile = t.get()) tile->SetVisible(false);
}

}  // namespace muster
