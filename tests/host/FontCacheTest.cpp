// One font face a file serves every size and outline: texts of many sizes open it once, keep the
// metrics of a face opened at that size, and a face closed on low memory comes back on demand.

#include <gtest/gtest.h>

#include "host/desktop/FontCache.h"
#include "host/desktop/Window.h"

namespace host::gl {

using namespace engine;
namespace {

// Texts are uploaded into the atlas, so they need a GL context; it is kept to the end of the
// process, as the GL driver's lasting allocations expect.
Window* context() {
    static Window* window = Window::create({.width = 16, .height = 16, .headless = true}).release();
    return window;
}

TEST(FontCache, OneFaceServesEverySizeAndOutlineWithTheSameMetrics) {
    if (!context()) GTEST_SKIP() << "no GL";
    context()->makeCurrent();
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no UI font installed";
    const Vec2 first = fonts.measure("Gather your crowd", 30, 0);
    EXPECT_GT(first.x, 0);
    for (float size : {20.0f, 40.0f, 50.0f, 30.0f}) {
        fonts.measure("Muster", size, 0);
        for (float outline : {0.0f, 2.0f, 4.0f})
            ASSERT_NE(
                fonts.text("Muster", size, 0, outline, {1, 1, 1, 1}, {0, 0, 0, 1}, 0, TextAlign::Centre),
                nullptr);
    }
    EXPECT_EQ(fonts.openFaces(), 1u);
    EXPECT_EQ(fonts.faceOpens(), 1);
    // Back at a size after others and outlines: the same metrics as when first measured.
    EXPECT_EQ(fonts.measure("Gather your crowd", 30, 0), first);
    const Vec2 larger = fonts.measure("Gather your crowd", 60, 0);
    EXPECT_NEAR(larger.x, 2 * first.x, first.x * 0.1f);

    // The default face stays open through idle frames...
    for (int frame = 0; frame < 200; ++frame) fonts.endFrame();
    EXPECT_EQ(fonts.openFaces(), 1u);
    // ...closes on low memory when the last frame did not use it, and comes back as it was.
    EXPECT_EQ(fonts.releaseUnused(), 1);
    EXPECT_EQ(fonts.openFaces(), 0u);
    EXPECT_EQ(fonts.measure("Gather your crowd", 30, 0), first);
    EXPECT_EQ(fonts.faceOpens(), 2);
}

}  // namespace
}  // namespace host::gl
