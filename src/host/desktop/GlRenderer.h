#pragma once
// The desktop renderer: draws the engine's world and UI lists with OpenGL ES 3 into a Window.
// A headless window gets a framebuffer of its own, so that frames drawn without a screen read
// back exactly as on one. Sizes are in pixels.

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "host/desktop/FontCache.h"
#include "host/desktop/GlHandles.h"
#include "host/desktop/TextureCache.h"
#include "host/desktop/UiPass.h"
#include "host/desktop/WorldPass.h"
#include "platform/graphics/Renderer.h"

namespace host {

class Window;

struct RenderStats {
    int drawCalls = 0;
    long triangles = 0;
    int uiTriangles = 0;
};

class GlRenderer final : public engine::Renderer {
  public:
    struct Options {
        std::string assetDir;  // where relative picture paths are found
        // The frame's clear colour where no sky is drawn.
        engine::Colour clearColour{0, 0, 0, 1};
        // SVG pictures drawn to size on threads of their own and shown a frame or more later
        // (the window); else read when first asked for, so that every frame is complete.
        bool readPicturesInBackground = false;
    };

    // Throws when the context cannot build the renderer's programs.
    GlRenderer(Window& window, Options options);
    ~GlRenderer() override;

    engine::MeshId createMesh(const engine::MeshData& data) override;
    void releaseMesh(engine::MeshId mesh) override;
    int liveMeshes() const override;
    engine::TextureId loadTexture(const std::string& assetPath, int width = 0, int height = 0) override;
    engine::TextureId createTexture(int width, int height, const std::vector<uint8_t>& rgba) override;
    void setSampling(engine::TextureId texture, engine::TextureSampling sampling) override;
    void releaseTexture(engine::TextureId texture) override;
    int createdTextures() const override;
    engine::Vec2 textureSize(engine::TextureId texture) const override;
    engine::Vec2 measureText(const std::string& text, float fontSize, engine::FontId font = 0) override;
    // Draws the world, then the UI over it. The frame is shown by Window::present; read it back
    // (saveScreenshot, readPixels) before that.
    void draw(const engine::WorldDrawList& world, const engine::UiDrawList& ui) override;
    int width() const override;
    int height() const override;
    bool saveScreenshot(const std::string& path) override;

    std::vector<uint8_t> readPixels() override;
    int releaseUnused() override;
    // Draws one small frame that uses every program in every state the frames use, then clears
    // it, so that the GL driver builds its shader code now (behind the splash) and not at the
    // first frame that shows a popup, a model view, particles or 3D text. The driver's compiler
    // code then leaves memory (DriverCodePages.h).
    void warmUp();
    // Hands the GL driver's compiler code back to the system, on a thread of its own, unless
    // that is under way already.
    void releaseDriverCode();
    // Draws the floor of a frame of `world` (WorldPass::drawFloor) in place of the frame, for
    // benchmarks: what its triangles cost at the least. `stats` then counts the floor's.
    void drawFloor(const engine::WorldDrawList& world);
    // Waits until the GPU has finished the frame (for timing).
    void finish();
    const RenderStats& stats() const { return stats_; }
    // Pictures held in GL memory now.
    int liveTextures() const { return textures_.liveTextures(); }

  private:
    void bindTarget();
    void resizeOffscreen(int width, int height);

    Window& window_;
    Options options_;
    gl::TextureCache textures_;
    gl::FontCache fonts_;
    gl::WorldPass world_;
    gl::UiPass ui_;
    // The headless frame.
    gl::Framebuffer framebuffer_;
    gl::Renderbuffer colourBuffer_;
    gl::Renderbuffer depthBuffer_;
    int offscreenWidth_ = 0, offscreenHeight_ = 0;
    engine::MeshId warmUpMesh_ = 0;
    std::future<long> driverCodeRelease_;
    RenderStats stats_;
};

}  // namespace host
