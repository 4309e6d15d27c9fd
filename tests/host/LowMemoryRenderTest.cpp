// Low memory: the renderer frees the picture files and texts no frame drew lately and makes them
// again when they are drawn again, in that same frame; a picture drawn in the last frame stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/desktop/GlRenderer.h"
#include "host/desktop/Window.h"

namespace host {

namespace {

using namespace engine;
constexpr int kSize = 16;

// `renderer` stays null when no window could be made, and `error` then holds the reason that the
// tests print as they skip. The renderer is built on a reference to the window, so the window must
// live at least as long.
struct Shared {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;
};

// Kept to the end of the process, as the GL driver's lasting allocations expect.
Shared& shared() {
    // Built by the first test that asks. Later tests draw with the same renderer, so pictures
    // loaded earlier may still be there.
    static Shared* s = [] {
        auto* made = new Shared;
        made->window = Window::create({.width = kSize, .height = kSize, .headless = true}, &made->error);
        if (!made->window) return made;
        // The process id keeps test programs that run at the same time out of each other's folder.
        auto assets =
            std::filesystem::temp_directory_path() / ("low-memory-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the renderer reads it.
        std::ofstream(assets / "green.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)";
        made->renderer =
            std::make_unique<GlRenderer>(*made->window, GlRenderer::Options{.assetDir = assets.string()});
        return made;
    }();
    return *s;
}

UiDrawList picture(TextureId texture) {
    UiDrawList list;
    UiCommand image;
    image.kind = UiCommand::Kind::Image;
    image.rect = {0, 0, float(kSize), float(kSize)};
    image.texture = texture;
    list.commands.push_back(image);
    return list;
}

// Reads the second byte of the middle pixel, at four bytes a pixel: (8 * 16 + 8) * 4 = 544, so
// green is byte 545. A short read gives -1, which fails the caller's check.
int greenAtCentre(GlRenderer& r) {
    std::vector<uint8_t> pixels = r.readPixels();
    const size_t at = (size_t(kSize / 2) * kSize + kSize / 2) * 4;
    return pixels.size() > at + 1 ? pixels[at + 1] : -1;
}

TEST(LowMemoryRender, UnusedPicturesAreFreedAndReadBackWhenDrawnAgain) {
    Shared& s = shared();
    if (!s.renderer) GTEST_SKIP() << "no GL: " << s.error;
    GlRenderer& r = *s.renderer;
    WorldDrawList world;
    const TextureId green = r.loadTexture("green.svg", 8, 8);
    ASSERT_NE(green, 0);

    r.draw(world, picture(green));
    EXPECT_EQ(r.releaseUnused(), 0) << "drawn in the last frame: kept";
    // Empty frames take the picture out of the last frame drawn, which is what had kept it above.
    r.draw(world, UiDrawList{});
    r.draw(world, UiDrawList{});
    // A lower bound, since the shared renderer may hold other things that are unused by now.
    EXPECT_GE(r.releaseUnused(), 1);
    EXPECT_EQ(r.releaseUnused(), 0) << "freed once";

    r.draw(world, picture(green));
    EXPECT_GT(greenAtCentre(r), 200) << "the same id draws the picture, read from its file again";
    EXPECT_EQ(r.textureSize(green).x, 8);
}

TEST(LowMemoryRender, WhatWasFreedShowsAgainInTheFirstFrameThatDrawsIt) {
    Shared& s = shared();
    if (!s.renderer) GTEST_SKIP() << "no GL: " << s.error;
    GlRenderer& r = *s.renderer;
    WorldDrawList world;
    UiDrawList scene = picture(r.loadTexture("green.svg", 8, 8));
    UiCommand label;
    label.kind = UiCommand::Kind::Text;
    label.rect = {0, 0, float(kSize), float(kSize)};
    label.text = "8";
    label.fontSize = 12;
    label.outlineWidth = 1;
    label.outlineColour = {0, 0, 0, 1};
    scene.commands.push_back(label);
    r.draw(world, scene);
    // The whole frame is kept, not one pixel, so a missing digit or outline would show in the
    // comparison below.
    const std::vector<uint8_t> before = r.readPixels();
    // A frame that shows neither, then low memory: both go.
    r.draw(world, UiDrawList{});
    r.draw(world, UiDrawList{});
    EXPECT_GE(r.releaseUnused(), 1);
    r.draw(world, scene);
    EXPECT_EQ(r.readPixels(), before) << "no frame without them: they are made again as they are drawn";
}

}  // namespace

}  // namespace host
