#pragma once
// A renderer that draws nothing, for tests and headless tools: it hands out mesh and texture ids
// as a real one would, keeps count of what is live, and answers sizes and measures plainly.
// Tests override what they watch (the frame's pixels, the low-memory release).

#include <set>

#include "platform/graphics/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    explicit NullRenderer(int width = 540, int height = 960) : width_(width), height_(height) {}

    MeshId createMesh(const MeshData& data) override;
    void releaseMesh(MeshId mesh) override { meshes_.erase(mesh); }
    int liveMeshes() const override { return int(meshes_.size()); }
    // Meshes made since the start, released or not.
    int meshUploads() const { return nextMesh_ - 1; }
    bool holdsMesh(MeshId mesh) const { return meshes_.count(mesh) > 0; }

    TextureId loadTexture(const std::string&, int, int) override { return 0; }
    TextureId createTexture(int width, int height, const std::vector<uint8_t>& rgba) override;
    void releaseTexture(TextureId texture) override { textures_.erase(texture); }
    int createdTextures() const override { return int(textures_.size()); }
    Vec2 textureSize(TextureId) const override { return {}; }
    Vec2 measureText(const std::string&, float, FontId) override { return {}; }
    void draw(const WorldDrawList&, const UiDrawList&) override {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool saveScreenshot(const std::string&) override { return false; }
    std::vector<uint8_t> readPixels() override { return {}; }

  private:
    int width_, height_;
    MeshId nextMesh_ = 1;
    TextureId nextTexture_ = 1;
    std::set<MeshId> meshes_;
    std::set<TextureId> textures_;
};

}  // namespace engine
