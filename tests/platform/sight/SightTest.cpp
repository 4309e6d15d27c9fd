// The sight lists the marks that the main camera shows, where they stand and where they show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"
#include "platform/sight/Sight.h"

namespace engine {
namespace {

// Puts marks and a camera into a fresh engine for each test. The tests then call look and compare
// the returned view, which is a snapshot: after a change they look again.
class SightTest : public ::testing::Test {
  protected:
    Seen& mark(const std::string& name, Vec3 position, const char* kind = "hazard", const char* label = "") {
        GameObject& o = GameObject::create(name);
        o.transform().setPosition(position);
        Seen& s = o.addComponent<Seen>();
        s.kind = kind;
        s.label = label;
        return s;
    }
    // Gives the first sighting of that kind, or null if none is in view. The pointer leads into
    // view.marks, so the view must outlive it.
    const Sighting* find(const SightView& view, const std::string& kind) {
        auto it = std::find_if(view.marks.begin(), view.marks.end(), [&](auto& s) { return s.kind == kind; });
        return it == view.marks.end() ? nullptr : &*it;
    }
    Camera& eye() {
        GameObject& o = GameObject::create("eye");
        // The tag is what makes this the main camera that look goes through.
        o.setTag(Camera::kMainTag);
        Camera& c = o.addComponent<Camera>();
        c.fieldOfView = 60;
        c.farClipPlane = 100;
        return c;
    }
    Engine engine;
};

TEST_F(SightTest, WithoutACameraNothingIsSeen) {
    mark("gate", {0, 0, 10}, "gate", "x3");
    SightView view = Sight::of(engine).look();
    EXPECT_FALSE(view.camera);
    EXPECT_TRUE(view.marks.empty());
    // The mark is counted although nothing can be seen: count asks which marks are on, not which
    // are in view.
    EXPECT_EQ(Sight::of(engine).count(), 1);
}

TEST_F(SightTest, MarksProjectThroughTheMainCameraWithTheirKindLabelAndPlace) {
    Camera& camera = eye();
    camera.transform().setPosition({0, 5, 0});
    mark("gate", {0, 5, 10}, "gate", "x3");
    // The upper right corner of the view, 20 ahead.
    const float top = std::tan(30 * kDeg2Rad) * 20;
    // With a 60 degree vertical field the view reaches tan(30) * 20, about 11.55, above its axis
    // at 20 ahead. Half the width is that times 540 / 960, about 6.5. Adding the camera's height
    // of 5 gives the corner's world place.
    mark("runner", {top * 540 / 960, 5 + top, 20}, "runner");
    SightView view = Sight::of(engine).look();
    ASSERT_TRUE(view.camera);
    EXPECT_EQ(view.eye, Vec3(0, 5, 0));
    EXPECT_NEAR(view.forward.z, 1, 1e-5f);
    EXPECT_NEAR(view.right.x, 1, 1e-5f);
    ASSERT_EQ(view.marks.size(), 2u);
    const Sighting& gate = view.marks[0];
    EXPECT_EQ(gate.kind, "gate");
    EXPECT_EQ(gate.label, "x3");
    EXPECT_EQ(gate.world, Vec3(0, 5, 10));
    // The gate lies straight ahead, so it lands in the middle of the 540 by 960 screen. Screen y
    // runs downwards, which is why the runner in the upper corner gets y 0.
    EXPECT_NEAR(gate.screen.x, 270, 0.05f);
    EXPECT_NEAR(gate.screen.y, 480, 0.05f);
    EXPECT_NEAR(gate.depth, 10, 1e-4f);
    EXPECT_NEAR(view.marks[1].screen.x, 540, 0.05f);
    EXPECT_NEAR(view.marks[1].screen.y, 0, 0.05f);
    // The camera's own turn counts: facing +x, the gate is off to its left and out of view.
    camera.transform().setEulerAngles({0, 90, 0});
    EXPECT_TRUE(Sight::of(engine).look().marks.empty());
}

TEST_F(SightTest, OnlyMarksThatAreOnAndInViewAreListed) {
    Camera& camera = eye();
    // Half the width also halves the aspect: at 10 ahead the view reaches about 1.62 to each side
    // instead of 3.25. The mark at x -2 below would therefore be in view on the full screen and is
    // out of it here.
    camera.viewport = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    mark("shown", {0, 0, 10}, "runner");
    struct Case {
        const char* kind;
        Vec3 position;
        int off;  // 0 on, 1 object hidden, 2 mark disabled, 3 destroyed
    };
    const Case hidden[] = {
        {"behind", {0, 0, -5}, 0},          {"too near", {0, 0, 0.1f}, 0},
        {"too far", {0, 0, 150}, 0},        {"left of the viewport", {-2, 0, 10}, 0},
        {"above the view", {0, 20, 10}, 0}, {"inactive", {0, 0, 10}, 1},
        {"disabled", {0, 0, 10}, 2},        {"destroyed", {0, 0, 10}, 3},
    };
    // The kind serves as the object's name too, so a mark that is listed by mistake can be told by
    // its kind.
    for (const Case& c : hidden) {
        Seen& s = mark(c.kind, c.position, c.kind);
        if (c.off == 1) s.gameObject().setActive(false);
        if (c.off == 2) s.setEnabled(false);
        if (c.off == 3) GameObject::destroyImmediate(&s.gameObject());
    }
    SightView view = Sight::of(engine).look();
    ASSERT_EQ(view.marks.size(), 1u);
    EXPECT_EQ(view.marks[0].kind, "runner");
    // The right half runs from 270 to 540, so its middle is 405: screen places count from the
    // whole screen's edge, not the viewport's.
    EXPECT_NEAR(view.marks[0].screen.x, 405, 0.05f) << "the middle of the right half";
    // The five cases with off 0 and the shown runner make six; the inactive, disabled and
    // destroyed ones have left the count.
    EXPECT_EQ(Sight::of(engine).count(), 6) << "behind, near, far, left and above are on, just not in view";
}

TEST_F(SightTest, AMarkKeepsItsNumberWhileOnAndComesBackAsANewOne) {
    eye();
    Seen& a = mark("a", {0, 0, 10}, "runner");
    Seen& b = mark("b", {1, 0, 10}, "runner");
    SightView first = Sight::of(engine).look();
    ASSERT_EQ(first.marks.size(), 2u);
    EXPECT_NE(first.marks[0].id, first.marks[1].id);
    a.transform().setPosition({-1, 0, 12});
    SightView moved = Sight::of(engine).look();
    ASSERT_EQ(moved.marks.size(), 2u);
    // Moving a mark changes its place but not its number, so a reader can follow it from look to
    // look.
    EXPECT_EQ(moved.marks[0].id, first.marks[0].id);
    EXPECT_EQ(moved.marks[0].world, Vec3(-1, 0, 12));
    // Off and on again with no look between: the mark must still lose its number and go to the end
    // of the list.
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    SightView back = Sight::of(engine).look();
    ASSERT_EQ(back.marks.size(), 2u);
    EXPECT_EQ(back.marks[0].id, first.marks[1].id) << "b came on first now";
    EXPECT_NE(back.marks[1].id, first.marks[0].id) << "a is a new mark";
    (void)b;
}

TEST_F(SightTest, TheExtentHoldsTheLiveCollidersBelowTheMark) {
    eye();
    Seen& wall = mark("wall", {0, 0, 20});
    GameObject& part = GameObject::create("part", &wall.gameObject());
    part.transform().setLocalPosition({2, 0, 0});
    // The part stands at x 2 from the wall at z 20, and a size of 2 reaches 1 each way: x 1 to 3,
    // y -1 to 1, z 19 to 21.
    part.addComponent<BoxCollider>().setSize({2, 2, 2});
    GameObject& off = GameObject::create("off", &wall.gameObject());
    // Large enough to push the extent out to 30 on every side if a collider on an inactive object
    // were counted.
    off.addComponent<SphereCollider>().setRadius(30);
    off.setActive(false);
    mark("plain", {0, 0, 10}, "key");
    SightView view = Sight::of(engine).look();
    const Sighting* w = find(view, "hazard");
    // An assertion that ends the test, since the lines below read through the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->worldMin, Vec3(1, -1, 19));
    EXPECT_EQ(w->worldMax, Vec3(3, 1, 21));
    EXPECT_GT(w->screenRect.x, 270) << "the box lies right of the mark's own point, which it leaves out";
    EXPECT_GT(w->screenRect.w, 0);
    EXPECT_GT(w->screenRect.h, 0);
    const Sighting* k = find(view, "key");
    ASSERT_NE(k, nullptr);
    // With no collider below it, a mark's extent shrinks to its own point and its screen rectangle
    // has no width.
    EXPECT_EQ(k->worldMin, k->world);
    EXPECT_EQ(k->worldMax, k->world);
    EXPECT_EQ(k->screenRect.w, 0);
}

// The colliders below a mark are gathered once and kept between looks: whatever changes below it
// between two looks shows in the second.
TEST_F(SightTest, TheExtentFollowsCollidersMadeGoneMovedAndSwitchedBetweenLooks) {
    eye();
    Seen& wall = mark("wall", {0, 0, 20});
    Seen& other = mark("other", {0, 0, 30}, "key");
    // Looks afresh on each call and returns copies, because the view ends with the lambda. A mark
    // that is not found gives a pair of -1 corners, which matches none of the extents expected
    // below.
    auto extent = [&](const char* kind) {
        SightView view = Sight::of(engine).look();
        const Sighting* s = find(view, kind);
        return s ? std::pair{s->worldMin, s->worldMax} : std::pair{Vec3(-1), Vec3(-1)};
    };
    // This look comes before any collider exists, so the empty result is already gathered when the
    // box is made.
    EXPECT_EQ(extent("hazard"), std::pair(Vec3(0, 0, 20), Vec3(0, 0, 20)));

    GameObject& part = GameObject::create("part", &wall.gameObject());
    BoxCollider& box = part.addComponent<BoxCollider>();
    box.setSize({2, 2, 2});
    EXPECT_EQ(extent("hazard"), std::pair(Vec3(-1, -1, 19), Vec3(1, 1, 21))) << "a collider made";

    part.setActive(false);
    EXPECT_EQ(extent("hazard"), std::pair(Vec3(0, 0, 20), Vec3(0, 0, 20))) << "its object switched off";
    // The object comes back on before the collider goes off, so that each switch is tested by
    // itself.
    part.setActive(true);
    box.setEnabled(false);
    EXPECT_EQ(extent("hazard"), std::pair(Vec3(0, 0, 20), Vec3(0, 0, 20))) << "the collider switched off";
    box.setEnabled(true);

    // The local pose of zero is kept, so the box moves from around z 20 to around z 30. Both marks
    // are checked: one must lose the collider and the other gain it.
    part.transform().setParent(&other.transform(), false);
    EXPECT_EQ(extent("hazard"), std::pair(Vec3(0, 0, 20), Vec3(0, 0, 20))) << "moved to another mark";
    EXPECT_EQ(extent("key"), std::pair(Vec3(-1, -1, 29), Vec3(1, 1, 31)));

    GameObject::destroy(&part);
    // destroy takes effect at the frame's end, so a frame has to run before the extent can shrink.
    engine.runFrames(1);
    EXPECT_EQ(extent("key"), std::pair(Vec3(0, 0, 30), Vec3(0, 0, 30))) << "gone";
}

}  // namespace
}  // namespace engine
