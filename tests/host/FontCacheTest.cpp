// Font faces are opened per size on demand and closed again when idle; a closed size comes back
// with the same metrics.

#include <gtest/gtest.h>

#include "host/desktop/FontCache.h"

namespace host::gl {

using namespace engine;
namespace {

TEST(FontCache, IdleSizesCloseAndReopenWithTheSameMetrics) {
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no UI font installed";
    const Vec2 before = fonts.measure("Gather your crowd", 30, 0);
    EXPECT_GT(before.x, 0);
    for (float size : {20.0f, 40.0f, 50.0f}) fonts.measure("Muster", size, 0);
    EXPECT_EQ(fonts.openFaces(), 4u);
    // Kept while in use...
    for (int frame = 0; frame < 200; ++frame) {
        fonts.measure("Muster", 40, 0);
        fonts.endFrame();
    }
    EXPECT_EQ(fonts.openFaces(), 1u);
    // ...and an idle size comes back on demand.
    EXPECT_EQ(fonts.measure("Gather your crowd", 30, 0), before);
}

}  // namespace
}  // namespace host::gl
