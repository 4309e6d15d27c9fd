// Pictures cheap on first use: read in the background they draw as nothing until they arrive,
// never as a blank white block, and then as they would have at once; a picture gets mipmaps only
// once it is drawn at under half its size; the warm-up frame leaves nothing on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/desktop/FontCache.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/TextureCache.h"
#include "host/desktop/UiPass.h"
#include "host/desktop/Window.h"
#include "host/desktop/WorldPass.h"
#include "platform/core/BackgroundTasks.h"

namespace host {

namespace {

using namespace engine;
constexpr int kSize = 16;

struct Shared {
    std::unique_ptr<Window> window;
    std::filesystem::path assets;
    std::string error;
};

// Kept to the end of the process, as the GL driver's lasting allocations expect.
Shared& shared() {
    static Shared* s = [] {
        auto* made = new Shared;
        made->window = Window::create({.width = kSize, .height = kSize, .headless = true}, &made->error);
        made->assets =
            std::filesystem::temp_directory_path() / ("picture-reading-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made->assets);
        std::ofstream(made->assets / "green.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)";
        std::ofstream(made->assets / "broken.svg") << "not a picture";
        return made;
    }();
    if (s->window) s->window->makeCurrent();
    return *s;
}

UiDrawList picture(TextureId texture, float side = kSize) {
    UiDrawList list;
    UiCommand image;
    image.kind = UiCommand::Kind::Image;
    image.rect = {0, 0, side, side};
    image.texture = texture;
    list.commands.push_back(image);
    return list;
}

struct Rgb {
    int r, g, b;
};
Rgb centre(GlRenderer& r) {
    std::vector<uint8_t> pixels = r.readPixels();
    const size_t at = (size_t(kSize / 2) * kSize + kSize / 2) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

TEST(PictureReading, InTheBackgroundAPictureDrawsAsNothingUntilItArrivesThenAsItIs) {
    Shared& s = shared();
    if (!s.window) GTEST_SKIP() << "no GL: " << s.error;
    GlRenderer r(*s.window, {.assetDir = s.assets.string(), .readPicturesInBackground = true});
    const WorldDrawList world;
    const TextureId green = r.loadTexture("green.svg", 8, 8);
    ASSERT_NE(green, 0) << "an id at once, before the picture is read";
    EXPECT_EQ(r.loadTexture("green.svg", 8, 8), green) << "one reading a file and size";
    r.draw(world, picture(green));
    const Rgb first = centre(r);
    const bool arrived = first.g > 200 && first.r < 50;
    EXPECT_TRUE(arrived || (first.r < 50 && first.g < 50 && first.b < 50))
        << "nothing, or the picture itself: never a white block while it is read";

    BackgroundTasks::waitIdle(60);
    r.draw(world, picture(green));
    const Rgb shown = centre(r);
    EXPECT_GT(shown.g, 200);
    EXPECT_LT(shown.r, 50);
    EXPECT_EQ(r.textureSize(green).x, 8);

    // A file that cannot be read draws as one that failed at once (a plain picture), and the
    // frame goes on.
    const TextureId broken = r.loadTexture("broken.svg", 8, 8);
    BackgroundTasks::waitIdle(60);
    r.draw(world, picture(broken));
    r.draw(world, picture(broken));
    EXPECT_EQ(r.textureSize(broken).x, 0);
}

TEST(PictureReading, MipmapsOnlyForAPictureDrawnAtUnderHalfItsSize) {
    Shared& s = shared();
    if (!s.window) GTEST_SKIP() << "no GL: " << s.error;
    gl::TextureCache textures(s.assets.string());
    gl::FontCache fonts;
    gl::WorldPass world(fonts, textures);
    gl::UiPass ui(textures, fonts, world);
    const TextureId green = textures.load("green.svg", 8, 8);
    ASSERT_NE(green, 0);
    struct Case {
        float side;
        bool mipmapped;
    };
    for (Case c : {Case{8, false}, Case{16, false}, Case{4, false}, Case{3, true}, Case{8, true}}) {
        ui.draw(picture(green, c.side), kSize, kSize);
        EXPECT_EQ(textures.mipmapped(green), c.mipmapped) << "drawn " << c.side << " pixels wide";
    }
}

// The mipmaps are made with the picture, not by the driver: drawn at a quarter of its size and
// less, it still shows its own colour.
TEST(PictureReading, APictureDrawnSmallSamplesMipmapsMadeFromItsPixels) {
    Shared& s = shared();
    if (!s.window) GTEST_SKIP() << "no GL: " << s.error;
    for (bool background : {false, true}) {
        GlRenderer r(*s.window, {.assetDir = s.assets.string(), .readPicturesInBackground = background});
        const TextureId green = r.loadTexture("green.svg", 64, 64);
        BackgroundTasks::waitIdle(60);
        for (float side : {16.0f, 3.0f}) {
            UiDrawList list = picture(green, side);
            list.commands[0].rect = {kSize / 2 - side / 2, kSize / 2 - side / 2, side, side};
            r.draw(WorldDrawList{}, list);
            const Rgb shown = centre(r);
            EXPECT_GT(shown.g, 200) << side << (background ? " read in the background" : "");
            EXPECT_LT(shown.r, 50);
        }
    }
}

TEST(PictureReading, TheWarmUpFrameLeavesTheScreenClearAndTheNextFrameDrawsAsEver) {
    Shared& s = shared();
    if (!s.window) GTEST_SKIP() << "no GL: " << s.error;
    GlRenderer r(*s.window, {.assetDir = s.assets.string(), .clearColour = {0, 0, 1, 1}});
    r.warmUp();
    const std::vector<uint8_t> pixels = r.readPixels();
    for (size_t i = 0; i < pixels.size(); i += 4)
        ASSERT_TRUE(pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 255) << "pixel " << i / 4;
    BackgroundTasks::waitIdle(60);  // the compiler's code has left memory
    const TextureId green = r.loadTexture("green.svg", 8, 8);
    r.draw(WorldDrawList{}, picture(green));
    EXPECT_GT(centre(r).g, 200);
}

}  // namespace

}  // namespace host
