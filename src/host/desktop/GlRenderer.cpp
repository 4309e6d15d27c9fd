#include "host/desktop/GlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "host/desktop/DriverCodePages.h"
#include "host/desktop/SdlHandles.h"
#include "host/desktop/Window.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"

namespace host {

using namespace engine;

namespace {
constexpr int kBytesPerPixel = 4;
}

GlRenderer::GlRenderer(Window& window, Options options)
    : window_(window),
      options_(std::move(options)),
      textures_(options_.assetDir, options_.readPicturesInBackground),
      world_(fonts_, textures_),
      ui_(textures_, fonts_, world_) {
    if (window_.headless()) resizeOffscreen(window_.width(), window_.height());
    // Building the passes' programs paged in the compiler's code; the first frame's own builds
    // then bring in only their share (kept in the page cache: they read it straight back).
    gl::pageOutDriverCode(false);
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

void GlRenderer::setSampling(TextureId texture, TextureSampling sampling) {
    textures_.setSampling(texture, sampling);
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
    glDepthMask(GL_TRUE);
    // A world seen over the whole frame starts from its fog's colour, which is the sky's below the
    // horizon, so that the sky draws only the rows above it; the UI needs no depth.
    const UiRect& v = world.camera.viewport;
    bool fullView = world.enabled && v.x <= 0 && v.y <= 0 && v.x + v.w >= 1 && v.y + v.h >= 1;
    const Colour& clear = fullView ? world.light.fogColour : options_.clearColour;
    glClearColor(clear.r, clear.g, clear.b, fullView ? 1 : clear.a);
    glClear(world.enabled ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    stats_ = {};
    if (world.enabled) {
        world_.draw(world, w, h, fullView);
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

void GlRenderer::drawFloor(const WorldDrawList& world) {
    bindTarget();
    int w = width(), h = height();
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_ = {};
    if (!world.enabled) return;
    world_.drawFloor(world, w, h);
    stats_.drawCalls = world_.stats().drawCalls;
    stats_.triangles = world_.stats().triangles;
}

int GlRenderer::releaseUnused() {
    releaseDriverCode();
    return textures_.releaseUnused() + fonts_.releaseUnused() + releaseHeld();
}

void GlRenderer::warmUp() {
    if (!warmUpMesh_) {
        MeshData triangle;
        const Vec4 grey{0.5f, 0.5f, 0.5f, 1};
        triangle.vertices = {
            {{-1, -1, 0}, {0, 0, -1}, grey}, {{0, 1, 0}, {0, 0, -1}, grey}, {{1, -1, 0}, {0, 0, -1}, grey}};
        triangle.indices = {0, 1, 2, 2, 1, 0};
        warmUpMesh_ = createMesh(triangle);
    }
    // A camera at the origin looking along +z at everything the world can hold.
    WorldDrawList world;
    world.enabled = true;
    world.camera.position = {0, 0, 0};
    const Mat4 ahead = glm::translate(Mat4(1), Vec3(0, 0, 5));
    world.instances.push_back({warmUpMesh_, ahead, {1, 1, 1, 1}});
    world.instances.push_back({warmUpMesh_, ahead, {1, 1, 1, 0.5f}});
    world.shadows.push_back({Vec3(0, -1, 5)});
    world.particles.push_back({Vec3(0, 0, 5)});
    WorldText text;
    text.model = ahead;
    text.text = "0";
    world.texts.push_back(text);
    for (Vec3 corner : {Vec3(-1, 0, 5), Vec3(0, 1, 5), Vec3(1, 0, 5)})
        world.unlitTriangles.push_back({corner});

    // Each kind of UI command once, in a corner.
    auto command = [](UiCommand::Kind kind) {
        UiCommand c;
        c.kind = kind;
        c.rect = {0, 0, 32, 32};
        return c;
    };
    UiDrawList ui;
    UiCommand panel = command(UiCommand::Kind::Panel);
    panel.cornerRadius = 8;
    panel.borderWidth = 2;
    ui.commands.push_back(panel);
    UiCommand image = command(UiCommand::Kind::Image);
    ui.commands.push_back(image);
    image.fillAmount = 0.5f;
    // The driver builds a program again for each kind of sampling: sides a power of two or not,
    // with mipmaps or without, and mipmaps made with the picture (file pictures and small ones
    // made in code) or by the driver when first drawn small (large ones made in code).
    std::vector<TextureId> pictures;
    for (auto [width, height] : {std::pair{4, 4}, {3, 4}, {4, 3}, {3, 3}, {1024, 512}, {513, 512}}) {
        TextureId picture =
            createTexture(width, height, std::vector<uint8_t>(size_t(width * height * 4), 255));
        pictures.push_back(picture);
        for (FillMethod fill : {FillMethod::None, FillMethod::Radial360})
            for (float side : {32.0f, 1.0f}) {
                image.texture = picture;
                image.fill = fill;
                image.rect = {0, 0, side, side};
                ui.commands.push_back(image);
            }
    }
    UiCommand label = command(UiCommand::Kind::Text);
    label.text = "0";
    label.fontSize = 20;
    label.outlineWidth = 2;
    ui.commands.push_back(label);
    // The wide face opened behind the splash: the languages gate that may follow it names
    // languages in their own scripts.
    label.text = "\u4e2d";
    ui.commands.push_back(label);
    ui.commands.push_back(command(UiCommand::Kind::PushClip));
    ui.commands.push_back(panel);
    ui.commands.push_back(command(UiCommand::Kind::PopClip));
    UiCommand model = command(UiCommand::Kind::Model);
    auto scene = std::make_shared<UiModel>();
    scene->camera.position = {0, 0, 0};
    scene->instances = world.instances;
    model.model = scene;
    ui.commands.push_back(model);

    // The driver builds a program's code when it is first drawn, paging in its compiler's code as
    // it goes. Drawn one kind at a time with that code dropped between (kept in the page cache,
    // as the next build reads it straight back), the splash holds one build's share of the
    // compiler at a time, not every build's at once. The whole frame then comes once more, for
    // any state only its mix of kinds reaches. A drop and the pages read back cost time behind
    // the splash, so it drops only once the compiler's share has grown past a bound since the
    // last; first, what building the programs and the frames before this one brought in.
    constexpr double kDropAfterMegabytes = 16;
    gl::pageOutDriverCode(false);
    double droppedAt = gl::residentMegabytes();
    auto drawAlone = [&](const WorldDrawList& w, const UiDrawList& u) {
        draw(w, u);
        glFinish();
        if (gl::residentMegabytes() - droppedAt < kDropAfterMegabytes) return;
        gl::pageOutDriverCode(false);
        droppedAt = gl::residentMegabytes();
    };
    WorldDrawList bare = world;
    bare.instances.clear();
    bare.shadows.clear();
    bare.particles.clear();
    bare.texts.clear();
    bare.unlitTriangles.clear();
    const UiDrawList noUi;
    for (const auto& instance : world.instances) {
        WorldDrawList one = bare;
        one.instances.push_back(instance);
        drawAlone(one, noUi);
    }
    WorldDrawList shadows = bare, particles = bare, texts = bare, unlit = bare;
    shadows.shadows = world.shadows;
    particles.particles = world.particles;
    texts.texts = world.texts;
    unlit.unlitTriangles = world.unlitTriangles;
    for (const WorldDrawList* one : {&shadows, &particles, &texts, &unlit}) drawAlone(*one, noUi);
    WorldDrawList noWorld;
    UiDrawList part;
    int clipDepth = 0;
    for (const UiCommand& c : ui.commands) {
        part.commands.push_back(c);
        if (c.kind == UiCommand::Kind::PushClip) ++clipDepth;
        if (c.kind == UiCommand::Kind::PopClip) --clipDepth;
        if (clipDepth > 0) continue;
        drawAlone(noWorld, part);
        part.commands.clear();
    }
    draw(world, ui);
    for (TextureId picture : pictures) releaseTexture(picture);
    bindTarget();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(options_.clearColour.r, options_.clearColour.g, options_.clearColour.b,
                 options_.clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    // Every program is built: the compiler's code can leave memory until another is needed.
    releaseDriverCode();
}

void GlRenderer::releaseDriverCode() {
    if (driverCodeRelease_.valid() &&
        driverCodeRelease_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    driverCodeRelease_ = BackgroundTasks::start([] { return gl::pageOutDriverCode(); });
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
