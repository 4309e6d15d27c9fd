#include "game/crowd/Formation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace muster::formation {

int ringsFor(int runners) {
    if (runners <= 0) return 0;
    return int(std::ceil((3 + std::sqrt(12.0 * runners - 3)) / 6));
}

std::vector<engine::Vec3> slots(int runners, float cx, float cz) {
    std::vector<engine::Vec3> out;
    if (runners <= 0) return out;
    out.reserve(size_t(runners));
    int width = 2 * ringsFor(runners) - 1;
    // The centre row at cz, then pairs of rows one narrower each: behind (cz − k), then ahead
    // (cz + k). Both rows of a pair lie about the centre runner, whatever its own z.
    auto addRow = [&](int w, float z) {
        float x = cx - float(w) / 2;
        for (int i = 0; i < w && int(out.size()) < runners; ++i, x += 1) out.push_back({x, 0, z});
    };
    addRow(width, cz);
    for (int k = 1; int(out.size()) < runners && width - k > 0; ++k) {
        addRow(width - k, cz - float(k));
        addRow(width - k, cz + float(k));
    }
    engine::Vec3 centre{cx, 0, cz};
    std::vector<float> distance(out.size());
    for (size_t i = 0; i < out.size(); ++i) distance[i] = glm::length(out[i] - centre);
    std::vector<size_t> order(out.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return distance[a] < distance[b]; });
    std::vector<engine::Vec3> sorted;
    sorted.reserve(out.size());
    for (size_t i : order) sorted.push_back(out[i]);
    return sorted;
}

}  // namespace muster::formation
