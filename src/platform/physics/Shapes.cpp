/*
 * Tells whether two spheres, capsules or boxes overlap, how one leaves the other soonest, and
 * where a ray first meets one. The public functions look at the shape kinds and pass the work to a
 * helper for that pairing. Spheres and capsules are both treated as a segment with a radius, so
 * their tests come down to nearest points on segments. Against a box, the segment is first moved
 * into the box's frame, where the box is axis-aligned around the origin. Two boxes are compared by
 * separating axes. No state is kept between calls.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Guards the box-box test against near-parallel edge axes.
constexpr float kAxisEpsilon = 1e-6f;

// Clamping at zero leaves just the axes on which the point lies outside, so a point in or on the
// box gives 0. With half (1, 1, 1), the point (3, 0.5, 2) leaves (2, 0, 1), which gives 5.
float pointBoxDistance2(Vec3 local, Vec3 half) {
    Vec3 d = glm::max(glm::abs(local) - half, Vec3(0));
    return glm::dot(d, d);
}

// Plain dot products undo the rotation because the box's axes are unit length and at right angles.
// Scaled axes would give scaled coordinates.
Vec3 toLocal(Vec3 p, const WorldShape& box) {
    Vec3 d = p - box.center;
    return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

bool boxesOverlap(const WorldShape& A, const WorldShape& B) {
    // Separating axes: the three faces of each box and the nine edge cross products.
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A.axes[i], B.axes[j]);
            // Two parallel edges have a zero cross product, so both sides of their edge test fall
            // to about zero. The epsilon keeps rounding noise there from passing for a gap.
            absR[i][j] = std::abs(R[i][j]) + kAxisEpsilon;
        }
    Vec3 d = B.center - A.center;
    float t[3] = {glm::dot(d, A.axes[0]), glm::dot(d, A.axes[1]), glm::dot(d, A.axes[2])};
    const Vec3& a = A.half;
    const Vec3& b = B.half;
    for (int i = 0; i < 3; ++i) {
        float rb = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::abs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        // The offset t is held in A's frame, so column j of R turns it onto B's axis before the
        // comparison.
        float ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The edge axis is left unnormalised: its length scales both sides alike. An edge's
            // own direction adds nothing to its box's reach along this axis, so only the other two
            // half extents count.
            float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

std::optional<RayHit> raySphere(Vec3 o, Vec3 d, Vec3 c, float r) {
    // Solves t*t + 2*b*t + cc = 0, which holds only for a unit d. From (0, 0, -5) along +z at a
    // unit sphere on the origin, b is -5, cc is 24 and h is 1, so t is 4.
    Vec3 oc = o - c;
    float b = glm::dot(oc, d);
    float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return std::nullopt;  // starts inside
    float h = b * b - cc;
    if (h < 0) return std::nullopt;
    float t = -b - std::sqrt(h);
    // The start is outside here, so both roots have the same sign, and a negative one means that
    // the sphere lies behind the ray.
    if (t < 0) return std::nullopt;
    return RayHit{t, normalizedOrZero(o + d * t - c)};
}

std::optional<RayHit> rayCapsule(Vec3 o, Vec3 d, Vec3 pa, Vec3 pb, float r) {
    Vec3 ba = pb - pa;
    float baba = glm::dot(ba, ba);
    // The divisions by baba below need a segment with length. A shorter one is a single sphere.
    if (baba < kShapeParallel) return raySphere(o, d, pa, r);
    // Starting inside hits nothing.
    Vec3 oa = o - pa;
    float along = std::clamp(glm::dot(oa, ba) / baba, 0.0f, 1.0f);
    Vec3 nearest = pa + ba * along;
    if (glm::dot(o - nearest, o - nearest) <= r * r) return std::nullopt;

    float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa), oaoa = glm::dot(oa, oa);
    // A is baba times the squared sine of the angle between ray and axis. Near zero the ray runs
    // along the axis and can enter only through a cap, so the side test is skipped.
    float A = baba - bard * bard;
    std::optional<RayHit> best;
    if (A > kShapeParallel) {
        float B = baba * rdoa - baoa * bard;
        float C = baba * oaoa - baoa * baoa - r * r * baba;
        float h = B * B - A * C;
        if (h >= 0) {
            float t = (-B - std::sqrt(h)) / A;
            float y = baoa + t * bard;
            // y is the position along the axis scaled by baba, so 0 to baba is the stretch between
            // the caps. The capsule lies within the endless cylinder tested here, so no cap can be
            // met before this entry point and the hit is final.
            if (t >= 0 && y > 0 && y < baba) {
                Vec3 p = o + d * t;
                Vec3 axisPoint = pa + ba * (glm::dot(p - pa, ba) / baba);
                return RayHit{t, normalizedOrZero(p - axisPoint)};
            }
        }
    }
    for (Vec3 cap : {pa, pb}) {
        auto hit = raySphere(o, d, cap, r);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::optional<RayHit> rayBox(Vec3 o, Vec3 d, const WorldShape& box) {
    Vec3 lo = toLocal(o, box);
    Vec3 ld{glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
    if (pointBoxDistance2(lo, box.half) <= 0) return std::nullopt;  // starts inside
    float tNear = -std::numeric_limits<float>::max(), tFar = std::numeric_limits<float>::max();
    int nearAxis = 0;
    float nearSign = 1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit. This also avoids dividing by almost zero.
        if (std::abs(ld[i]) < kShapeParallel) {
            if (lo[i] < -box.half[i] || lo[i] > box.half[i]) return std::nullopt;
            continue;
        }
        float inv = 1 / ld[i];
        // Distances to the two faces of this axis. With half 1, a start at -5 moving at +1 gives 4
        // and 6 and enters the negative face; a start at 5 moving at -1 gives 6 and 4, so the pair
        // is swapped and the sign turns positive.
        float ta = (-box.half[i] - lo[i]) * inv, tb = (box.half[i] - lo[i]) * inv;
        float sign = -1;  // entering through the negative face
        if (ta > tb) {
            std::swap(ta, tb);
            sign = 1;
        }
        // The ray is inside the box only once it is between the faces of all three axes, so the
        // latest entry is the hit and gives the normal. An exit before that entry is a miss.
        if (ta > tNear) {
            tNear = ta;
            nearAxis = i;
            nearSign = sign;
        }
        tFar = std::min(tFar, tb);
        if (tNear > tFar) return std::nullopt;
    }
    if (tNear < 0) return std::nullopt;
    return RayHit{tNear, box.axes[nearAxis] * nearSign};
}

}  // namespace

Bounds boundsOf(const WorldShape& s) {
    if (s.kind == ShapeKind::Box) {
        Vec3 extent{0};
        // Each axis adds its reach along the world axes. A box of half (1, 1, 1) turned 45 degrees
        // about y reaches 0.707 + 0.707 = 1.414 along x and z, and 1 along y.
        for (int i = 0; i < 3; ++i) extent += glm::abs(s.axes[i]) * s.half[i];
        return {s.center - extent, s.center + extent};
    }
    Vec3 r(s.radius);
    return {glm::min(s.a, s.b) - r, glm::max(s.a, s.b) + r};
}

namespace {
// The nearest points of segments p1q1 and p2q2, as fractions along each.
void nearestOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, float& sOut, float& tOut) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kShapeParallel && e <= kShapeParallel) {
        // both points
    } else if (a <= kShapeParallel) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kShapeParallel) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have no single nearest pair, so s starts at 0 and t is worked out
            // from it.
            s = denom > kShapeParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The unclamped t fell beyond an end of the second segment. That end becomes the
            // nearest point, and s must be solved again for it, as the earlier s belonged to a
            // point off the segment.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    sOut = s;
    tOut = t;
}
}  // namespace

float segmentSegmentDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    float s = 0, t = 0;
    nearestOnSegments(p1, q1, p2, q2, s, t);
    Vec3 gap = (p1 + (q1 - p1) * s) - (p2 + (q2 - p2) * t);
    return glm::dot(gap, gap);
}

// Squared distance between a segment and a box, both in the box's frame; `at` receives the
// fraction along the segment where it is reached.
float localSegmentBoxDistance2(Vec3 lp, Vec3 lq, Vec3 h, float* at = nullptr) {
    Vec3 d = lq - lp;
    // The squared distance along the segment is a quadratic between the points where the
    // segment crosses a face plane: minimise it on each piece.
    float cuts[8];
    // Two faces on each of three axes and both ends of the segment make eight cuts at most, which
    // fills the array exactly.
    int n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kShapeParallel) continue;
        for (float face : {-h[i], h[i]}) {
            float t = (face - lp[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    for (int k = 2; k < n - 1; ++k)  // at most six cuts: insertion sort
        for (int m = k; m > 1 && cuts[m] < cuts[m - 1]; --m) std::swap(cuts[m], cuts[m - 1]);
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k + 1 < n; ++k) {
        float lo = cuts[k], hi = cuts[k + 1];
        // No face plane is crossed inside a piece, so its midpoint tells for the whole piece which
        // axes lie beyond a face. NaN marks an axis between its faces, which adds no distance.
        float mid = (lo + hi) / 2;
        float a = 0, b = 0;  // d/du of the quadratic's terms: a u^2 + b u + c
        for (int i = 0; i < 3; ++i) {
            float x = lp[i] + d[i] * mid;
            float face = x > h[i] ? h[i] : (x < -h[i] ? -h[i] : std::numeric_limits<float>::quiet_NaN());
            if (std::isnan(face)) continue;
            a += d[i] * d[i];
            b += 2 * d[i] * (lp[i] - face);
        }
        // With a at 0 the distance does not change along this piece, so its start serves as well
        // as any point. Otherwise the lowest point of the quadratic is held within the piece.
        float u = a > 0 ? std::clamp(-b / (2 * a), lo, hi) : lo;
        for (float x : {u, hi}) {
            float dist = pointBoxDistance2(lp + d * x, h);
            if (dist < best) {
                best = dist;
                if (at) *at = x;
            }
        }
        if (best <= 0) return 0;
    }
    return best;
}

float segmentBoxDistance2(Vec3 p, Vec3 q, const WorldShape& box) {
    return localSegmentBoxDistance2(toLocal(p, box), toLocal(q, box), box.half);
}

namespace {
bool roundBoxOverlap(const WorldShape& round, const WorldShape& box) {
    Vec3 lp = toLocal(round.a, box), lq = toLocal(round.b, box);
    float r = round.radius;
    // Most candidates are apart along one of the box's own axes.
    for (int i = 0; i < 3; ++i)
        if (std::min(lp[i], lq[i]) > box.half[i] + r || std::max(lp[i], lq[i]) < -box.half[i] - r)
            return false;
    return localSegmentBoxDistance2(lp, lq, box.half) <= r * r;
}
}  // namespace

// The axis checks reject early, but the distance must settle the corners. With half 1 and radius
// 1, a centre at (1.8, 1.8, 0) passes each axis, yet its squared distance is 1.28, so there is no
// overlap.
bool sphereBoxOverlap(Vec3 centre, float radius, const WorldShape& box) {
    Vec3 local = toLocal(centre, box);
    for (int i = 0; i < 3; ++i)
        if (local[i] > box.half[i] + radius || local[i] < -box.half[i] - radius) return false;
    return pointBoxDistance2(local, box.half) <= radius * radius;
}

bool shapesOverlap(const WorldShape& s, const WorldShape& t) {
    bool sBox = s.kind == ShapeKind::Box, tBox = t.kind == ShapeKind::Box;
    if (sBox && tBox) return boxesOverlap(s, t);
    if (sBox) return roundBoxOverlap(t, s);
    if (tBox) return roundBoxOverlap(s, t);
    float r = s.radius + t.radius;
    return segmentSegmentDistance2(s.a, s.b, t.a, t.b) <= r * r;
}

namespace {

constexpr float kTiny = 1e-6f;

// A unit direction across both segments when they cross, pointing from t's side to s's.
Vec3 acrossSegments(const WorldShape& s, const WorldShape& t) {
    Vec3 ds = s.b - s.a, dt = t.b - t.a;
    Vec3 n = normalizedOrZero(glm::cross(ds, dt));
    if (n == Vec3(0)) {
        // Parallel, or a sphere: any direction across the one with length.
        Vec3 along = glm::dot(ds, ds) > glm::dot(dt, dt) ? ds : dt;
        // Up is the helper direction unless the segment is close to vertical, where a cross
        // product with up would shrink towards zero; right takes over there.
        n = normalizedOrZero(
            glm::cross(along, std::abs(along.y) < 0.9f * glm::length(along) ? vec3::up : vec3::right));
    }
    if (n == Vec3(0)) return vec3::up;
    Vec3 apart = (s.a + s.b) * 0.5f - (t.a + t.b) * 0.5f;
    return glm::dot(n, apart) < 0 ? -n : n;
}

std::optional<ShapeContact> roundRoundContact(const WorldShape& s, const WorldShape& t) {
    float u = 0, v = 0;
    nearestOnSegments(s.a, s.b, t.a, t.b, u, v);
    Vec3 gap = (s.a + (s.b - s.a) * u) - (t.a + (t.b - t.a) * v);
    float reach = s.radius + t.radius;
    float dist2 = glm::dot(gap, gap);
    if (dist2 > reach * reach) return std::nullopt;
    float dist = std::sqrt(dist2);
    // The gap gives a usable direction only while it has length. Two radii of 0.5 with nearest
    // points 0.8 apart give a depth of 0.2. When the segments meet, the full sum of the radii is
    // the depth.
    if (dist > kTiny) return ShapeContact{gap / dist, reach - dist};
    return ShapeContact{acrossSegments(s, t), reach};
}

Vec3 toWorldDirection(Vec3 local, const WorldShape& box) {
    return box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// A sphere or capsule `s` against the box `t`.
std::optional<ShapeContact> roundBoxContact(const WorldShape& s, const WorldShape& t) {
    Vec3 lp = toLocal(s.a, t), lq = toLocal(s.b, t);
    float u = 0;
    float dist2 = localSegmentBoxDistance2(lp, lq, t.half, &u);
    if (dist2 > s.radius * s.radius) return std::nullopt;
    // The segment is still outside the box and only the radius reaches in, so the way out is
    // straight from the nearest box point to the nearest segment point.
    if (dist2 > kTiny * kTiny) {
        Vec3 p = lp + (lq - lp) * u;
        Vec3 gap = p - glm::clamp(p, -t.half, t.half);
        float dist = std::sqrt(dist2);
        return ShapeContact{toWorldDirection(gap / dist, t), s.radius - dist};
    }
    // The segment reaches into the box: the shortest way out lies along a face normal or across
    // the segment and an edge.
    Vec3 d = lq - lp;
    // These are the box's own face normals, because the work is done in its frame. A sphere's
    // segment has no direction, so it adds no edge axes.
    Vec3 axes[6] = {vec3::right, vec3::up, vec3::forward};
    int count = 3;
    if (glm::dot(d, d) > kTiny)
        for (int i = 0; i < 3; ++i) {
            Vec3 n = normalizedOrZero(glm::cross(d, axes[i]));
            if (n != Vec3(0)) axes[count++] = n;
        }
    ShapeContact best{vec3::up, std::numeric_limits<float>::max()};
    for (int k = 0; k < count; ++k) {
        Vec3 n = axes[k];
        float extent = glm::dot(glm::abs(n), t.half);
        float a = glm::dot(lp, n), b = glm::dot(lq, n);
        // How far the whole segment must move along +n or -n to clear the box; the radius is added
        // at the end. For half 1, a sphere of radius 0.5 at local (0.8, 0, 0) needs 0.2 along +x,
        // so the depth is 0.7.
        float up = extent - std::min(a, b), down = std::max(a, b) + extent;
        if (up < best.depth) best = {n, up};
        if (down < best.depth) best = {-n, down};
    }
    return ShapeContact{toWorldDirection(best.normal, t), best.depth + s.radius};
}

std::optional<ShapeContact> boxBoxContact(const WorldShape& A, const WorldShape& B) {
    Vec3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        axes[count++] = A.axes[i];
        axes[count++] = B.axes[i];
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vec3 n = glm::cross(A.axes[i], B.axes[j]);
            float length = glm::length(n);
            // Nearly parallel edges give no reliable direction, and dividing by their tiny length
            // would magnify rounding errors.
            if (length > 1e-4f) axes[count++] = n / length;
        }
    // Points from B to A, so that the chosen normal pushes A out of B.
    Vec3 apart = A.center - B.center;
    ShapeContact best{vec3::up, std::numeric_limits<float>::max()};
    for (int k = 0; k < count; ++k) {
        Vec3 n = axes[k];
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += A.half[i] * std::abs(glm::dot(n, A.axes[i]));
            rb += B.half[i] * std::abs(glm::dot(n, B.axes[i]));
        }
        float along = glm::dot(n, apart);
        float overlap = ra + rb - std::abs(along);
        if (overlap < 0) return std::nullopt;
        // The axis with the least overlap is the shortest way out. Two boxes of half 1 with
        // centres 1.5 apart along x overlap by 0.5 there and by 2 on y and z, so x wins.
        if (overlap < best.depth) best = {along < 0 ? -n : n, overlap};
    }
    return best;
}

}  // namespace

std::optional<ShapeContact> shapeContact(const WorldShape& s, const WorldShape& t) {
    bool sBox = s.kind == ShapeKind::Box, tBox = t.kind == ShapeKind::Box;
    if (sBox && tBox) return boxBoxContact(s, t);
    if (tBox) return roundBoxContact(s, t);
    if (sBox) {
        // The helper wants the round shape first, so its normal moves t out of s. Flipping it
        // keeps the rule that the normal moves s out of t; the depth is the same either way.
        auto c = roundBoxContact(t, s);
        if (c) c->normal = -c->normal;
        return c;
    }
    return roundRoundContact(s, t);
}

// The direction must have unit length: the helpers solve for distance on that assumption, and
// maxDistance is compared with the result.
std::optional<RayHit> raycastShape(const WorldShape& s, Vec3 origin, Vec3 d, float maxDistance) {
    std::optional<RayHit> hit;
    switch (s.kind) {
        case ShapeKind::Sphere:
            hit = raySphere(origin, d, s.a, s.radius);
            break;
        case ShapeKind::Capsule:
            hit = rayCapsule(origin, d, s.a, s.b, s.radius);
            break;
        case ShapeKind::Box:
            hit = rayBox(origin, d, s);
            break;
    }
    // Beyond reach, or not a number (a ray from a point that is not finite hits nothing).
    if (hit && !(hit->distance <= maxDistance)) return std::nullopt;
    return hit;
}

}  // namespace engine
