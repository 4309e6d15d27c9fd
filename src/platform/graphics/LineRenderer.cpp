/*
 * Keeps a line's points and turns them into triangles for a given eye position. `appendRibbon`
 * takes the points in world space, places two edge vertices at each, then joins neighbouring
 * pairs. It only appends to `out`, so several lines can share one list.
 */
#include "platform/graphics/LineRenderer.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/scene/Transform.h"

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;
}  // namespace

void LineRenderer::setPositionCount(int count) {
    positions_.resize(size_t(std::max(0, count)), Vec3(0));
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions_[size_t(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vec3(0);
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vec3> world;
    world.reserve(positions_.size());
    for (Vec3 p : positions_) world.push_back(transform().transformPoint(p));
    return world;
}

void appendRibbon(const LineRenderer& line, Vec3 eye, std::vector<UnlitVertex>& out) {
    const std::vector<Vec3> points = line.worldPositions();
    if (points.size() < 2) return;
    // Distance from the first point. Points at x = 0, 1 and 4 give 0, 1 and 4, so the middle one
    // is 0.25 along, not 0.5.
    std::vector<float> along(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();
    // Each point's two edge corners, spread across the line and square to the way to the eye.
    std::vector<UnlitVertex> edges;
    edges.reserve(points.size() * 2);
    Vec3 lastSide = vec3::up;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, clamped at the two ends, so that
        // the ribbon bends evenly at a joint.
        Vec3 tangent =
            normalizedOrZero(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        Vec3 side = glm::cross(tangent, eye - points[i]);
        // Seen end on, a point keeps the last side it had.
        side = glm::length(side) > kTiny ? glm::normalize(side) : lastSide;
        lastSide = side;
        // When all points coincide there is no length to divide by, so the share goes by index;
        // two or more points keep that divisor at least 1.
        float f = total > kTiny ? along[i] / total : float(i) / float(points.size() - 1);
        float half = 0.5f * glm::mix(line.startWidth, line.endWidth, f);
        Colour colour = glm::mix(line.startColour, line.endColour, f);
        edges.push_back({points[i] - side * half, colour});
        edges.push_back({points[i] + side * half, colour});
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const UnlitVertex &a = edges[2 * i], &b = edges[2 * i + 1], &c = edges[2 * i + 2],
                          &d = edges[2 * i + 3];
        out.insert(out.end(), {a, b, c, c, b, d});
    }
}

}  // namespace engine
