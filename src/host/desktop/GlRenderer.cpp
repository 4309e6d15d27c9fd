#include "host/desktop/GlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "host/desktop/SdlHandles.h"
#include "host/desktop/Window.h"
#include "platform/core/Log.h"

namespace host {

using namespace engine;

namespace {
constexpr int kBytesPerPixel = 4;
}

GlRenderer::GlRenderer(Window& window, Options options)
    : window_(window),
      options_(std::move(options)),
      textures_(options_.assetDir),
      world_(fonts_),
      ui_(textures_, fonts_, world_) {
    if (window_.headless()) resizeOffscreen(window_.width(), window_.height());
}

GlRenderer::~GlRenderer() {
    window_.makeCurrent();
}

void GlRenderer::resizeOffscreen(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    framebuffer_ = gl::makeFramebuffer();
    colourBuffer_ = gl::makeRenderbuffer();
    depthBuffer_ = gl::makeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen framebuffer incomplete");
    offscreenWidth_ = width;
    offscreenHeight_ = height;
}

void GlRenderer::bindTarget() {
    if (window_.headless()) {
        if (window_.width() != offscreenWidth_ || window_.height() != offscreenHeight_)
            resizeOffscreen(window_.width(), window_.height());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

MeshId GlRenderer::createMesh(const MeshData& data) {
    return world_.createMesh(data);
}

void GlRenderer::releaseMesh(MeshId mesh) {
    world_.releaseMesh(mesh);
}

int GlRenderer::liveMeshes() const {
    return world_.liveMeshes();
}

TextureId GlRenderer::loadTexture(const std::string& assetPath, int width, int height) {
    return textures_.load(assetPath, width, height);
}

TextureId GlRenderer::createTexture(int width, int height, const std::vector<uint8_t>& rgba) {
    return textures_.create(width, height, rgba);
}

void GlRenderer::releaseTexture(TextureId texture) {
    textures_.release(texture);
}

int GlRenderer::createdTextures() const {
    return textures_.createdCount();
}

Vec2 GlRenderer::textureSize(TextureId texture) const {
    return textures_.size(texture);
}

Vec2 GlRenderer::measureText(const std::string& text, float fontSize, FontId font) {
    return fonts_.measure(text, fontSize, font);
}

int GlRenderer::width() const {
    return window_.width();
}
int GlRenderer::height() const {
    return window_.height();
}

void GlRenderer::draw(const WorldDrawList& world, const UiDrawList& ui) {
    bindTarget();
    int w = width(), h = height();
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    const Colour& clear = options_.clearColour;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glDepthMask(GL_TRUE);
    // The sky covers every pixel the world leaves open in its viewport; the UI needs no depth.
    const UiRect& v = world.camera.viewport;
    bool fullView = v.x <= 0 && v.y <= 0 && v.x + v.w >= 1 && v.y + v.h >= 1;
    glClear(!world.enabled ? GL_COLOR_BUFFER_BIT
            : fullView     ? GL_DEPTH_BUFFER_BIT
                           : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_ = {};
    if (world.enabled) {
        world_.draw(world, w, h);
        stats_.drawCalls += world_.stats().drawCalls;
        stats_.triangles += world_.stats().triangles;
        glViewport(0, 0, w, h);
    }
    ui_.draw(ui, w, h);
    stats_.drawCalls += ui_.stats().drawCalls;
    stats_.uiTriangles = ui_.stats().triangles;
    fonts_.endFrame();
    textures_.endFrame();
}

int GlRenderer::releaseUnused() {
    return textures_.releaseUnused() + fonts_.releaseUnused();
}

void GlRenderer::finish() {
    glFinish();
}

std::vector<uint8_t> GlRenderer::readPixels() {
    bindTarget();
    int w = width(), h = height();
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * kBytesPerPixel);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom up.
    size_t rowBytes = size_t(w) * kBytesPerPixel;
    std::vector<uint8_t> row(rowBytes);
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = &pixels[size_t(y) * rowBytes];
        uint8_t* b = &pixels[size_t(h - 1 - y) * rowBytes];
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    return pixels;
}

bool GlRenderer::saveScreenshot(const std::string& path) {
    int w = width(), h = height();
    std::vector<uint8_t> pixels = readPixels();
    // A frame is opaque, whatever alpha the blending left behind.
    for (size_t i = 3; i < pixels.size(); i += kBytesPerPixel) pixels[i] = 255;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * kBytesPerPixel,
                                                          SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface.get(), path.c_str()) == 0;
    if (!saved) Log::warning("screenshot not written: " + path + ": " + SDL_GetError());
    return saved;
}

}  // namespace host
