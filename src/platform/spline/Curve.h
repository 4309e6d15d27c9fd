#pragma once
// A piecewise curve through control points, and a table of its arc length. The parameter u
// runs from 0 at the first point to segmentCount() at the last, one unit per segment.
// Straight curves join the points; Catmull-Rom curves pass through every point; cubic Bézier
// curves take the points as start, control, control, end, control, control, end, ... (a
// leftover of one or two points is joined with straight segments).

#include <functional>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

enum class CurveKind { Linear, CatmullRom, CubicBezier };

class Curve {
  public:
    Curve() = default;
    Curve(std::vector<Vec3> points, CurveKind kind);

    const std::vector<Vec3>& points() const { return points_; }
    CurveKind kind() const { return kind_; }
    int segmentCount() const { return int(segments_.size()); }
    Vec3 position(float u) const;
    // Rate of change of position along u (not normalised; zero where the curve stands still).
    Vec3 derivative(float u) const;

  private:
    struct Segment {
        CurveKind kind;
        int first;  // index of the segment's first point
    };
    // The segment holding u and the parameter within it.
    const Segment* locate(float u, float& t) const;
    Vec3 point(int index) const;  // with Catmull-Rom end points mirrored

    std::vector<Vec3> points_;
    CurveKind kind_ = CurveKind::Linear;
    std::vector<Segment> segments_;
};

// Cumulative length of a curve at evenly spaced samples of its parameter, to move along it
// at an even speed. Lengths are in the units of the positions given to build().
class ArcLengthTable {
  public:
    void build(const std::function<Vec3(float u)>& position, int segments, int samplesPerSegment);
    float length() const { return distances_.empty() ? 0 : distances_.back(); }
    float parameterAtDistance(float distance) const;
    float distanceAtParameter(float u) const;
    // The samples: parameter, distance from the start and position.
    const std::vector<float>& parameters() const { return parameters_; }
    const std::vector<float>& distances() const { return distances_; }
    const std::vector<Vec3>& positions() const { return positions_; }

  private:
    std::vector<float> parameters_;
    std::vector<float> distances_;
    std::vector<Vec3> positions_;
};

}  // namespace engine
