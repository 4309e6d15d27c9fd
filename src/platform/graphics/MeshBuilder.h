#pragma once
// Builders for the low-poly look: boxes, bevelled boxes, spheres, capsules, cylinders and cones
// with one vertex colour each, and `append` to merge parts under a transform into one mesh.
// Parts are centred on the origin, in world units. Triangles wind clockwise seen from outside
// (the engine's space is left-handed); round parts get smooth normals, flat parts face normals.

#include "platform/graphics/DrawList.h"

namespace engine::mesh {

// An axis-aligned box of the given full size.
MeshData box(Vec3 size, Colour colour);
// A box whose edges and corners are cut off by `bevel` (clamped to half the smallest side):
// 44 triangles that catch the light like a rounded toy block.
MeshData roundedBox(Vec3 size, float bevel, Colour colour);
// A latitude-longitude sphere: `segments` around (3 or more), `rings` bands from pole to pole
// (2 or more). 8 by 5 gives 64 triangles.
MeshData sphere(float radius, int segments, int rings, Colour colour);
// A sphere from an icosahedron split `subdivisions` times: 20 triangles times 4 per split.
MeshData icosphere(float radius, int subdivisions, Colour colour);
// A capsule standing on y: full `height` including both caps (at least twice the radius),
// `capRings` bands on each cap (1 or more).
MeshData capsule(float radius, float height, int segments, int capRings, Colour colour);
// A closed cylinder standing on y, or a cone where a radius is 0, or a frustum in between.
MeshData cylinder(float bottomRadius, float topRadius, float height, int segments, Colour colour);

// Adds `part` to `into`, moved by `transform`; normals follow the inverse transpose, and a
// mirroring transform keeps the winding right.
void append(MeshData& into, const MeshData& part, const Mat4& transform = Mat4(1));
// A transform from a position, Euler angles in degrees and a scale.
Mat4 transform(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));

size_t triangleCount(const MeshData& mesh);

}  // namespace engine::mesh
