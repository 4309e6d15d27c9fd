#pragma once
// A spline path: a curve through control points given in the local space of its object, so it
// moves, turns and scales with the object. Positions along it are told by percent (0 at the
// first point, 1 at the last, even in length) or by distance in world units. A world point
// projects onto the spline as the nearest sample, found by a coarse search over a length table
// and refined on the curve itself.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/spline/Curve.h"

namespace engine {

// A point on a spline with its frame: `forward` along the curve, `up` the object's up made
// square to it, `right` across.
struct SplineSample {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 right{1, 0, 0};
    double percent = 0;
    float distance = 0;  // world units from the first point
};

class Spline : public Component {
  public:
    void setPoints(std::vector<Vec3> localPoints, CurveKind kind = CurveKind::CatmullRom);
    const std::vector<Vec3>& points() const { return curve_.points(); }
    CurveKind kind() const { return curve_.kind(); }
    // How finely each segment is measured for lengths and projections.
    void setSamplesPerSegment(int samples);

    // World length.
    float length() const;
    SplineSample evaluate(double percent) const;
    SplineSample evaluateAtDistance(float distance) const;
    Vec3 evaluatePosition(double percent) const { return evaluate(percent).position; }
    // The sample nearest to `worldPoint`.
    SplineSample project(Vec3 worldPoint) const;

  private:
    // Rebuilds the world length table when the points or the object's placement changed.
    void refresh() const;
    Vec3 worldPosition(float u) const;
    SplineSample sampleAt(float u) const;

    Curve curve_;
    int samplesPerSegment_ = 16;
    mutable ArcLengthTable table_;
    mutable Mat4 cachedMatrix_{0};
    mutable bool dirty_ = true;
};

}  // namespace engine
