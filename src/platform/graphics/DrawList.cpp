/*
 * Checks that a mesh's indices form drawable triangles, and bounds its vertices with a sphere for
 * culling.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>

namespace engine {

bool validMesh(const MeshData& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
    return std::all_of(mesh.indices.begin(), mesh.indices.end(),
                       [count = mesh.vertices.size()](uint32_t i) { return i < count; });
}

BoundingSphere boundingSphere(const MeshData& mesh) {
    BoundingSphere sphere;
    // Leaves radius 0 and keeps the first-vertex read below in range.
    if (mesh.vertices.empty()) return sphere;
    Vec3 low(mesh.vertices[0].position), high(low);
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // The middle of the bounding box: vertices at x 0 and 4 alone give centre 2, radius 2.
    sphere.centre = (low + high) * 0.5f;
    for (const MeshVertex& v : mesh.vertices)
        sphere.radius = std::max(sphere.radius, glm::length(v.position - sphere.centre));
    return sphere;
}

}  // namespace engine
