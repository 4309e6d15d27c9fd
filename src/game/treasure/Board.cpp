/*
 * Builds the treasure board's cells and keeps the one-object-per-cell rule. CreateGrid fills a
 * flat array of node handles that at() and GetNeighbors read, so both find nothing until it has
 * run. A cell's walkable flag follows its object through SetObj and ClearObj, and the path search
 * relies on it.
 */
#include "game/treasure/Board.h"

#include "game/treasure/MapObjects.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster::FindTreasure {

void Node::Initialize(engine::Vec3 p, bool isWalkable, int x, int y, float size) {
    transform().setLocalScale({size, 1, size});
    pos = p;
    walkable = isWalkable;
    gridX = x;
    gridY = y;
}

// The old object goes first, which also opens the cell, so a null `o` leaves it empty and
// walkable. `o` must not be the object already standing here, since it would be destroyed before
// it is placed.
void Node::SetObj(ObjOnMap* o) {
    ClearObj();
    if (!o) return;
    obj = engine::Handle<ObjOnMap>(o);
    walkable = o->walkable;
    o->transform().setPosition(transform().position());
    o->transform().setParent(&transform(), true);
}

void Node::ClearObj() {
    ObjOnMap* o = obj.get();
    if (!o) return;
    walkable = true;
    obj = {};
    engine::GameObject::destroyImmediate(&o->gameObject());
}

Node* nodeOf(engine::GameObject* object) {
    // Climbs from the object through its parents, so a press on a part of a monster's model still
    // finds the cell beneath it.
    for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (Node* n = t->gameObject().getComponent<Node>()) return n;
    return nullptr;
}

Node* Grid::at(int gx, int gy) const {
    if (gx < 0 || gy < 0 || gx >= gridSizeX || gy >= gridSizeY) return nullptr;
    // Cells lie column by column in gx: with gridSizeY 8, cell (2, 3) is at index 2 * 8 + 3 = 19.
    // CreateGrid fills the array by the same formula.
    size_t i = size_t(gx) * size_t(gridSizeY) + size_t(gy);
    return i < grid_.size() ? grid_[i].get() : nullptr;
}

void Grid::CreateGrid() {
    for (auto& cell : grid_)
        if (Node* n = cell.get()) engine::GameObject::destroyImmediate(&n->gameObject());
    // A negative size counts as 0 here, since cast to size_t it would ask for a huge array.
    grid_.assign(size_t(std::max(gridSizeX, 0)) * size_t(std::max(gridSizeY, 0)), {});
    engine::GameObject* parent = holder ? holder.get() : &gameObject();
    engine::Engine& engine = engine::Engine::current();
    for (int gx = 0; gx < gridSizeX; ++gx)
        for (int gy = 0; gy < gridSizeY; ++gy) {
            engine::GameObject* cell = block.empty() ? nullptr : engine.instantiate(block, parent);
            if (!cell) cell = &engine::GameObject::create("Cell", parent);
            Node* node = cell->getComponent<Node>();
            if (!node) node = &cell->addComponent<Node>();
            // Local x follows gy and z follows gx: on a square board this centres it on the holder.
            engine::Vec3 local{-size * float(gridSizeX) / 2 + float(gy) * size, 0,
                               -size * float(gridSizeY) / 2 + float(gx) * size};
            cell->transform().setLocalPosition(local);
            node->Initialize(local, true, gx, gy, size);
            grid_[size_t(gx) * size_t(gridSizeY) + size_t(gy)] = engine::Handle<Node>(node);
        }
}

// A cell inside the board has eight neighbours, one on an edge five and one in a corner three.
// Blocked cells are included, so the caller must check walkable.
std::vector<Node*> Grid::GetNeighbors(const Node& n) const {
    std::vector<Node*> out;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            if (Node* next = at(n.gridX + i, n.gridY + j)) out.push_back(next);
        }
    return out;
}

}  // namespace muster::FindTreasure
