// The UI model view: it frames its tree inside the rect, draws only the parts that show, tints
// them, and keeps template copies asleep and out of the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/NullRenderer.h"
#include "platform/graphics/Projection.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

// Narrower than it is tall, and away from the screen's origin, so mixing up view coordinates and
// screen coordinates would show in the checks below.
constexpr UiRect kViewRect{100, 100, 200, 400};

class ModelViewTest : public UiTest {
  protected:
    // Numbers each mesh it meets, from 1.
    UiResources resources() {
        // The number is worked out before the insert, so the first mesh gets 1, and a mesh met
        // again keeps the number it has. The lambda holds the fixture by pointer, so the resources
        // must not outlive the test.
        return {.meshId = [this](const std::shared_ptr<const MeshData>& mesh) {
            auto [at, added] = ids.emplace(mesh.get(), MeshId(ids.size() + 1));
            meshes[at->second] = mesh;
            return at->second;
        }};
    }
    UiDrawList draw(const UiResources& r) {
        UiDrawList list;
        buildUiDrawList(engine, list, r);
        return list;
    }
    ModelView& view() {
        GameObject& canvas = pixelCanvas();
        GameObject& object = box(canvas, "View", kViewRect);
        // box() puts an Image on what it makes; the view needs only the placed rectangle, so the
        // image is taken off again.
        GameObject::destroy(object.getComponent<Image>());
        return object.addComponent<ModelView>();
    }
    static GameObject& part(GameObject* parent, const char* name, std::shared_ptr<const MeshData> mesh,
                            Vec3 at) {
        GameObject& o = GameObject::create(name, parent);
        o.transform().setLocalPosition(at);
        o.addComponent<MeshRenderer>().mesh = std::move(mesh);
        return o;
    }
    // The result points into the list, so a caller that reads it must keep the list in a variable.
    // A temporary list will do only for a comparison with null within the same statement.
    static const UiCommand* modelCommand(const UiDrawList& list) {
        for (const UiCommand& c : list.commands)
            if (c.kind == UiCommand::Kind::Model) return &c;
        return nullptr;
    }
    // Keyed by address. The shared pointers in the other map keep each numbered mesh alive, so no
    // later mesh can take a freed address and inherit its number.
    std::map<const MeshData*, MeshId> ids;
    std::map<MeshId, std::shared_ptr<const MeshData>> meshes;
};

std::shared_ptr<const MeshData> cuboid(Vec3 size) {
    return std::make_shared<const MeshData>(mesh::box(size, {1, 1, 1, 1}));
}

// Projects each drawn vertex through the camera the view chose and measures the box the points
// cover, so the framing is judged by its outcome and not by the camera's own numbers.
TEST_F(ModelViewTest, FramesTheShownPartsTightlyInsideTheRectFromEveryAngle) {
    ModelView& v = view();
    // A tall figure standing far from the origin, its root hidden; one child hidden, one
    // renderer switched off: neither counts.
    GameObject& root = part(nullptr, "Figure", cuboid({1, 2, 0.6f}), {40, 1, -7});
    part(&root, "Head", cuboid({0.6f, 0.6f, 0.6f}), {0, 1.4f, 0});
    // Nine units a side against a body two units high: counting either of these cubes would add an
    // instance and make the camera frame far more than the figure.
    part(&root, "Hidden", cuboid({9, 9, 9}), {0, 0, 0}).setActive(false);
    part(&root, "Off", cuboid({9, 9, 9}), {0, 0, 0}).getComponent<MeshRenderer>()->setEnabled(false);
    // Only the flags below the root decide what shows: the root itself is inactive here, yet its
    // own mesh must still be drawn.
    root.setActive(false);
    v.setModel(&root);

    // The body is 1 wide and 0.6 deep, so its outline changes with the yaw and a camera distance
    // fitted for one angle need not fit another.
    for (float yaw : {0.0f, 135.0f, 200.0f}) {
        for (float pitch : {0.0f, 25.0f}) {
            v.yawDegrees = yaw;
            v.pitchDegrees = pitch;
            UiDrawList list = draw(resources());
            const UiCommand* c = modelCommand(list);
            ASSERT_NE(c, nullptr);
            expectRect(c->rect, kViewRect);
            ASSERT_EQ(c->model->instances.size(), 2u) << "only the body and the head";
            // The copy gets a full viewport, so the projection below gives pixels of the view
            // itself, 0 to 200 across and 0 to 400 down, without the rect's offset of 100.
            Camera3D camera = c->model->camera;
            camera.viewport = {0, 0, 1, 1};
            // Each bound starts beyond the far side so that the first vertex replaces it. Screen y
            // runs down, which makes the top the smallest y.
            float low = 1e9f, high = -1e9f, top = 1e9f, bottom = -1e9f;
            for (const MeshInstance& instance : c->model->instances)
                for (const MeshVertex& vertex : meshes[instance.mesh]->vertices) {
                    Vec3 world(instance.model * Vec4(vertex.position, 1));
                    Vec3 p = projectToScreen(camera, world, int(kViewRect.w), int(kViewRect.h));
                    // Depth needs its own check, because a point behind a camera can still project
                    // to a place inside the rect.
                    EXPECT_GT(p.z, camera.nearPlane);
                    EXPECT_LT(p.z, camera.farPlane);
                    low = std::min(low, p.x), high = std::max(high, p.x);
                    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
                }
            SCOPED_TRACE(testing::Message() << "yaw " << yaw << " pitch " << pitch);
            // In numbers: the points must stay within 200 by 400, cover more than 280 of the
            // height, and have their horizontal middle within 20 of 100.
            EXPECT_GE(low, 0);
            EXPECT_LE(high, kViewRect.w);
            EXPECT_GE(top, 0);
            EXPECT_LE(bottom, kViewRect.h);
            // The figure is taller than the rect is narrow: it fills most of the height.
            EXPECT_GT(bottom - top, 0.7f * kViewRect.h);
            // And stands in the middle.
            EXPECT_NEAR((low + high) / 2, kViewRect.w / 2, kViewRect.w * 0.1f);
        }
    }
}

TEST_F(ModelViewTest, TintsWithTheViewsColourAndGroupAlphaAndDrawsNothingWithoutAModel) {
    ModelView& v = view();
    EXPECT_EQ(modelCommand(draw(resources())), nullptr) << "no model";
    GameObject& root = part(nullptr, "Figure", cuboid({1, 1, 1}), {0, 0, 0});
    root.getComponent<MeshRenderer>()->tint = {1, 0.5f, 1, 1};
    root.setActive(false);
    v.setModel(&root);
    // Empty resources carry no meshId function, so the view has no number to draw its mesh by and
    // must leave the command out.
    EXPECT_EQ(modelCommand(draw({})), nullptr) << "no way to upload meshes";
    v.colour = {0.2f, 0.2f, 0.2f, 1};
    v.gameObject().addComponent<CanvasGroup>().alpha = 0.5f;
    UiDrawList list = draw(resources());
    const UiCommand* c = modelCommand(list);
    ASSERT_NE(c, nullptr);
    // The renderer's tint, the view's colour and the group's alpha multiply: red 1 * 0.2 = 0.2,
    // green 0.5 * 0.2 = 0.1, alpha 1 * 1 * 0.5 = 0.5.
    const Colour tint = c->model->instances.at(0).tint;
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    EXPECT_FLOAT_EQ(tint.g, 0.1f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    // Destroyed at once, since no engine step runs before the next draw. The view still has the
    // model set and must notice by itself that it is gone.
    GameObject::destroyImmediate(&root);
    EXPECT_EQ(modelCommand(draw(resources())), nullptr) << "the model went";
}

// Counts the creation steps of template copies.
struct Waker : Component {
    // One count shared by all Wakers, so it has to be set back to zero before the part of a test
    // that reads it.
    static inline int awoken = 0;
    void awake() override { ++awoken; }
};

TEST_F(ModelViewTest, TemplateCopiesStayAsleepAndOutOfTheWorldAndAnimatedModelsUseTheirLayer) {
    auto body = cuboid({1, 2, 1});
    // The mesh is captured by value, so the template shares its ownership and can be built at any
    // later time.
    engine.registerTemplate("Units/A", [body](GameObject& root) {
        root.addComponent<MeshRenderer>().mesh = body;
        root.addComponent<Waker>();
    });
    engine.registerTemplate("Units/B",
                            [body](GameObject& root) { root.addComponent<MeshRenderer>().mesh = body; });
    // The scene has a camera so that the world list built later is enabled; in a disabled list,
    // the absence of instances would prove nothing.
    engine.registerScene(0, "s", [](Scene& s) { s.createRoot("Camera").addComponent<Camera>(); });
    engine.loadScene(0);
    engine.step();
    Waker::awoken = 0;
    ModelView& v = view();
    GameObject* a = v.showTemplate("Units/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(v.showTemplate("Units/A"), a) << "the same path keeps its copy";
    engine.step();
    EXPECT_EQ(Waker::awoken, 0);
    // Asleep does not mean unseen: the view still draws the copy whose components never woke.
    EXPECT_NE(modelCommand(draw(resources())), nullptr);

    // A live copy runs, on the layer the world leaves out.
    ModelView& second = view();
    GameObject* live = second.showTemplate("Units/A", true);
    ASSERT_NE(live, nullptr);
    engine.step();
    // The count is over both copies, so 1 means the live one woke and the sleeping one still has
    // not.
    EXPECT_EQ(Waker::awoken, 1);
    EXPECT_EQ(live->layer(), kUiModelLayer);
    EXPECT_NE(modelCommand(draw(resources())), nullptr);
    WorldDrawList world;
    NullRenderer renderer;
    // This local cache hides the fixture's map of the same name for the rest of the test.
    MeshCache meshes(renderer);
    buildWorldDrawList(engine, world, meshes);
    EXPECT_TRUE(world.enabled);
    EXPECT_TRUE(world.instances.empty()) << "neither the sleeping copy nor the live one";

    // The handle is taken while the copy still exists. After the replacement the raw pointer may
    // dangle, whereas the handle can be asked whether its object is left.
    Handle<GameObject> first(a);
    EXPECT_NE(v.showTemplate("Units/B"), nullptr);
    // An unknown path does not keep the previous copy on show: the view ends up with no model at
    // all.
    EXPECT_EQ(v.showTemplate("Units/None"), nullptr);
    EXPECT_EQ(v.model(), nullptr);
    // The replaced copy is only looked for after a step, which gives a deferred destruction time
    // to happen.
    engine.step();
    EXPECT_FALSE(first) << "a replaced copy is destroyed";
}

}  // namespace
