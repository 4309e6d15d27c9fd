#include "platform/physics/QueryGrid.h"

#include <algorithm>

namespace engine {

namespace {
// An item spanning more cells than this waits in the wide list instead.
constexpr double kMaxCellsPerItem = 64;
// Bounds grow by this much when placed, so that a ray grazing a cell's face still finds them.
constexpr float kMargin = 1e-3f;
}  // namespace

bool QueryGrid::Range::meets(const Range& o) const {
    for (int a = 0; a < 3; ++a)
        if (hi[a] < o.lo[a] || o.hi[a] < lo[a]) return false;
    return true;
}

void QueryGrid::reset(size_t count, const std::vector<Bounds>& typical) {
    // Cells about twice the median size of a collider: a query then meets a few cells, and a
    // collider lies in one to eight of them.
    std::vector<float> sizes;
    sizes.reserve(typical.size());
    for (const Bounds& b : typical) {
        Vec3 e = b.max - b.min;
        float size = (e.x + e.y + e.z) / 3;
        if (std::isfinite(size)) sizes.push_back(size);
    }
    float median = 1;
    if (!sizes.empty()) {
        auto mid = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
        std::nth_element(sizes.begin(), mid, sizes.end());
        median = *mid;
    }
    cell_ = std::clamp(median * 2, 0.25f, 64.0f);
    inverseCell_ = 1 / cell_;
    slots_.assign(count, Slot{});
    seen_.assign(count, 0);
    query_ = 0;
    wide_.clear();
    cells_.clear();
    keys_.assign(64, kEmpty);
    cellOfKey_.assign(64, -1);
    hashShift_ = 64 - 6;
    placed_ = 0;
    anyPlaced_ = false;
}

int QueryGrid::cellOf(float v) const {
    float c = std::floor(v * inverseCell_);
    if (!(c > float(-kReach + 1))) return -kReach + 1;  // NaN too
    if (c > float(kReach - 2)) return kReach - 2;
    return int(c);
}

bool QueryGrid::rangeOf(const Bounds& b, Range& out) const {
    for (int a = 0; a < 3; ++a) {
        float lo = b.min[a] - kMargin, hi = b.max[a] + kMargin;
        if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
        // Beyond reach the cells would clamp together; such items are few and far.
        if (std::abs(lo) * inverseCell_ > float(kReach - 2) || std::abs(hi) * inverseCell_ > float(kReach - 2))
            return false;
        out.lo[a] = cellOf(lo);
        out.hi[a] = cellOf(hi);
    }
    return true;
}

const std::vector<int>* QueryGrid::find(Key key) const {
    size_t mask = keys_.size() - 1;
    for (size_t i = size_t((key * 0x9E3779B97F4A7C15ull) >> hashShift_);; i = (i + 1) & mask) {
        if (keys_[i] == key) return &cells_[size_t(cellOfKey_[i])];
        if (keys_[i] == kEmpty) return nullptr;
    }
}

std::vector<int>& QueryGrid::cell(Key key) {
    if ((cells_.size() + 1) * 2 > keys_.size()) grow();
    size_t mask = keys_.size() - 1;
    for (size_t i = size_t((key * 0x9E3779B97F4A7C15ull) >> hashShift_);; i = (i + 1) & mask) {
        if (keys_[i] == key) return cells_[size_t(cellOfKey_[i])];
        if (keys_[i] == kEmpty) {
            keys_[i] = key;
            cellOfKey_[i] = int(cells_.size());
            cells_.emplace_back();
            return cells_.back();
        }
    }
}

void QueryGrid::grow() {
    std::vector<Key> keys(keys_.size() * 2, kEmpty);
    std::vector<int> cells(keys.size(), -1);
    --hashShift_;
    size_t mask = keys.size() - 1;
    for (size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k] == kEmpty) continue;
        size_t i = size_t((keys_[k] * 0x9E3779B97F4A7C15ull) >> hashShift_);
        while (keys[i] != kEmpty) i = (i + 1) & mask;
        keys[i] = keys_[k];
        cells[i] = cellOfKey_[k];
    }
    keys_.swap(keys);
    cellOfKey_.swap(cells);
}

void QueryGrid::remove(int index) {
    Slot& s = slots_[size_t(index)];
    auto drop = [index](std::vector<int>& items) {
        auto it = std::find(items.begin(), items.end(), index);
        if (it == items.end()) return;
        *it = items.back();
        items.pop_back();
    };
    if (s.at == Slot::At::Wide) drop(wide_);
    if (s.at == Slot::At::Cells)
        for (int x = s.range.lo[0]; x <= s.range.hi[0]; ++x)
            for (int y = s.range.lo[1]; y <= s.range.hi[1]; ++y)
                for (int z = s.range.lo[2]; z <= s.range.hi[2]; ++z) drop(cell(keyOf(x, y, z)));
    if (s.at != Slot::At::Nowhere) --placed_;
    s.at = Slot::At::Nowhere;
}

void QueryGrid::place(int index, const Bounds& bounds) {
    Slot& s = slots_[size_t(index)];
    Range r;
    bool fits = rangeOf(bounds, r);
    double cells = 1;
    for (int a = 0; fits && a < 3; ++a) cells *= double(r.hi[a] - r.lo[a] + 1);
    fits = fits && cells <= kMaxCellsPerItem;
    if (fits && s.at == Slot::At::Cells) {
        bool same = true;
        for (int a = 0; a < 3; ++a) same = same && r.lo[a] == s.range.lo[a] && r.hi[a] == s.range.hi[a];
        if (same) {
            s.bounds = bounds;
            return;
        }
    }
    if (!fits && s.at == Slot::At::Wide) {
        s.bounds = bounds;
        return;
    }
    remove(index);
    s.bounds = bounds;
    ++placed_;
    if (!fits) {
        s.at = Slot::At::Wide;
        wide_.push_back(index);
        return;
    }
    s.at = Slot::At::Cells;
    s.range = r;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) cell(keyOf(x, y, z)).push_back(index);
    if (!anyPlaced_) {
        extent_ = r;
        anyPlaced_ = true;
        return;
    }
    for (int a = 0; a < 3; ++a) {
        extent_.lo[a] = std::min(extent_.lo[a], r.lo[a]);
        extent_.hi[a] = std::max(extent_.hi[a], r.hi[a]);
    }
}

}  // namespace engine
