/*
 * Evaluates piecewise curves and measures them by sampling. The Curve constructor cuts the points
 * into segments; locate then turns u into a segment and a local t from 0 to 1, and position and
 * derivative apply that segment's formula. ArcLengthTable knows a curve only through the function
 * handed to build, and afterwards converts between u and distance by straight interpolation
 * between samples. Before build has run, its lookups give 0.
 */
#include "platform/spline/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Vec3> points, CurveKind kind) : points_(std::move(points)), kind_(kind) {
    int n = int(points_.size());
    if (n < 2) return;
    int i = 0;
    if (kind_ == CurveKind::CubicBezier) {
        // Six points make one cubic over points 0 to 3, and the next loop joins 3 to 4 and 4 to 5
        // with lines. That is why each segment carries its own kind.
        for (; i + 3 < n; i += 3) segments_.push_back({CurveKind::CubicBezier, i});
        for (; i + 1 < n; ++i) segments_.push_back({CurveKind::Linear, i});
    } else {
        for (; i + 1 < n; ++i) segments_.push_back({kind_, i});
    }
}

Vec3 Curve::point(int index) const {
    int n = int(points_.size());
    // Continues the end in a straight line: with neighbours at 1 and 3 the added point is at -1.
    // This needs two points, which holds because segments exist only then.
    if (index < 0) return 2.0f * points_[0] - points_[1];
    if (index >= n) return 2.0f * points_[size_t(n - 1)] - points_[size_t(n - 2)];
    return points_[size_t(index)];
}

const Curve::Segment* Curve::locate(float u, float& t) const {
    if (segments_.empty()) return nullptr;
    float last = float(segments_.size());
    u = std::clamp(u, 0.0f, last);
    // At the very end floor gives the segment count, one too many. With three segments, u = 3
    // becomes index 2 with t = 1.
    int index = std::min(int(std::floor(u)), int(segments_.size()) - 1);
    t = u - float(index);
    return &segments_[size_t(index)];
}

Vec3 Curve::position(float u) const {
    if (points_.empty()) return Vec3(0);
    float t = 0;
    const Segment* s = locate(u, t);
    if (!s) return points_[0];
    int i = s->first;
    switch (s->kind) {
        case CurveKind::Linear: {
            Vec3 a = points_[size_t(i)], b = points_[size_t(i + 1)];
            // Returning b itself at the end avoids the rounding of a + (b - a), so the curve ends
            // exactly on its control point.
            return t >= 1 ? b : a + (b - a) * t;
        }
        case CurveKind::CatmullRom: {
            if (t >= 1) return points_[size_t(i + 1)];
            Vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
            float t2 = t * t, t3 = t2 * t;
            return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
        }
        case CurveKind::CubicBezier: {
            if (t >= 1) return points_[size_t(i + 3)];
            Vec3 p0 = points_[size_t(i)], c1 = points_[size_t(i + 1)], c2 = points_[size_t(i + 2)],
                 p1 = points_[size_t(i + 3)];
            float s1 = 1 - t;
            return s1 * s1 * s1 * p0 + 3 * s1 * s1 * t * c1 + 3 * s1 * t * t * c2 + t * t * t * p1;
        }
    }
    return points_[0];
}

Vec3 Curve::derivative(float u) const {
    float t = 0;
    const Segment* s = locate(u, t);
    if (!s) return Vec3(0);
    int i = s->first;
    switch (s->kind) {
        case CurveKind::Linear:
            return points_[size_t(i + 1)] - points_[size_t(i)];
        case CurveKind::CatmullRom: {
            Vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
            // This is the Catmull-Rom polynomial in position differentiated by t, so the two
            // formulas must change together.
            return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                           3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
        }
        case CurveKind::CubicBezier: {
            Vec3 p0 = points_[size_t(i)], c1 = points_[size_t(i + 1)], c2 = points_[size_t(i + 2)],
                 p1 = points_[size_t(i + 3)];
            float s1 = 1 - t;
            return 3 * s1 * s1 * (c1 - p0) + 6 * s1 * t * (c2 - c1) + 3 * t * t * (p1 - c2);
        }
    }
    return Vec3(0);
}

void ArcLengthTable::build(const std::function<Vec3(float u)>& position, int segments,
                           int samplesPerSegment) {
    parameters_.clear();
    distances_.clear();
    positions_.clear();
    // With no segments there are no steps: the table holds one sample, the division by steps below
    // is not reached, and the lookups return 0.
    int steps = std::max(0, segments) * std::max(1, samplesPerSegment);
    parameters_.reserve(size_t(steps + 1));
    distances_.reserve(size_t(steps + 1));
    positions_.reserve(size_t(steps + 1));
    float total = 0;
    Vec3 previous = position(0);
    parameters_.push_back(0);
    distances_.push_back(0);
    positions_.push_back(previous);
    for (int k = 1; k <= steps; ++k) {
        // Working u out from k keeps rounding errors from piling up. With 3 segments of 16
        // samples, k = 24 gives 3 * 24 / 48 = 1.5.
        float u = float(segments) * float(k) / float(steps);
        Vec3 p = position(u);
        total += glm::length(p - previous);
        parameters_.push_back(u);
        distances_.push_back(total);
        positions_.push_back(p);
        previous = p;
    }
}

float ArcLengthTable::parameterAtDistance(float distance) const {
    if (distances_.size() < 2) return 0;
    if (distance <= 0) return 0;
    if (distance >= distances_.back()) return parameters_.back();
    // Finds the first sample strictly beyond the distance. The checks above ensure that it exists
    // and is not the first, so hi - 1 is valid. For distances 0, 2, 5 and a request of 3, lo is 1,
    // hi is 2 and f is 1/3.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    size_t hi = size_t(it - distances_.begin());
    size_t lo = hi - 1;
    float span = distances_[hi] - distances_[lo];
    float f = span > 0 ? (distance - distances_[lo]) / span : 0;
    return parameters_[lo] + (parameters_[hi] - parameters_[lo]) * f;
}

float ArcLengthTable::distanceAtParameter(float u) const {
    if (parameters_.size() < 2) return 0;
    if (u <= 0) return 0;
    if (u >= parameters_.back()) return distances_.back();
    // The same search as in parameterAtDistance with the two columns swapped, so both must keep
    // interpolating in the same way to stay each other's inverse.
    auto it = std::upper_bound(parameters_.begin(), parameters_.end(), u);
    size_t hi = size_t(it - parameters_.begin());
    size_t lo = hi - 1;
    float span = parameters_[hi] - parameters_[lo];
    float f = span > 0 ? (u - parameters_[lo]) / span : 0;
    return distances_[lo] + (distances_[hi] - distances_[lo]) * f;
}

}  // namespace engine
