#pragma once
// What a host's renderer offers the engine: meshes and pictures registered by id, text measured
// in its fonts, and a frame drawn from a world list and a UI list (graphics/DrawList.h). Sizes
// are in pixels. A renderer that cannot upload something hands out id 0, which draws as nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/DrawList.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;
    // 0 when the mesh cannot be uploaded (no triangles, an index past its vertices, no memory).
    virtual MeshId createMesh(const MeshData& data) = 0;
    // Frees a mesh made by createMesh; its id draws as nothing afterwards, also in a list built
    // before the release.
    virtual void releaseMesh(MeshId) {}
    // Meshes made by createMesh and not yet released.
    virtual int liveMeshes() const { return 0; }
    // A picture file (SVG or PNG) under the asset folder, drawn at the given size for SVG
    // (0: its own size). 0 when it cannot be read.
    virtual TextureId loadTexture(const std::string& assetPath, int width = 0, int height = 0) = 0;
    virtual TextureId createTexture(int width, int height, const std::vector<uint8_t>& rgba) = 0;
    // How a texture made by createTexture is sampled from now on (blended and clamped until set).
    virtual void setSampling(TextureId, TextureSampling) {}
    // Frees a texture made by createTexture; its id draws as nothing afterwards.
    virtual void releaseTexture(TextureId) {}
    // Textures made by createTexture and not yet released.
    virtual int createdTextures() const { return 0; }
    // Tells pictures that outlive the renderer that it has gone.
    std::weak_ptr<Renderer*> lifetime() const { return lifetime_; }
    virtual Vec2 textureSize(TextureId texture) const = 0;
    // Measures text in the default font at the pixel size.
    virtual Vec2 measureText(const std::string& text, float fontSize, FontId font = 0) = 0;
    virtual void draw(const WorldDrawList& world, const UiDrawList& ui) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The last drawn frame as a PNG file; false on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // The last drawn frame as RGBA rows of width() x height(), top row first; read it after draw
    // and before the frame is shown.
    virtual std::vector<uint8_t> readPixels() = 0;
    // The device runs short of memory: frees the picture files and font faces that no frame has
    // drawn lately, and has the holders of its meshes free those the last frame did not draw;
    // they load again when next drawn. Returns how many were freed.
    virtual int releaseUnused() { return releaseHeld(); }

    // What holds the renderer's resources from above it (the mesh cache) and frees them on low
    // memory, answering how many; the holder stays registered until its handle is called.
    using Releaser = std::function<int()>;
    int addReleaser(Releaser release);
    void removeReleaser(int handle);

  protected:
    // Asks every registered holder to free what it can; returns how many they freed.
    int releaseHeld();

  private:
    std::shared_ptr<Renderer*> lifetime_ = std::make_shared<Renderer*>(this);
    std::vector<std::pair<int, Releaser>> releasers_;
    int nextReleaser_ = 1;
};

}  // namespace engine
