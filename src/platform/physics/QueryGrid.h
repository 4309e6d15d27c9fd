#pragma once
// The broad phase of rays and overlap queries: a uniform grid of square cells over the colliders'
// world bounds, so that a query looks at the colliders near it instead of all of them. The grid
// spans the two axes on which the colliders spread most (on a track or a board, the ground's);
// along the third, the bounds test alone sorts candidates out.
//
// Items are numbered by the caller (the world's collider list). A build lays every item out
// cell by cell in one array, each with a copy of its bounds, so that a query reads a few short
// runs of memory. An item that moves afterwards waits in a short list of loose items, which
// every query tests as well, until there are enough of them that a build pays. An item that
// spans too many cells, or whose bounds are not finite, is kept in the loose list for good.
//
// A query visits each candidate at most once, in no particular order: callers that need an
// order sort what they find.

#include <algorithm>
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
    // Calls visit(item, bounds) for the items along the ray from `origin` in the unit direction
    // `d`, cell by cell outwards, up to `limit`; the visitor may lower `limit` (to the nearest
    // hit so far), and the walk stops once the cells ahead lie beyond it.
    template <class Visit>
    void alongRay(Vec3 origin, Vec3 d, float& limit, Visit visit) const;

  private:
    struct Placed {
        Bounds bounds;
        int index;
    };
    struct Item {
        Bounds bounds;
        bool present = false;
        bool loose = false;  // in the loose list; its laid-out copies no longer count
    };
    // The cell of a coordinate on grid axis `a`, clamped to the grid.
    int cellOf(int a, float v) const;
    bool firstVisit(int index) const;
    void beginQuery() const;
    void makeLoose(int index);
    template <class Visit>
    void visitCell(int u, int v, Visit visit) const;

    float cell_ = 1;
    float inverseCell_ = 1;
    int axes_[2] = {0, 2};
    float origin_[2] = {0, 0};  // the corner of cell (0, 0)
    int cells_[2] = {0, 0};
    std::vector<int> start_;  // by cell, then one past the end: where its run in `placed_` begins
    std::vector<Placed> placed_;
    std::vector<Item> items_;
    std::vector<int> loose_;
    // Marks visited items, so that each counts once per query.
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t query_ = 0;
};

inline bool QueryGrid::firstVisit(int index) const {
    uint32_t& mark = seen_[size_t(index)];
    if (mark == query_) return false;
    mark = query_;
    return true;
}

inline void QueryGrid::beginQuery() const {
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
}

template <class Visit>
void QueryGrid::visitCell(int u, int v, Visit visit) const {
    size_t c = size_t(u) * size_t(cells_[1]) + size_t(v);
    for (int k = start_[c], end = start_[c + 1]; k < end; ++k) visit(placed_[size_t(k)]);
}

template <class Visit>
void QueryGrid::forEachInBox(const Bounds& box, Visit visit) const {
    beginQuery();
    for (int i : loose_) {
        const Item& item = items_[size_t(i)];
        if (item.present && item.bounds.overlaps(box) && firstVisit(i)) visit(i);
    }
    if (cells_[0] == 0) return;
    int lo[2], hi[2];
    for (int a = 0; a < 2; ++a) {
        float from = box.min[axes_[a]], to = box.max[axes_[a]];
        if (!(from <= to)) return;  // NaN too
        lo[a] = cellOf(a, from);
        hi[a] = cellOf(a, to);
    }
    // Each cell's run is filtered by its bounds without branches first, as most fail at random.
    int near[64];
    for (int u = lo[0]; u <= hi[0]; ++u)
        for (int v = lo[1]; v <= hi[1]; ++v) {
            size_t c = size_t(u) * size_t(cells_[1]) + size_t(v);
            for (int k = start_[c], end = start_[c + 1]; k < end;) {
                int count = 0;
                for (int stop = std::min(end, k + 64); k < stop; ++k) {
                    const Placed& p = placed_[size_t(k)];
                    near[count] = p.index;
                    count += p.bounds.overlaps(box);
                }
                for (int j = 0; j < count; ++j)
                    if (!items_[size_t(near[j])].loose && firstVisit(near[j])) visit(near[j]);
            }
        }
}

template <class Visit>
void QueryGrid::alongRay(Vec3 origin, Vec3 d, float& limit, Visit visit) const {
    beginQuery();
    for (int i : loose_) {
        const Item& item = items_[size_t(i)];
        if (item.present && firstVisit(i)) visit(i, item.bounds);
    }
    if (cells_[0] == 0) return;
    // The ray in the grid's plane, clipped to the grid.
    float o[2] = {origin[axes_[0]] - origin_[0], origin[axes_[1]] - origin_[1]};
    float dir[2] = {d[axes_[0]], d[axes_[1]]};
    float t0 = 0, t1 = limit;
    for (int a = 0; a < 2; ++a) {
        float hi = float(cells_[a]) * cell_;
        if (dir[a] == 0) {
            if (!(o[a] >= 0 && o[a] <= hi)) return;
            continue;
        }
        float ta = -o[a] / dir[a], tb = (hi - o[a]) / dir[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (!(t0 <= t1)) return;
    int at[2], step[2];
    float next[2], delta[2];
    for (int a = 0; a < 2; ++a) {
        float cell = std::floor((o[a] + dir[a] * t0) * inverseCell_);
        at[a] = cell >= 0 ? (cell < float(cells_[a] - 1) ? int(cell) : cells_[a] - 1) : 0;  // NaN too
        step[a] = dir[a] > 0 ? 1 : (dir[a] < 0 ? -1 : 0);
        if (step[a] == 0) {
            next[a] = delta[a] = std::numeric_limits<float>::infinity();
            continue;
        }
        float boundary = float(at[a] + (step[a] > 0 ? 1 : 0)) * cell_;
        next[a] = (boundary - o[a]) / dir[a];
        delta[a] = cell_ / std::abs(dir[a]);
    }
    for (;;) {
        visitCell(at[0], at[1], [&](const Placed& p) {
            if (!items_[size_t(p.index)].loose && firstVisit(p.index)) visit(p.index, p.bounds);
        });
        if (step[0] == 0 && step[1] == 0) return;  // straight across the grid: one cell
        int a = next[0] <= next[1] ? 0 : 1;
        float t = next[a];
        if (!(t <= t1) || t > limit) return;
        at[a] += step[a];
        if (at[a] < 0 || at[a] >= cells_[a]) return;
        next[a] += delta[a];
    }
}

}  // namespace engine
