// A component's stage through its life, and destruction of many objects at a frame's end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

// Records the lifecycle steps that components receive and compares them, in order, with what each
// action should cause. Steps writes its calls to a trace that the test owns, and an optional hook
// lets a test act from inside a destroy step. A plain destroy only marks its target, which goes at
// the end of the next frame, so the tests step the engine before they look at the result. The
// later tests cover waits in game time, the pose of a new copy and the order of frame steps.
struct Steps : Component {
    std::vector<std::string>* trace = nullptr;
    std::string tag;
    std::function<void()> whenDestroyed;
    void awake() override { add("awake"); }
    void onEnable() override { add("enable"); }
    void start() override { add("start"); }
    void onDisable() override { add("disable"); }
    void onDestroy() override {
        add("destroy");
        if (whenDestroyed) whenDestroyed();
    }
    void add(const std::string& step) {
        // Without a trace nothing is recorded, so the component also serves tests that need only
        // the hook. An empty tag gives "awake", while the tag "8" gives "8.disable".
        if (trace) trace->push_back(tag.empty() ? step : tag + "." + step);
    }
};

}  // namespace

TEST(Lifecycle, AComponentMovesThroughOneStageAndStartsOnce) {
    std::vector<std::string> trace;  // outlives the engine, whose teardown still reports steps
    Engine e;
    auto& o = GameObject::create("o");
    // Hidden before the component is added, so awake has not run yet and the trace can be attached
    // without missing a step.
    o.setActive(false);
    auto& c = o.addComponent<Steps>();
    c.trace = &trace;
    struct Row {
        const char* what;
        std::function<void()> act;
        ComponentStage stage;
        std::vector<std::string> steps;
    };
    // The rows build on each other and must stay in order. Switched off before its first frame,
    // the component falls back to Awoken and still gets its start later; switched off after it,
    // the stage is Disabled, and showing it again leads straight to Started without a second
    // start.
    const std::vector<Row> rows = {
        {"added to a hidden object", [] {}, ComponentStage::Created, {}},
        {"shown", [&] { o.setActive(true); }, ComponentStage::Enabled, {"awake", "enable"}},
        {"switched off before its first frame",
         [&] { c.setEnabled(false); },
         ComponentStage::Awoken,
         {"disable"}},
        {"a frame while off", [&] { e.step(); }, ComponentStage::Awoken, {}},
        {"switched on", [&] { c.setEnabled(true); }, ComponentStage::Enabled, {"enable"}},
        {"its first frame", [&] { e.step(); }, ComponentStage::Started, {"start"}},
        {"hidden", [&] { o.setActive(false); }, ComponentStage::Disabled, {"disable"}},
        {"shown again", [&] { o.setActive(true); }, ComponentStage::Started, {"enable"}},
        {"a frame after", [&] { e.step(); }, ComponentStage::Started, {}},
    };
    for (const Row& row : rows) {
        trace.clear();
        row.act();
        EXPECT_EQ(c.stage(), row.stage) << row.what;
        EXPECT_EQ(trace, row.steps) << row.what;
    }
    // The reference dangles once the step below has destroyed the component, so only a handle can
    // show that it is gone.
    Handle<Steps> handle(&c);
    trace.clear();
    GameObject::destroy(&c);
    e.step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(trace, (std::vector<std::string>{"disable", "destroy"}));
}

TEST(Lifecycle, SiblingsDestroyedInOneFrameGoInOrderAndTheRestKeepTheirs) {
    std::vector<std::string> trace;  // outlives the engine, whose teardown still reports steps
    Engine e;
    auto& parent = GameObject::create("parent");
    std::vector<GameObject*> children;
    for (int i = 0; i < 10; ++i) {
        auto& child = GameObject::create(std::to_string(i), &parent);
        auto& steps = child.addComponent<Steps>();
        steps.trace = &trace;
        steps.tag = child.name();
        children.push_back(&child);
    }
    e.step();
    trace.clear();
    // Requested against the order of the children, so the trace shows that destruction follows the
    // requests and not the sibling order.
    for (int i : {8, 6, 4, 2, 0}) GameObject::destroy(children[size_t(i)]);
    e.step();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"8.disable", "8.destroy", "6.disable", "6.destroy", "4.disable",
                                        "4.destroy", "2.disable", "2.destroy", "0.disable", "0.destroy"}));
    std::vector<std::string> left;
    // Survivors must keep their relative order, which filling a gap with the last child would
    // break.
    for (auto& child : parent.children()) left.push_back(child->name());
    EXPECT_EQ(left, (std::vector<std::string>{"1", "3", "5", "7", "9"}));
}

TEST(Lifecycle, ADestroyStepMayDestroyAtOnceTheParentOfAnotherObjectGoingThatFrame) {
    Engine e;
    auto& parent = GameObject::create("parent");
    auto& child = GameObject::create("child", &parent);
    child.addComponent<Steps>();
    auto& other = GameObject::create("other");
    Handle<GameObject> parentHandle(&parent);
    // The hook holds a handle to the parent of the child that is destroyed in the same frame, so
    // the parent goes at once while that frame's destructions are still being worked through.
    other.addComponent<Steps>().whenDestroyed = [parentHandle] {
        GameObject::destroyImmediate(parentHandle.get());
    };
    e.step();
    GameObject::destroy(&child);
    GameObject::destroy(&other);
    e.step();
    EXPECT_FALSE(parentHandle);
    EXPECT_TRUE(e.activeScene().roots().empty());
}

TEST(Lifecycle, ADestructionInSecondsWaitsOnGameTimeAlsoWhileHiddenAndDiesWithItsObject) {
    Engine e;
    Handle<GameObject> later(&GameObject::create("later"));
    Handle<GameObject> sooner(&GameObject::create("sooner"));
    GameObject::destroy(later.get(), 0.5f);
    GameObject::destroy(sooner.get(), 0.5f);
    later->setActive(false);
    // This object now has both a half-second wait and a destruction due this frame; the earlier
    // one wins, and no wait may stay registered at the end.
    GameObject::destroy(sooner.get());  // gone first: its wait goes with it
    e.runFrames(1);
    EXPECT_FALSE(sooner);
    e.setTimeScale(0);
    e.runFrames(60);
    EXPECT_TRUE(later) << "game time stood still";
    e.setTimeScale(1);
    // One frame ran before the pause and the 60 frames at scale zero add nothing, so this makes 29
    // frames of game time. The next one is the 30th, which completes the half second at 60 frames
    // a second.
    e.runFrames(28);
    EXPECT_TRUE(later);
    e.runFrames(1);
    EXPECT_FALSE(later) << "half a second of game time, hidden or not";
    EXPECT_EQ(e.stats().delayedCalls, 0);
}

TEST(Lifecycle, ACopyAtAPoseStandsThereInWorldSpaceWhenItsCreationStepsRun) {
    Engine e;
    struct Where : Component {
        Vec3 atAwake{0};
        // Reads the position during awake, so the parent and the pose must both be in place before
        // the creation steps run.
        void awake() override { atAwake = transform().position(); }
    };
    e.registerTemplate("FX/Slash", [](GameObject& root) { root.addComponent<Where>(); });
    GameObject& parent = GameObject::create("parent");
    parent.transform().setPosition({10, 0, 0});
    // The parent is moved and turned so that world and local poses differ: taken as local, the
    // copy's 45 degrees would add to the parent's 90 and its position would shift as well.
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject* copy = e.instantiate("FX/Slash", {1, 2, 3}, quatFromEuler({0, 45, 0}), &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_NEAR(glm::length(copy->getComponent<Where>()->atAwake - Vec3(1, 2, 3)), 0, 1e-4);
    EXPECT_NEAR(copy->transform().eulerAngles().y, 45, 1e-3);
    EXPECT_EQ(e.instantiate("FX/Missing", {0, 0, 0}, identityQuat()), nullptr);
}

namespace {
// Components with one, the other or neither frame step, and one whose step is its parent class's.
struct FixedOnly : Component {
    // Not checked for null when the step runs, unlike in Steps, so it has to be set before the
    // first frame.
    std::vector<std::string>* trace = nullptr;
    std::string tag;
    void fixedUpdate() override { trace->push_back(tag + ".fixed"); }
};
struct FrameOnly : Component {
    std::vector<std::string>* trace = nullptr;
    std::string tag;
    void update() override { trace->push_back(tag + ".update"); }
};
// Overrides nothing itself, so a check for frame steps must also find the one it inherits.
struct InheritsFrame : FrameOnly {};
struct NoSteps : Component {};
}  // namespace

TEST(Lifecycle, FrameStepsKeepTheirOrderWhileComponentsWithoutStepsDropOut) {
    std::vector<std::string> trace;
    Engine e;
    auto& o = GameObject::create("o");
    o.addComponent<NoSteps>();
    auto& a = o.addComponent<FrameOnly>();
    a.trace = &trace;
    a.tag = "a";
    o.addComponent<NoSteps>();
    auto& b = o.addComponent<FixedOnly>();
    b.trace = &trace;
    b.tag = "b";
    auto& c = o.addComponent<InheritsFrame>();
    c.trace = &trace;
    c.tag = "c";
    // The fixed step comes first although b was added after a; within the frame updates, a and c
    // keep the order in which they were added.
    const std::vector<std::string> frame = {"b.fixed", "a.update", "c.update"};
    // Several frames, because dropping the components without steps must not disturb the order in
    // any of them.
    for (int i = 0; i < 3; ++i) {
        trace.clear();
        e.step();
        EXPECT_EQ(trace, frame) << "frame " << i;
    }
    // Hidden and shown again, every step comes back; the one switched off stays quiet.
    o.setActive(false);
    o.setActive(true);
    a.setEnabled(false);
    trace.clear();
    e.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"b.fixed", "c.update"}));
    a.setEnabled(true);
    trace.clear();
    e.step();
    // Switched back on by itself, a rejoins behind c, so its earlier place is not restored.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.fixed", "c.update", "a.update"}));
}
