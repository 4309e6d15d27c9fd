/*
 * Turns authored level data into a populated board and searches it for paths. Loading rebuilds the
 * grid, then places the objects, the end point and last the figure, since each needs the new
 * cells. The search reads the walkable flags those objects set and writes its costs and parent
 * links onto the cells. Initialize must run first: without a grid, loading and searching both give
 * up.
 */
#include "game/treasure/FindTreasureLevel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "game/treasure/Board.h"
#include "game/treasure/FindTreasureAdventure.h"
#include "game/treasure/MapObjects.h"
#include "game/treasure/PlayerObj.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster::FindTreasure {

void FindTreasureLevel::Initialize(FindTreasureAdventure* m) {
    grid = engine::Handle<Grid>(getComponent<Grid>());
    manager = engine::Handle<FindTreasureAdventure>(m);
}

Node* FindTreasureLevel::GetNode(Coord c) const {
    const Grid* g = grid.get();
    if (!g || c.x < 0 || c.y < 0 || c.x >= g->gridSizeX || c.y >= g->gridSizeY) return nullptr;
    return g->at(c.x, c.y);
}

namespace {

// The copy is made under the cell but not yet registered on it; SetObj does that. Each failure is
// logged and gives null, and a copy without a map object is destroyed so that it does not stay on
// the board.
ObjOnMap* build(const ObjectContainerSO* objects, int id, Node* cell) {
    const ObjTemplate* t = objects ? objects->GetObj(id) : nullptr;
    if (!t) {
        engine::Log::error("treasure: no object template with id " + std::to_string(id));
        return nullptr;
    }
    engine::GameObject* copy = engine::Engine::current().instantiate(t->resource, &cell->gameObject());
    ObjOnMap* o = copy ? copy->getComponent<ObjOnMap>() : nullptr;
    if (!o) {
        engine::Log::error("treasure: template " + t->resource + " holds no map object");
        if (copy) engine::GameObject::destroyImmediate(copy);
    }
    return o;
}

}  // namespace

void FindTreasureLevel::LoadEmpty() {
    if (Grid* g = grid.get()) g->CreateGrid();
    FindTreasureAdventure* m = manager.get();
    if (PlayerObj* player = m ? m->playerObj.get() : nullptr) player->SetToNode(GetNode({0, 0}));
}

bool FindTreasureLevel::LoadLevel(int level) {
    Grid* g = grid.get();
    if (!g) return false;
    // The grid is rebuilt before the level is looked up, so an unknown level still leaves a fresh,
    // empty board.
    g->CreateGrid();
    FindTreasureAdventure* m = manager.get();
    PlayerObj* player = m ? m->playerObj.get() : nullptr;
    const TreasureLevel* p = levelContainer ? levelContainer->GetLevel(level) : nullptr;
    if (!p) {
        engine::Log::error("treasure: there is no level " + std::to_string(level));
        if (player) player->SetToNode(GetNode({0, 0}));
        return false;
    }
    for (const ObjInLevel& o : p->objInLevels) {
        Node* cell = GetNode(o.coord);
        if (!cell) continue;
        if (ObjOnMap* made = build(objectContainer.get(), o.id, cell)) {
            made->Initialize(m, o.objStats);
            // When two entries name the same cell, the later one replaces and destroys the
            // earlier.
            cell->SetObj(made);
        }
    }
    // Placed after the objects, so the end point wins its cell over anything listed there.
    if (Node* end = GetNode(p->endPos))
        if (ObjOnMap* made = build(objectContainer.get(), ids::kEnd, end)) {
            made->Initialize(m, ObjStats{});
            end->SetObj(made);
        }
    if (player) player->SetToNode(GetNode(p->startPos));
    return true;
}

int FindTreasureLevel::DistanceNode(const Node& a, const Node& b) {
    int dx = std::abs(a.gridX - b.gridX);
    int dy = std::abs(a.gridY - b.gridY);
    // A straight step costs 10 and a diagonal one 14, close to 10 times the root of 2. For dx 3
    // and dy 1 that is one diagonal and two straight steps: 14 + 20 = 34.
    return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
}

std::optional<std::vector<Node*>> FindTreasureLevel::FindPath(Node* start, Node* end) {
    const Grid* g = grid.get();
    if (!g || !start || !end) return std::nullopt;
    std::vector<Node*> open{start};
    std::unordered_set<Node*> closed;
    while (!open.empty()) {
        size_t best = 0;
        // The lowest total cost wins, then the lowest estimate to the goal; on a full tie the cell
        // listed first stays.
        for (size_t i = 1; i < open.size(); ++i)
            if (open[i]->fCost() < open[best]->fCost() ||
                (open[i]->fCost() == open[best]->fCost() && open[i]->hCost < open[best]->hCost))
                best = i;
        Node* current = open[best];
        open.erase(open.begin() + std::ptrdiff_t(best));
        closed.insert(current);
        if (current == end) {
            std::vector<Node*> path;
            // The walk back must stop at `start`, whose parent link may still be set from an
            // earlier search.
            for (Node* n = end; n && n != start; n = n->parent.get()) path.push_back(n);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (Node* next : g->GetNeighbors(*current)) {
            // Only cells being entered are tested, so the figure can leave a blocked cell but
            // cannot end on one.
            if (!next->walkable || closed.count(next)) continue;
            int cost = current->gCost + DistanceNode(*current, *next);
            bool listed = std::find(open.begin(), open.end(), next) != open.end();
            // A cell not yet listed may hold a cost from an earlier search, so it is taken
            // whatever that cost says.
            if (cost < next->gCost || !listed) {
                next->gCost = cost;
                next->hCost = DistanceNode(*next, *end);
                next->parent = engine::Handle<Node>(current);
                if (!listed) open.push_back(next);
            }
        }
    }
    // Every cell that could be reached has been tried without meeting `end`.
    return std::nullopt;
}

}  // namespace muster::FindTreasure
