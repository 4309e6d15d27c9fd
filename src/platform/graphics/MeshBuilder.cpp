/*
 * Builds mesh parts by adding vertices first, then triangles that refer to them by index. Winding
 * is settled when a triangle is added, from its normals or the part's centre, so builders may list
 * corners in either direction. This relies on parts being convex and centred on the origin;
 * `append` then moves a finished part into a larger mesh.
 */
#include "platform/graphics/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::mesh {

namespace {
constexpr int kMinSegments = 3;
constexpr int kMinRings = 2;
constexpr int kMaxSubdivisions = 5;

uint32_t addVertex(MeshData& mesh, Vec3 position, Vec3 normal, Colour colour) {
    mesh.vertices.push_back({position, normal, colour});
    return uint32_t(mesh.vertices.size() - 1);
}

// Adds a triangle turned so that it faces along `outward` (clockwise as seen from there).
void addTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    // With a at the origin, b at (1, 0, 0) and c at (0, 1, 0) the cross product is (0, 0, 1); an
    // outward of (0, 0, -1) makes the dot product -1, so b and c trade places.
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A triangle facing away from the part's centre, for convex parts.
void addOutwardTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    Vec3 centroid =
        (mesh.vertices[a].position + mesh.vertices[b].position + mesh.vertices[c].position) / 3.0f;
    // The summed vertex normals decide the side; where they cancel out, the direction from the
    // origin to the centroid does.
    Vec3 normals = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    addTriangle(mesh, a, b, c, glm::length(normals) > 1e-4f ? normals : centroid);
}

// A flat polygon from its corners in order around it, with one face normal.
void addFlatPolygon(MeshData& mesh, const std::vector<Vec3>& corners, Colour colour) {
    // Summing over the whole fan weighs each triangle by its area, so a sliver barely affects the
    // direction.
    Vec3 normal(0);
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        normal += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    Vec3 centroid(0);
    for (Vec3 c : corners) centroid += c;
    centroid /= float(corners.size());
    // Parts are convex and centred: a face points away from the origin.
    if (glm::dot(normal, centroid) < 0) normal = -normal;
    normal = normalizedOrZero(normal);
    // Corners get fresh vertices even where another face has one in the same place, so that each
    // face keeps its own normal and edges look sharp.
    uint32_t first = uint32_t(mesh.vertices.size());
    for (Vec3 c : corners) addVertex(mesh, c, normal, colour);
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
        addTriangle(mesh, first, first + i, first + i + 1, normal);
}
}  // namespace

MeshData box(Vec3 size, Colour colour) {
    return roundedBox(size, 0, colour);
}

MeshData roundedBox(Vec3 size, float bevel, Colour colour) {
    Vec3 h = glm::abs(size) * 0.5f;
    // Stopping just short of half the smallest side keeps the faces from shrinking to nothing. For
    // size (2, 2, 2) and bevel 0.2, h is 1 and each face spans -0.8 to 0.8.
    float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.999f);
    MeshData mesh;
    // Each face is the box face shrunk by the bevel; on each axis a face lies at +-h.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<Vec3> corners;
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                Vec3 p;
                p[axis] = sign * h[axis];
                p[u] = su * (h[u] - b);
                p[v] = sv * (h[v] - b);
                corners.push_back(p);
            }
            addFlatPolygon(mesh, corners, colour);
        }
    if (b <= 0) return mesh;
    // Each edge along axis a, between faces of the other two axes: a slanted strip.
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f})
            for (float sv : {-1.0f, 1.0f}) {
                std::vector<Vec3> corners;
                // Listed in order around the strip, as the triangle fan needs. In the example
                // above, the strip along x with both signs positive joins (+-0.8, 1, 0.8) to
                // (+-0.8, 0.8, 1).
                for (auto [sa, onU] : {std::pair{-1.0f, true}, {1.0f, true}, {1.0f, false}, {-1.0f, false}}) {
                    Vec3 p;
                    p[axis] = sa * (h[axis] - b);
                    p[u] = su * (onU ? h[u] : h[u] - b);
                    p[v] = sv * (onU ? h[v] - b : h[v]);
                    corners.push_back(p);
                }
                addFlatPolygon(mesh, corners, colour);
            }
    }
    // Each corner: a triangle joining the three faces' corners.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                Vec3 s{sx, sy, sz};
                std::vector<Vec3> corners;
                for (int axis = 0; axis < 3; ++axis) {
                    // Shrinks all three axes, then pushes one back out to its face: (1, 0.8, 0.8),
                    // (0.8, 1, 0.8) and (0.8, 0.8, 1) in that box.
                    Vec3 p = s * (h - Vec3(b));
                    p[axis] = s[axis] * h[axis];
                    corners.push_back(p);
                }
                addFlatPolygon(mesh, corners, colour);
            }
    return mesh;
}

MeshData sphere(float radius, int segments, int rings, Colour colour) {
    segments = std::max(segments, kMinSegments);
    rings = std::max(rings, kMinRings);
    MeshData mesh;
    uint32_t top = addVertex(mesh, {0, radius, 0}, vec3::up, colour);
    for (int ring = 1; ring < rings; ++ring) {
        float polar = kPi * float(ring) / float(rings);
        for (int s = 0; s < segments; ++s) {
            float azimuth = 2 * kPi * float(s) / float(segments);
            Vec3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            addVertex(mesh, n * radius, n, colour);
        }
    }
    uint32_t bottom = addVertex(mesh, {0, -radius, 0}, vec3::down, colour);
    // Must match the order in which the vertices were added: the top pole is 0 and rings count
    // from 1. The modulo closes the seam: with 8 segments, at(1, 8) is vertex 1 again.
    auto at = [&](int ring, int s) { return uint32_t(1 + (ring - 1) * segments + (s % segments)); };
    for (int s = 0; s < segments; ++s) {
        addOutwardTriangle(mesh, top, at(1, s), at(1, s + 1));
        addOutwardTriangle(mesh, bottom, at(rings - 1, s + 1), at(rings - 1, s));
        for (int ring = 1; ring + 1 < rings; ++ring) {
            addOutwardTriangle(mesh, at(ring, s), at(ring + 1, s), at(ring + 1, s + 1));
            addOutwardTriangle(mesh, at(ring, s), at(ring + 1, s + 1), at(ring, s + 1));
        }
    }
    return mesh;
}

MeshData icosphere(float radius, int subdivisions, Colour colour) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (Vec3& p : points) p = glm::normalize(p);
    for (int level = 0; level < std::clamp(subdivisions, 0, kMaxSubdivisions); ++level) {
        // Neighbouring triangles share an edge's middle, so each edge is split once per level: the
        // first split adds 30 points to the 12.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            // Sorting makes edges (5, 2) and (2, 5) one key. `std::minmax` returns references,
            // here to the lambda's own parameters, which live until it returns.
            auto key = std::minmax(a, b);
            auto found = middles.find(key);
            if (found != middles.end()) return found->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            uint32_t index = uint32_t(points.size() - 1);
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<uint32_t, 3>> split;
        for (auto [a, b, c] : faces) {
            uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            split.insert(split.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        // Replaced only after the loop, which reads the old faces.
        faces = std::move(split);
    }
    MeshData mesh;
    // The points have unit length until here, so each serves as its own normal.
    for (Vec3 p : points) addVertex(mesh, p * radius, p, colour);
    for (auto [a, b, c] : faces) addOutwardTriangle(mesh, a, b, c);
    return mesh;
}

MeshData capsule(float radius, float height, int segments, int capRings, Colour colour) {
    segments = std::max(segments, kMinSegments);
    capRings = std::max(capRings, 1);
    // Height 2 and radius 0.5 give 0.5, which puts the poles at +-1. A height under twice the
    // radius gives 0, and the shape becomes a sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
    MeshData mesh;
    // Rings from the top pole down: the top cap's rings, then the bottom cap's.
    std::vector<std::pair<float, float>> rings;  // polar angle, y offset of the ring's centre
    // Each cap has a ring at 90 degrees, and the band between those two forms the straight side.
    // With 2 cap rings the angles are 45 and 90, then 90 and 135.
    for (int r = 1; r <= capRings; ++r) rings.push_back({kPi * 0.5f * float(r) / float(capRings), half});
    for (int r = 0; r < capRings; ++r)
        rings.push_back({kPi * 0.5f + kPi * 0.5f * float(r) / float(capRings), -half});
    uint32_t top = addVertex(mesh, {0, half + radius, 0}, vec3::up, colour);
    for (auto [polar, centreY] : rings)
        for (int s = 0; s < segments; ++s) {
            float azimuth = 2 * kPi * float(s) / float(segments);
            Vec3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            addVertex(mesh, n * radius + Vec3(0, centreY, 0), n, colour);
        }
    uint32_t bottom = addVertex(mesh, {0, -half - radius, 0}, vec3::down, colour);
    int ringCount = int(rings.size());
    // Rings count from 0 here, unlike in `sphere`.
    auto at = [&](int ring, int s) { return uint32_t(1 + ring * segments + (s % segments)); };
    for (int s = 0; s < segments; ++s) {
        addOutwardTriangle(mesh, top, at(0, s), at(0, s + 1));
        addOutwardTriangle(mesh, bottom, at(ringCount - 1, s + 1), at(ringCount - 1, s));
        for (int ring = 0; ring + 1 < ringCount; ++ring) {
            addOutwardTriangle(mesh, at(ring, s), at(ring + 1, s), at(ring + 1, s + 1));
            addOutwardTriangle(mesh, at(ring, s), at(ring + 1, s + 1), at(ring, s + 1));
        }
    }
    return mesh;
}

MeshData cylinder(float bottomRadius, float topRadius, float height, int segments, Colour colour) {
    segments = std::max(segments, kMinSegments);
    float half = height * 0.5f;
    MeshData mesh;
    // The side slopes when the radii differ; its normals lean to match.
    float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    uint32_t sideStart = uint32_t(mesh.vertices.size());
    for (int s = 0; s < segments; ++s) {
        float azimuth = 2 * kPi * float(s) / float(segments);
        Vec3 radial{std::cos(azimuth), 0, std::sin(azimuth)};
        // For bottom radius 1, top radius 0 and height 2 the slope is 0.5: the normal leans along
        // (1, 0.5), square to the side's direction (-1, 2).
        Vec3 n = glm::normalize(radial + Vec3(0, slope, 0));
        addVertex(mesh, radial * bottomRadius + Vec3(0, -half, 0), n, colour);
        addVertex(mesh, radial * topRadius + Vec3(0, half, 0), n, colour);
    }
    for (int s = 0; s < segments; ++s) {
        // Bottom and top vertices alternate, so segment s owns 2s and 2s + 1; the modulo joins the
        // last segment to the first.
        uint32_t b0 = sideStart + uint32_t(2 * s), t0 = b0 + 1;
        uint32_t b1 = sideStart + uint32_t(2 * ((s + 1) % segments)), t1 = b1 + 1;
        // At radius 0 an end's vertices share one position, so a triangle using two of them would
        // have no area.
        if (bottomRadius > 0) addOutwardTriangle(mesh, b0, t1, b1);
        if (topRadius > 0) addOutwardTriangle(mesh, b0, t0, t1);
    }
    for (auto [radius, y] : {std::pair{bottomRadius, -half}, {topRadius, half}}) {
        if (radius <= 0) continue;
        std::vector<Vec3> corners;
        for (int s = 0; s < segments; ++s) {
            float azimuth = 2 * kPi * float(s) / float(segments);
            corners.push_back({std::cos(azimuth) * radius, y, std::sin(azimuth) * radius});
        }
        // The caps repeat the rim positions with their own vertices, so their flat normals stay
        // apart from the side's.
        addFlatPolygon(mesh, corners, colour);
    }
    return mesh;
}

void append(MeshData& into, const MeshData& part, const Mat4& transform) {
    // Scaling x by 2 turns the surface direction (1, -1, 0) into (2, -1, 0); the inverse transpose
    // turns the normal (1, 1, 0) into (0.5, 1, 0), still square to it.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
    // Taken before any vertex is added, since the part's indices count from its own first vertex.
    // `part` must not be `into` itself, which grows during the loop.
    uint32_t base = uint32_t(into.vertices.size());
    for (const MeshVertex& v : part.vertices)
        into.vertices.push_back(
            {Vec3(transform * Vec4(v.position, 1)), normalizedOrZero(normalMatrix * v.normal), v.colour});
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        uint32_t a = base + part.indices[i], b = base + part.indices[i + 1], c = base + part.indices[i + 2];
        // Mirroring reverses the winding; swapping two corners restores it.
        if (mirrors) std::swap(b, c);
        into.indices.insert(into.indices.end(), {a, b, c});
    }
}

Mat4 transform(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Applied right to left: scale, rotate, move. With scale 2, no rotation and position (5, 0,
    // 0), the point (1, 0, 0) lands at (7, 0, 0).
    return glm::translate(Mat4(1), position) * glm::mat4_cast(quatFromEuler(eulerDegrees)) *
           glm::scale(Mat4(1), scale);
}

size_t triangleCount(const MeshData& mesh) {
    return mesh.indices.size() / 3;
}

}  // namespace engine::mesh
