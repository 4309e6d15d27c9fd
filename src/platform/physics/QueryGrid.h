#pragma once
// The broad phase of rays and overlap queries: uniform grids of square cells over the colliders'
// world bounds, so that a query looks at the colliders near it instead of all of them. The grids
// span the two axes on which the colliders spread most (on a track or a board, the ground's);
// along the third, the bounds test alone sorts candidates out.
//
// Items are numbered by the caller (the world's collider list). A build sorts them by size into
// levels, each a grid whose cells are four times as wide as the last one's, and lays each item
// out once, in the cell of its level that holds its centre, with a copy of its bounds: a query
// widens its reach by the largest half size of a level's items and reads a few short runs of
// memory, meeting every item at most once. An item that moves afterwards waits in a short list
// of loose items, which every query tests as well, until there are enough of them that a build
// pays. An item larger than every level, or whose bounds are not finite, is kept loose for good.
//
// A query visits each candidate once, in no particular order: callers that need an order sort
// what they find.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/Shapes.h"

namespace engine {

class QueryGrid {
  public:
    // Lays out the items whose `present` is set, with their bounds.
    void build(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& present);
    // Item `index` now has these bounds (or is gone).
    void move(int index, const Bounds& bounds);
    void remove(int index);
    // True when so many items have moved since the build that a new one would pay.
    bool wantsBuild() const { return loose_.size() > items_.size() / 8 + 8; }

    // Calls visit(item) for every item whose bounds meet the box.
    template <class Visit>
    void forEachInBox(const Bounds& box, Visit visit) const;
    // Calls visit(item) for the items whose bounds the ray from `origin` in the unit direction
    // `d` meets up to `limit`, near cells first; the visitor may lower `limit` (to the nearest
    // hit so far), and the walk stops once the cells ahead lie beyond it.
    template <class Visit>
    void alongRay(Vec3 origin, Vec3 d, float& limit, Visit visit) const;

  private:
    static constexpr int kLevels = 8;
    // How many cells a ray's piece spans along its main axis: longer pieces cost less each, but
    // look further past a near hit.
    static constexpr float kCellsPerPiece = 4;
    struct Placed {
        Bounds bounds;
        int index;
    };
    struct Item {
        Bounds bounds;
        bool present = false;
        bool loose = false;  // in the loose list; its laid-out copy no longer counts
    };
    // A range of cells of one level, both ends included.
    struct CellRange {
        int lo[2], hi[2];
    };
    struct Level {
        float cell = 1, inverseCell = 1;
        float origin[2] = {0, 0};  // the corner of cell (0, 0): the lowest centre of its items
        int cells[2] = {0, 0};
        float reach[2] = {0, 0};  // the largest half size of its items on each grid axis
        int firstCell = 0;        // where its cells begin in `start_`
        int count = 0;
        // The cell of a coordinate on grid axis `a`, clamped to the grid.
        int cellOf(int a, float v) const;
        // The cells whose items may meet the area between `from` and `to` (per grid axis); false
        // when none can.
        bool cellsMeeting(const float from[2], const float to[2], CellRange& out) const;
    };
    void makeLoose(int index);
    // Adds to `found_` the items laid out in cells (u, vFrom) to (u, vTo) of `level`, one run in
    // memory, whose bounds pass `keep` and whose laid-out copy still counts.
    template <class Keep>
    void collectRun(const Level& level, int u, int vFrom, int vTo, Keep keep, size_t& count) const;
    template <class Visit>
    void visitFound(size_t count, Visit visit) const;

    int axes_[2] = {0, 2};
    std::array<Level, kLevels> levels_;
    int levelCount_ = 0;
    std::vector<int> start_;  // by cell of every level, then one past the end: where its run begins
    std::vector<Placed> placed_;
    std::vector<Item> items_;
    std::vector<int> loose_;
    // What a query found, before it visits them: each item at most once.
    mutable std::vector<int> found_;
    // Working lists of a build, kept so that a build allocates nothing once the sizes settle.
    std::vector<float> sizes_;
    std::vector<int> cellOfItem_;
};

inline int QueryGrid::Level::cellOf(int a, float v) const {
    float c = (v - origin[a]) * inverseCell;
    if (!(c >= 0)) return 0;  // NaN too
    if (c >= float(cells[a] - 1)) return cells[a] - 1;
    return int(c);  // for a number not below zero, the floor
}

inline bool QueryGrid::Level::cellsMeeting(const float from[2], const float to[2], CellRange& out) const {
    for (int a = 0; a < 2; ++a) {
        float lo = from[a] - reach[a], hi = to[a] + reach[a];
        // Outside the centres of its items: nothing there.
        if (!(lo <= hi) || hi < origin[a] || lo > origin[a] + float(cells[a]) * cell) return false;
        out.lo[a] = cellOf(a, lo);
        out.hi[a] = cellOf(a, hi);
    }
    return true;
}

template <class Keep>
void QueryGrid::collectRun(const Level& level, int u, int vFrom, int vTo, Keep keep, size_t& count) const {
    size_t row = size_t(level.firstCell) + size_t(u) * size_t(level.cells[1]);
    // Filtered by their bounds without branches, as most fail at random.
    int* out = found_.data();
    bool anyLoose = !loose_.empty();
    for (int k = start_[row + size_t(vFrom)], end = start_[row + size_t(vTo) + 1]; k < end; ++k) {
        const Placed& p = placed_[size_t(k)];
        bool kept = keep(p.bounds);
        if (anyLoose) kept &= !items_[size_t(p.index)].loose;
        out[count] = p.index;
        count += kept;
    }
}

template <class Visit>
void QueryGrid::visitFound(size_t count, Visit visit) const {
    for (size_t j = 0; j < count; ++j) visit(found_[j]);
}

template <class Visit>
void QueryGrid::forEachInBox(const Bounds& box, Visit visit) const {
    for (int i : loose_) {
        const Item& item = items_[size_t(i)];
        if (item.present && item.bounds.overlaps(box)) visit(i);
    }
    float from[2] = {box.min[axes_[0]], box.min[axes_[1]]};
    float to[2] = {box.max[axes_[0]], box.max[axes_[1]]};
    auto keep = [&box](const Bounds& b) { return b.overlaps(box); };
    size_t count = 0;
    for (int l = 0; l < levelCount_; ++l) {
        const Level& level = levels_[size_t(l)];
        CellRange r;
        if (level.count == 0 || !level.cellsMeeting(from, to, r)) continue;
        for (int u = r.lo[0]; u <= r.hi[0]; ++u) collectRun(level, u, r.lo[1], r.hi[1], keep, count);
    }
    visitFound(count, visit);
}

template <class Visit>
void QueryGrid::alongRay(Vec3 origin, Vec3 d, float& limit, Visit visit) const {
    // Whether the ray meets the bounds within [0, limit], without branches. Along an axis that
    // the ray does not move on, the inverse is infinite: an origin outside the slab gives an
    // empty span, one inside no limit, and one on its face a NaN that the comparisons pass over.
    Vec3 inverse = Vec3(1) / d;
    auto keep = [&](const Bounds& b) {
        float t0 = 0, t1 = limit;
        for (int a = 0; a < 3; ++a) {
            float ta = (b.min[a] - origin[a]) * inverse[a], tb = (b.max[a] - origin[a]) * inverse[a];
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
        }
        return t0 <= t1;
    };
    for (int i : loose_) {
        const Item& item = items_[size_t(i)];
        if (item.present && keep(item.bounds)) visit(i);
    }
    float o[2] = {origin[axes_[0]], origin[axes_[1]]};
    float dir[2] = {d[axes_[0]], d[axes_[1]]};
    // Each level's walk: the ray in pieces a few cells long on the axis it runs along most. A
    // piece visits the cells that the area it sweeps (widened by the level's reach) meets, less
    // those of the piece before; as the ray runs one way along each axis, no older piece shares a
    // cell with it. An item met first in a piece is hit no nearer than the piece's start, so the
    // levels move on together, nearest piece first, and stop once their pieces start beyond the
    // limit.
    struct Walk {
        float t, end, piece;
        CellRange before;
    };
    std::array<Walk, kLevels> walks;
    int walking = 0;
    for (int l = 0; l < levelCount_; ++l) {
        const Level& level = levels_[size_t(l)];
        Walk& w = walks[size_t(l)];
        w.t = 0;
        w.end = level.count == 0 ? -1 : limit;
        // The ray clipped to the area that the level's items can reach.
        for (int a = 0; a < 2; ++a) {
            float lo = level.origin[a] - level.reach[a];
            float hi = level.origin[a] + float(level.cells[a]) * level.cell + level.reach[a];
            if (dir[a] == 0) {
                if (!(o[a] >= lo && o[a] <= hi)) w.end = -1;
                continue;
            }
            float ta = (lo - o[a]) / dir[a], tb = (hi - o[a]) / dir[a];
            w.t = std::max(w.t, std::min(ta, tb));
            w.end = std::min(w.end, std::max(ta, tb));
        }
        if (!(w.t <= w.end)) {  // NaN too
            w.t = std::numeric_limits<float>::infinity();
            continue;
        }
        float speed = std::max(std::abs(dir[0]), std::abs(dir[1]));
        w.piece = speed > 0 ? kCellsPerPiece * level.cell / speed : std::numeric_limits<float>::infinity();
        w.before = {{0, 0}, {-1, -1}};  // none
        ++walking;
    }
    while (walking > 0) {
        int l = 0;
        for (int k = 1; k < levelCount_; ++k)
            if (walks[size_t(k)].t < walks[size_t(l)].t) l = k;
        Walk& w = walks[size_t(l)];
        if (!(w.t <= limit)) break;  // the nearest piece lies beyond the nearest hit
        const Level& level = levels_[size_t(l)];
        // Far out, a piece grows so that it still moves on.
        float ta = w.t, tb = std::min(w.end, ta + std::max(w.piece, ta * 1e-6f));
        float from[2], to[2];
        for (int a = 0; a < 2; ++a) {
            float pa = dir[a] == 0 ? o[a] : o[a] + dir[a] * ta;
            float pb = dir[a] == 0 ? o[a] : o[a] + dir[a] * tb;
            from[a] = std::min(pa, pb);
            to[a] = std::max(pa, pb);
        }
        CellRange r;
        if (level.cellsMeeting(from, to, r)) {
            const CellRange& before = w.before;
            size_t count = 0;
            for (int u = r.lo[0]; u <= r.hi[0]; ++u) {
                if (u < before.lo[0] || u > before.hi[0]) {
                    collectRun(level, u, r.lo[1], r.hi[1], keep, count);
                    continue;
                }
                // The row's cells on either side of those the piece before visited.
                if (r.lo[1] < before.lo[1])
                    collectRun(level, u, r.lo[1], std::min(r.hi[1], before.lo[1] - 1), keep, count);
                if (r.hi[1] > before.hi[1])
                    collectRun(level, u, std::max(r.lo[1], before.hi[1] + 1), r.hi[1], keep, count);
            }
            w.before = r;
            visitFound(count, visit);
        }
        if (tb < w.end) {
            w.t = tb;
        } else {
            w.t = std::numeric_limits<float>::infinity();
            --walking;
        }
    }
}

}  // namespace engine
