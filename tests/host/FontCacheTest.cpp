// Texts are built from glyphs cached once per face, size and outline: one face a file serves every
// size, a known glyph is never rasterised again, a text laid out from glyphs covers the pixels the
// whole-line rendering covers, an atlas that fills up is packed afresh, a face that cannot be
// read leaves its texts blank with one line in the log, and a closed face is freed.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "host/desktop/FontCache.h"
#include "host/desktop/Window.h"
#include "platform/core/Log.h"

namespace host::gl {

using namespace engine;
namespace {

// Glyphs are uploaded into the atlas, so they need a GL context; it is kept to the end of the
// process, as the GL driver's lasting allocations expect.
Window* context() {
    static Window* window = Window::create({.width = 16, .height = 16, .headless = true}).release();
    return window;
}

class FontCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!context()) GTEST_SKIP() << "no GL";
        context()->makeCurrent();
        if (!fonts.available()) GTEST_SKIP() << "no UI font installed";
    }
    const TextLayout& layout(const std::string& text, float size, float outline = 0, int wrap = 0,
                             TextAlign align = TextAlign::Centre) {
        const TextLayout* made = fonts.layout(text, size, 0, outline, wrap, align);
        EXPECT_NE(made, nullptr) << text;
        static const TextLayout empty;
        return made ? *made : empty;
    }
    FontCache fonts;
};

TEST_F(FontCacheTest, OneFaceServesEverySizeAndOutlineWithTheSameMetrics) {
    const Vec2 first = fonts.measure("Gather your crowd", 30, 0);
    EXPECT_GT(first.x, 0);
    for (float size : {20.0f, 40.0f, 50.0f, 30.0f}) {
        fonts.measure("Muster", size, 0);
        for (float outline : {0.0f, 2.0f, 4.0f}) EXPECT_FALSE(layout("Muster", size, outline).glyphs.empty());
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

TEST_F(FontCacheTest, AGlyphIsRasterisedOncePerSizeAndOutline) {
    const TextLayout& play = layout("PLAY", 30);
    ASSERT_EQ(play.glyphs.size(), 4u);
    EXPECT_EQ(fonts.glyphsRasterised(), 4);
    EXPECT_EQ(fonts.texturesMade(), 1);
    // New texts of known glyphs are quads over the same atlas: nothing rasterised, no texture.
    EXPECT_EQ(layout("PAY", 30).glyphs.size(), 3u);
    EXPECT_EQ(layout("A PLAY", 30).glyphs.size(), 5u);
    fonts.endFrame();
    EXPECT_EQ(layout("LAP", 30).glyphs.front().texture, play.glyphs.front().texture);
    EXPECT_EQ(fonts.glyphsRasterised(), 4);
    // A new size, and an outline, cost only the glyphs they use.
    layout("PLAY", 40);
    EXPECT_EQ(fonts.glyphsRasterised(), 8);
    const TextLayout& outlined = layout("PAP", 40, 3);
    EXPECT_EQ(fonts.glyphsRasterised(), 10);  // the rims of P and A
    ASSERT_EQ(outlined.glyphs.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(outlined.glyphs[i].rim, i < 3) << "rims first, then fills";
    EXPECT_EQ(fonts.texturesMade(), 1);
}

// What the whole-line rendering covers at each pixel, for the text alone in its picture.
std::vector<uint8_t> lineCoverage(const std::string& file, const std::string& text, int size, int wrap,
                                  TextAlign align, int& width, int& height) {
    std::vector<uint8_t> out;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) return out;
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    bool wrapped = wrap > 0 || text.find('\n') != std::string::npos;
    SDL_Surface* drawn = wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrap))
                                 : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    SDL_Surface* surface = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface) {
        width = surface->w, height = surface->h;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                out.push_back(
                    uint8_t(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                              y * surface->pitch)[x] >>
                            24));
        SDL_FreeSurface(surface);
    }
    if (drawn) SDL_FreeSurface(drawn);
    TTF_CloseFont(font);
    return out;
}

TEST_F(FontCacheTest, ATextOfCachedGlyphsCoversWhatTheWholeLineRenderingCovers) {
    const std::string file = FontCache::kDefaultFontFiles[0];
    struct Case {
        const char* text;
        int size, wrap;
        TextAlign align;
    };
    // Kerning, ligatures, accents and signs; lines wrapped at spaces, inside a long word and
    // at '\n', aligned three ways.
    const Case cases[] = {
        {"Gather your crowd", 30, 0, TextAlign::Centre},
        {"AVAVA To office fifty", 41, 0, TextAlign::Left},
        {"Spin 3x (free) -> 1/2 ... 100%", 24, 0, TextAlign::Centre},
        {"¡Hola! Ça été ñandú", 36, 0, TextAlign::Centre},
        {"Collect rewards every day and spin the wheel", 30, 300, TextAlign::Centre},
        {"Collect rewards every day and spin the wheel", 30, 300, TextAlign::Right},
        {"Supercalifragilistic word", 30, 100, TextAlign::Left},
        {"Two\nlines here", 28, 0, TextAlign::Centre},
    };
    ASSERT_EQ(TTF_Init(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int width = 0, height = 0;
        const std::vector<uint8_t> expected =
            lineCoverage(file, c.text, c.size, c.wrap, c.align, width, height);
        if (expected.empty()) GTEST_SKIP() << "default face not at its first place";
        const TextLayout& made = layout(c.text, float(c.size), 0, c.wrap, c.align);
        ASSERT_EQ(made.width, width);
        ASSERT_EQ(made.height, height);
        const std::vector<uint8_t> drawn = fonts.fillCoverage(made);
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differing += std::abs(int(drawn[i]) - int(expected[i])) > 2;
        EXPECT_EQ(differing, 0);
    }
    TTF_Quit();
}

// The default face classes the middle dot as a mark, and shaping gave it no advance: it was
// drawn over the space after it ("Test ad ·AdMob low floor").
TEST_F(FontCacheTest, ASpacingCharacterClassedAsAMarkKeepsItsAdvance) {
    const float size = 30;
    const float space = fonts.measure("a b", size, 0).x - fonts.measure("ab", size, 0).x;
    ASSERT_GT(space, 2);
    const TextLayout& made = layout("a \u00b7 b", size);
    ASSERT_EQ(made.glyphs.size(), 3u);  // a, the dot, b: a space has no quad
    const GlyphQuad &dot = made.glyphs[1], &b = made.glyphs[2];
    // Ink to ink, the quads' clear borders taken off: at least a space between the dot and b.
    EXPECT_GE((b.x0 + 1) - (dot.x1 - 1), space);
    // The box holds every glyph, and the measure agrees with it.
    EXPECT_LE(b.x1 - 1, float(made.width));
    EXPECT_EQ(fonts.measure("a \u00b7 b", size, 0).x, float(made.width));
    // A real mark still sits on its letter: "e" with a combining acute is as wide as "e".
    EXPECT_EQ(fonts.measure("e\u0301", size, 0).x, fonts.measure("e", size, 0).x);
}

TEST_F(FontCacheTest, AFullAtlasOpensAPageForTheFrameAndIsPackedAfreshWithWhatIsStillDrawn) {
    // A screen after screen, each with the alphabet at a new size, until one outgrows the page.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int size = 40;
    for (; size < 300; size += 4) {
        // Every glyph finds a place: no text is missing letters.
        ASSERT_EQ(layout(alphabet, float(size)).glyphs.size(), alphabet.size()) << size;
        if (fonts.atlasPages() > 1) break;
        fonts.endFrame();
    }
    ASSERT_EQ(fonts.atlasPages(), 2u);
    const long rasterised = fonts.glyphsRasterised();
    const long textures = fonts.texturesMade();

    // At the frame's end the atlas goes back to one page holding what that frame drew, from the
    // kept coverage: drawn again, it is neither rasterised again nor in a new texture.
    fonts.endFrame();
    EXPECT_EQ(fonts.atlasPages(), 1u);
    const TextLayout& again = layout(alphabet, float(size));
    ASSERT_EQ(again.glyphs.size(), alphabet.size());
    for (const GlyphQuad& g : again.glyphs) {
        EXPECT_EQ(g.texture, fonts.atlas());
        EXPECT_GT(g.uv.z, g.uv.x);
        EXPECT_LE(g.uv.w, 1.0f);
    }
    EXPECT_EQ(fonts.glyphsRasterised(), rasterised);
    EXPECT_EQ(fonts.texturesMade(), textures);
    // The sizes of earlier screens went at the repack and come back rasterised when drawn.
    EXPECT_EQ(layout(alphabet, 40).glyphs.size(), alphabet.size());
    EXPECT_GT(fonts.glyphsRasterised(), rasterised);
    EXPECT_EQ(fonts.atlasPages(), 1u);
}

TEST(FontCacheFailure, AFaceThatCannotBeReadIsLoggedOnceAndDrawsNothing) {
    if (!context()) GTEST_SKIP() << "no GL";
    context()->makeCurrent();
    int failures = 0;
    int sink = Log::addSink({.line = [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && line.find("font not opened") != std::string_view::npos) ++failures;
    }});
    {
        FontCache fonts("/nonexistent/Missing-Face.otf", "");
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(fonts.layout("PLAY", 30, 0, 2, 0, TextAlign::Centre), nullptr);
            EXPECT_EQ(fonts.measure("PLAY", 30, 0), Vec2(0, 0));
            fonts.endFrame();
        }
        EXPECT_EQ(fonts.glyphsRasterised(), 0);
    }
    Log::removeSink(sink);
    EXPECT_EQ(failures, 1);
}

TEST(TextShaperFailure, AFaceThatCannotBeReadIsLoggedOnceAndNotTriedAgain) {
    int failures = 0;
    int sink = Log::addSink({.line = [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && line.find("font not read for shaping") != std::string_view::npos)
            ++failures;
    }});
    const std::string notAFont(64, 'x');
    TextShaper shaper;
    std::vector<ShapedCluster> clusters;
    for (int text = 0; text < 3; ++text)
        EXPECT_FALSE(shaper.shape("broken.otf", notAFont.data(), notAFont.size(), 30, "PLAY", clusters));
    EXPECT_TRUE(clusters.empty());
    EXPECT_EQ(shaper.openFaces(), 0u);
    Log::removeSink(sink);
    EXPECT_EQ(failures, 1);
}

// A face closed after idle frames and opened again when next needed leaves nothing behind: the
// font's own reference on the face is not the only one, and a face kept by the other stayed
// open, sizes and tables, at every close.
TEST(TextShaperLifetime, AFaceClosedAndOpenedAgainLeavesNothingBehind) {
    std::ifstream in(FontCache::kDefaultFontFiles[0], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) GTEST_SKIP() << "no UI font installed";
    TextShaper shaper;
    std::vector<ShapedCluster> clusters;
    auto cycle = [&] {
        ASSERT_TRUE(shaper.shape("face.otf", bytes.data(), bytes.size(), 30, "PLAY 123", clusters));
        shaper.close("face.otf");
    };
    cycle();  // the library's own first-use allocations
    const size_t before = mallinfo2().uordblks;
    constexpr int kCycles = 100;
    for (int i = 0; i < kCycles; ++i) cycle();
    const size_t after = mallinfo2().uordblks;
    // An open face holds a quarter of a megabyte: a leak of one a cycle would pass a megabyte
    // within the first few.
    EXPECT_LT(after, before + 1024 * 1024) << (after - before) / kCycles << " bytes a cycle";
    EXPECT_EQ(shaper.openFaces(), 0u);
}

}  // namespace
}  // namespace host::gl
