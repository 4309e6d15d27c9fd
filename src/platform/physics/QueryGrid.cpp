#include "platform/physics/QueryGrid.h"

namespace engine {

namespace {
// An item spanning more cells than this stays in the loose list.
constexpr double kMaxCellsPerItem = 64;
// Cells are this many times the median size of an item on the grid's axes: a query then meets
// a few cells, and an item lies in one to four of them.
constexpr float kCellsPerSize = 2;
// The grid has at most this many cells per item (and a few more); beyond, cells grow.
constexpr double kCellsPerItem = 4;
}  // namespace

int QueryGrid::cellOf(int a, float v) const {
    float c = std::floor((v - origin_[a]) * inverseCell_);
    if (!(c >= 0)) return 0;
    if (c >= float(cells_[a] - 1)) return cells_[a] - 1;
    return int(c);
}

void QueryGrid::build(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& present) {
    size_t n = bounds.size();
    items_.assign(n, Item{});
    seen_.assign(n, 0);
    query_ = 0;
    loose_.clear();
    placed_.clear();
    cells_[0] = cells_[1] = 0;
    auto finite = [](const Bounds& b) {
        return std::isfinite(b.min.x + b.min.y + b.min.z) && std::isfinite(b.max.x + b.max.y + b.max.z);
    };
    // The grid's axes: the two along which the items' centres spread most.
    Vec3 sum{0}, sum2{0};
    float count = 0;
    for (size_t i = 0; i < n; ++i) {
        items_[i].bounds = bounds[i];
        items_[i].present = present[i] != 0;
        if (!items_[i].present || !finite(bounds[i])) continue;
        Vec3 c = (bounds[i].min + bounds[i].max) * 0.5f;
        sum += c;
        sum2 += c * c;
        ++count;
    }
    if (count == 0) {
        for (size_t i = 0; i < n; ++i)
            if (items_[i].present) makeLoose(int(i));
        return;
    }
    Vec3 spread = sum2 / count - (sum / count) * (sum / count);
    int flat = spread.y <= spread.x && spread.y <= spread.z ? 1 : (spread.x <= spread.z ? 0 : 2);
    axes_[0] = flat == 0 ? 1 : 0;
    axes_[1] = flat == 2 ? 1 : 2;

    std::vector<float> sizes;
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (size_t i = 0; i < n; ++i) {
        const Bounds& b = bounds[i];
        if (!items_[i].present || !finite(b)) continue;
        Vec3 e = b.max - b.min;
        sizes.push_back((e[axes_[0]] + e[axes_[1]]) / 2);
        for (int a = 0; a < 2; ++a) {
            lo[a] = std::min(lo[a], b.min[axes_[a]]);
            hi[a] = std::max(hi[a], b.max[axes_[a]]);
        }
    }
    auto mid = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), mid, sizes.end());
    float cell = std::max(*mid * kCellsPerSize, 1e-3f);
    // Far-flung items would make the grid huge: cells grow until it holds few per item.
    double area = double(hi[0] - lo[0]) * double(hi[1] - lo[1]);
    double most = kCellsPerItem * double(count) + 64;
    if (area / (double(cell) * double(cell)) > most) cell = float(std::sqrt(area / most)) * 1.01f;
    cell_ = cell;
    inverseCell_ = 1 / cell;
    for (int a = 0; a < 2; ++a) {
        origin_[a] = lo[a];
        cells_[a] = std::max(1, int(std::ceil((hi[a] - lo[a]) * inverseCell_)) + 1);
    }

    // Lay items out cell by cell: count, then place.
    start_.assign(size_t(cells_[0]) * size_t(cells_[1]) + 1, 0);
    std::vector<int> range(n * 4);
    for (size_t i = 0; i < n; ++i) {
        if (!items_[i].present) continue;
        const Bounds& b = bounds[i];
        int* r = &range[i * 4];
        if (!finite(b)) {
            makeLoose(int(i));
            continue;
        }
        for (int a = 0; a < 2; ++a) {
            r[a] = cellOf(a, b.min[axes_[a]]);
            r[2 + a] = cellOf(a, b.max[axes_[a]]);
        }
        if (double(r[2] - r[0] + 1) * double(r[3] - r[1] + 1) > kMaxCellsPerItem) {
            makeLoose(int(i));
            continue;
        }
        for (int u = r[0]; u <= r[2]; ++u)
            for (int v = r[1]; v <= r[3]; ++v) ++start_[size_t(u) * size_t(cells_[1]) + size_t(v) + 1];
    }
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    placed_.resize(size_t(start_.back()));
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        if (!items_[i].present || items_[i].loose) continue;
        const int* r = &range[i * 4];
        for (int u = r[0]; u <= r[2]; ++u)
            for (int v = r[1]; v <= r[3]; ++v)
                placed_[size_t(fill[size_t(u) * size_t(cells_[1]) + size_t(v)]++)] = {bounds[i], int(i)};
    }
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
