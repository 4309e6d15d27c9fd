/*
 * Checks input and hands out rising ids from 1, with 0 for refused data.
 */
#include "platform/graphics/NullRenderer.h"

namespace engine {

MeshId NullRenderer::createMesh(const MeshData& data) {
    // A refusal leaves the counter alone, so `meshUploads` counts accepted meshes only.
    if (!validMesh(data)) return 0;
    MeshId id = nextMesh_++;
    meshes_.insert(id);
    return id;
}

TextureId NullRenderer::createTexture(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return 0;
    TextureId id = nextTexture_++;
    textures_.insert(id);
    return id;
}

}  // namespace engine
