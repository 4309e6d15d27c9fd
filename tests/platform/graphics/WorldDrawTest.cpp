// The world list gathers what the loaded scenes show: the main camera's view, the lighting,
// active meshes and shadows, each shared mesh uploaded once.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/NullRenderer.h"
#include "platform/graphics/Quality.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// Builds the world draw list from objects placed in an engine and checks what it holds: camera,
// light, mesh instances, shadows, ribbons, sprites and text. The list is read from the objects'
// present state, so a test can change one and build again without stepping the engine. Mesh and
// picture ids come from a MeshCache that lives across builds and uploads through a NullRenderer,
// whose counters show what was uploaded, kept or released. The cache ages its entries by
// meshes.endFrame(), which tests about release or repeated failure call after each build.
class WorldDrawTest : public ::testing::Test {
  protected:
    // Each call starts from an empty list but uses the same cache, so upload counts run on over
    // several builds in one test. It does not end the cache's frame; that is left to the tests
    // that count frames.
    WorldDrawList build() {
        WorldDrawList list;
        buildWorldDrawList(engine, list, meshes);
        return list;
    }
    Engine engine;
    NullRenderer renderer;
    // Declared after the renderer, so it is built with a live one and destroyed before it.
    MeshCache meshes{renderer};
    // The fixture holds this mesh for the whole test, so the cache can let it go only for lying
    // idle, never for having lost its last outside holder.
    std::shared_ptr<const MeshData> cube =
        std::make_shared<const MeshData>(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
};

TEST_F(WorldDrawTest, NoCameraDrawsNoWorld) {
    // The scene's builder function runs when the scene is loaded, not here. The mesh is there so
    // that only the lack of a camera can explain the disabled list.
    engine.registerScene(0, "s",
                         [&](Scene& s) { s.createRoot("m").addComponent<MeshRenderer>().mesh = cube; });
    engine.loadScene(0);
    EXPECT_FALSE(build().enabled);
}

TEST_F(WorldDrawTest, TheTaggedCameraWinsAndInactiveThingsAreLeftOut) {
    engine.registerScene(0, "s", [&](Scene& s) {
        GameObject& other = s.createRoot("other");
        // This camera comes first, so going by order alone would pick its 30 degrees instead of
        // the tagged camera's 45.
        other.addComponent<Camera>().fieldOfView = 30;
        GameObject& main = s.createRoot("main");
        main.setTag(Camera::kMainTag);
        main.addComponent<Camera>().fieldOfView = 45;
        main.transform().setPosition({1, 2, 3});
        s.createRoot("light").addComponent<WorldLighting>().light.fogEnd = 99;
        for (int i = 0; i < 3; ++i) {
            GameObject& m = s.createRoot("m" + std::to_string(i));
            m.addComponent<MeshRenderer>().mesh = cube;
            m.transform().setPosition({float(i), 0, 10});  // in front of the main camera
        }
        GameObject& hidden = s.createRoot("hidden");
        hidden.addComponent<MeshRenderer>().mesh = cube;
        hidden.setActive(false);
        s.createRoot("off").addComponent<MeshRenderer>().setEnabled(false);
        s.createRoot("empty").addComponent<MeshRenderer>();
    });
    engine.loadScene(0);
    WorldDrawList list = build();
    ASSERT_TRUE(list.enabled);
    EXPECT_FLOAT_EQ(list.camera.verticalFovDegrees, 45);
    EXPECT_EQ(list.camera.position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(list.light.fogEnd, 99);
    ASSERT_EQ(list.instances.size(), 3u);
    // Instances follow the order in which the objects were made, so the third one is m2, at x = 2.
    EXPECT_FLOAT_EQ(list.instances[2].model[3].x, 2);
    // One upload for the shared mesh, across frames too.
    build();
    // Three instances in each of two builds still cost one upload, because the cache goes by the
    // mesh and not by the renderer that shows it.
    EXPECT_EQ(renderer.meshUploads(), 1);
    EXPECT_EQ(meshes.size(), 1u);
    // Without the tagged one, the first active camera serves.
    GameObject::find("main")->setActive(false);
    EXPECT_FLOAT_EQ(build().camera.verticalFovDegrees, 30);
}

TEST_F(WorldDrawTest, AnUntaggedOrthographicCameraNeverBecomesMain) {
    GameObject& ui = GameObject::create("ui");
    Camera& uiCamera = ui.addComponent<Camera>();
    uiCamera.orthographic = true;
    EXPECT_EQ(Camera::main(engine), nullptr) << "alone, it still does not draw the world";
    Camera& world = GameObject::create("world").addComponent<Camera>();
    EXPECT_EQ(Camera::main(engine), &world)
        << "a later perspective camera wins over an earlier orthographic one";
    ui.setTag(Camera::kMainTag);
    EXPECT_EQ(Camera::main(engine), &uiCamera) << "the tag still decides";

    // Several of a kind go by the walk's order: the earlier object, whichever came on last.
    GameObject& later = GameObject::create("later");
    Camera& laterCamera = later.addComponent<Camera>();
    later.setTag(Camera::kMainTag);
    // Switching the object off and on makes its camera the latest to come on. It is still chosen,
    // which shows that the order of activation plays no part.
    ui.setActive(false);
    ui.setActive(true);
    EXPECT_EQ(Camera::main(engine), &uiCamera);
    uiCamera.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), &laterCamera) << "a switched-off camera is not asked";
    later.setTag("Untagged");
    ui.setTag("Untagged");
    // Switched on again but without its tag, the orthographic camera is passed over once more. Of
    // the two perspective ones, "world" was made before "later".
    uiCamera.setEnabled(true);
    EXPECT_EQ(Camera::main(engine), &world) << "untagged, the first perspective one in walk order";
}

TEST_F(WorldDrawTest, ShadowsLieOnTheGroundAndFadeWithHeight) {
    engine.registerScene(0, "s", [&](Scene& s) {
        s.createRoot("cam").addComponent<Camera>();
        for (float y : {0.0f, 3.0f, 10.0f}) {
            GameObject& o = s.createRoot("o");
            o.transform().setPosition({4, y, 5});
            o.addComponent<BlobShadowCaster>().opacity = 0.4f;
        }
    });
    engine.loadScene(0);
    WorldDrawList list = build();
    // Casters stand at heights 0, 3 and 10. One that has faded out entirely leaves no entry, so
    // the list has two shadows and not a third with opacity 0.
    ASSERT_EQ(list.shadows.size(), 2u);  // the highest is faded out
    EXPECT_EQ(list.shadows[0].centre, Vec3(4, 0, 5));
    EXPECT_FLOAT_EQ(list.shadows[0].opacity, 0.4f);
    // At height 3 the shadow keeps half of its caster's 0.4. Its centre stays at y = 0, under the
    // object, whatever the height.
    EXPECT_FLOAT_EQ(list.shadows[1].opacity, 0.2f);
    EXPECT_EQ(list.shadows[1].centre, Vec3(4, 0, 5));
    // The global switch takes every shadow away, and gives them back.
    Quality::of(engine).setShadows(false);
    EXPECT_TRUE(build().shadows.empty());
    Quality::of(engine).setShadows(true);
    EXPECT_EQ(build().shadows.size(), 2u);
}

TEST_F(WorldDrawTest, WorldPointsProjectToScreenPixelsWithinTheViewport) {
    GameObject& eye = GameObject::create("eye");
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 60;
    // fieldOfView is the full vertical angle, so half of it, 30 degrees, gives the upper edge: tan
    // 30 * 10 is about 5.77.
    const float top = std::tan(30 * kDeg2Rad) * 10;  // the upper edge of the view, 10 ahead
    // The width follows from the screen's shape, 540 by 960 pixels: about 3.25 to either side at
    // the same depth.
    const float side = top * 540.0f / 960.0f;
    struct Case {
        UiRect viewport;
        Vec3 world, screen;
    };
    // Screen y runs downwards, so the upper edge of the view lands on 0 and the lower on 960. The
    // viewport is given in fractions of the screen, also from the top: one starting at y = 0.5
    // puts its upper edge at pixel 480. A right half, from 270 to 540, has its middle at 405. The
    // third number of a screen point is the depth along the view, in world units.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 10}, {270, 480, 10}},
        {{0, 0, 1, 1}, {0, top, 10}, {270, 0, 10}},
        {{0, 0, 1, 1}, {side, -top, 10}, {540, 960, 10}},
        // The right half of the screen: half as wide, so the same point lies nearer the middle.
        {{0.5f, 0, 0.5f, 1}, {0, 0, 10}, {405, 480, 10}},
        {{0, 0.5f, 1, 0.5f}, {0, top, 10}, {270, 480, 10}},
    };
    for (const Case& c : cases) {
        camera.viewport = c.viewport;
        Vec3 s = Screen::of(engine).worldToScreenPoint(camera, c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f) << c.viewport.x << " " << c.viewport.y;
        EXPECT_NEAR(s.y, c.screen.y, 0.05f) << c.viewport.x << " " << c.viewport.y;
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    // The camera's pose counts: turned to face +x and raised, it sees that point in the middle.
    camera.viewport = {0, 0, 1, 1};
    eye.transform().setPosition({0, 5, 0});
    eye.transform().setEulerAngles({0, 90, 0});
    // Here the screen's size is passed in by hand; Screen::of(engine) supplied it in the cases
    // above. A yaw of 90 degrees turns the view from +z to +x, so the point lies 7 straight ahead.
    Vec3 ahead = camera.worldToScreenPoint({7, 5, 0}, 540, 960);
    EXPECT_NEAR(ahead.x, 270, 0.05f);
    EXPECT_NEAR(ahead.y, 480, 0.05f);
    EXPECT_NEAR(ahead.z, 7, 1e-4f);
    // A point behind the camera still gives a result, and only the sign of z tells it apart. A
    // caller must look at z before using x and y.
    EXPECT_LT(camera.worldToScreenPoint({-7, 5, 0}, 540, 960).z, 0) << "behind the camera";
    // The main camera's view in the draw list carries the viewport to the renderer.
    camera.viewport = {0.25f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(build().camera.viewport.x, 0.25f);
}

TEST_F(WorldDrawTest, RaysFromScreenPointsPassThroughWhatShowsThereWithinTheViewport) {
    GameObject& eye = GameObject::create("eye");
    eye.transform().setPosition({3, 12, -9});
    eye.transform().setEulerAngles({50, 20, 0});
    Camera& camera = eye.addComponent<Camera>();
    const Vec3 points[] = {{0, 0, 0}, {4, 1, 6}, {-5, 0, 2}};
    for (UiRect viewport : {UiRect{0, 0, 1, 1}, UiRect{0.25f, 0.1f, 0.5f, 0.8f}}) {
        camera.viewport = viewport;
        for (Vec3 world : points) {
            Vec3 screen = Screen::of(engine).worldToScreenPoint(camera, world);
            // The round trip runs through both directions of the mapping, so a viewport offset
            // applied in one and not in the other would throw the ray off the point.
            Ray ray = Screen::of(engine).screenPointToRay(camera, {screen.x, screen.y});
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
            // The point lies on the ray, as far along it as its depth says.
            Vec3 toPoint = world - ray.origin;
            // As the direction has length 1, this product is the distance along the ray to the
            // place nearest the point. Taking that stretch away from toPoint leaves the gap
            // between point and ray, which the next check wants to be nearly 0.
            float along = glm::dot(toPoint, ray.direction);
            EXPECT_GT(along, 0);
            EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 2e-3f)
                << world.x << " " << viewport.x;
        }
    }
    // The middle of the viewport looks straight ahead from the near plane.
    camera.viewport = {0, 0, 1, 1};
    Ray middle = camera.screenPointToRay({270, 480}, 540, 960);
    EXPECT_NEAR(glm::length(middle.direction - eye.transform().forward()), 0, 1e-4);
    // The ray starts on the near plane and not at the eye, so a distance measured along it is
    // shorter than the distance from the camera.
    EXPECT_NEAR(glm::dot(middle.origin - eye.transform().position(), eye.transform().forward()),
                camera.nearClipPlane, 1e-3);
}

TEST_F(WorldDrawTest, RibbonsFaceTheCameraAndSpreadWidthAndColourOverTheirLength) {
    GameObject& eye = GameObject::create("eye");
    eye.transform().setPosition({0, 10, 0});
    eye.transform().setEulerAngles({90, 0, 0});  // looking down
    eye.addComponent<Camera>();
    GameObject& beam = GameObject::create("beam");
    LineRenderer& line = beam.addComponent<LineRenderer>();
    // Three points, the second a quarter of the way along: width and colour go by distance.
    line.setPositions({{0, 0, 0}, {2, 0, 0}, {8, 0, 0}});
    line.startWidth = 1;
    line.endWidth = 0.2f;
    line.startColour = {1, 0, 0, 1};
    line.endColour = {0, 0, 1, 0};
    WorldDrawList list = build();
    // Each segment has its own 6 vertices, unindexed, so the second segment starts at index 6.
    ASSERT_EQ(list.unlitTriangles.size(), 12u) << "two triangles for each of two segments";
    // The corners of the second point are the first corners of the second segment.
    const UnlitVertex& a = list.unlitTriangles[6];
    const UnlitVertex& b = list.unlitTriangles[7];
    // The second point lies 2 of 8 units along, so the width is 1 - 0.25 * 0.8 = 0.8. Going by
    // point number it would be halfway, at 0.6.
    EXPECT_NEAR(glm::length(a.position - b.position), 0.8f, 1e-4) << "a quarter of the way from 1 to 0.2";
    EXPECT_NEAR(a.colour.r, 0.75f, 1e-5);
    EXPECT_NEAR(a.colour.a, 0.75f, 1e-5);
    // Seen from above, the ribbon lies flat: its corners spread along z, square to the line and the eye.
    EXPECT_NEAR(a.position.y, 0, 1e-5);
    EXPECT_NEAR(std::abs(a.position.z - b.position.z), 0.8f, 1e-4);
    // Seen from the side, it stands up.
    eye.transform().setPosition({4, 0, -10});
    eye.transform().setEulerAngles({0, 0, 0});
    list = build();
    // The ribbon is built anew for the camera's present pose: the same line now spreads along y.
    // The first two corners belong to its start, where the width is 1.
    EXPECT_NEAR(std::abs(list.unlitTriangles[0].position.y - list.unlitTriangles[1].position.y), 1, 1e-4);
    // In its object's space, it follows the object; off or too short, it draws nothing.
    line.useWorldSpace = false;
    beam.transform().setPosition({0, 5, 0});
    list = build();
    // The two corners lie at equal distances on either side of the line, so their middle is the
    // line's own point, raised by the object's 5.
    EXPECT_NEAR((list.unlitTriangles[0].position + list.unlitTriangles[1].position).y / 2, 5, 1e-4);
    line.setPositionCount(1);
    EXPECT_TRUE(build().unlitTriangles.empty());
    // Two points would draw again, so the empty list that follows comes from the switched-off
    // component alone.
    line.setPositionCount(2);
    line.setEnabled(false);
    EXPECT_TRUE(build().unlitTriangles.empty());
}

TEST_F(WorldDrawTest, SpritesLieInTheirObjectsPlaneAndTextCanFaceTheCamera) {
    GameObject& eye = GameObject::create("eye");
    eye.transform().setPosition({0, 10, -10});
    eye.transform().setEulerAngles({45, 0, 0});
    eye.addComponent<Camera>();
    // A tile border: laid flat on the board and stretched along z, as a border is.
    GameObject& border = GameObject::create("L");
    border.transform().setPosition({-1, 0.15f, 0});
    border.transform().setEulerAngles({90, 0, 0});
    // The sprite is a unit square in its object's xy plane. The scale makes it 0.1 by 2, and the
    // pitch of 90 degrees turns its y side to lie along z.
    border.transform().setLocalScale({0.1f, 2, 1});
    SpriteRenderer& sprite = border.addComponent<SpriteRenderer>();
    sprite.colour = {0, 1, 0, 1};
    WorldDrawList list = build();
    ASSERT_EQ(list.unlitTriangles.size(), 6u);
    Vec3 low(1e9f), high(-1e9f);
    for (const UnlitVertex& v : list.unlitTriangles) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        EXPECT_EQ(v.colour, Colour(0, 1, 0, 1));
    }
    EXPECT_NEAR(high.x - low.x, 0.1f, 1e-4);
    EXPECT_NEAR(high.z - low.z, 2, 1e-4);
    // No extent in y means that the turn took the whole rectangle into the ground plane, at the
    // object's height of 0.15.
    EXPECT_NEAR(high.y - low.y, 0, 1e-4);
    EXPECT_NEAR(low.y, 0.15f, 1e-4);

    GameObject& number = GameObject::create("number");
    number.transform().setPosition({2, 5, 0});
    number.transform().setEulerAngles({0, 130, 0});
    TextMesh& text = number.addComponent<TextMesh>();
    text.text = "12";
    // Column 2 of the model matrix is the text's forward axis, column 1 its up axis and column 3
    // its position.
    EXPECT_NEAR(glm::length(Vec3(build().texts[0].model[2]) - number.transform().forward()), 0, 1e-4)
        << "without facing, the object's own turn";
    text.faceCamera = true;
    // Copied out, because the list that build() returns is gone at the end of this statement.
    const Mat4 model = build().texts[0].model;
    EXPECT_NEAR(glm::length(Vec3(model[2]) - eye.transform().forward()), 0, 1e-4) << "read along the view";
    EXPECT_NEAR(glm::length(Vec3(model[1]) - eye.transform().up()), 0, 1e-4) << "upright on the screen";
    // Facing the camera replaces the turn only; the text stays where its object is.
    EXPECT_NEAR(glm::length(Vec3(model[3]) - Vec3(2, 5, 0)), 0, 1e-5);
}

TEST_F(WorldDrawTest, ASpriteWithAPictureDrawsItsPartOfThePictureThroughTheTexturedMeshes) {
    GameObject& eye = GameObject::create("eye");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<Camera>();
    // White pixels, four bytes each: 4 * 2 * 4 = 32 bytes.
    auto picture = std::make_shared<Texture2D>(4, 2, std::vector<uint8_t>(4 * 2 * 4, 255));
    auto part = std::make_shared<Sprite>();
    part->texture = picture;
    part->x = 2, part->width = 2, part->height = 1;  // the lower right quarter
    GameObject& a = GameObject::create("a");
    a.transform().setLocalScale({2, 3, 1});
    SpriteRenderer& first = a.addComponent<SpriteRenderer>();
    first.sprite = part;
    first.colour = {1, 0.5f, 0.5f, 0.6f};
    GameObject& b = GameObject::create("b");
    b.transform().setPosition({1, 0, 0});
    b.addComponent<SpriteRenderer>().sprite = part;
    GameObject::create("plain").addComponent<SpriteRenderer>();

    WorldDrawList list = build();
    // The 6 vertices come from "plain" alone. Sprites with a picture go into the mesh instances
    // instead and add nothing here.
    EXPECT_EQ(list.unlitTriangles.size(), 6u) << "a sprite without a picture stays a plain rectangle";
    ASSERT_EQ(list.instances.size(), 2u);
    EXPECT_NE(list.instances[0].texture, 0);
    EXPECT_EQ(list.instances[0].texture, list.instances[1].texture) << "one upload of the picture";
    EXPECT_EQ(list.instances[0].mesh, list.instances[1].mesh) << "one quad for one part of a picture";
    // The sprite's colour travels as the instance's tint, not in the vertices, which is why two
    // sprites of different colours can share one quad.
    EXPECT_EQ(list.instances[0].tint, first.colour);
    EXPECT_EQ(Vec3(list.instances[0].model[0]), Vec3(2, 0, 0)) << "placed and scaled by its object";
    Vec2 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : first.texturedQuad()->vertices) {
        low = glm::min(low, v.uv);
        high = glm::max(high, v.uv);
        // Texture v runs downwards while the quad's y runs upwards. A part one pixel high, at the
        // bottom of a picture two high, therefore covers v from 0.5 at its top to 1 at its bottom.
        // In u it covers 2/4 to 4/4.
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y > 0 ? 0.5f : 1) << "the part's top row halfway down, upright";
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x > 0 ? 1 : 0.5f) << "unmirrored";
    }
    EXPECT_EQ(low, Vec2(0.5f, 0.5f));
    EXPECT_EQ(high, Vec2(1, 1));

    auto whole = Sprite::whole(picture);
    first.sprite = whole;
    EXPECT_NE(build().instances[0].mesh, list.instances[0].mesh) << "another part makes its own quad";
    // Vertex 2 holds the whole picture's upper left corner, where both texture coordinates are 0.
    EXPECT_EQ(first.texturedQuad()->vertices[2].uv, Vec2(0, 0));
    first.sprite = std::make_shared<Sprite>();  // a sprite whose picture is missing
    // Without a picture the first sprite falls back to a plain rectangle: its 6 vertices join the
    // 6 of "plain". The second sprite stays textured and is not counted here.
    EXPECT_EQ(build().unlitTriangles.size(), 12u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(WorldDrawTest, AMeshThatCannotBeUploadedIsLoggedOnceByNameAndDrawsAsNothing) {
    std::vector<std::string> errors;
    int sink = Log::addSink({.line = [&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    }});
    MeshData stray = mesh::box({1, 1, 1}, {1, 1, 1, 1});
    // A box has 12 triangles, so 36 indices. One more makes 37, which does not divide by three,
    // and the upload is refused.
    stray.indices.push_back(0);  // a triangle left unfinished
    stray.name = "stray box";
    auto broken = std::make_shared<const MeshData>(std::move(stray));
    GameObject& eye = GameObject::create("camera");
    eye.addComponent<Camera>();
    // Two objects share the broken mesh, so logging per object would already show up as two errors
    // in the first frame.
    for (int i = 0; i < 2; ++i) {
        GameObject& o = GameObject::create("broken" + std::to_string(i));
        o.addComponent<MeshRenderer>().mesh = broken;
        o.transform().setPosition({float(i), 0, 10});
    }
    GameObject& fine = GameObject::create("fine");
    fine.addComponent<MeshRenderer>().mesh = cube;
    fine.transform().setPosition({0, 0, 10});
    GameObject::create("empty").addComponent<MeshRenderer>().mesh = std::make_shared<const MeshData>();
    // The run is long enough for several of the cache's sweeps. The failure has to be remembered
    // across them, or the upload would be tried and logged again.
    for (int frame = 0; frame < 3 * MeshCache::kSweepEvery; ++frame) {
        WorldDrawList list = build();
        ASSERT_EQ(list.instances.size(), 1u) << "the frame goes on without it";
        meshes.endFrame();
    }
    Log::removeSink(sink);
    ASSERT_EQ(errors.size(), 1u) << "an empty mesh is no fault; the broken one is told once";
    EXPECT_NE(errors[0].find("stray box"), std::string::npos) << errors[0];
}

// A renderer out of texture memory: every picture upload fails.
class NoTextureRenderer : public NullRenderer {
  public:
    // An id of 0 stands for no texture. Meshes still upload as in NullRenderer, so whatever is
    // left out of the list is left out because of its picture.
    TextureId createTexture(int, int, const std::vector<uint8_t>&) override {
        ++attempts;
        return 0;
    }
    int attempts = 0;
};

// Uses no fixture, because the cache has to be built on the failing renderer instead of the
// fixture's plain one.
TEST(WorldDrawFaults, APictureThatCannotBeUploadedIsLoggedOnceByNameAndItsMeshesDrawAsNothing) {
    Engine engine;
    NoTextureRenderer renderer;
    MeshCache meshes{renderer};
    std::vector<std::string> errors;
    int sink = Log::addSink({.line = [&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    }});
    auto cube = std::make_shared<const MeshData>(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
    auto poster = std::make_shared<Material>();
    poster->mainTexture = std::make_shared<Texture2D>(2, 2, std::vector<uint8_t>(2 * 2 * 4, 255));
    poster->mainTexture->name = "poster";
    GameObject::create("camera").addComponent<Camera>();
    for (int i = 0; i < 2; ++i) {
        auto& r = GameObject::create("framed" + std::to_string(i)).addComponent<MeshRenderer>();
        r.mesh = cube;
        r.sharedMaterial = poster;
        r.transform().setPosition({float(i), 0, 10});
    }
    GameObject& plain = GameObject::create("plain");
    plain.addComponent<MeshRenderer>().mesh = cube;
    plain.transform().setPosition({0, 0, 10});
    for (int frame = 0; frame < 3; ++frame) {
        WorldDrawList list;
        buildWorldDrawList(engine, list, meshes);
        // All three objects show the same cube. The two whose material asks for the poster are
        // dropped rather than drawn without it, and the plain one remains.
        ASSERT_EQ(list.instances.size(), 1u) << "the frame goes on with what it can draw";
        EXPECT_EQ(list.instances[0].texture, 0);
        meshes.endFrame();
    }
    Log::removeSink(sink);
    // Two objects over three frames ask for the picture six times in all, yet the renderer is
    // asked once. The cache keeps the failure as it keeps a success.
    EXPECT_EQ(renderer.attempts, 1) << "a failed picture is not uploaded again every frame";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("poster"), std::string::npos) << errors[0];
}

TEST_F(WorldDrawTest, MeshesLeftUndrawnAreReleasedAndUploadAgainWhenNextDrawn) {
    GameObject& eye = GameObject::create("camera");
    eye.addComponent<Camera>();
    GameObject& o = GameObject::create("o");
    o.addComponent<MeshRenderer>().mesh = cube;
    o.transform().setPosition({0, 0, 10});
    auto once = std::make_shared<const MeshData>(mesh::box({2, 2, 2}, {1, 0, 0, 1}));
    GameObject& brief = GameObject::create("brief");
    brief.addComponent<MeshRenderer>().mesh = once;
    brief.transform().setPosition({0, 0, 12});
    // From here on only the object's renderer and the cache hold this mesh, so destroying the
    // object leaves the cache as its last holder.
    once.reset();
    build();
    EXPECT_EQ(renderer.liveMeshes(), 2);
    // The brief one goes: at the next look, nothing holds its mesh but the cache.
    GameObject::destroyImmediate(&brief);
    // Sweeps come once every kSweepEvery ended frames, so this many frames are sure to include
    // one. The cube is drawn in each of them and stays.
    for (int frame = 0; frame < MeshCache::kSweepEvery; ++frame) {
        build();
        meshes.endFrame();
    }
    EXPECT_EQ(renderer.liveMeshes(), 1);
    EXPECT_EQ(meshes.size(), 1u);
    // Hidden for longer than the idle time, a live renderer's mesh is released too...
    o.setActive(false);
    // The mesh must first lie idle for kIdleFrames, and the next sweep can then be up to
    // kSweepEvery frames away. The fixture and the object still hold the cube, so it goes for
    // idleness alone.
    for (int frame = 0; frame < MeshCache::kIdleFrames + MeshCache::kSweepEvery; ++frame) {
        build();
        meshes.endFrame();
    }
    EXPECT_EQ(renderer.liveMeshes(), 0);
    // ...and uploads again when it shows.
    o.setActive(true);
    WorldDrawList list = build();
    ASSERT_EQ(list.instances.size(), 1u);
    EXPECT_TRUE(renderer.holdsMesh(list.instances[0].mesh));
    // The three uploads are the cube, the brief mesh and the cube again.
    EXPECT_EQ(renderer.meshUploads(), 3);
}

// Low memory between two frames of a level: the renderer has the cache free the meshes the last
// frame did not draw, keeps those it drew, and a freed one uploads again in the first frame
// that shows it.
TEST_F(WorldDrawTest, LowMemoryFreesTheMeshesNotDrawnAndTheyUploadAgainWhenShown) {
    GameObject& eye = GameObject::create("camera");
    eye.addComponent<Camera>();
    GameObject& shown = GameObject::create("shown");
    shown.addComponent<MeshRenderer>().mesh = cube;
    shown.transform().setPosition({0, 0, 10});
    GameObject& later = GameObject::create("later");
    later.addComponent<MeshRenderer>().mesh =
        std::make_shared<const MeshData>(mesh::box({2, 2, 2}, {1, 0, 0, 1}));
    later.transform().setPosition({0, 0, 12});
    build();
    meshes.endFrame();
    // The object is only hidden, so its renderer still holds the mesh. What frees it below is not
    // having been drawn in the last ended frame.
    later.setActive(false);
    build();
    meshes.endFrame();
    ASSERT_EQ(renderer.liveMeshes(), 2) << "not yet idle long enough to go by itself";

    // The call goes to the renderer, which passes it on to the cache. The result is the number of
    // meshes freed: just the hidden one.
    EXPECT_EQ(renderer.releaseUnused(), 1);
    EXPECT_EQ(renderer.liveMeshes(), 1);
    WorldDrawList list = build();
    ASSERT_EQ(list.instances.size(), 1u);
    EXPECT_TRUE(renderer.holdsMesh(list.instances[0].mesh)) << "the drawn mesh stayed";
    // Still the first two uploads: the cube was kept and did not have to be sent again.
    EXPECT_EQ(renderer.meshUploads(), 2);
    meshes.endFrame();

    later.setActive(true);
    list = build();
    // The freed mesh uploads within the build that first needs it, so the object appears at once
    // and not a frame late.
    ASSERT_EQ(list.instances.size(), 2u) << "no frame without it";
    for (const MeshInstance& instance : list.instances) EXPECT_TRUE(renderer.holdsMesh(instance.mesh));
    EXPECT_EQ(renderer.meshUploads(), 3);
}

TEST_F(WorldDrawTest, CullsByViewAndFogAndDrawsTheReducedMeshWhenSmallOnScreen) {
    GameObject& eye = GameObject::create("camera");
    eye.addComponent<Camera>().fieldOfView = 60;
    WorldLighting& lighting = GameObject::create("light").addComponent<WorldLighting>();
    lighting.light.fogStart = 50;
    lighting.light.fogEnd = 150;
    auto reduced = std::make_shared<const MeshData>(mesh::box({1, 1, 1}, {1, 0, 0, 1}));
    struct Case {
        Vec3 at;
        bool drawn;
        bool small;
        // Left at 0, the renderer's built-in limit decides when the reduced mesh takes over.
        float reducedBelow = 0;
    };
    // Size on screen is the figure's radius over half the view's height at that depth. At 40 that
    // is 1 / (40 * tan 30), about 4.3 %, and at 90 about 1.9 %; the default limit lies between the
    // two, and 0.05 lies above both. For the fog, the nearest point of the sphere counts: at 150.5
    // it is 149.5, inside the end at 150, while at 160 it is 159.
    const Case cases[] = {
        {{0, 0, 10}, true, false},        // near, in front
        {{0, 0, -10}, false, false},      // behind
        {{40, 0, 10}, false, false},      // far to the side
        {{0, 0, 90}, true, true},         // small on screen
        {{0, 0, 150.5f}, true, true},     // its sphere still reaches into the fog
        {{0, 0, 160}, false, false},      // wholly beyond the fog's end
        {{0, 0, 40}, true, false},        // about 4 % of half the view: full by default
        {{0, 0, 40}, true, true, 0.05f},  // a closer reduced mesh stands in from a larger size
    };
    for (const Case& c : cases) {
        GameObject& o = GameObject::create("o");
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = cube;
        r.reducedMesh = reduced;
        // The sphere used for culling and for the size on screen takes this radius, so the numbers
        // in the cases hold for a radius of 1 and not for the cube's own extent.
        r.figureRadius = 1;
        r.reducedBelow = c.reducedBelow;
        o.transform().setPosition(c.at);
        WorldDrawList list = build();
        ASSERT_EQ(list.instances.size(), c.drawn ? 1u : 0u) << c.at.z;
        if (c.drawn) {
            // Asking the same cache gives the id that the build used, so comparing ids tells which
            // of the two meshes was chosen.
            EXPECT_EQ(list.instances[0].mesh, meshes.idFor(c.small ? reduced : cube)) << c.at.z;
        }
        // Destroyed at once, as no engine frame runs between cases. Otherwise the next list would
        // also hold this object and the count would be wrong.
        GameObject::destroyImmediate(&o);
    }
}

}  // namespace
}  // namespace engine
