// Presses on colliders: cast from the main camera through the pointer, to the pressed object's
// listeners only, and never for a press that began over the UI.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Camera.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/ui/UiTestSupport.h"

namespace engine {
namespace {

struct PressLog : Component, ColliderPressListener {
    int presses = 0;
    Vec3 point{0};
    void onColliderPressed(const RaycastHit& hit) override {
        ++presses;
        point = hit.point;
    }
};

class ColliderPressesTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& eye = GameObject::create("Main Camera");
        eye.setTag(Camera::kMainTag);
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().viewport = {0.5f, 0, 0.5f, 1};  // the right half of the screen
        ColliderPresses::of(engine);
    }
    PressLog& target(Vec3 at) {
        GameObject& o = GameObject::create("Flyer");
        o.transform().setPosition(at);
        o.addComponent<SphereCollider>().setRadius(1);
        return o.addComponent<PressLog>();
    }
};

TEST_F(ColliderPressesTest, APressReachesTheColliderUnderItThroughTheViewportButNotThroughTheUi) {
    PressLog& middle = target({0, 0, 0});
    PressLog& aside = target({5, 0, 0});
    // The middle of the right half looks straight ahead.
    uitest::tap(engine, {810, 960});
    EXPECT_EQ(middle.presses, 1);
    EXPECT_EQ(aside.presses, 0);
    EXPECT_NEAR(middle.point.z, -1, 1e-3) << "where the ray met the sphere";
    uitest::move(engine, {900, 960});
    EXPECT_EQ(middle.presses, 1) << "holding and moving is no new press";
    uitest::tap(engine, {100, 960});
    EXPECT_EQ(middle.presses + aside.presses, 1) << "off to the left of the viewport: nothing there";

    // A panel over the middle takes the press.
    GameObject& canvas = uitest::pixelCanvas();
    uitest::box(canvas, "Panel", {700, 800, 220, 320});
    engine.step();
    uitest::down(engine, {810, 960});
    EXPECT_FALSE(ColliderPresses::of(engine).pressed());
    uitest::up(engine, {810, 960});
    EXPECT_EQ(middle.presses, 1);
    canvas.setActive(false);
    middle.setEnabled(false);
    uitest::down(engine, {810, 960});
    EXPECT_TRUE(ColliderPresses::of(engine).pressed()) << "the collider is hit";
    uitest::up(engine, {810, 960});
    EXPECT_EQ(middle.presses, 1) << "though a listener switched off hears nothing";
}

}  // namespace
}  // namespace engine
