// Clips, the animator and the simple clip player, on a small rig: a root with a body, an arm
// and a leg. Rotations are read back as the x angle of a node, which every clip here turns.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationDriver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"

namespace engine {
namespace {

// The signed turn about x of a node, in degrees.
float pitchOf(const Transform& t) {
    // Angles past 180 turn negative, so 320 reads as -40 and tests can compare with the degrees a
    // clip was written in.
    float x = t.localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

// A clip turning one node about x from `from` to `to` degrees over `length` seconds.
std::shared_ptr<AnimationClip> swing(std::string name, std::string path, float from, float to, float length,
                                     bool loop = true) {
    // Equal `from` and `to` give a clip that holds one pose for its whole length. Many tests use
    // that so that the angle read back shows the blend weight and not the time in the clip. The
    // path is counted from the object that carries the animator, as in "Body/ArmL".
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = loop;
    clip->node(path).rotation = {eulerKey(0, {from, 0, 0}), eulerKey(length, {to, 0, 0})};
    return clip;
}

// Notes every clip event it is sent.
struct EventLog : Component {
    std::vector<std::string> heard;
    std::function<void(std::string_view)> onHeard;
    bool receiveMessage(std::string_view method, std::string_view argument) override {
        // An argument is joined with a colon, so "First" with "a" is kept as "First:a", and an
        // event without one keeps its bare name.
        heard.push_back(std::string(method) + (argument.empty() ? "" : ":" + std::string(argument)));
        // Called after the event is noted, so an event whose hook throws is still in the list.
        if (onHeard) onHeard(method);
        return true;
    }
};

// Sets a bool when its state is entered, as a state-entry behaviour does.
struct SetOnEnter : StateBehaviour {
    std::string parameter;
    bool status = false;
    int told = 0;
    void onStateEnter(Animator& animator, int) override {
        // Counted once per call, which lets a test tell an entry from a frame spent in the state.
        ++told;
        // Writes to the animator from inside its own entry call, so the value has to survive the
        // rest of that step.
        animator.setBool(parameter, status);
    }
};

class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::reset(); }
    // Declared first because the objects below are created as members too and need a running
    // engine.
    Engine engine;
    GameObject& root = GameObject::create("Figure");
    GameObject& body = GameObject::create("Body", &root);
    GameObject& arm = GameObject::create("ArmL", &body);
    GameObject& leg = GameObject::create("Leg", &root);
    // On the same object as the Animator or ClipPlayer of the event tests, which is where their
    // clip events arrive.
    EventLog& log = root.addComponent<EventLog>();
};

TEST_F(AnimationTest, ClipsReadFromJsonSampleBetweenKeysAndNameTheirMistakes) {
    std::string error;
    // The arm's rotation keys and the two events are written out of time order on purpose; the
    // parser has to sort both.
    auto clip = parseClip(R"({"name": "Wave", "loop": true,
        "nodes": {"Body/ArmL": {"rotation": [[0.5, [90, 0, 0]], [0, [0, 0, 0]]],
                                "position": [[0, [0, 1, 0]], [1, [0, 3, 0]]]},
                  "Leg": {"scale": [[0, [1, 1, 1]], [1, [1, 2, 1]]]}},
        "events": [{"time": 0.8, "function": "Late"}, {"time": 0.2, "function": "Early", "argument": "x"}]})",
                          error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(clip->loop);
    // The rotation ends at 0.5 and the last event is at 0.8; the length of 1 comes from the
    // position and scale keys.
    EXPECT_FLOAT_EQ(clip->duration(), 1) << "the last key's time";
    const NodeTrack& armTrack = clip->node("Body/ArmL");
    EXPECT_NEAR(eulerFromQuat(sampleKeys(armTrack.rotation, 0.25f)).x, 45, 1e-3) << "keys are sorted by time";
    EXPECT_NEAR(eulerFromQuat(sampleKeys(armTrack.rotation, 0.9f)).x, 90, 1e-3) << "held after the last";
    // Three quarters of the way from 1 to 3, so 1 + 0.75 * 2 = 2.5.
    EXPECT_EQ(sampleKeys(armTrack.position, 0.75f), Vec3(0, 2.5f, 0));
    EXPECT_EQ(sampleKeys(clip->node("Leg").scale, -1.0f), Vec3(1, 1, 1)) << "held before the first";
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].function, "Early");
    EXPECT_EQ(clip->events[0].argument, "x");

    // Each text is paired with a piece of the message it must cause. The message leads to the spot
    // by clip, node, channel and key or event number, counted from 0.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"name": "A", "nodes": {"Arm": {"spin": []}}})",
         "clip \"A\" node \"Arm\": unknown channel \"spin\""},
        {R"({"name": "B", "nodes": {"Arm": {"rotation": [[0, [1, 2]]]}}})",
         "clip \"B\" node \"Arm\" rotation key 0"},
        {R"({"name": "C", "events": [{"time": 1}]})", "clip \"C\" event 0"},
        {R"([1, 2])", "a clip must be an object"},
        {"{", "not valid JSON"},
    };
    for (auto [text, expected] : mistakes) {
        // Cleared so that the message of one row cannot satisfy the next.
        error.clear();
        EXPECT_FALSE(parseClip(std::string_view(text), error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

// Idle and run blended by "MoveAmount"; a jump entered by a trigger and left at its exit time.
std::shared_ptr<AnimatorController> locomotion() {
    // Built anew on each call, so a test may change its controller, as the one on behaviours does,
    // without touching another's.
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"MoveAmount", ParameterType::Float, 0},
                     {"Jump", ParameterType::Trigger, 0},
                     {"Grounded", ParameterType::Bool, 1},
                     {"CountIdle", ParameterType::Int, 0}};
    AnimatorLayer base;
    base.name = "Base";
    AnimatorState move;
    move.name = "Move";
    move.blendParameter = "MoveAmount";
    // Both clips hold the arm still, at 0 and 80 degrees, so the arm's angle is 80 times the
    // blend: 0.5 gives about 40.
    move.blend = {{0, swing("Idle", "Body/ArmL", 0, 0, 1)}, {1, swing("Run", "Body/ArmL", 80, 80, 0.5f)}};
    AnimatorTransition toJump;
    toJump.to = "Jump";
    // The transition waits for the trigger alone, and with no duration it switches in one step
    // without a fade.
    toJump.conditions = {{"Jump", ConditionMode::If}};
    toJump.duration = 0;
    move.transitions.push_back(toJump);
    AnimatorState jump;
    jump.name = "Jump";
    // Keys the leg and leaves out the arm, which lets the test see what becomes of a node that the
    // new state does not key.
    jump.clip = swing("JumpClip", "Leg", -40, -40, 0.5f, false);
    AnimatorTransition back;
    back.to = "Move";
    // No condition is set, so time alone ends the jump. Exit time counts in passes of the clip: 1
    // is the end of the half-second jump, 30 frames in.
    back.hasExitTime = true;
    back.exitTime = 1;
    back.duration = 0;
    jump.transitions.push_back(back);
    // The states are copied here, so their transitions have to be in place before this line. The
    // first in the list is the one the layer starts in.
    base.states = {move, jump};
    c->layers.push_back(base);
    return c;
}

TEST_F(AnimationTest, ABlendByMoveAmountAndTransitionsByTriggerAndExitTime) {
    Animator& animator = root.addComponent<Animator>();
    animator.controller = locomotion();
    // Moved off zero so that a rotation clip which also reset the position would be noticed.
    leg.transform().setLocalPosition({0, 0.5f, 0});
    engine.runFrames(1);
    EXPECT_EQ(animator.currentState(), "Move");
    EXPECT_NEAR(pitchOf(arm.transform()), 0, 1e-3);
    struct Case {
        float moveAmount, armPitch;
    };
    // The blend stops at its outer motions: 3 gives the full run at 80 degrees and -1 the idle at
    // 0.
    for (Case c : {Case{0.5f, 40}, Case{1, 80}, Case{0.25f, 20}, Case{3, 80}, Case{-1, 0}}) {
        animator.setFloat("MoveAmount", c.moveAmount);
        engine.runFrames(1);
        // Rotations blend as normalised sums: near the angle's share, exact at the ends and middle.
        EXPECT_NEAR(pitchOf(arm.transform()), c.armPitch, 1) << c.moveAmount;
    }
    EXPECT_NEAR(pitchOf(leg.transform()), 0, 1e-3) << "a node no state keys yet rests";

    animator.setTrigger("Jump");
    engine.runFrames(1);
    EXPECT_EQ(animator.currentState(), "Jump");
    EXPECT_FALSE(animator.getBool("Jump")) << "the transition used the trigger up";
    engine.runFrames(1);
    EXPECT_NEAR(pitchOf(leg.transform()), -40, 1e-3);
    EXPECT_NEAR(pitchOf(arm.transform()), 0, 1e-3) << "the jump does not key the arm: it rests";
    EXPECT_EQ(leg.transform().localPosition(), Vec3(0, 0.5f, 0)) << "unkeyed channels stay free";
    engine.runFrames(30);  // the half-second jump plays to its exit time
    EXPECT_EQ(animator.currentState(), "Move");
    // Wrong types and unknown names change nothing.
    animator.setInteger("MoveAmount", 7);
    animator.setFloat("Nothing", 1);
    // The parameter keeps the raw -1 of the last row, as the limit applies to the blend and not to
    // the stored value. The integer write of 7 had no effect, because the parameter is a float.
    EXPECT_FLOAT_EQ(animator.getFloat("MoveAmount"), -1);
    EXPECT_TRUE(animator.getBool("Grounded")) << "bools start at their default";
    animator.setInteger("CountIdle", 2);
    EXPECT_EQ(animator.getInteger("CountIdle"), 2);
}

TEST_F(AnimationTest, CrossFadesInNormalisedAndFixedTimeAndOverrideLayers) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base.name = "Base";
    AnimatorState a, b;
    a.name = "A";
    a.clip = swing("ClipA", "Body/ArmL", 0, 0, 2);  // two seconds long
    a.clip = [&] {
        auto clip = swing("ClipA", "Body/ArmL", 0, 0, 2);
        // A holds the leg at 30 degrees and B has no key for it, so the fade shows what happens to
        // a node that one side alone keys.
        clip->node("Leg").rotation = {eulerKey(0, {30, 0, 0})};
        return clip;
    }();
    b.name = "B";
    b.clip = swing("ClipB", "Body/ArmL", 60, 60, 1);
    base.states = {a, b};
    AnimatorLayer actions;
    actions.name = "Actions";
    AnimatorState empty, strike;
    // A state without a clip. It comes first in its layer, so the layer starts out leaving the
    // base pose as it is.
    empty.name = "Empty";
    strike.name = "Strike";
    strike.clip = swing("StrikeClip", "Body/ArmL", -90, -90, 1);
    actions.states = {empty, strike};
    c->layers = {base, actions};

    Animator& animator = root.addComponent<Animator>();
    animator.controller = c;
    engine.runFrames(1);
    // 0.25 of state A's two seconds: half a second, 30 frames.
    animator.crossFade("B", 0.25f);
    // Half of the 30 frames, so both sides weigh 0.5: the arm is midway from 0 to 60 and the leg
    // midway from 30 to its rest at 0.
    engine.runFrames(15);
    EXPECT_TRUE(animator.isInTransition());
    EXPECT_EQ(animator.nextState(), "B");
    EXPECT_NEAR(pitchOf(arm.transform()), 30, 0.5f) << "half-way through the fade";
    EXPECT_NEAR(pitchOf(leg.transform()), 15, 0.5f) << "B does not key the leg: it fades to rest";
    engine.runFrames(15);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(animator.currentState(), "B");
    EXPECT_NEAR(pitchOf(arm.transform()), 60, 1e-3);

    // A fixed fade of 0.1 s is 6 frames, whatever the state's length.
    animator.crossFadeInFixedTime("A", 0.1f);
    // Three of the six frames bring the arm from 60 half-way back to 0.
    engine.runFrames(3);
    EXPECT_NEAR(pitchOf(arm.transform()), 30, 0.5f);
    engine.runFrames(3);
    EXPECT_EQ(animator.currentState(), "A");

    // The override layer takes the arm from the base while its strike plays; the leg stays the base's.
    animator.crossFadeInFixedTime("Strike", 0.1f, 1);
    // The fade of 0.1 seconds is over after these six frames, so the layer stands at its full
    // weight and gives -90 untouched by the base.
    engine.runFrames(6);
    EXPECT_EQ(animator.currentState(1), "Strike");
    EXPECT_NEAR(pitchOf(arm.transform()), -90, 1e-3);
    EXPECT_NEAR(pitchOf(leg.transform()), 30, 1e-3);
    // Half of the layer's -90 and half of the base's 0 make -45.
    animator.setLayerWeight(1, 0.5f);
    engine.runFrames(1);
    EXPECT_NEAR(pitchOf(arm.transform()), -45, 0.05f);
    // No layer is named; the state is found in layer 1 by its name.
    animator.play("Empty");
    engine.runFrames(1);
    EXPECT_NEAR(pitchOf(arm.transform()), 0, 1e-3) << "an empty state leaves the base alone";

    // Speed 0 holds; rebind brings back the rest pose, the default states and the parameters.
    animator.play("B");
    animator.speed = 0;
    engine.runFrames(5);
    // `play` started B from its beginning, and at speed 0 five frames add nothing to that.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
    animator.rebind();
    // Read with no frame in between: `rebind` puts the pose back itself and does not wait for the
    // next step.
    EXPECT_NEAR(pitchOf(arm.transform()), 0, 1e-3);
    EXPECT_EQ(animator.currentState(), "A");
    EXPECT_EQ(animator.currentState(1), "Empty");
    animator.play("Missing");  // a warning, nothing else
    EXPECT_EQ(animator.currentState(), "A");
}

TEST_F(AnimationTest, BehavioursAreToldOnEveryEntryOfTheirState) {
    auto c = locomotion();
    // The test keeps its own pointer to the behaviour, so it can read the count after the
    // controller has taken it.
    auto reset = std::make_shared<SetOnEnter>();
    reset->parameter = "Grounded";
    reset->status = false;
    c->state("Jump")->behaviours.push_back(reset);
    Animator& animator = root.addComponent<Animator>();
    animator.controller = c;
    engine.runFrames(1);
    EXPECT_TRUE(animator.getBool("Grounded"));
    animator.setTrigger("Jump");
    engine.runFrames(2);
    EXPECT_FALSE(animator.getBool("Grounded"));
    // Two frames have passed in or into the jump, but the state was entered once.
    EXPECT_EQ(reset->told, 1);
    // Set back to true, as otherwise the false left by the first entry would hide whether the
    // later ones ran.
    animator.setBool("Grounded", true);
    animator.crossFade("Jump", 0.1f);
    // Jump was playing already and no frame runs between the two calls. Going to the state one is
    // in still enters it, and `play` enters it again although the cross-fade has just begun, so
    // the count goes from 1 to 3.
    animator.play("Jump");
    engine.runFrames(1);
    EXPECT_EQ(reset->told, 3) << "a cross-fade and a play each enter it";
    EXPECT_FALSE(animator.getBool("Grounded"));
}

TEST_F(AnimationTest, EventsArriveInOrderAlsoWhenOneFramePassesSeveral) {
    auto clip = swing("Beat", "Body/ArmL", 0, 10, 0.1f);
    // Added in reverse order of time; they must still arrive as First, then Second.
    clip->addEvent(0.07f, "Second");
    clip->addEvent(0.02f, "First", "a");
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    AnimatorState s;
    s.name = "Beat";
    s.clip = clip;
    base.states = {s};
    c->layers = {base};
    Animator& animator = root.addComponent<Animator>();
    animator.controller = c;
    animator.speed = 15;  // a frame is a quarter second of the clip: two and a half loops
    engine.runFrames(1);
    // The frame covers 0.25 seconds of a clip 0.1 long, so the events fall at 0.02, 0.07, 0.12,
    // 0.17 and 0.22. The next would be at 0.27, which this frame does not reach.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"First:a", "Second", "First:a", "Second", "First:a"}));

    // A handler that changes the animator and throws: the change holds, later handlers still run.
    animator.play("Beat");
    log.heard.clear();
    animator.speed = 1;
    int thrown = 0;
    log.onHeard = [&](std::string_view method) {
        // The counter makes this happen on the first "First" alone, so the handler cannot send the
        // clip back again and again. From its middle, at 0.05 seconds, the clip still has "Second"
        // ahead at 0.07.
        if (method == "First" && thrown++ == 0) {
            animator.play("Beat", 0, 0.5f);
            throw std::runtime_error("handler failed");
        }
    };
    // The exception has to stay inside the engine: if it left `runFrames`, the checks below would
    // not be reached.
    engine.runFrames(6);  // 0.1 s: the clip's next loop passes both events
    EXPECT_GE(log.heard.size(), 2u);
    EXPECT_EQ(log.heard[0], "First:a");
    EXPECT_EQ(log.heard[1], "Second");
}

TEST_F(AnimationTest, EventsAtTheStartOfAStateFireAndAClipThatEndsHolds) {
    auto strike = swing("Strike", "Body/ArmL", 0, -90, 0.5f, false);
    // One event sits on the very first moment of the clip and the other on its last, the two
    // places where a test for passing a time can easily miss or repeat one.
    strike->addEvent(0, "Begin");
    strike->addEvent(0.5f, "Hit");
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    AnimatorState idle, attack;
    idle.name = "Idle";
    attack.name = "Attack";
    attack.clip = strike;
    base.states = {idle, attack};
    c->layers = {base};
    Animator& animator = root.addComponent<Animator>();
    animator.controller = c;
    engine.runFrames(1);
    animator.crossFadeInFixedTime("Attack", 0.1f);
    // A single frame of a six-frame fade: the event at 0 fires as soon as the state begins to come
    // in, not when the fade is over.
    engine.runFrames(1);
    EXPECT_EQ(log.heard, std::vector<std::string>{"Begin"});
    // A full second, twice the length of the clip, so most of it is spent holding the last pose.
    engine.runFrames(60);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Begin", "Hit"})) << "once, though the state holds on";
    EXPECT_NEAR(pitchOf(arm.transform()), -90, 1e-3);
}

TEST_F(AnimationTest, TheClipPlayerCrossFadesFromRestAndHoldsAOneShotsEnd) {
    ClipPlayer& player = root.addComponent<ClipPlayer>();
    auto snap = swing("Snap", "Body/ArmL", 90, 90, 0.5f, false);
    snap->addEvent(0.25f, "Clack");
    player.addClip(snap);
    player.addClip(swing("Wobble", "Body/ArmL", -20, 20, 1));
    // An unknown name is answered with false and starts nothing.
    EXPECT_FALSE(player.play("Nothing"));
    EXPECT_FALSE(player.isPlaying());
    // Has to be set before the first clip touches the arm, for the fade starts from here: after 3
    // of its 6 frames the arm is midway between 10 and 90, at 50.
    arm.transform().setLocalEulerAngles({10, 0, 0});  // the rest pose
    ASSERT_TRUE(player.crossFade("Snap", 0.1f));
    engine.runFrames(3);
    EXPECT_NEAR(pitchOf(arm.transform()), 50, 0.5f) << "half-way from rest";
    EXPECT_TRUE(player.isPlaying("Snap"));
    // With the three before, 43 frames have run, past the 30 that the half-second clip lasts. A
    // clip that does not loop then stops playing by itself.
    engine.runFrames(40);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(pitchOf(arm.transform()), 90, 1e-3) << "it ends in its last pose";
    EXPECT_EQ(log.heard, std::vector<std::string>{"Clack"});

    player.play("Wobble");
    engine.runFrames(30);
    // Half a second into a swing from -20 to 20 degrees in one second.
    EXPECT_NEAR(pitchOf(arm.transform()), 0, 0.5f);
    player.crossFade("Snap", 0.5f);
    EXPECT_FALSE(player.isPlaying("Wobble")) << "fading out counts as leaving";
    player.stop();
    // The angle is taken after `stop`, with a fade just begun, so the pose may be a mixture; what
    // counts is that later frames do not change it.
    float held = pitchOf(arm.transform());
    engine.runFrames(10);
    EXPECT_FLOAT_EQ(pitchOf(arm.transform()), held) << "stopping leaves the pose";

    // Hidden, it does not step.
    player.play("Wobble");
    root.setActive(false);
    engine.runFrames(10);
    root.setActive(true);
    engine.runFrames(1);
    // One frame of the clip, 40 degrees a second over 60 frames. Had the ten hidden frames
    // counted, the arm would be several degrees further on.
    EXPECT_NEAR(pitchOf(arm.transform()), -20 + 40.0f / 60, 0.05f);
}

TEST_F(AnimationTest, ControllersReadFromJsonResolveTheirClipsAndStates) {
    auto idle = swing("Idle", "Body/ArmL", 0, 0, 1);
    auto run = swing("Run", "Body/ArmL", 60, 60, 1);
    // Null stands for a name it does not know, which the parser turns into its "no clip" message.
    ClipLookup clips = [&](std::string_view name) -> std::shared_ptr<const AnimationClip> {
        if (name == "Idle") return idle;
        if (name == "Run") return run;
        return nullptr;
    };
    std::string error;
    // Move is listed first but Stand is named as the default, so the named state has to win.
    // MoveAmount gives no type and is used as a float, and the transition leads to a state by its
    // name.
    auto json = Json::parse(R"({"parameters": [{"name": "MoveAmount"}, {"name": "Go", "type": "trigger"},
                                               {"name": "Fly", "type": "bool", "default": true}],
        "layers": [{"name": "Base", "default": "Stand",
                    "states": [{"name": "Move", "blend": {"parameter": "MoveAmount",
                                                          "motions": [[0, "Idle"], [1, "Run"]]}},
                               {"name": "Stand", "clip": "Idle",
                                "transitions": [{"to": "Move", "conditions": [["Go", "if"]], "duration": 0}]}]}]})");
    ASSERT_TRUE(json);
    auto controller = parseAnimatorController(*json, clips, error);
    ASSERT_TRUE(controller) << error;
    Animator& animator = root.addComponent<Animator>();
    animator.controller = controller;
    engine.runFrames(1);
    EXPECT_EQ(animator.currentState(), "Stand");
    EXPECT_TRUE(animator.getBool("Fly"));
    animator.setFloat("MoveAmount", 0.5f);
    animator.setTrigger("Go");
    engine.runFrames(2);
    EXPECT_EQ(animator.currentState(), "Move");
    // Half-way between Idle at 0 and Run at 60 degrees.
    EXPECT_NEAR(pitchOf(arm.transform()), 30, 0.05f);

    // These are all well-formed JSON, as the result of the parse is read without a check below.
    // What is wrong is a name that leads nowhere, an unknown type or a missing layer.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": "Fly"}]}]})",
         "layer \"L\" state \"S\": no clip \"Fly\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "T"}]}]}]})",
         "layer \"L\" state \"S\": no state \"T\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "S", "conditions": [["X"]]}]}]}]})",
         "no parameter \"X\""},
        {R"({"layers": [{"name": "L", "default": "Q", "states": [{"name": "S"}]}]})",
         "no default state \"Q\""},
        {R"({"parameters": [{"name": "P", "type": "text"}], "layers": []})", "unknown type \"text\""},
        {R"({"layers": []})", "needs a layer"},
    };
    for (auto [text, expected] : mistakes) {
        error.clear();
        EXPECT_FALSE(parseAnimatorController(*Json::parse(text), clips, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(AnimationTest, ACrossFadeToThePlayingStateRestartsItAndItsHitComesOncePerPass) {
    auto strike = swing("Strike", "Body/ArmL", 0, -90, 1, false);
    // Half-way through a clip of one second, so the hit comes 30 frames after the state starts.
    strike->addEvent(0.5f, "TriggerSkill");
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base, actions;
    AnimatorState idle, empty, attack;
    idle.name = "Idle";
    empty.name = "Empty";
    attack.name = "Attack";
    attack.clip = strike;
    base.states = {idle};
    actions.states = {empty, attack};
    c->layers = {base, actions};
    Animator& animator = root.addComponent<Animator>();
    animator.controller = c;
    std::vector<int> hits;  // frames
    int frame = 0;
    log.onHeard = [&](std::string_view) { hits.push_back(frame); };
    auto run = [&](int frames) {
        // The number goes up after the step, so a hit is noted under the number of the frame it
        // came in, counted from 0.
        for (int i = 0; i < frames; ++i, ++frame) engine.step();
    };
    run(1);
    animator.crossFade("Attack", 0.1f, 1);
    // Frames 1 to 18. Left alone, this pass would hit in frame 30, and the list below shows that
    // it did not.
    run(18);  // 0.3 s in: before its hit
    animator.crossFade("Attack", 0.1f, 1);
    // The state is fading into itself: the new pass counts as the next state while the old one is
    // still fading out.
    EXPECT_EQ(animator.nextState(1), "Attack");
    run(60);
    // Restarted at frame 19, it hits half a second later, once; the pass cut short never hit.
    EXPECT_EQ(hits, std::vector<int>{48});
    EXPECT_EQ(animator.currentState(1), "Attack");

    // Held at speed 0 it neither moves nor hits; at speed 1 it goes on.
    animator.crossFade("Attack", 0.1f, 1);
    // These six frames count towards the hit. After the hold, 30 more make 36, past the 30 needed,
    // so the second hit comes before the run ends.
    run(6);
    animator.speed = 0;
    float held = pitchOf(arm.transform());
    run(60);
    // A full second at speed 0 would have been time enough for the hit.
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(pitchOf(arm.transform()), held);
    animator.speed = 1;
    run(30);
    EXPECT_EQ(hits.size(), 2u);
}

// Notes each step into a shared list, and may switch others off or on from inside its step.
struct Stepped : AnimatedComponent {
    std::vector<std::string>* steps = nullptr;
    std::function<void()> during;
    void animate(float) override {
        steps->push_back(gameObject().name());
        // The call is taken out before it runs, so it acts in one frame and not again in the next.
        // The step is noted first, so the component's own name comes before anything its call
        // causes.
        if (auto call = std::exchange(during, nullptr)) call();
    }
};

TEST_F(AnimationTest, TheDriverStepsEachOnceAFrameInTheOrderItCameAlsoWhenOnesLeaveAndReturn) {
    std::vector<std::string> steps;
    std::vector<Stepped*> all;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        // Adding the component is what signs it up with the driver, so the order of this loop is
        // the order of the steps. The list to write to has to be set before the first frame.
        Stepped& s = GameObject::create(name).addComponent<Stepped>();
        s.steps = &steps;
        all.push_back(&s);
    }
    engine.runFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Inside a's step: d leaves (not stepped this frame), b leaves and comes back (it waits for the
    // next frame and now comes last), and a new one arrives (next frame, after b).
    steps.clear();
    all[0]->during = [&] {
        all[3]->setEnabled(false);
        all[1]->setEnabled(false);
        all[1]->setEnabled(true);
        Stepped& f = GameObject::create("f").addComponent<Stepped>();
        f.steps = &steps;
    };
    engine.runFrames(1);
    // Both b and the new f are enabled by the end of a's step, yet neither is stepped: a component
    // that comes in during the pass waits for the next one.
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "c", "e"}));
    steps.clear();
    engine.runFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "c", "e", "b", "f"}));

    // Between frames: many leave at once and some return, the driver's list closing its gaps.
    for (Stepped* s : all) s->setEnabled(false);
    // f is not in `all`, so it stayed on and now stands first. The others line up behind it in the
    // order they return, e before a, and not in the order they were created.
    all[4]->setEnabled(true);
    all[0]->setEnabled(true);
    all[0]->setEnabled(true);  // a second enable adds nothing
    steps.clear();
    engine.runFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"f", "e", "a"}));
    // Three are on: f, e and a. The second enable of a did not enter it twice.
    EXPECT_EQ(AnimationDriver::of(engine).count(), 3);
}

TEST_F(AnimationTest, ARestartLeavesTheFigureAsAFreshAnimatorWouldAndBindsAgainWhereABoneWent) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base.name = "Base";
    AnimatorState idle, run;
    idle.name = "Idle";
    // The clip starts at 10 degrees while the arm rests at 0, so a figure put back to rest can be
    // told from one that has already played its first frame.
    idle.clip = swing("IdleClip", "Body/ArmL", 10, 20, 1);
    run.name = "Run";
    run.clip = swing("RunClip", "Body/ArmL", 60, 90, 1);
    run.speed = 2;
    base.states = {idle, run};
    c->layers = {base};
    c->parameters = {{.name = "Speed", .type = ParameterType::Float, .defaultValue = 1}};

    // The same figure twice: one restarted after a life, one fresh.
    auto figure = [&](const std::string& name) -> Animator& {
        // Figures get their own bones under their own root and share one controller, so a
        // difference between the two must come from what the animator keeps.
        GameObject& r = GameObject::create(name);
        GameObject& b = GameObject::create("Body", &r);
        GameObject::create("ArmL", &b);
        Animator& a = r.addComponent<Animator>();
        a.controller = c;
        return a;
    };
    Animator& used = figure("Used");
    engine.runFrames(1);
    used.setFloat("Speed", 3);
    // Moves the used figure away from its start in state, time, pose and parameter, so that
    // `restart` has all four to put back.
    used.play("Run", 0, 0.5f);
    engine.runFrames(20);
    used.restart();
    // Made after the restart with no frame in between, so both figures take their first step in
    // the same frame and can be compared frame by frame.
    Animator& fresh = figure("Fresh");
    auto arm = [](Animator& a) { return a.transform().find("Body/ArmL"); };
    EXPECT_NEAR(pitchOf(*arm(used)), 0, 1e-3) << "back in the rest pose at once";
    for (int frame = 0; frame < 3; ++frame) {
        engine.runFrames(1);
        EXPECT_EQ(used.currentState(), fresh.currentState());
        EXPECT_FLOAT_EQ(used.normalizedTime(), fresh.normalizedTime());
        EXPECT_FLOAT_EQ(used.getFloat("Speed"), fresh.getFloat("Speed"));
        EXPECT_NEAR(pitchOf(*arm(used)), pitchOf(*arm(fresh)), 1e-4);
    }

    // The arm is replaced by another of the same name: the restart finds the new one.
    GameObject& body = arm(used)->parent()->gameObject();
    GameObject::destroy(&arm(used)->gameObject());
    // A frame passes with the bone gone, so the animator also has to step while a node its clip
    // keys is missing.
    engine.runFrames(1);
    GameObject& newArm = GameObject::create("ArmL", &body);
    // The new arm has the same path, "Body/ArmL", and the restart looks it up again.
    used.restart();
    engine.runFrames(1);
    // The idle clip turns 10 degrees in a second, so one frame after the restart the arm is a
    // sixtieth of that past its start at 10.
    EXPECT_NEAR(pitchOf(newArm.transform()), 10 + 10.0f / 60, 1e-3) << "the idle clip's first frame";
}

}  // namespace
}  // namespace engine
