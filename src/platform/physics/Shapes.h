#pragma once
// Collision shapes in world space and the tests between them: spheres and capsules as a
// segment with a radius (a sphere's segment is a point), boxes as a centre, three unit axes and
// half extents. Distances are world units; touching counts as overlapping.

#include <algorithm>
#include <optional>

#include "platform/math/Math.h"

namespace engine {

// Squared segment lengths below this count as points; directions this close, as parallel.
inline constexpr float kShapeParallel = 1e-8f;

enum class ShapeKind { Sphere, Capsule, Box };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 a{0}, b{0};  // segment of a sphere or capsule
    float radius = 0;
    Vec3 center{0};  // box
    Vec3 axes[3] = {vec3::right, vec3::up, vec3::forward};
    Vec3 half{0};
    bool operator==(const WorldShape&) const = default;
};

struct Bounds {
    Vec3 min{0}, max{0};
    // Without branches: broad phases call this on many candidates that fail at random.
    bool overlaps(const Bounds& o) const {
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y) &
               (min.z <= o.max.z) & (o.min.z <= max.z);
    }
};

// Where a ray first meets a shape: distance along the unit direction and the outward normal.
struct RayHit {
    float distance = 0;
    Vec3 normal{0};
};

// How two overlapping shapes reach into each other: `s` leaves `t` soonest along the unit
// `normal`, after moving `depth`. Characters and bodies push themselves out with it.
struct ShapeContact {
    Vec3 normal{0};
    float depth = 0;
};

Bounds boundsOf(const WorldShape& s);
bool shapesOverlap(const WorldShape& s, const WorldShape& t);
// Whether a sphere touches the shape: what shapesOverlap answers for a sphere shape at `centre`,
// by the same arithmetic, without the general segment tests. Inline, as queries call it on
// every candidate.
inline bool sphereOverlaps(Vec3 centre, float radius, const WorldShape& t);
bool sphereBoxOverlap(Vec3 centre, float radius, const WorldShape& box);
// Nothing when they are apart. Where no direction is better than another (two spheres at one
// centre), the normal is up.
std::optional<ShapeContact> shapeContact(const WorldShape& s, const WorldShape& t);
// A ray that starts inside a shape does not hit it.
std::optional<RayHit> raycastShape(const WorldShape& s, Vec3 origin, Vec3 unitDirection, float maxDistance);

// Squared distance between segments pq and rs.
float segmentSegmentDistance2(Vec3 p, Vec3 q, Vec3 r, Vec3 s);
// Squared distance between segment pq and a box.
float segmentBoxDistance2(Vec3 p, Vec3 q, const WorldShape& box);

inline bool sphereOverlaps(Vec3 centre, float radius, const WorldShape& t) {
    if (t.kind == ShapeKind::Box) return sphereBoxOverlap(centre, radius, t);
    // The nearest point of the segment, as the segment test finds it when one side is a point.
    Vec3 d = t.b - t.a;
    float e = glm::dot(d, d);
    float along = e <= kShapeParallel ? 0.0f : std::clamp(glm::dot(d, centre - t.a) / e, 0.0f, 1.0f);
    Vec3 gap = centre - (t.a + d * along);
    float r = radius + t.radius;
    return glm::dot(gap, gap) <= r * r;
}

}  // namespace engine
