// Draws small scenes offscreen and checks the pixels that come back.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "host/desktop/GlRenderer.h"
#include "host/desktop/SdlHandles.h"
#include "host/desktop/Window.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/scene/GameObject.h"

namespace host {

using namespace engine;
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

struct Rgb {
    int r, g, b;
};

int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
Rgb toRgb(const Colour& c) {
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
}

// One window and renderer serve every test. They stay alive to the end of the process: closing
// the last GL window unloads the driver, whose few lasting allocations would then be reported
// as leaks from an unknown library instead of being matched by the driver's suppressions.
struct SharedRenderer {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::filesystem::path assets;
    std::string error;
};

SharedRenderer& shared() {
    static SharedRenderer* instance = [] {
        auto* s = new SharedRenderer;
        s->window = Window::create({.width = kWidth, .height = kHeight, .headless = true}, &s->error);
        if (!s->window) return s;
        s->assets = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s->assets);
        s->renderer =
            std::make_unique<GlRenderer>(*s->window, GlRenderer::Options{.assetDir = s->assets.string()});
        return s;
    }();
    return *instance;
}

class RenderTest : public ::testing::Test {
  protected:
    static void TearDownTestSuite() {
        if (!shared().assets.empty()) std::filesystem::remove_all(shared().assets);
    }
    void SetUp() override {
        if (!shared().renderer) GTEST_SKIP() << "no GL context: " << shared().error;
        renderer_ = shared().renderer.get();
        assets_ = shared().assets;
        std::filesystem::create_directories(assets_);
        cube_ = renderer_->createMesh(mesh::box({2, 2, 2}, {1, 1, 1, 1}));
    }

    // A world seen from (0, 10, -10) looking at the origin, lit evenly, no fog.
    static WorldDrawList world() {
        WorldDrawList w;
        w.enabled = true;
        w.camera.position = {0, 10, -10};
        w.camera.rotation = lookRotation(-w.camera.position);
        w.light.fogStart = 1000;
        w.light.fogEnd = 2000;
        return w;
    }
    // A UI model of the cube in `tint`, seen face on from `distance`, lit evenly, no fog.
    std::shared_ptr<UiModel> modelOf(Colour tint, float distance) const {
        auto model = std::make_shared<UiModel>();
        model->camera.position = {0, 0, -distance};
        model->camera.rotation = identityQuat();
        model->camera.verticalFovDegrees = 40;
        model->light.fogStart = 1000;
        model->light.fogEnd = 2000;
        model->instances = {at(cube_, {0, 0, 0}, tint)};
        return model;
    }
    static UiCommand panelAt(UiRect rect, Colour colour) {
        UiCommand panel;
        panel.rect = rect;
        panel.colour = colour;
        return panel;
    }
    static MeshInstance at(MeshId mesh, Vec3 position, Colour tint, float scale = 1) {
        return {mesh, mesh::transform(position, Vec3(0), Vec3(scale)), tint};
    }

    void render(const WorldDrawList& w, const UiDrawList& ui = {}) {
        renderer_->draw(w, ui);
        pixels_ = renderer_->readPixels();
    }
    Rgb pixel(int x, int y) const {
        const uint8_t* p = &pixels_[(size_t(y) * kWidth + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels in [x0, x1) x [y0, y1) for which `test` holds.
    template <class Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(pixel(x, y)) ? 1 : 0;
        return n;
    }
    static bool reddish(Rgb c) { return c.r > 120 && c.g < 80 && c.b < 80; }

    GlRenderer* renderer_ = nullptr;
    std::filesystem::path assets_;
    MeshId cube_ = 0;
    std::vector<uint8_t> pixels_;
};

TEST_F(RenderTest, SkyRunsFromTopColourDownToFogBelowTheHorizon) {
    WorldDrawList w = world();
    w.camera.rotation = identityQuat();  // level: the horizon crosses the middle
    w.light.skyTop = {0.1f, 0.2f, 0.9f, 1};
    w.light.skyHorizon = {0.9f, 0.9f, 0.6f, 1};
    w.light.fogColour = {0.2f, 0.8f, 0.2f, 1};
    render(w);
    Rgb top = pixel(kWidth / 2, 0), nearHorizon = pixel(kWidth / 2, kHeight / 2 - 8),
        bottom = pixel(kWidth / 2, kHeight - 1);
    EXPECT_LT(distance(top, toRgb(w.light.skyTop)), distance(top, toRgb(w.light.skyHorizon)));
    EXPECT_LT(distance(nearHorizon, toRgb(w.light.skyHorizon)), distance(nearHorizon, toRgb(w.light.skyTop)));
    EXPECT_LT(distance(bottom, toRgb(w.light.fogColour)), 6);
}

// The sky draws only the rows of its grid that reach above the horizon, over a frame cleared to
// the fog's colour: at every tilt the picture runs smoothly down the screen, with no band where a
// row of sky was left out, and ends in the fog's colour exactly; looking down past the horizon
// the sky costs no draw call.
TEST_F(RenderTest, SkyRowsLeftOutLeaveNoSeamAtAnyTilt) {
    for (float pitch : {-20.0f, 0.0f, 20.0f, 29.0f, 35.0f, 60.0f}) {
        SCOPED_TRACE(pitch);
        WorldDrawList w = world();
        w.camera.rotation = angleAxis(pitch, vec3::right);
        w.light.skyTop = {0.1f, 0.2f, 0.9f, 1};
        w.light.skyHorizon = {0.9f, 0.9f, 0.6f, 1};
        w.light.fogColour = {0.2f, 0.8f, 0.2f, 1};
        render(w);
        int seam = 0;
        for (int y = 1; y < kHeight; ++y)
            seam = std::max(seam, distance(pixel(kWidth / 2, y - 1), pixel(kWidth / 2, y)));
        EXPECT_LT(seam, 24);
        EXPECT_EQ(distance(pixel(kWidth / 2, kHeight - 1), toRgb(w.light.fogColour)), 0);
        if (pitch > 34) {
            EXPECT_EQ(renderer_->stats().drawCalls, 0) << "no sky above a view of the ground";
        }
    }
}

TEST_F(RenderTest, PlusXIsOnTheRightOfTheScreen) {
    struct Case {
        float x;
        bool expectRight;
    };
    for (Case c : {Case{4, true}, Case{-4, false}}) {
        WorldDrawList w = world();
        w.instances.push_back(at(cube_, {c.x, 0, 0}, {1, 0, 0, 1}));
        render(w);
        int left = count(0, 0, kWidth / 2, kHeight, reddish);
        int right = count(kWidth / 2, 0, kWidth, kHeight, reddish);
        EXPECT_GT(c.expectRight ? right : left, 50) << "x " << c.x;
        EXPECT_EQ(c.expectRight ? left : right, 0) << "x " << c.x;
    }
}

TEST_F(RenderTest, UpIsAtTheTopOfTheScreen) {
    WorldDrawList w = world();
    w.camera.rotation = identityQuat();
    w.camera.position = {0, 0, -10};
    w.instances.push_back(at(cube_, {0, 3, 0}, {1, 0, 0, 1}));
    render(w);
    EXPECT_GT(count(0, 0, kWidth, kHeight / 2, reddish), 50);
    EXPECT_EQ(count(0, kHeight / 2, kWidth, kHeight, reddish), 0);
}

TEST_F(RenderTest, InstancesOfOneMeshShareOneDrawCall) {
    WorldDrawList w = world();
    MeshId other = renderer_->createMesh(mesh::sphere(1, 8, 5, {1, 1, 1, 1}));
    for (int i = 0; i < 5; ++i) w.instances.push_back(at(cube_, {float(i) - 2, 0, 0}, {1, 0, 0, 1}));
    w.instances.push_back(at(other, {0, 0, 3}, {0, 1, 0, 1}));
    w.instances.push_back(at(cube_, {0, 0, -3}, {1, 0, 0, 1}));
    render(w);
    // The cubes and the sphere; the view looks down past the horizon, so the sky draws nothing.
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().triangles, 6 * 12 + 64);
}

TEST_F(RenderTest, InstancesOutsideTheViewAreSkipped) {
    WorldDrawList w = world();
    w.instances = {at(cube_, {0, 0, 0}, {1, 0, 0, 1}), at(cube_, {0, 10, -30}, {1, 0, 0, 1}),
                   at(cube_, {80, 0, 0}, {1, 0, 0, 0.5f}), at(cube_, {0, 0, 900}, {1, 0, 0, 1})};
    render(w);
    EXPECT_EQ(renderer_->stats().triangles, 12) << "only the cube at the origin is in view";
    // A large part whose centre is out of view still shows.
    w.instances = {at(cube_, {14, 0, 0}, {1, 0, 0, 1}, 10)};
    render(w);
    EXPECT_EQ(renderer_->stats().triangles, 12);
}

TEST_F(RenderTest, AReleasedOrUnusableMeshDrawsNothingAndItsIdNamesNoLaterMesh) {
    MeshData stray = mesh::box({1, 1, 1}, {1, 1, 1, 1});
    stray.indices.back() = uint32_t(stray.vertices.size());  // one corner past the vertices
    EXPECT_EQ(renderer_->createMesh(stray), 0);
    EXPECT_EQ(renderer_->createMesh(MeshData{}), 0);

    int live = renderer_->liveMeshes();
    MeshId first = renderer_->createMesh(mesh::box({2, 2, 2}, {1, 1, 1, 1}));
    ASSERT_NE(first, 0);
    EXPECT_EQ(renderer_->liveMeshes(), live + 1);
    WorldDrawList w = world();
    w.instances = {at(first, {0, 0, 0}, {1, 0, 0, 1})};
    renderer_->releaseMesh(first);
    EXPECT_EQ(renderer_->liveMeshes(), live);
    render(w);
    EXPECT_EQ(renderer_->stats().triangles, 0) << "the list still names the released mesh";
    EXPECT_EQ(count(0, 0, kWidth, kHeight, reddish), 0);
    // The next mesh takes the freed place under another id; the old id still draws nothing.
    MeshId second = renderer_->createMesh(mesh::box({2, 2, 2}, {1, 1, 1, 1}));
    EXPECT_NE(second, first);
    render(w);
    EXPECT_EQ(renderer_->stats().triangles, 0);
    w.instances = {at(second, {0, 0, 0}, {1, 0, 0, 1})};
    render(w);
    EXPECT_EQ(renderer_->stats().triangles, 12);
    renderer_->releaseMesh(second);
    renderer_->releaseMesh(second);  // twice changes nothing
    EXPECT_EQ(renderer_->liveMeshes(), live);
}

TEST_F(RenderTest, AMeshRendererDestroyedBetweenTheListAndTheDrawDrawsNothing) {
    Engine engine;
    GameObject& eye = GameObject::create("camera");
    eye.addComponent<Camera>();
    eye.transform().setPosition({0, 10, -10});
    eye.transform().setRotation(lookRotation({0, -10, 10}));
    GameObject& figure = GameObject::create("figure");
    figure.addComponent<MeshRenderer>().mesh =
        std::make_shared<const MeshData>(mesh::box({2, 2, 2}, {1, 0, 0, 1}));
    MeshCache meshes(*renderer_);
    WorldDrawList list;
    buildWorldDrawList(engine, list, meshes);
    ASSERT_EQ(list.instances.size(), 1u);
    list.light = world().light;

    GameObject::destroyImmediate(&figure);
    EXPECT_EQ(meshes.releaseUnused(), 1) << "nothing holds the mesh but the cache";
    render(list);
    EXPECT_EQ(renderer_->stats().triangles, 0);
    EXPECT_EQ(count(0, 0, kWidth, kHeight, reddish), 0);
}

TEST_F(RenderTest, FogPullsAFarObjectTowardsTheFogColour) {
    WorldDrawList w = world();
    w.camera.position = {0, 1, -10};
    w.camera.rotation = identityQuat();
    w.light.fogColour = {0.8f, 0.9f, 1.0f, 1};
    w.light.fogStart = 5;
    w.light.fogEnd = 200;
    Colour magenta{1, 0, 1, 1};
    w.instances = {at(cube_, {0, 1, 0}, magenta)};
    render(w);
    Rgb nearColour = pixel(kWidth / 2, kHeight / 2);
    // Far away and large enough to cover the middle of the screen.
    w.instances = {at(cube_, {0, 1, 140}, magenta, 20)};
    render(w);
    Rgb farColour = pixel(kWidth / 2, kHeight / 2);
    Rgb fog = toRgb(w.light.fogColour);
    EXPECT_GT(farColour.r, 150) << "the far cube covers the middle";
    EXPECT_LT(distance(farColour, fog) + 60, distance(nearColour, fog));
}

TEST_F(RenderTest, TranslucentInstancesBlendBackToFront) {
    WorldDrawList w = world();
    w.camera.position = {0, 1, -10};
    w.camera.rotation = identityQuat();
    // Listed near first: drawn in list order without depth writes, the far one would win.
    w.instances = {at(cube_, {0, 1, 0}, {0, 1, 0, 0.7f}), at(cube_, {0, 1, 5}, {1, 0, 0, 0.7f}, 2)};
    render(w);
    Rgb c = pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(c.g, c.r + 40);
    EXPECT_GT(c.r, 30) << "the far one shows through";
}

TEST_F(RenderTest, BlobShadowDarkensTheGround) {
    WorldDrawList w = world();
    w.instances = {at(cube_, {0, -10, 0}, {1, 1, 1, 1}, 10)};  // the ground's top at y = 0
    w.shadows = {{{0, 0, 0}, 2.0f, 0.6f}};
    render(w);
    int centreY = kHeight / 2;
    Rgb under = pixel(kWidth / 2, centreY), beside = pixel(kWidth / 2 + 60, centreY);
    EXPECT_LT(under.r + under.g + under.b + 60, beside.r + beside.g + beside.b);
}

TEST_F(RenderTest, PanelFillsItsRectWithBorderAndGradient) {
    UiDrawList ui;
    UiCommand panel;
    panel.rect = {20, 40, 100, 80};
    panel.colour = {1, 0, 0, 1};
    panel.gradientBottom = {0, 0, 1, 1};
    panel.borderWidth = 6;
    panel.borderColour = {0, 1, 0, 1};
    panel.cornerRadius = 12;
    ui.commands.push_back(panel);
    render({}, ui);
    Rgb nearTop = pixel(70, 50), nearBottom = pixel(70, 110), border = pixel(22, 80),
        outside = pixel(150, 80);
    EXPECT_GT(nearTop.r, nearTop.b + 100);
    EXPECT_GT(nearBottom.b, nearBottom.r + 100);
    EXPECT_GT(border.g, 200);
    EXPECT_LT(border.r + border.b, 60);
    EXPECT_EQ(distance(outside, {0, 0, 0}), 0);
    // The rounded corner leaves the rect's very corner empty.
    EXPECT_EQ(distance(pixel(20, 40), {0, 0, 0}), 0);
}

// A large panel draws its opaque parts without blending and each rounded corner as one quad; the
// corners keep the fill's arc, the border's ring and the clear tip, a small translucent panel
// over it blends, and a later panel covers both, in the list's order.
TEST_F(RenderTest, RoundedPanelsKeepTheirCornersAndTheirOrder) {
    auto roundedAt = [](UiRect rect, Colour colour, float radius, float border) {
        UiCommand panel = panelAt(rect, colour);
        panel.cornerRadius = radius;
        panel.borderWidth = border;
        panel.borderColour = {0, 1, 0, 1};
        return panel;
    };
    UiDrawList ui;
    ui.commands = {roundedAt({10, 10, 160, 160}, {1, 0, 0, 1}, 40, 8),
                   roundedAt({110, 110, 40, 40}, {1, 1, 1, 0.5f}, 10, 0),
                   roundedAt({0, 150, 180, 40}, {0, 0, 1, 1}, 0, 0)};
    render({}, ui);
    struct Case {
        int x, y;
        Rgb expected;
        const char* where;
    };
    // Along the top left corner's diagonal from its arc's centre at (50, 50).
    for (Case c :
         {Case{35, 35, {255, 0, 0}, "the fill inside the arc"},
          Case{24, 24, {0, 255, 0}, "the border's ring"}, Case{18, 18, {0, 0, 0}, "the corner's clear tip"},
          Case{90, 14, {0, 255, 0}, "the top border"},
          Case{130, 130, {255, 128, 128}, "the translucent panel over the fill"},
          Case{90, 160, {0, 0, 255}, "the later panel over the first"}})
        EXPECT_LE(distance(pixel(c.x, c.y), c.expected), 6) << c.where;
}

// An opaque panel over the whole screen hides all the UI drawn before it: none of it is drawn,
// so the frame costs what the panel and what follows cost; a translucent one hides nothing.
TEST_F(RenderTest, AnOpaquePanelOverTheScreenLeavesWhatItHidesUndrawn) {
    UiCommand view;
    view.kind = UiCommand::Kind::Model;
    view.rect = {20, 20, 80, 80};
    view.model = modelOf({1, 0, 0, 1}, 4);
    const UiCommand hidden = panelAt({10, 150, 60, 60}, {1, 0, 0, 1});
    const UiCommand cover = panelAt({0, 0, float(kWidth), float(kHeight)}, {0, 0, 1, 1});
    const UiCommand after = panelAt({100, 150, 30, 30}, {0, 1, 0, 1});

    UiDrawList alone;
    alone.commands = {cover, after};
    render({}, alone);
    const int calls = renderer_->stats().drawCalls, triangles = renderer_->stats().uiTriangles;
    UiDrawList over;
    over.commands = {view, hidden, cover, after};
    render({}, over);
    EXPECT_EQ(renderer_->stats().drawCalls, calls);
    EXPECT_EQ(renderer_->stats().uiTriangles, triangles);
    EXPECT_EQ(distance(pixel(40, 180), {0, 0, 255}), 0);
    EXPECT_EQ(distance(pixel(60, 60), {0, 0, 255}), 0);
    EXPECT_EQ(distance(pixel(110, 160), {0, 255, 0}), 0);

    over.commands[2].colour.a = 0.5f;
    render({}, over);
    EXPECT_GT(pixel(60, 60).r, 100) << "the model shows through";
    EXPECT_GT(pixel(40, 180).r, 100) << "the panel shows through";
}

TEST_F(RenderTest, ParticlesAreSoftRoundSpritesHiddenBehindMeshes) {
    WorldDrawList w = world();
    w.camera.position = {0, 1, -10};
    w.camera.rotation = identityQuat();
    w.particles = {{{0, 1, 0}, 3, {1, 0, 0, 1}}};
    render(w);
    EXPECT_TRUE(reddish(pixel(kWidth / 2, kHeight / 2))) << "the middle of the sprite";
    // Round: the corner of its square stays sky.
    int spriteHalf = int(1.5f / (std::tan(30 * kDeg2Rad) * 10) * kHeight / 2);
    EXPECT_FALSE(reddish(pixel(kWidth / 2 + spriteHalf - 2, kHeight / 2 - spriteHalf + 2)));
    // A box in front hides it.
    w.instances = {at(cube_, {0, 1, -3}, {0, 1, 0, 1})};
    render(w);
    EXPECT_FALSE(reddish(pixel(kWidth / 2, kHeight / 2)));
}

TEST_F(RenderTest, WorldTextIsOutlinedSizedInWorldUnitsAndDepthTested) {
    WorldDrawList w = world();
    w.camera.position = {0, 1, -10};
    w.camera.rotation = identityQuat();
    WorldText text;
    text.model = mesh::transform({0, 1, 0});
    text.text = "88";
    text.colour = {1, 1, 1, 1};
    text.outlineColour = {1, 0, 0, 1};
    auto extent = [&](float size) {
        text.size = size;
        w.texts = {text};
        render(w);
        return count(0, 0, kWidth, kHeight, [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; });
    };
    int small = extent(1), large = extent(2);
    EXPECT_GT(small, 50);
    EXPECT_NEAR(float(large) / float(small), 4, 1.2f) << "twice as tall covers four times the pixels";
    EXPECT_GT(count(0, 0, kWidth, kHeight, [](Rgb c) { return reddish(c); }), 50) << "its outline";
    // Behind a box it is hidden.
    w.instances = {at(cube_, {0, 1, -3}, {0, 0, 1, 1}, 2)};
    render(w);
    EXPECT_EQ(count(0, 0, kWidth, kHeight, [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 0);
}

TEST_F(RenderTest, UnlitTrianglesDrawInTheirColoursBlendedAndBehindMeshes) {
    WorldDrawList w = world();
    w.camera.position = {0, 1, -10};
    w.camera.rotation = identityQuat();
    // A 4 x 4 square facing the camera, red on the left half, half-transparent blue on the right.
    auto quad = [&](float x0, float x1, Colour colour) {
        UnlitVertex a{{x0, -1, 0}, colour}, b{{x1, -1, 0}, colour}, c{{x0, 3, 0}, colour},
            d{{x1, 3, 0}, colour};
        w.unlitTriangles.insert(w.unlitTriangles.end(), {a, b, c, c, b, d});
    };
    quad(-2, 0, {1, 0, 0, 1});
    quad(0, 2, {0, 0, 1, 0.5f});
    render(w);
    const int unit = int(1 / (std::tan(30 * kDeg2Rad) * 10) * kHeight / 2);  // one world unit in pixels
    EXPECT_TRUE(reddish(pixel(kWidth / 2 - unit, kHeight / 2))) << "left of the middle";
    Rgb right = pixel(kWidth / 2 + unit, kHeight / 2);
    Rgb sky = pixel(kWidth / 2 + unit, 2);
    EXPECT_GT(right.b, right.r + 40) << "the blue half";
    EXPECT_GT(right.g, 20) << "blended over the sky";
    EXPECT_GT(sky.r + sky.g + sky.b, 0);
    // A box in front hides them; they write no depth of their own over it.
    w.instances = {at(cube_, {0, 1, -3}, {0, 1, 0, 1})};
    render(w);
    EXPECT_FALSE(reddish(pixel(kWidth / 2 - 2, kHeight / 2)));
}

TEST_F(RenderTest, TheWorldStaysInsideTheCameraViewport) {
    WorldDrawList w = world();
    w.camera.viewport = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    w.instances = {at(cube_, {0, -10, 0}, {1, 0, 0, 1}, 10)};
    render(w);
    EXPECT_EQ(count(0, 0, kWidth / 2 - 1, kHeight, [](Rgb c) { return c.r + c.g + c.b > 0; }), 0)
        << "the left half stays clear";
    EXPECT_TRUE(reddish(pixel(kWidth * 3 / 4, kHeight / 2))) << "the ground in the middle of the viewport";
}

// Commands that share no pixel may draw in any order: pictures and texts side by side in rows
// take one call of each kind, as the wheel's icons and labels do; a picture over an earlier
// text keeps its place after it and covers it.
TEST_F(RenderTest, UiCommandsThatShareNoPixelShareTheirKindsDrawCall) {
    const std::vector<uint8_t> blue = {0, 0, 255, 255};
    TextureId picture = renderer_->createTexture(1, 1, blue);
    ASSERT_NE(picture, 0);
    auto imageAt = [&](UiRect rect) {
        UiCommand image;
        image.kind = UiCommand::Kind::Image;
        image.texture = picture;
        image.rect = rect;
        return image;
    };
    UiDrawList ui;
    for (int row = 0; row < 4; ++row) {
        ui.commands.push_back(imageAt({10, 10 + 70.0f * float(row), 40, 40}));
        UiCommand text;
        text.kind = UiCommand::Kind::Text;
        text.text = "Win";
        text.rect = {70, 10 + 70.0f * float(row), 100, 50};
        text.fontSize = 36;
        text.colour = {1, 0, 0, 1};
        ui.commands.push_back(text);
    }
    render({}, ui);
    EXPECT_EQ(renderer_->stats().drawCalls, 2) << "the pictures in one call, the texts in another";
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(pixel(30, 30 + 70 * row).b, 240) << row;
        EXPECT_GT(count(70, 10 + 70 * row, 170, 60 + 70 * row, reddish), 50) << row;
    }
    // Over the last text: drawn after it, so its own call, and the text does not show through.
    ui.commands.push_back(imageAt({70, 220, 100, 50}));
    render({}, ui);
    EXPECT_EQ(renderer_->stats().drawCalls, 3);
    EXPECT_EQ(count(70, 220, 170, 270, reddish), 0);
    EXPECT_GT(count(70, 150, 170, 200, reddish), 50) << "the row above is left as it was";
    renderer_->releaseTexture(picture);
}

TEST_F(RenderTest, TextDrawsInsideItsRectWithItsOutline) {
    UiDrawList ui;
    UiCommand text;
    text.kind = UiCommand::Kind::Text;
    text.text = "Play";
    text.rect = {10, 100, 160, 60};
    text.fontSize = 40;
    text.colour = {1, 1, 1, 1};
    text.outlineWidth = 3;
    text.outlineColour = {1, 0, 0, 1};
    ui.commands.push_back(text);
    render({}, ui);
    int white = count(10, 100, 170, 160, [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; });
    int outline = count(10, 100, 170, 160, [](Rgb c) { return reddish(c); });
    int outside = count(0, 0, kWidth, 90, [](Rgb c) { return c.r + c.g + c.b > 0; });
    EXPECT_GT(white, 200);
    EXPECT_GT(outline, 100);
    EXPECT_EQ(outside, 0);
    Vec2 size = renderer_->measureText("Play", 40);
    EXPECT_GT(size.x, 40);
    EXPECT_GT(renderer_->measureText("Play Play", 40).x, size.x * 1.8f);
}

TEST_F(RenderTest, ClipKeepsDrawingInsideItsRect) {
    UiDrawList ui;
    UiCommand clip;
    clip.kind = UiCommand::Kind::PushClip;
    clip.rect = {0, 0, 90, 320};
    UiCommand panel;
    panel.rect = {0, 0, 180, 320};
    panel.colour = {1, 1, 0, 1};
    UiCommand pop;
    pop.kind = UiCommand::Kind::PopClip;
    UiCommand after = panel;
    after.rect = {150, 300, 30, 20};
    ui.commands = {clip, panel, pop, after};
    render({}, ui);
    EXPECT_GT(pixel(45, 160).r, 200);
    EXPECT_EQ(pixel(135, 160).r, 0);
    EXPECT_GT(pixel(170, 310).r, 200) << "the clip ends at its pop";
}

TEST_F(RenderTest, UiModelDrawsLitInItsRectInUiOrderOverTheWorldAndInsideTheClip) {
    // The world puts a near white box behind the model's rect, deep in its depth buffer.
    WorldDrawList w = world();
    w.instances = {at(cube_, {0, 0, 0}, {1, 1, 1, 1}, 3)};
    auto model = modelOf({1, 0.1f, 0.1f, 1}, 5);
    UiDrawList ui;
    UiCommand clip;
    clip.kind = UiCommand::Kind::PushClip;
    clip.rect = {0, 0, 180, 160};
    UiCommand view;
    view.kind = UiCommand::Kind::Model;
    view.rect = {40, 100, 100, 120};
    view.model = model;
    UiCommand pop;
    pop.kind = UiCommand::Kind::PopClip;
    UiCommand cover;
    cover.rect = {90, 100, 50, 120};
    cover.colour = {0, 1, 0, 1};
    ui.commands = {clip, view, pop, cover};
    render(w, ui);
    EXPECT_TRUE(reddish(pixel(65, 140))) << "the lit box, over the world";
    EXPECT_GT(pixel(115, 140).g, 200) << "a later panel covers the model";
    EXPECT_FALSE(reddish(pixel(65, 180))) << "the clip cuts the model";
    EXPECT_FALSE(reddish(pixel(30, 140))) << "nothing outside its rect";
    EXPECT_EQ(count(0, 0, kWidth, kHeight, [](Rgb c) { return reddish(c); }),
              count(40, 100, 140, 160, [](Rgb c) { return reddish(c); }));
}

// Models wait to share one pass: panels between them that touch none of them draw first in one
// call, a panel over a waiting model still covers it, and a later model over an earlier one
// covers it though its box lies deeper in the depth buffer than the earlier one's.
TEST_F(RenderTest, UiModelsShareOnePassAndStillDrawInUiOrder) {
    auto viewAt = [](UiRect rect, std::shared_ptr<UiModel> model) {
        UiCommand view;
        view.kind = UiCommand::Kind::Model;
        view.rect = rect;
        view.model = std::move(model);
        return view;
    };
    UiDrawList ui;
    ui.commands = {
        panelAt({0, 0, 20, 20}, {1, 1, 0, 1}), viewAt({20, 20, 80, 80}, modelOf({1, 0.1f, 0.1f, 1}, 4)),
        panelAt({0, 300, 20, 20}, {1, 1, 0, 1}), viewAt({20, 200, 80, 80}, modelOf({1, 0.1f, 0.1f, 1}, 4)),
        panelAt({160, 300, 20, 20}, {1, 1, 0, 1})};
    render({}, ui);
    EXPECT_EQ(renderer_->stats().drawCalls, 3) << "the three panels in one call, the two models";
    EXPECT_TRUE(reddish(pixel(60, 60)));
    EXPECT_TRUE(reddish(pixel(60, 240)));
    EXPECT_GT(pixel(170, 310).r, 200);
    EXPECT_GT(pixel(10, 310).g, 200);

    ui.commands = {viewAt({20, 20, 80, 80}, modelOf({1, 0.1f, 0.1f, 1}, 4)),
                   viewAt({40, 20, 80, 80}, modelOf({0.1f, 0.1f, 1, 1}, 6)),
                   viewAt({20, 200, 80, 80}, modelOf({1, 0.1f, 0.1f, 1}, 4)),
                   panelAt({55, 235, 10, 10}, {0, 1, 0, 1})};
    render({}, ui);
    EXPECT_TRUE(reddish(pixel(30, 60)));
    Rgb covered = pixel(72, 60);
    EXPECT_TRUE(covered.b > 120 && covered.r < 80) << "the later model covers the earlier one";
    EXPECT_TRUE(reddish(pixel(40, 240)));
    EXPECT_GT(pixel(58, 240).g, 200) << "a panel covers the model before it";
}

// A picture of two texels, red then blue, drawn 100 pixels wide: point sampling shows two sharp
// halves, blending a ramp between them; past its edge (u to 2) a repeated picture shows red again
// where a clamped one stays blue.
TEST_F(RenderTest, PicturesAreSampledAsTheirModesAsk) {
    const std::vector<uint8_t> redBlue{255, 0, 0, 255, 0, 0, 255, 255};
    struct Case {
        TextureSampling sampling;
        bool sharp;
        bool repeats;
    };
    for (Case c : {Case{{.point = true, .repeat = false}, true, false}, Case{{.point = false}, false, false},
                   Case{{.point = true, .repeat = true}, true, true}}) {
        TextureId picture = renderer_->createTexture(2, 1, redBlue);
        ASSERT_NE(picture, 0);
        renderer_->setSampling(picture, c.sampling);
        UiDrawList ui;
        UiCommand image;
        image.kind = UiCommand::Kind::Image;
        image.texture = picture;
        image.rect = {20, 50, 200, 20};
        image.uv = {0, 0, 2, 1};  // the picture twice over its width
        ui.commands.push_back(image);
        render({}, ui);
        Rgb nearMiddle = pixel(68, 60);  // just left of the texels' border
        EXPECT_EQ(nearMiddle.r > 240 && nearMiddle.b < 15, c.sharp) << c.sampling.point;
        Rgb secondCopy = pixel(135, 60);  // u of about 1.15: past the picture's edge
        EXPECT_EQ(secondCopy.r > secondCopy.b, c.repeats) << c.sampling.repeat;
        renderer_->releaseTexture(picture);
    }
    // Drawn at a quarter of its width, a picture of red and blue stripes one texel wide: point
    // sampling still shows pure stripes, blending their mean (a shrunk picture's mipmaps).
    std::vector<uint8_t> stripes;
    for (int x = 0; x < 64; ++x)
        stripes.insert(stripes.end(), {uint8_t(x % 2 ? 0 : 255), 0, uint8_t(x % 2 ? 255 : 0), 255});
    for (bool point : {true, false}) {
        TextureId picture = renderer_->createTexture(64, 1, stripes);
        ASSERT_NE(picture, 0);
        renderer_->setSampling(picture, {.point = point});
        UiDrawList ui;
        UiCommand image;
        image.kind = UiCommand::Kind::Image;
        image.texture = picture;
        image.rect = {20, 50, 16, 20};
        ui.commands.push_back(image);
        render({}, ui);
        int pure = 0;
        for (int x = 20; x < 36; ++x) {
            Rgb c = pixel(x, 60);
            pure += std::abs(c.r - c.b) > 200;
        }
        EXPECT_EQ(pure, point ? 16 : 0) << point;
        renderer_->releaseTexture(picture);
    }
}

TEST_F(RenderTest, ImageFillsCropThePicture) {
    TextureId white = renderer_->createTexture(2, 2, std::vector<uint8_t>(16, 255));
    ASSERT_NE(white, 0);
    struct Case {
        FillMethod fill;
        Vec2 inside, outside;
    };
    // A 100 x 100 image at (40, 100), half filled.
    for (Case c : {Case{FillMethod::Horizontal, {60, 150}, {120, 150}},
                   Case{FillMethod::Vertical, {90, 180}, {90, 120}},
                   Case{FillMethod::Radial360, {110, 150}, {70, 150}}}) {
        UiDrawList ui;
        UiCommand image;
        image.kind = UiCommand::Kind::Image;
        image.texture = white;
        image.rect = {40, 100, 100, 100};
        image.fill = c.fill;
        image.fillAmount = 0.5f;
        ui.commands.push_back(image);
        render({}, ui);
        EXPECT_GT(pixel(int(c.inside.x), int(c.inside.y)).g, 200) << int(c.fill);
        EXPECT_EQ(pixel(int(c.outside.x), int(c.outside.y)).g, 0) << int(c.fill);
    }
}

TEST_F(RenderTest, SvgLoadsAtTheSizeAskedAndBadFilesGiveNone) {
    std::ofstream(assets_ / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                       << R"(<rect width="20" height="10" fill="#00ff00"/></svg>)";
    TextureId dot = renderer_->loadTexture("dot.svg", 64, 32);
    ASSERT_NE(dot, 0);
    EXPECT_EQ(renderer_->textureSize(dot), Vec2(64, 32));
    EXPECT_EQ(renderer_->loadTexture("dot.svg", 64, 32), dot) << "cached";
    EXPECT_EQ(renderer_->loadTexture("missing.png"), 0);
    UiDrawList ui;
    UiCommand image;
    image.kind = UiCommand::Kind::Image;
    image.texture = renderer_->loadTexture("dot.svg", 40, 20);
    image.rect = {50, 50, 40, 40};
    ui.commands.push_back(image);
    render({}, ui);
    Rgb centre = pixel(70, 70);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 30);
}

TEST_F(RenderTest, ScreenshotWritesThePngOfTheLastFrame) {
    UiDrawList ui;
    UiCommand panel;
    panel.rect = {0, 0, 90, 160};
    panel.colour = {0, 0, 1, 1};
    ui.commands.push_back(panel);
    renderer_->draw({}, ui);
    std::string path = (assets_ / "shot.png").string();
    ASSERT_TRUE(renderer_->saveScreenshot(path));
    SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    auto at = [&](int x, int y) { return static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(at(10, 10)[2], 255) << "top left is the blue panel";
    EXPECT_EQ(at(170, 300)[2], 0);
    EXPECT_FALSE(renderer_->saveScreenshot((assets_ / "no-such-dir" / "shot.png").string()));
}

}  // namespace
}  // namespace host
