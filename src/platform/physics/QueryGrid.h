#pragma once
// The broad phase of rays and overlap queries: a uniform grid of cubic cells over the colliders'
// world bounds, hashed, so that a query looks at the colliders near it instead of all of them.
// Items are numbered by the caller (the world's collider list) and placed with their bounds; an
// item whose bounds keep their cells stays where it is. An item that spans too many cells, or
// whose bounds are not finite, goes to a short list that every query visits.
//
// A query visits each candidate at most once, in no particular order: callers that need an
// order sort what they find. Candidates are conservative: the caller still tests the bounds
// (`bounds(item)`) and the shape.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/Shapes.h"

namespace engine {

class QueryGrid {
  public:
    // Forgets every item and makes room for `count`; the cell size follows the typical size of
    // the bounds given.
    void reset(size_t count, const std::vector<Bounds>& typical);
    // Places item `index` or moves it to new bounds.
    void place(int index, const Bounds& bounds);
    void remove(int index);
    // True when the grid has collected enough empty cells that a rebuild would pay.
    bool wantsReset() const { return cells_.size() > 8 * (slots_.size() + 16); }
    size_t size() const { return slots_.size(); }
    const Bounds& bounds(int index) const { return slots_[size_t(index)].bounds; }
    float cellSize() const { return cell_; }

    // Visits every placed item whose cells meet the box.
    template <class Visit>
    void forEachInBox(const Bounds& box, Visit visit) const;
    // Visits the items along the ray from `origin` in the unit direction `d`, cell by cell
    // outwards, up to `limit`; the visitor may lower `limit` (to the nearest hit so far), and
    // the walk stops once the cells ahead lie beyond it.
    template <class Visit>
    void alongRay(Vec3 origin, Vec3 d, float& limit, Visit visit) const;

  private:
    using Key = uint64_t;
    static constexpr Key kEmpty = ~Key(0);
    // Cells a coordinate may take on each axis; bounds beyond go to the wide list.
    static constexpr int kReach = 1 << 20;
    struct Range {
        int lo[3], hi[3];
        bool meets(const Range& o) const;
    };
    struct Slot {
        Bounds bounds;
        Range range{};
        enum class At : uint8_t { Nowhere, Cells, Wide } at = At::Nowhere;
    };
    static Key keyOf(int x, int y, int z) {
        return (Key(uint32_t(x + kReach)) << 42) | (Key(uint32_t(y + kReach)) << 21) | Key(uint32_t(z + kReach));
    }
    // The cell holding a coordinate, clamped into reach.
    int cellOf(float v) const;
    bool rangeOf(const Bounds& b, Range& out) const;
    // The items of a cell, or null for an empty one.
    const std::vector<int>* find(Key key) const;
    std::vector<int>& cell(Key key);
    void grow();
    bool firstVisit(int index) const;
    // Every item, for queries that would cross more cells than there are items.
    template <class Visit>
    void forEachItem(Visit visit) const;

    float cell_ = 1;
    float inverseCell_ = 1;
    std::vector<Slot> slots_;
    std::vector<int> wide_;
    // Open addressing: a key's first slot comes from a multiplicative hash, collisions probe on.
    std::vector<Key> keys_;
    std::vector<int> cellOfKey_;
    int hashShift_ = 64;
    std::vector<std::vector<int>> cells_;
    int placed_ = 0;
    Range extent_{};  // the cells of every placed item, grown as items move
    bool anyPlaced_ = false;
    // Marks visited items, so that each counts once per query.
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t query_ = 0;
};

template <class Visit>
void QueryGrid::forEachItem(Visit visit) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].at != Slot::At::Nowhere) visit(int(i));
}

inline bool QueryGrid::firstVisit(int index) const {
    uint32_t& mark = seen_[size_t(index)];
    if (mark == query_) return false;
    mark = query_;
    return true;
}

template <class Visit>
void QueryGrid::forEachInBox(const Bounds& box, Visit visit) const {
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    Range r;
    if (!rangeOf(box, r)) {
        forEachItem(visit);
        return;
    }
    for (int i : wide_)
        if (firstVisit(i)) visit(i);
    if (!anyPlaced_ || !r.meets(extent_)) return;
    for (int a = 0; a < 3; ++a) {
        r.lo[a] = std::max(r.lo[a], extent_.lo[a]);
        r.hi[a] = std::min(r.hi[a], extent_.hi[a]);
    }
    double cells = 1;
    for (int a = 0; a < 3; ++a) cells *= double(r.hi[a] - r.lo[a] + 1);
    if (cells > double(placed_) * 2 + 8) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].at == Slot::At::Cells && slots_[i].range.meets(r) && firstVisit(int(i))) visit(int(i));
        return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z)
                if (const std::vector<int>* items = find(keyOf(x, y, z)))
                    for (int i : *items)
                        if (firstVisit(i)) visit(i);
}

template <class Visit>
void QueryGrid::alongRay(Vec3 origin, Vec3 d, float& limit, Visit visit) const {
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    for (int i : wide_)
        if (firstVisit(i)) visit(i);
    if (!anyPlaced_) return;
    // Clip the ray to the cells in use.
    float t0 = 0, t1 = limit;
    for (int a = 0; a < 3; ++a) {
        float lo = float(extent_.lo[a]) * cell_, hi = float(extent_.hi[a] + 1) * cell_;
        if (d[a] == 0) {
            if (origin[a] < lo || origin[a] > hi) return;
            continue;
        }
        float ta = (lo - origin[a]) / d[a], tb = (hi - origin[a]) / d[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (!(t0 <= t1)) return;
    int at[3], step[3], end[3];
    float next[3], delta[3];
    double crossed = 1;
    for (int a = 0; a < 3; ++a) {
        at[a] = std::clamp(cellOf(origin[a] + d[a] * t0), extent_.lo[a], extent_.hi[a]);
        end[a] = std::clamp(cellOf(origin[a] + d[a] * t1), extent_.lo[a], extent_.hi[a]);
        crossed += std::abs(double(end[a]) - double(at[a]));
        step[a] = d[a] > 0 ? 1 : (d[a] < 0 ? -1 : 0);
        if (step[a] == 0) {
            next[a] = delta[a] = std::numeric_limits<float>::infinity();
            continue;
        }
        float boundary = float(at[a] + (step[a] > 0 ? 1 : 0)) * cell_;
        next[a] = (boundary - origin[a]) / d[a];
        delta[a] = cell_ / std::abs(d[a]);
    }
    if (crossed > double(placed_) * 2 + 8) {
        // A long walk through mostly empty cells: looking at every item costs less.
        forEachItem([&](int i) {
            if (firstVisit(i)) visit(i);
        });
        return;
    }
    float t = t0;
    for (;;) {
        if (const std::vector<int>* items = find(keyOf(at[0], at[1], at[2])))
            for (int i : *items)
                if (firstVisit(i)) visit(i);
        int a = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        t = next[a];
        if (!(t <= t1) || t > limit) return;
        at[a] += step[a];
        if (at[a] < extent_.lo[a] || at[a] > extent_.hi[a]) return;
        next[a] += delta[a];
    }
}

}  // namespace engine
