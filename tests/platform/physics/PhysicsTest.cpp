// Triggers and queries: contact order on both sides, re-entry rules, rays and sphere overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// Where recorders write while a test runs. The fixture sets it in SetUp and clears it in TearDown,
// and note() skips a null one. That matters because the fixture's log is declared after its engine
// and so is destroyed first: a callback during the engine's teardown must not reach it.
std::vector<std::string>* g_log = nullptr;

// Writes the callbacks its object receives as "Receiver.event(Other)", so one list shows which
// side heard what and in which order. The entry is noted before onEnter runs, so an enter is on
// record even when the hook hides or destroys the other object.
struct Recorder : Component, TriggerListener {
    std::function<void(Collider&)> onEnter;
    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void note(const char* what, Collider& other) {
        if (g_log) g_log->push_back(name() + "." + what + "(" + other.name() + ")");
    }
};

using Log_ = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        g_log = &log;
    }
    void TearDown() override {
        g_log = nullptr;
        Log::reset();
    }
    // Builds a root object with a collider of type C and a Recorder. The order of calls to this
    // matters in the tests, since expected callbacks and overlap results follow creation order.
    // The collider is returned so that a test can size it before the first step.
    template <class C>
    C& make(const std::string& name, Vec3 position, bool trigger, int layer = 0) {
        GameObject& o = GameObject::create(name);
        o.setLayer(layer);
        o.transform().setPosition(position);
        C& c = o.addComponent<C>();
        c.setTrigger(trigger);
        o.addComponent<Recorder>();
        return c;
    }
    // Runs one engine step and returns just the callbacks of that step, as a copy: the log is
    // emptied first, so each expected list stands on its own.
    Log_ frame() {
        log.clear();
        engine.step();
        return log;
    }
    Engine engine;
    Log_ log;
};

TEST_F(PhysicsTest, EnterStayExitReachBothSidesInCreationOrder) {
    make<BoxCollider>("Gate", {0, 0, 0}, true).setSize(Vec3(2));
    SphereCollider& runner = make<SphereCollider>("Runner", {-3, 0, 0}, false);
    runner.setRadius(0.45f);
    make<BoxCollider>("Arch", {0, 0, 0}, true).setSize(Vec3(2));  // younger than the runner
    make<SphereCollider>("Post", {3, 0, 0}, true);
    // A tween moves the runner 0.1 a frame; triggers step after tweens in the same frame.
    tweens::moveX(runner.transform(), 5, 80 / 60.0f).setEase(Ease::Linear);
    // Enters and exits are kept in order with their frame number, while the many stays are merely
    // counted per text.
    std::vector<std::pair<int64_t, std::string>> changes;
    std::map<std::string, int> stays;
    for (int i = 0; i < 90; ++i) {
        for (auto& entry : frame()) {
            if (entry.find(".stay(") != std::string::npos)
                ++stays[entry];
            else
                changes.emplace_back(engine.frameTime().frameCount, entry);
        }
    }
    // After frame n the runner is at x = -3 + 0.1 n. Gate and Arch reach to 1 on both sides, so
    // with radius 0.45 it touches them from -1.45 to 1.45: first at frame 16 (x = -1.4), no longer
    // at 45 (x = 1.5). The Post, 0.5 in radius, is touched within 0.95 of x = 3, from frame 51
    // (2.1) to 69 (3.9). Pairs come in creation order, and in each pair the older side hears
    // first.
    const std::vector<std::pair<int64_t, std::string>> expected = {
        {1, "Gate.enter(Arch)"},    {1, "Arch.enter(Gate)"},  // the two triggers overlap each other
        {16, "Gate.enter(Runner)"}, {16, "Runner.enter(Gate)"}, {16, "Runner.enter(Arch)"},
        {16, "Arch.enter(Runner)"}, {45, "Gate.exit(Runner)"},  {45, "Runner.exit(Gate)"},
        {45, "Runner.exit(Arch)"},  {45, "Arch.exit(Runner)"},  {51, "Runner.enter(Post)"},
        {51, "Post.enter(Runner)"}, {70, "Runner.exit(Post)"},  {70, "Post.exit(Runner)"},
    };
    EXPECT_EQ(changes, expected);
    // The enter and exit frames send no stay: frames 17 to 44 make 28, and 52 to 69 make 18 for
    // the Post. Gate and Arch enter in frame 1 and stay for the other 89 of the 90.
    EXPECT_EQ(stays["Gate.stay(Runner)"], 28);
    EXPECT_EQ(stays["Runner.stay(Gate)"], 28);
    EXPECT_EQ(stays["Post.stay(Runner)"], 18);
    EXPECT_EQ(stays["Gate.stay(Arch)"], 89);
}

TEST_F(PhysicsTest, ACallbackThatHidesTheOtherStopsItsLaterCallbacks) {
    BoxCollider& trap = make<BoxCollider>("Trap", {0, 0, 0}, true);
    BoxCollider& spikes = make<BoxCollider>("Spikes", {0, 0, 0.5f}, true);
    SphereCollider& runner = make<SphereCollider>("Runner", {0, 0, 0}, false);
    (void)spikes;
    // The hook runs inside the trap's own enter, before the runner's side of that pair and before
    // the pair of spikes and runner have been told.
    trap.gameObject().getComponent<Recorder>()->onEnter = [](Collider& other) {
        if (other.name() == "Runner") other.gameObject().setActive(false);
    };
    // Hiding the runner cancels the rest of its callbacks in this step: neither Runner.enter(Trap)
    // nor an enter between spikes and runner follows.
    EXPECT_EQ(frame(), (Log_{"Trap.enter(Spikes)", "Spikes.enter(Trap)", "Trap.enter(Runner)"}));
    EXPECT_EQ(frame(), (Log_{"Trap.stay(Spikes)", "Spikes.stay(Trap)", "Trap.exit(Runner)"}))
        << "the trap saw the runner enter, so it sees it leave; the spikes never saw it";
    // Shown again, the runner counts as newly arrived for both boxes. The hook is removed before
    // the step so that the full set of enters can be seen this time.
    runner.gameObject().setActive(true);
    trap.gameObject().getComponent<Recorder>()->onEnter = nullptr;
    EXPECT_EQ(frame(), (Log_{"Trap.stay(Spikes)", "Spikes.stay(Trap)", "Trap.enter(Runner)",
                             "Runner.enter(Trap)", "Spikes.enter(Runner)", "Runner.enter(Spikes)"}));
}

TEST_F(PhysicsTest, PartnersHearOfACollidersCallbackHidingOnlyInTheNextStep) {
    // The pit is made before the road, so its pair with the runner is handled first. That order
    // lets the pit hide the runner before the road has reported that it left.
    BoxCollider& pit = make<BoxCollider>("Pit", {10, 0, 0}, true);
    make<BoxCollider>("Road", {0, 0, 0}, true);
    SphereCollider& runner = make<SphereCollider>("Runner", {0, 0, 0}, false);
    pit.gameObject().getComponent<Recorder>()->onEnter = [](Collider& other) {
        other.gameObject().setActive(false);
    };
    EXPECT_EQ(frame(), (Log_{"Road.enter(Runner)", "Runner.enter(Road)"}));
    runner.transform().setPosition({10, 0, 0});  // leaves the road and falls into the pit at once
    // Road.exit(Runner) is due in this step as well, but the runner is already hidden when its
    // turn comes, so it is held over.
    EXPECT_EQ(frame(), (Log_{"Pit.enter(Runner)"}));
    // Both partners now hear the exit, in creation order, and the hidden runner hears neither. The
    // empty step after this shows that an exit is reported once.
    EXPECT_EQ(frame(), (Log_{"Pit.exit(Runner)", "Road.exit(Runner)"}));
    EXPECT_EQ(frame(), Log_{});
}

TEST_F(PhysicsTest, SwitchingCollidersOnAndOffWhileOverlapping) {
    BoxCollider& zone = make<BoxCollider>("Zone", {0, 0, 0}, true);
    // A and B overlap each other as well, but neither is a trigger, so no callbacks between them
    // appear in the lists.
    SphereCollider& a = make<SphereCollider>("A", {0, 0, 0}, false);
    SphereCollider& b = make<SphereCollider>("B", {0.2f, 0, 0}, false);
    // Off before the first step, A has no contact to end, so the zone hears of B alone.
    a.setEnabled(false);
    EXPECT_EQ(frame(), (Log_{"Zone.enter(B)", "B.enter(Zone)"}));
    a.setEnabled(true);
    b.setEnabled(false);
    EXPECT_EQ(frame(), (Log_{"Zone.enter(A)", "A.enter(Zone)", "Zone.exit(B)"}))
        << "the partner of a disabled collider exits; the disabled side hears nothing";
    // Destroyed between steps, so the zone still hears an exit. Compare the next test, where
    // objects destroyed inside a callback bring no exit on the following step.
    GameObject::destroy(&a.gameObject());
    EXPECT_EQ(frame(), (Log_{"Zone.exit(A)"})) << "a collider being destroyed counts as gone in that step";
    // B comes back while the zone goes away. The zone was the one trigger here, so nothing is left
    // to pair and the contact count falls to zero.
    zone.gameObject().setActive(false);
    b.setEnabled(true);
    EXPECT_EQ(frame(), Log_{});
    EXPECT_EQ(PhysicsWorld::current().contactCount(), 0);
}

TEST_F(PhysicsTest, ListenersMayDestroyAndSpawnDuringCallbacks) {
    make<BoxCollider>("Zone", {0, 0, 0}, true).gameObject().getComponent<Recorder>()->onEnter =
        [](Collider& other) {
            // Destroying the sphere being reported and adding a new one both happen while the step
            // is still going through its contacts, which must not upset the contacts that remain.
            GameObject::destroy(&other.gameObject());
            GameObject& spawned = GameObject::create("Spawned");
            spawned.addComponent<SphereCollider>();
            spawned.addComponent<Recorder>();
        };
    // Three spheres, so that contacts are still waiting when the first callback destroys and
    // spawns.
    for (int i = 0; i < 3; ++i) make<SphereCollider>("R" + std::to_string(i), {0, 0, 0}, false);
    Log_ first = frame();
    EXPECT_EQ(first, (Log_{"Zone.enter(R0)", "Zone.enter(R1)", "Zone.enter(R2)"}));
    // No Zone.exit for R0 to R2 is expected here. The hook is still set, so these three spheres
    // are destroyed and replaced in turn.
    EXPECT_EQ(frame(), (Log_{"Zone.enter(Spawned)", "Zone.enter(Spawned)", "Zone.enter(Spawned)"}))
        << "the spawned spheres enter on the next step; destroyed by the zone, they hear nothing";
}

TEST_F(PhysicsTest, RaycastPicksTheNearestHitOnTheMaskedLayers) {
    BoxCollider& box = make<BoxCollider>("Box", {0, 0, 5}, false, 1);
    SphereCollider& ball = make<SphereCollider>("Ball", {0, 0, 10}, false, 2);
    CapsuleCollider& post = make<CapsuleCollider>("Post", {0, 0, 3}, true, 3);
    auto& world = PhysicsWorld::current();
    struct Case {
        LayerMask mask;
        TriggerQuery triggers;
        float maxDistance;
        Collider* expected;
        float distance;
    };
    // The shapes are 0.5 deep towards the ray, so the surfaces lie at 2.5 (Post), 4.5 (Box) and
    // 9.5 (Ball). Ignoring triggers drops the Post and leaves the Box nearest; a reach of 9 ends
    // short of the Ball; layer 5 holds nothing.
    const Case cases[] = {
        {kAllLayers, TriggerQuery::Include, 100, &post, 2.5f},
        {kAllLayers, TriggerQuery::Ignore, 100, &box, 4.5f},
        {layerBit(2), TriggerQuery::Include, 100, &ball, 9.5f},
        {layerBit(1) | layerBit(2), TriggerQuery::Include, 100, &box, 4.5f},
        {layerBit(2), TriggerQuery::Include, 9, nullptr, 0},
        {layerBit(5), TriggerQuery::Include, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The direction has length 2 on purpose: the expected distances are in world units, so the
        // query must not measure in multiples of the vector it was given.
        auto hit = world.raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
        // This has to be an assertion that ends the test, because the lines below read through
        // both the hit and the expected collider.
        ASSERT_EQ(hit.has_value(), c.expected != nullptr) << c.mask;
        if (!hit) continue;
        EXPECT_EQ(hit->collider, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4);
        EXPECT_NEAR(glm::length(hit->normal - Vec3(0, 0, -1)), 0, 1e-4);
        // The ray starts at the origin and runs along +z, so the z of the hit point equals the
        // distance.
        EXPECT_NEAR(hit->point.z, c.distance, 1e-4);
    }
    // Hits come nearest first, whatever the creation order: the Post was made last and leads the
    // list. It is a trigger, so leaving out the mask and trigger arguments includes triggers.
    auto all = world.raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &post);
    EXPECT_EQ(all[2].collider, &ball);
    // The origin is the box's centre, and a ray that begins inside a collider does not report it.
    EXPECT_EQ(world.raycast({0, 0, 5}, {0, 0, 1}, 100, layerBit(1)), std::nullopt) << "starting inside";
    // A zero direction has no way to go and yields no hit.
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 0}), std::nullopt);
    // A ray from the side meets the capsule's round body.
    auto side = world.raycast({-5, 0, 3}, {1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 4.5f, 1e-4);
    box.gameObject().setActive(false);
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 100, layerBit(1)), std::nullopt)
        << "hidden colliders are skipped";
}

TEST_F(PhysicsTest, SphereOverlapFollowsShapesRotationsAndMasks) {
    BoxCollider& plank = make<BoxCollider>("Plank", {0, 0, 0}, false, 1);
    plank.setSize({4, 1, 0.2f});
    plank.transform().setEulerAngles({0, 45, 0});  // local +x now runs towards +x, -z
    CapsuleCollider& post = make<CapsuleCollider>("Post", {5, 0, 0}, true, 2);
    auto& world = PhysicsWorld::current();
    struct Case {
        Vec3 centre;
        float radius;
        LayerMask mask;
        TriggerQuery triggers;
        std::vector<Collider*> expected;
    };
    // Turned by 45 degrees, the plank's long axis runs through (1.2, 0, -1.2), 1.7 from its centre
    // and within its half length of 2. The mirrored point (1.2, 0, 1.2) lies 1.7 out along the
    // thin side, whose half is 0.1. At the Post, height 0.9 tells the capsule from a sphere of
    // radius 0.5, and x = 5.6 is 0.6 from its axis, more than 0.5 + 0.05. Where both match, the
    // result lists them in creation order.
    const std::vector<Case> cases = {
        {{1.2f, 0, -1.2f}, 0.2f, kAllLayers, TriggerQuery::Include, {&plank}},
        {{1.2f, 0, 1.2f}, 0.2f, kAllLayers, TriggerQuery::Include, {}},
        {{5, 0.9f, 0}, 0.05f, kAllLayers, TriggerQuery::Include, {&post}},
        {{5.6f, 0, 0}, 0.05f, kAllLayers, TriggerQuery::Include, {}},
        {{5, 0.9f, 0}, 0.05f, kAllLayers, TriggerQuery::Ignore, {}},
        {{2.5f, 0, 0}, 3, kAllLayers, TriggerQuery::Include, {&plank, &post}},
        {{2.5f, 0, 0}, 3, layerBit(2), TriggerQuery::Include, {&post}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.overlapSphere(c.centre, c.radius, c.mask, c.triggers), c.expected)
            << c.centre.x << "," << c.centre.z;
}

TEST(PhysicsShapes, OrientedShapesOverlapOnlyWhenTheyTouch) {
    auto box = [](Vec3 c, Vec3 half, float yaw) {
        WorldShape s;
        s.kind = ShapeKind::Box;
        s.center = c;
        s.half = half;
        Quat q = quatFromEuler({0, yaw, 0});
        // The three comparisons turn into 1 or 0, giving the unit x, y and z vectors in turn;
        // rotated, they are the box's axes in world space.
        for (int i = 0; i < 3; ++i) s.axes[i] = q * Vec3(i == 0, i == 1, i == 2);
        return s;
    };
    auto capsule = [](Vec3 a, Vec3 b, float r) {
        WorldShape s;
        s.kind = ShapeKind::Capsule;
        s.a = a;
        s.b = b;
        s.radius = r;
        return s;
    };
    struct Case {
        WorldShape s, t;
        bool overlap;
    };
    // At yaw 45 a half size of 1 reaches 1.414 along x, so the corner of the box at 2.3 gets to
    // 0.886, inside the face at 1. For the upright capsules beside the box's edge at (1, 1), an
    // axis at (1.5, 1.5) is 0.707 away, beyond the radius of 0.6, while one at (1.4, 1.4) is 0.566
    // away. The last two pairs have axes 1 and 1.1 apart against radii adding up to 1; an exact
    // touch counts as overlap.
    const Case cases[] = {
        {box({0, 0, 0}, {1, 1, 1}, 0), box({2, 0, 0}, {1, 1, 1}, 0), true},          // faces touch
        {box({0, 0, 0}, {1, 1, 1}, 0), box({2.3f, 0, 0}, {1, 1, 1}, 45), true},      // a corner reaches in
        {box({0, 0, 0}, {1, 1, 1}, 0), box({2.5f, 0, 2.5f}, {1, 1, 1}, 45), false},  // bounds overlap only
        {box({0, 0, 0}, {1, 1, 1}, 45), capsule({1.5f, -1, 0}, {1.5f, 1, 0}, 0.2f), true},
        {box({0, 0, 0}, {1, 1, 1}, 0), capsule({1.5f, -1, 1.5f}, {1.5f, 1, 1.5f}, 0.6f), false},
        {box({0, 0, 0}, {1, 1, 1}, 0), capsule({1.4f, -3, 1.4f}, {1.4f, 3, 1.4f}, 0.6f), true},
        {capsule({0, 0, 0}, {0, 2, 0}, 0.5f), capsule({1, 1, -1}, {1, 1, 1}, 0.5f), true},
        {capsule({0, 0, 0}, {0, 2, 0}, 0.5f), capsule({1.1f, 1, -1}, {1.1f, 1, 1}, 0.5f), false},
    };
    // Both argument orders are tried, since a mixed pair such as box and capsule has to give the
    // same answer either way round.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(shapesOverlap(cases[i].s, cases[i].t), cases[i].overlap) << i;
        EXPECT_EQ(shapesOverlap(cases[i].t, cases[i].s), cases[i].overlap) << i;
    }
}

}  // namespace

namespace {

TEST(PhysicsShapes, SegmentBoxDistanceMatchesDenseSampling) {
    Random random(3);
    for (int n = 0; n < 300; ++n) {
        WorldShape box;
        box.kind = ShapeKind::Box;
        box.center = {random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
        box.half = {random.range(0.1f, 2.0f), random.range(0.1f, 2.0f), random.range(0.1f, 2.0f)};
        Quat q = quatFromEuler(
            {random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), random.range(0.0f, 360.0f)});
        for (int i = 0; i < 3; ++i) box.axes[i] = q * Vec3(i == 0, i == 1, i == 2);
        Vec3 p{random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f)};
        Vec3 r{random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f)};
        float sampled = std::numeric_limits<float>::max();
        // The ends lie at most 8 apart on each axis, so the segment is under 13.9 long and 4000
        // steps are under 0.0035 apart. The nearest sample is then within 0.0018 of the true
        // closest point, well inside the tolerance of 5e-3.
        for (int k = 0; k <= 4000; ++k) {
            Vec3 x = p + (r - p) * (float(k) / 4000);
            Vec3 d = x - box.center;
            // The axes are unit length and at right angles, so these dot products are the point's
            // coordinates in the box's own frame.
            Vec3 local{glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
            // How far the point sticks out past the faces on each axis, zero where it lies between
            // them. A point inside the box therefore has distance 0.
            Vec3 out = glm::max(glm::abs(local) - box.half, Vec3(0));
            sampled = std::min(sampled, glm::dot(out, out));
        }
        // Both values are squared distances; taking roots first makes the tolerance a plain
        // length.
        EXPECT_NEAR(std::sqrt(segmentBoxDistance2(p, r, box)), std::sqrt(sampled), 5e-3) << n;
    }
}

TEST(PhysicsWorldPairs, SweepFindsExactlyThePairsOfABruteForceSearch) {
    Log::setQuiet(true);
    Engine engine;
    Random random(11);
    std::vector<Collider*> all;
    GameObject& group = GameObject::create("group");
    // The uneven scale makes world shapes differ from local sizes. The odd-numbered colliders hang
    // under this group.
    group.transform().setLocalScale({1, 1.5f, 1});
    for (int i = 0; i < 150; ++i) {
        GameObject& o = GameObject::create("c" + std::to_string(i), i % 2 ? &group : nullptr);
        o.transform().setPosition(
            {random.range(-6.0f, 6.0f), random.range(-1.0f, 1.0f), random.range(-6.0f, 6.0f)});
        o.transform().setEulerAngles({random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), 0});
        Collider* c = nullptr;
        switch (i % 3) {
            case 0:
                c = &o.addComponent<SphereCollider>();
                break;
            case 1:
                c = &o.addComponent<CapsuleCollider>();
                break;
            default:
                c = &o.addComponent<BoxCollider>();
                break;
        }
        // Taking every fourth as a trigger while kinds change every third gives triggers of all
        // three kinds.
        c->setTrigger(i % 4 == 0);
        all.push_back(c);
    }
    for (int frame = 0; frame < 3; ++frame) {
        engine.step();
        // A pair counts once, as i < j, when at least one side is a trigger, which is how
        // contactCount() is expected to count. It is worked out after the step and before the move
        // below, so both sides judge the same poses.
        int expected = 0;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                if ((all[i]->isTrigger() || all[j]->isTrigger()) &&
                    shapesOverlap(all[i]->worldShape(), all[j]->worldShape()))
                    ++expected;
        // Guards the comparison: with hardly any overlaps, equal counts would say little.
        EXPECT_GT(expected, 20);
        EXPECT_EQ(PhysicsWorld::current().contactCount(), expected);
        // Moves everything after the count, so the next step has to pair colliders from new poses
        // and not from those it saw before.
        for (Collider* c : all) c->transform().translate({0.3f, 0, -0.2f});
    }
    Log::reset();
}

}  // namespace

namespace {

// What a query must answer, from every collider's current world shape, as a plain search over
// all of them in creation order.
struct BruteForce {
    // Kept in creation order, because the world's overlap results are compared as ordered lists.
    // Handles let a destroyed collider read as null and drop out, so entries need no removal.
    std::vector<Handle<Collider>> all;

    // Says whether a query may report the collider: live, on a masked layer, and a trigger only if
    // these are wanted. An object waiting to be destroyed still exists, so the flag is looked up
    // on the object and all its parents; a doomed parent takes its children out as well.
    static bool takesPart(Collider& c, LayerMask mask, TriggerQuery triggers) {
        if (!c.live() || !inMask(mask, c.layer())) return false;
        if (triggers == TriggerQuery::Ignore && c.isTrigger()) return false;
        for (GameObject* o = &c.gameObject(); o; o = o->parent())
            if (o->destroyPending()) return false;
        return true;
    }
    // The probe is a segment of no length with a radius, in other words a sphere, and goes through
    // the same shapesOverlap as any other pair.
    std::vector<Collider*> overlap(Vec3 centre, float radius, LayerMask mask, TriggerQuery triggers) const {
        WorldShape probe;
        probe.a = probe.b = centre;
        probe.radius = radius;
        std::vector<Collider*> found;
        for (auto& h : all)
            if (Collider* c = h.get())
                if (takesPart(*c, mask, triggers) && shapesOverlap(probe, c->worldShape()))
                    found.push_back(c);
        return found;
    }
    std::vector<std::pair<Collider*, float>> ray(Vec3 o, Vec3 d, float maxDistance, LayerMask mask,
                                                 TriggerQuery triggers) const {
        std::vector<std::pair<Collider*, float>> hits;
        for (auto& h : all)
            if (Collider* c = h.get())
                if (takesPart(*c, mask, triggers))
                    if (auto hit = raycastShape(c->worldShape(), o, normalizedOrZero(d), maxDistance))
                        hits.push_back({c, hit->distance});
        // The stable sort keeps creation order among hits at equal distance, so the comparison
        // also pins down how the world breaks ties.
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return hits;
    }
};

TEST(PhysicsQueries, AnswerAsASearchOfEveryColliderWhileThingsMoveBetweenSteps) {
    Log::setQuiet(true);
    Engine engine;
    Random random(21);
    BruteForce truth;
    auto& world = PhysicsWorld::current();
    std::vector<GameObject*> groups;
    for (int g = 0; g < 4; ++g) {
        groups.push_back(&GameObject::create("group" + std::to_string(g)));
        groups.back()->transform().setPosition({random.range(-20.0f, 20.0f), 0, random.range(-20.0f, 20.0f)});
    }
    auto anywhere = [&](float reach) {
        return Vec3{random.range(-reach, reach), random.range(-2.0f, 2.0f), random.range(-reach, reach)};
    };
    auto makeCollider = [&](int i) {
        // Spheres (i % 3 == 0) start at the root, while capsules and boxes start under one of the
        // four groups, so moving a group carries many colliders that are not touched themselves.
        GameObject* parent = i % 3 == 0 ? nullptr : groups[size_t(i % 4)];
        GameObject& o = GameObject::create("c" + std::to_string(i), parent);
        o.setLayer(i % 5);
        o.transform().setPosition(anywhere(30));
        o.transform().setEulerAngles({random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), 0});
        Collider* c = nullptr;
        if (i % 3 == 0) {
            auto& s = o.addComponent<SphereCollider>();
            s.setRadius(random.range(0.2f, 2.0f));
            c = &s;
        } else if (i % 3 == 1) {
            auto& k = o.addComponent<CapsuleCollider>();
            k.setRadius(random.range(0.2f, 0.6f));
            k.setHeight(random.range(1.0f, 3.0f));
            c = &k;
        } else {
            // Boxes have i % 3 == 2, so of the first 160 just numbers 2 and 113 get the huge size.
            auto& b = o.addComponent<BoxCollider>();
            // Now and then one far larger than the rest, like a ground or an arena volume.
            b.setSize(i % 37 == 2 ? Vec3(120, 1, 80)
                                  : Vec3(random.range(0.5f, 4.0f), 1, random.range(0.5f, 3.0f)));
            c = &b;
        }
        c->setTrigger(i % 4 == 0);
        truth.all.emplace_back(c);
    };
    for (int i = 0; i < 160; ++i) makeCollider(i);
    int made = 160;

    int compared = 0, overlapsFound = 0, raysFound = 0;
    // Every query against the plain search; `when` names the moment in failures.
    auto compareQueries = [&](const std::string& when) {
        // A failed ASSERT in here leaves this lambda alone; the test carries on with its next
        // round.
        for (int q = 0; q < 30; ++q) {
            Vec3 centre = anywhere(35);
            // Three of the 30 spheres are wide enough to cover much of the field, the others are
            // small.
            float radius = q % 10 == 0 ? random.range(10.0f, 40.0f) : random.range(0.1f, 4.0f);
            LayerMask mask = q % 3 == 0 ? kAllLayers : (layerBit(q % 5) | layerBit((q + 2) % 5));
            TriggerQuery triggers = q % 2 ? TriggerQuery::Include : TriggerQuery::Ignore;
            auto expected = truth.overlap(centre, radius, mask, triggers);
            ASSERT_EQ(world.overlapSphere(centre, radius, mask, triggers), expected) << when << "/" << q;
            overlapsFound += !expected.empty();

            Vec3 direction{random.range(-1.0f, 1.0f) + 0.01f, random.range(-0.2f, 0.2f),
                           random.range(-1.0f, 1.0f)};
            // Now and then straight down, along an axis, or in from far away.
            if (q % 7 == 3) direction = {0, -1, 0};
            if (q % 7 == 5) direction = q % 2 ? Vec3(-1, 0, 0) : Vec3(0, 0, 1);
            // The shifted start lies far outside the field. Of q = 4, 13 and 22, just q = 4 has an
            // infinite reach (4 % 4 == 0) and can get there; the other two stop at least 440 short
            // of x = 0 and should mostly agree on finding nothing.
            if (q % 9 == 4) {
                centre.x = -500;
                direction = {1, 0, random.range(-0.02f, 0.02f)};
            }
            float reach = q % 4 == 0 ? std::numeric_limits<float>::infinity() : random.range(5.0f, 60.0f);
            auto hits = truth.ray(centre, direction, reach, mask, triggers);
            auto all = world.raycastAll(centre, direction, reach, mask, triggers);
            ASSERT_EQ(all.size(), hits.size()) << when << "/" << q;
            for (size_t i = 0; i < hits.size(); ++i) {
                EXPECT_EQ(all[i].collider, hits[i].first) << when << "/" << q << " hit " << i;
                // Compared exactly, without a tolerance: the world must measure the same shape as
                // the plain search, not a close earlier one.
                EXPECT_EQ(all[i].distance, hits[i].second);
            }
            // The single-hit query has to agree with the head of the sorted list, ties included.
            auto nearest = world.raycast(centre, direction, reach, mask, triggers);
            ASSERT_EQ(nearest.has_value(), !hits.empty());
            if (nearest) {
                EXPECT_EQ(nearest->collider, hits[0].first);
            }
            raysFound += !hits.empty();
            ++compared;
        }
    };
    for (int round = 0; round < 40; ++round) {
        // Right after a step, queries reuse what it measured.
        if (round % 4 == 0) {
            // A step comes in one round out of four, so changes pile up over several rounds and
            // queries must answer correctly without one.
            engine.step();
            compareQueries("after step " + std::to_string(round));
        }
        // Between steps, code moves, turns, resizes, re-parents, hides and destroys colliders.
        for (int k = 0; k < 12; ++k) {
            // The upper end of an integer range is left out, so the index stays within the list. A
            // handle may be empty by now, as destroyed colliders keep their place.
            Collider* c = truth.all[size_t(random.range(0, int(truth.all.size())))].get();
            if (!c) continue;
            Transform& t = c->transform();
            switch (random.range(0, 8)) {
                case 0:
                    t.setPosition(anywhere(30));
                    break;
                case 1:
                    t.setEulerAngles({0, random.range(0.0f, 360.0f), random.range(0.0f, 90.0f)});
                    break;
                case 2:
                    // Just spheres are resized; for a capsule or box this turn does nothing.
                    if (auto* s = dynamic_cast<SphereCollider*>(c)) s->setRadius(random.range(0.2f, 3.0f));
                    break;
                case 3:
                    // The second argument is drawn at random, so some colliders keep their world
                    // pose under the new parent and others keep their local one and jump.
                    t.setParent(&groups[size_t(random.range(0, 4))]->transform(), random.range(0, 2) == 0);
                    break;
                case 4:
                    c->gameObject().setActive(!c->gameObject().activeSelf());
                    break;
                case 5:
                    c->setEnabled(!c->enabled());
                    break;
                case 6:
                    c->gameObject().setLayer(random.range(0, 5));
                    break;
                default:
                    // Until the next step the object may merely be marked for destruction;
                    // takesPart() leaves it out from this moment, and the world has to do the
                    // same.
                    GameObject::destroy(&c->gameObject());
                    break;
            }
        }
        // Moves a parent and touches none of its colliders, so queries must notice a pose that
        // changed through the hierarchy.
        groups[size_t(round % 4)]->transform().translate(
            {random.range(-3.0f, 3.0f), 0, random.range(-3.0f, 3.0f)});
        // Rounds 0, 5, 10 and so on add a collider that no step has seen before the queries below
        // look for it.
        if (round % 5 == 0) makeCollider(made++);

        compareQueries("round " + std::to_string(round));
    }
    // Queries that find nothing would prove nothing.
    EXPECT_GT(overlapsFound, compared / 5);
    // The 40 rounds plus 10 comparisons after steps give 50 * 30 = 1500 queries when none is cut
    // short, so over 300 overlaps and 150 rays must have found something.
    EXPECT_GT(raysFound, compared / 10);
    Log::reset();
}

TEST_F(PhysicsTest, AQueryAfterAMoveSeesTheNewPoseBeforeTheNextStep) {
    GameObject& crowd = GameObject::create("Crowd");
    SphereCollider& runner = make<SphereCollider>("Runner", {0, 0, 0}, false);
    runner.transform().setParent(&crowd.transform());
    auto& world = PhysicsWorld::current();
    // Lets the world take in the runner at the origin first; without this step there would be no
    // earlier pose for the queries to confuse with the new one.
    frame();
    ASSERT_EQ(world.overlapSphere({0, 0, 0}, 0.1f), std::vector<Collider*>{&runner});

    runner.transform().setLocalPosition({0, 0, 5});  // by code, after the step
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.1f), std::vector<Collider*>{});
    EXPECT_EQ(world.overlapSphere({0, 0, 5}, 0.1f), std::vector<Collider*>{&runner});
    crowd.transform().setPosition({10, 0, 0});  // its parent moves
    // The runner's local z of 5 under a parent at x = 10 puts it at (10, 0, 5), though its own
    // transform was not written to.
    EXPECT_EQ(world.overlapSphere({0, 0, 5}, 0.1f), std::vector<Collider*>{});
    auto hit = world.raycast({10, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // From z = -5 to the near side at 5 - 0.5 is 9.5; with radius 2 below, the near side is at 3
    // and the distance 8.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4);
    runner.setRadius(2);  // grows in place
    hit = world.raycast({10, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, 1e-4);
    // The local position (0, 0, 5) becomes the world position once there is no parent, so the
    // runner jumps back from x = 10.
    runner.transform().setParent(nullptr, false);  // leaves the crowd, keeping its local pose
    EXPECT_EQ(world.overlapSphere({0, 0, 5}, 0.1f), std::vector<Collider*>{&runner});
    // A tween moves it during the frame; the query in the next frame step sees where it went.
    tweens::moveX(runner.transform(), 20, 0.5f);
    // The tween lasts 30 frames at 60 a second, so 40 are enough to finish it.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(world.overlapSphere({20, 0, 5}, 0.1f), std::vector<Collider*>{&runner});
    // Bad input finds nothing or everything, as the shapes say, and never walks off the grid.
    float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(world.overlapSphere({nan, 0, 0}, 1), std::vector<Collider*>{});
    // An infinite radius covers any centre, so the runner, the one collider here, is found even
    // from this far corner.
    EXPECT_EQ(world.overlapSphere({1e30f, 0, -1e30f}, inf).size(), 1u);
    EXPECT_EQ(world.raycast({nan, 0, 0}, {0, 0, 1}), std::nullopt);
    EXPECT_EQ(world.raycast({20, 0, -1e5f}, {0, 0, 1}, inf)->collider, &runner);
}

TEST_F(PhysicsTest, QueriesRightAfterTheStepFindCollidersSwitchedOnAgainWhereTheyStand) {
    auto& world = PhysicsWorld::current();
    SphereCollider& shown = make<SphereCollider>("Shown", {5, 0, 0}, false);
    SphereCollider& enabled = make<SphereCollider>("Enabled", {10, 0, 0}, false);
    SphereCollider& still = make<SphereCollider>("Still", {0, 0, 0}, false);
    frame();
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 20).size(), 3u);
    shown.gameObject().setActive(false);
    enabled.setEnabled(false);
    // After this step, whatever the world has gathered for queries lacks the two that are off. The
    // queries below must find them again without another step.
    frame();  // the step leaves out what is off
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 20).size(), 1u);
    shown.gameObject().setActive(true);
    enabled.setEnabled(true);
    EXPECT_EQ(world.overlapSphere({5, 0, 0}, 0.1f), std::vector<Collider*>{&shown});
    EXPECT_EQ(world.overlapSphere({10, 0, 0}, 0.1f), std::vector<Collider*>{&enabled});
    EXPECT_EQ(world.raycast({10, 0, -5}, {0, 0, 1})->collider, &enabled);
    frame();
    // Here the step did take in the collider, and hiding it afterwards must remove it from answers
    // at once; showing it must bring it back, again with no step between.
    still.gameObject().setActive(false);  // and the other way round
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.1f), std::vector<Collider*>{});
    still.gameObject().setActive(true);
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.1f), std::vector<Collider*>{&still});
}

TEST_F(PhysicsTest, LayersThatDoNotPairNeverMeetInTheStep) {
    constexpr int kCrowd = 8, kGates = 9;
    auto& world = PhysicsWorld::current();
    EXPECT_TRUE(world.layersPair(kCrowd, kCrowd)) << "every layer pairs by default";
    make<SphereCollider>("A", {0, 0, 0}, true, kCrowd);
    make<SphereCollider>("B", {0.3f, 0, 0}, true, kCrowd);
    make<BoxCollider>("Gate", {0, 0, 0}, true, kGates);
    // Three overlapping triggers make three pairs, taken in creation order: A with B, A with Gate,
    // B with Gate.
    EXPECT_EQ(frame(), (Log_{"A.enter(B)", "B.enter(A)", "A.enter(Gate)", "Gate.enter(A)", "B.enter(Gate)",
                             "Gate.enter(B)"}));
    world.setLayersPair(kCrowd, kCrowd, false);
    EXPECT_FALSE(world.layersPair(kCrowd, kCrowd));
    EXPECT_TRUE(world.layersPair(kCrowd, kGates));
    EXPECT_EQ(frame(), (Log_{"A.exit(B)", "B.exit(A)", "A.stay(Gate)", "Gate.stay(A)", "B.stay(Gate)",
                             "Gate.stay(B)"}))
        << "a pair whose layers stop pairing ends like one that parts";
    // The layers are given in the opposite order to the query below, which shows that one call
    // covers both directions.
    world.setLayersPair(kGates, kCrowd, false);
    EXPECT_FALSE(world.layersPair(kCrowd, kGates)) << "the matrix is symmetric";
    EXPECT_EQ(frame(), (Log_{"A.exit(Gate)", "Gate.exit(A)", "B.exit(Gate)", "Gate.exit(B)"}));
    EXPECT_EQ(frame(), Log_{});
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.1f).size(), 3u) << "queries choose layers by their mask";
    world.setLayersPair(kCrowd, kCrowd, true);
    // Turning the crowd's own pairing back on starts a fresh contact with enters, while the crowd
    // and gate layers stay apart.
    EXPECT_EQ(frame(), (Log_{"A.enter(B)", "B.enter(A)"}));
    world.setLayersPair(-1, 40, false);  // out of range: ignored
    // A layer outside the range reads as pairing, and the call above did not change that.
    EXPECT_TRUE(world.layersPair(-1, 40));
}

}  // namespace

namespace {

// Centres stay within 1.5 of the origin on each axis while sizes go up to about 1.2, so two random
// shapes often overlap.
WorldShape randomShape(Random& random, int kind) {
    WorldShape s;
    Vec3 at{random.range(-1.5f, 1.5f), random.range(-1.5f, 1.5f), random.range(-1.5f, 1.5f)};
    Quat q =
        quatFromEuler({random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), random.range(0.0f, 360.0f)});
    switch (kind) {
        case 0:
            s.kind = ShapeKind::Sphere;
            s.a = s.b = at;
            s.radius = random.range(0.2f, 1.2f);
            break;
        case 1: {
            s.kind = ShapeKind::Capsule;
            // Half of the capsule's axis, turned from upright by the random rotation; the ends are
            // placed evenly to either side of the centre.
            Vec3 half = q * Vec3(0, random.range(0.1f, 1.2f), 0);
            s.a = at - half;
            s.b = at + half;
            s.radius = random.range(0.2f, 0.8f);
            break;
        }
        default:
            s.kind = ShapeKind::Box;
            s.center = at;
            s.half = {random.range(0.2f, 1.2f), random.range(0.2f, 1.2f), random.range(0.2f, 1.2f)};
            for (int i = 0; i < 3; ++i) s.axes[i] = q * Vec3(i == 0, i == 1, i == 2);
            break;
    }
    return s;
}

// Shifts the segment ends and the box centre together, whichever of them the kind uses, so one
// function serves all three. The shape is taken by value and the caller's stays where it was.
WorldShape moved(WorldShape s, Vec3 by) {
    s.a += by;
    s.b += by;
    s.center += by;
    return s;
}

// The contact is the shortest way apart: moving `s` a little further than `depth` along the
// normal parts the shapes, and no move shorter than `depth`, in any direction, does.
TEST(PhysicsShapes, ContactNormalAndDepthAreTheShortestWayApart) {
    Random random(9);
    int deep = 0;
    for (int n = 0; n < 1500; ++n) {
        // The two indices run through all nine ordered pairs of kinds every nine rounds: n = 5
        // gives 2 and 1, a box against a capsule.
        WorldShape s = randomShape(random, n % 3), t = randomShape(random, (n / 3) % 3);
        auto contact = shapeContact(s, t);
        bool overlap = shapesOverlap(s, t);
        // The two functions may disagree in one way: a contact shallower than 1e-3 where no
        // overlap is seen. An overlap without a contact fails the assertion below.
        if (contact.has_value() != overlap) {
            // Only a touch may read either way.
            ASSERT_TRUE(contact && contact->depth < 1e-3f) << n;
            continue;
        }
        if (!contact) continue;
        ASSERT_NEAR(glm::length(contact->normal), 1, 1e-4) << n;
        ASSERT_GE(contact->depth, 0) << n;
        // Swapping the shapes must give the same depth within a small error.
        auto back = shapeContact(t, s);
        ASSERT_TRUE(back) << n;
        EXPECT_NEAR(back->depth, contact->depth, 2e-3f) << n;
        // The moves below fall 0.01 short of the depth or go 0.01 beyond it, so shallower contacts
        // leave too little room for a clear answer.
        if (contact->depth < 0.02f) continue;
        ++deep;
        // This also fixes the normal's direction: it points the way that s, the first shape, has
        // to go to leave t.
        EXPECT_FALSE(shapesOverlap(moved(s, contact->normal * (contact->depth + 0.01f)), t)) << n;
        EXPECT_TRUE(shapesOverlap(moved(s, contact->normal * (contact->depth - 0.01f)), t)) << n;
        // Four random directions sample the claim that no shorter way out exists. Should a
        // direction come out as zero, s stays put and still overlaps.
        for (int k = 0; k < 4; ++k) {
            Vec3 way = normalizedOrZero(
                {random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)});
            EXPECT_TRUE(shapesOverlap(moved(s, way * (contact->depth - 0.01f)), t)) << n << " way " << k;
        }
    }
    // Makes sure that enough contacts were deep enough to reach the checks on moving apart.
    EXPECT_GT(deep, 300);
    // Two spheres at one centre still get a usable normal.
    WorldShape a = randomShape(random, 0), b = a;
    auto same = shapeContact(a, b);
    ASSERT_TRUE(same);
    // With no line between the centres to take a direction from, the normal falls back to straight
    // up, and the depth is the sum of both radii.
    EXPECT_EQ(same->normal, vec3::up);
    EXPECT_NEAR(same->depth, 2 * a.radius, 1e-5);
}

}  // namespace
