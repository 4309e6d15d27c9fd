/*
 * Places a curve in the world and samples it by percent, by distance or by nearness to a point.
 * The public queries call refresh first; worldPosition and sampleAt then read the cached matrix
 * and table without checking them, so they must not run before it. evaluate turns percent into
 * distance, evaluateAtDistance turns that into u, and both this path and project end in sampleAt,
 * which builds the frame.
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Transform.h"

namespace engine {

namespace {
// Each step keeps about 0.618 of the range, so 24 steps leave roughly a hundred-thousandth of it.
constexpr int kRefineSteps = 24;
constexpr float kGoldenRatio = 0.618034f;
}  // namespace

void Spline::setPoints(std::vector<Vec3> localPoints, CurveKind kind) {
    curve_ = Curve(std::move(localPoints), kind);
    dirty_ = true;
}

void Spline::setSamplesPerSegment(int samples) {
    samplesPerSegment_ = std::max(1, samples);
    dirty_ = true;
}

void Spline::refresh() const {
    Mat4 m = transform().localToWorldMatrix();
    if (!dirty_ && m == cachedMatrix_) return;
    // The matrix must be stored before the build, because the build samples through worldPosition,
    // which reads it.
    cachedMatrix_ = m;
    dirty_ = false;
    table_.build([this](float u) { return worldPosition(u); }, curve_.segmentCount(), samplesPerSegment_);
}

Vec3 Spline::worldPosition(float u) const {
    return Vec3(cachedMatrix_ * Vec4(curve_.position(u), 1));
}

float Spline::length() const {
    refresh();
    return table_.length();
}

SplineSample Spline::sampleAt(float u) const {
    SplineSample s;
    s.position = worldPosition(u);
    // The 3x3 part leaves out the translation, which must not affect a direction.
    Vec3 tangent = normalizedOrZero(glm::mat3(cachedMatrix_) * curve_.derivative(u));
    // Where the curve stands still the direction from its first to its last sample stands in, and
    // after that the object's forward, so forward is not left zero.
    if (tangent == Vec3(0) && table_.positions().size() > 1)
        tangent = normalizedOrZero(table_.positions().back() - table_.positions().front());
    if (tangent == Vec3(0)) tangent = transform().forward();
    Vec3 up = transform().up();
    // Removes the part of up that runs along the tangent. If nothing is left, the two were
    // parallel and the next line builds up from the object's right.
    up = normalizedOrZero(up - tangent * glm::dot(up, tangent));
    if (up == Vec3(0)) up = normalizedOrZero(glm::cross(tangent, transform().right()));
    s.forward = tangent;
    s.up = up;
    // This order matters: up +y and forward +z give right +x, as in the SplineSample defaults.
    s.right = glm::cross(up, tangent);
    s.distance = table_.distanceAtParameter(u);
    float total = table_.length();
    s.percent = total > 0 ? std::clamp(double(s.distance) / double(total), 0.0, 1.0) : 0.0;
    return s;
}

SplineSample Spline::evaluate(double percent) const {
    refresh();
    return evaluateAtDistance(float(std::clamp(percent, 0.0, 1.0) * double(table_.length())));
}

SplineSample Spline::evaluateAtDistance(float distance) const {
    refresh();
    return sampleAt(table_.parameterAtDistance(distance));
}

SplineSample Spline::project(Vec3 p) const {
    refresh();
    const auto& positions = table_.positions();
    const auto& parameters = table_.parameters();
    if (positions.size() < 2) return sampleAt(0);

    // Coarse: the nearest point on the polyline of samples.
    float best = std::numeric_limits<float>::max();
    size_t bestIndex = 0;
    float bestFraction = 0;
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        Vec3 a = positions[i], ab = positions[i + 1] - a;
        float l2 = glm::dot(ab, ab);
        float f = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
        Vec3 d = a + ab * f - p;
        float d2 = glm::dot(d, d);
        if (d2 < best) {
            best = d2;
            bestIndex = i;
            bestFraction = f;
        }
    }
    float u = parameters[bestIndex] + (parameters[bestIndex + 1] - parameters[bestIndex]) * bestFraction;
    // The chords between samples lie on a straight curve itself, so the coarse answer needs no
    // refining.
    if (curve_.kind() == CurveKind::Linear) return sampleAt(u);

    // Refine on the curve within the neighbouring samples (golden-section search).
    float lo = parameters[bestIndex > 0 ? bestIndex - 1 : 0];
    // The window is the nearest chord plus one on either side, cut off at the ends of the table.
    float hi = parameters[std::min(bestIndex + 2, parameters.size() - 1)];
    auto distance2 = [&](float v) {
        Vec3 d = worldPosition(v) - p;
        return glm::dot(d, d);
    };
    // The golden ratio lets one of the two probes serve again in the next round, so each round
    // evaluates the curve only once.
    float x1 = hi - kGoldenRatio * (hi - lo), x2 = lo + kGoldenRatio * (hi - lo);
    float f1 = distance2(x1), f2 = distance2(x2);
    for (int k = 0; k < kRefineSteps; ++k) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGoldenRatio * (hi - lo);
            f1 = distance2(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGoldenRatio * (hi - lo);
            f2 = distance2(x2);
        }
    }
    float refined = (lo + hi) / 2;
    // Keep whichever is nearer: the ends of the curve are not always reached by the search.
    for (float candidate : {refined, lo, hi})
        if (distance2(candidate) < distance2(u)) u = candidate;
    return sampleAt(u);
}

}  // namespace engine
