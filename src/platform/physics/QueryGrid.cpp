#include "platform/physics/QueryGrid.h"

namespace engine {

namespace {
// The first level's cells are this many times the median size of an item on the grid's axes,
// so that most items fit them and a query meets a few dozen items. Each level's cells are
// `kLevelGrowth` times the last one's, and an item lies in the first level whose cells are at
// least as wide as it is.
constexpr float kCellsPerSize = 1.25f;
constexpr float kLevelGrowth = 8;
// A level has at most this many cells per item (and a few more); beyond, its cells grow. Empty
// cells cost a build little, and a few far-flung items must not make the cells of a packed crowd
// coarse.
constexpr double kCellsPerItem = 16;
constexpr double kSpareCells = 256;
// The median size comes from about this many items.
constexpr size_t kSizeSample = 64;

bool finite(const Bounds& b) {
    return std::isfinite(b.min.x + b.min.y + b.min.z) && std::isfinite(b.max.x + b.max.y + b.max.z);
}
}  // namespace

void QueryGrid::build(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& present) {
    size_t n = bounds.size();
    items_.resize(n);
    found_.resize(n);
    loose_.clear();
    levelCount_ = 0;
    // The grid's axes: the two along which the items' centres spread most.
    Vec3 sum{0}, sum2{0};
    float count = 0;
    for (size_t i = 0; i < n; ++i) {
        Item& item = items_[i];
        item = {bounds[i], present[i] != 0, false};
        if (!item.present) continue;
        if (!finite(item.bounds)) {
            makeLoose(int(i));
            continue;
        }
        Vec3 c = (item.bounds.min + item.bounds.max) * 0.5f;
        sum += c;
        sum2 += c * c;
        ++count;
    }
    if (count == 0) return;
    Vec3 spread = sum2 / count - (sum / count) * (sum / count);
    int flat = spread.y <= spread.x && spread.y <= spread.z ? 1 : (spread.x <= spread.z ? 0 : 2);
    axes_[0] = flat == 0 ? 1 : 0;
    axes_[1] = flat == 2 ? 1 : 2;

    // The median size, from a sample: it only sets the cells' size.
    sizes_.clear();
    size_t stride = std::max<size_t>(1, n / kSizeSample);
    for (size_t i = 0; i < n; i += stride) {
        const Item& item = items_[i];
        if (!item.present || item.loose) continue;
        Vec3 e = item.bounds.max - item.bounds.min;
        sizes_.push_back((e[axes_[0]] + e[axes_[1]]) / 2);
    }
    float base = 1;
    if (!sizes_.empty()) {
        auto mid = sizes_.begin() + std::ptrdiff_t(sizes_.size() / 2);
        std::nth_element(sizes_.begin(), mid, sizes_.end());
        base = *mid * kCellsPerSize;
    }
    base = std::max(base, 1e-3f);

    // Each item's level, and each level's extent: where its centres lie and how far its items
    // reach from them.
    float lo[kLevels][2], hi[kLevels][2];
    for (int l = 0; l < kLevels; ++l) {
        levels_[size_t(l)] = Level{};
        levels_[size_t(l)].cell = l == 0 ? base : levels_[size_t(l - 1)].cell * kLevelGrowth;
        lo[l][0] = lo[l][1] = std::numeric_limits<float>::max();
        hi[l][0] = hi[l][1] = -std::numeric_limits<float>::max();
    }
    cellOfItem_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Item& item = items_[i];
        cellOfItem_[i] = -1;
        if (!item.present || item.loose) continue;
        const Bounds& b = item.bounds;
        float half[2], centre[2];
        for (int a = 0; a < 2; ++a) {
            half[a] = (b.max[axes_[a]] - b.min[axes_[a]]) * 0.5f;
            centre[a] = (b.min[axes_[a]] + b.max[axes_[a]]) * 0.5f;
        }
        float size = 2 * std::max(half[0], half[1]);
        int l = 0;
        while (l < kLevels && size > levels_[size_t(l)].cell) ++l;
        if (l == kLevels) {
            makeLoose(int(i));
            continue;
        }
        Level& level = levels_[size_t(l)];
        ++level.count;
        for (int a = 0; a < 2; ++a) {
            level.reach[a] = std::max(level.reach[a], half[a]);
            lo[l][a] = std::min(lo[l][a], centre[a]);
            hi[l][a] = std::max(hi[l][a], centre[a]);
        }
        levelCount_ = std::max(levelCount_, l + 1);
        cellOfItem_[i] = l;  // the level for now; its cell once the levels are laid out
    }

    // Lay out each level's cells: far-flung centres would make a level huge, so its cells grow
    // until it holds few per item (its items then fit them all the more).
    int cells = 0;
    for (int l = 0; l < levelCount_; ++l) {
        Level& level = levels_[size_t(l)];
        level.firstCell = cells;
        if (level.count == 0) continue;
        // A little more reach than measured, so that rounding never hides an item that touches.
        float far =
            std::max({std::abs(lo[l][0]), std::abs(lo[l][1]), std::abs(hi[l][0]), std::abs(hi[l][1])});
        for (float& r : level.reach) r = r * (1 + 1e-5f) + far * 1e-6f;
        double area = double(hi[l][0] - lo[l][0]) * double(hi[l][1] - lo[l][1]);
        double most = kCellsPerItem * double(level.count) + kSpareCells;
        if (area / (double(level.cell) * double(level.cell)) > most)
            level.cell = std::max(level.cell, float(std::sqrt(area / most)) * 1.01f);
        level.inverseCell = 1 / level.cell;
        for (int a = 0; a < 2; ++a) {
            level.origin[a] = lo[l][a];
            level.cells[a] = std::max(1, int((hi[l][a] - lo[l][a]) * level.inverseCell) + 1);
        }
        cells += level.cells[0] * level.cells[1];
    }

    // Place each item in the cell of its centre: count, then place.
    start_.assign(size_t(cells) + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        int l = cellOfItem_[i];
        if (l < 0) continue;
        const Level& level = levels_[size_t(l)];
        const Bounds& b = items_[i].bounds;
        int at[2];
        for (int a = 0; a < 2; ++a) at[a] = level.cellOf(a, (b.min[axes_[a]] + b.max[axes_[a]]) * 0.5f);
        int c = level.firstCell + at[0] * level.cells[1] + at[1];
        cellOfItem_[i] = c;
        ++start_[size_t(c) + 1];
    }
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    placed_.resize(size_t(start_.back()));
    // Filling moves each cell's start to its end, the next cell's start: shift them back.
    for (size_t i = 0; i < n; ++i) {
        int c = cellOfItem_[i];
        if (c >= 0) placed_[size_t(start_[size_t(c)]++)] = {items_[i].bounds, int(i)};
    }
    for (size_t c = start_.size() - 1; c > 0; --c) start_[c] = start_[c - 1];
    start_[0] = 0;
}

void QueryGrid::makeLoose(int index) {
    Item& item = items_[size_t(index)];
    if (item.loose) return;
    item.loose = true;
    loose_.push_back(index);
}

void QueryGrid::move(int index, const Bounds& bounds) {
    Item& item = items_[size_t(index)];
    item.bounds = bounds;
    item.present = true;
    makeLoose(index);
}

void QueryGrid::remove(int index) {
    Item& item = items_[size_t(index)];
    if (!item.present) return;
    item.present = false;
    makeLoose(index);
}

}  // namespace engine
