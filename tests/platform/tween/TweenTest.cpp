// Tweens: eases, timelines, loops, lifetimes, re-entry and sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// Gives each test its own engine and one object to move. Members are initialised in declaration
// order, so the engine exists before the object is created, and the object before its transform is
// taken; keep that order. Logging is quiet during a test and reset after it, so the setting does
// not leak into other tests.
class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::reset(); }
    Engine engine;
    GameObject& object = GameObject::create("mover");
    Transform& t = object.transform();
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop walks the enumerators as integers, so it covers the curves declared from Linear to
    // InOutBounce. A curve added after InOutBounce needs a new upper bound here.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(evaluateEase(Ease(e), 0), 0) << e;
        EXPECT_EQ(evaluateEase(Ease(e), 1), 1) << e;
        // Symmetric in-out curves pass through the middle.
        float mid = evaluateEase(Ease(e), 0.5f);
        EXPECT_TRUE(std::isfinite(mid)) << e;
    }
    struct Sample {
        Ease ease;
        float t, expected;
    };
    // Values follow from the formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and OutQuart at
    // 0.5 is 1 - 0.5^4 = 0.9375. InBack is negative at half time, so an eased value may leave the
    // range 0 to 1.
    const Sample samples[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InQuint, 0.5f, 0.03125f},
    };
    for (const Sample& s : samples) EXPECT_NEAR(evaluateEase(s.ease, s.t), s.expected, 1e-5) << int(s.ease);
}

TEST_F(TweenTest, MoveEndsExactlyAtItsTargetAndCompletesOnce) {
    const Vec3 end{1.3f, 2.7f, -5.1f};
    int completions = 0, kills = 0;
    tweens::move(t, end, 0.5f).onComplete([&] { ++completions; }).onKill([&] { ++kills; });
    engine.runFrames(15);
    // The default ease is out-quad: three quarters of the way at half time.
    EXPECT_NEAR(t.position().x, end.x * 0.75f, 1e-4);
    // That makes 29 of the 30 frames in half a second, so the completion must still be
    // outstanding; the next step brings it.
    engine.runFrames(14);
    EXPECT_EQ(completions, 0);
    engine.step();
    // Exact equality, not nearness: the last step has to land on the target itself, without
    // rounding left over from the interpolation.
    EXPECT_EQ(t.position(), end);
    EXPECT_EQ(completions, 1);
    engine.runFrames(10);
    EXPECT_EQ(completions, 1);
    // A tween that runs to its end also reports a kill, once, as it is removed.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(tweens::liveCount(), 0);
}

TEST(TweenLoops, LoopTypesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
    };
    // 0 -> 1 over 0.5 s (30 frames), linear.
    const Case cases[] = {
        {LoopType::Yoyo, 2, 30, 1.0f},        {LoopType::Yoyo, 2, 45, 0.5f},
        {LoopType::Yoyo, 2, 60, 0.0f},        {LoopType::Restart, 3, 75, 0.5f},
        {LoopType::Restart, 3, 90, 1.0f},     {LoopType::Incremental, 3, 90, 3.0f},
        {LoopType::Incremental, 3, 45, 1.5f}, {LoopType::Yoyo, -1, 600, 0.0f},
        {LoopType::Yoyo, -1, 630, 1.0f},
    };
    // Each case has an engine of its own, so no tween or clock carries over. With 30 frames a
    // pass, a yoyo of two loops is halfway back at frame 45, giving 0.5, while an incremental one
    // is halfway through its second unit, giving 1.5. The endless yoyo has made 21 passes at frame
    // 630, an odd number, so it stands at 1.
    for (const Case& c : cases) {
        Engine e;
        Transform& m = GameObject::create("m").transform();
        int steps = 0, completions = 0;
        tweens::localMoveX(m, 1, 0.5f)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completions; });
        e.runFrames(c.frames);
        EXPECT_NEAR(m.localPosition().x, c.expected, 1e-4)
            << int(c.type) << " " << c.loops << " " << c.frames;
        // Integer division counts the finished passes: 45 frames give 1 and 90 give 3, so the last
        // pass of a tween is reported as a step too.
        EXPECT_EQ(steps, c.frames / 30) << int(c.type) << " " << c.loops << " " << c.frames;
        // Endless loops, given as -1, must not complete however long they run.
        EXPECT_EQ(completions, c.loops > 0 && c.frames >= 30 * c.loops ? 1 : 0);
    }
}

TEST_F(TweenTest, RunsWhileItsTargetIsHidden) {
    object.setActive(false);
    tweens::localMoveY(t, 4, 0.25f);
    engine.runFrames(20);
    EXPECT_EQ(t.localPosition().y, 4);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    Tween tween = tweens::moveX(t, 10, 1).onComplete(count).onKill(count).onStepComplete(count);
    Sequence seq = tweens::sequence();
    seq.append(tweens::scale(t, 2, 0.5f)).appendCallback(count).onComplete(count).onKill(count);
    // The shortest part lasts 30 frames, so after 10 nothing has completed, and any callback
    // counted later would come from the destruction.
    engine.runFrames(10);
    // Destroying the target ends both the free tween and the sequence that holds a tween on it.
    // Neither onKill nor onComplete may run, unlike an explicit kill, which does report itself.
    GameObject::destroy(&object);
    engine.runFrames(120);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween.isActive());
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(tweens::liveCount(), 0);
}

TEST_F(TweenTest, ATweenStartedFromACallbackFirstStepsNextFrame) {
    std::vector<int64_t> firstUpdate;
    int64_t completedIn = 0;
    // Runs inside the engine's step, while tweens are being advanced. The new tween must not be
    // picked up by that same pass, so its first update is due one frame after completedIn.
    auto startNext = [&] {
        completedIn = engine.frameTime().frameCount;
        tweens::value(0, 1, 1, [&](float) {
            if (firstUpdate.empty()) firstUpdate.push_back(engine.frameTime().frameCount);
        });
    };
    tweens::localMoveX(t, 1, 0.1f).onComplete(startNext);
    // Read before any frame is run, so it is the frame in which the plain tween is made.
    int64_t madeIn = engine.frameTime().frameCount;
    std::vector<int64_t> plain;
    tweens::value(0, 1, 1, [&](float) {
        if (plain.empty()) plain.push_back(engine.frameTime().frameCount);
    });
    engine.runFrames(12);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0], madeIn + 1) << "a tween made outside a step runs in the next tween phase";
    ASSERT_EQ(firstUpdate.size(), 1u);
    EXPECT_EQ(firstUpdate[0], completedIn + 1);
}

TEST_F(TweenTest, CallbacksMayKillAndRestartTweensOnTheirTarget) {
    int laterCompletions = 0;
    tweens::localMoveX(t, 1, 0.1f).onComplete([&] {
        // This kills everything on the transform from within the completion of one of its tweens,
        // while the scale tween is also due in that step. The replacement is started after the
        // kill, otherwise it would be killed as well.
        tweens::kill(t);
        tweens::localMoveX(t, 5, 0.1f).onComplete([&] {
            ++laterCompletions;
            // The second argument asks for completion on kill. The tween is already completing, so
            // it must not complete again, or the count would pass 1.
            tweens::kill(t, true);
        });
    });
    tweens::scale(t, 3, 0.1f);  // completes in the same step as the first move
    engine.runFrames(30);
    EXPECT_EQ(t.localPosition().x, 5);
    EXPECT_EQ(laterCompletions, 1);
    EXPECT_EQ(tweens::liveCount(), 0);
}

TEST_F(TweenTest, KillByTargetOrIdAndComplete) {
    GameObject& other = GameObject::create("other");
    int kills = 0, completions = 0;
    tweens::moveX(t, 10, 1).onKill([&] { ++kills; });
    tweens::moveY(t, 10, 1).setId("lift").onKill([&] { ++kills; });
    tweens::moveX(other.transform(), 10, 1).setId("lift").onComplete([&] { ++completions; });
    engine.runFrames(5);
    // Completing on kill applies to both tweens with the id, whatever their target, and the result
    // is how many were killed. The one on the other object reports its completion, and the one on
    // y reports its kill.
    EXPECT_EQ(tweens::killById("lift", true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t.position().y, 10) << "completing jumps to the end";
    EXPECT_EQ(other.transform().position().x, 10);
    // Killing by the game object reaches the tween made on its transform. Without the completion
    // flag x stays where it was, short of 10.
    EXPECT_EQ(tweens::kill(object), 1);
    EXPECT_EQ(kills, 2);
    EXPECT_LT(t.position().x, 10);
    EXPECT_EQ(tweens::liveCount(), 0);
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    t.setLocalPosition({1, 0, 0});
    // A relative target is an offset from the start: 1 + 2 gives 3.
    tweens::localMoveX(t, 2, 0.5f).setRelative();
    engine.runFrames(30);
    EXPECT_EQ(t.localPosition().x, 3);

    // A from tween runs backwards in meaning: 7 is where it starts, and the value the object had,
    // 3, is where it ends.
    tweens::localMoveX(t, 7, 0.5f).from();
    EXPECT_EQ(t.localPosition().x, 7) << "a from tween jumps to its from value at once";
    engine.runFrames(30);
    EXPECT_EQ(t.localPosition().x, 3);

    Tween fast =
        tweens::localMove(t, {3, 0, 10}, 5).setSpeedBased().setEase(Ease::Linear);  // 10 units at 5/s
    engine.runFrames(60);
    EXPECT_NEAR(t.localPosition().z, 5, 1e-3);
    // With speed set, the 5 passed above is units a second and the duration is worked out from the
    // distance: 10 / 5 = 2 s. Half of it has run, so z stood at 5.
    EXPECT_FLOAT_EQ(fast.duration(), 2);
    engine.runFrames(60);
    EXPECT_EQ(t.localPosition().z, 10);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    GameObject& other = GameObject::create("other");
    // With the scale at 0 game time stands still although frames go on; the scaled tween on the
    // other object is the control that shows this.
    engine.setTimeScale(0);
    tweens::localMoveX(t, 1, 0.5f).setUnscaled();
    tweens::localMoveX(other.transform(), 1, 0.5f);
    engine.runFrames(30);
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_EQ(other.transform().localPosition().x, 0);
}

TEST_F(TweenTest, PauseHoldsATween) {
    Tween tween = tweens::localMoveX(t, 1, 0.5f).setEase(Ease::Linear);
    engine.runFrames(15);
    tween.pause();
    // The 60 paused frames do not count: 15 before and 15 after make the 30 that the tween needs.
    engine.runFrames(60);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4);
    tween.play();
    engine.runFrames(15);
    EXPECT_EQ(t.localPosition().x, 1);
}

TEST_F(TweenTest, SequencePlaysPartsInOrder) {
    std::vector<std::string> log;
    // The text is copied into the returned callback because the parameter ends when note returns;
    // the log is held by reference and has to outlive the sequence's callbacks.
    auto note = [&](std::string s) { return [&log, s] { log.push_back(s); }; };
    Sequence seq = tweens::sequence();
    // append starts at the current end, join starts together with the part appended before it, and
    // an inserted callback takes an absolute time. The moves run from 0 to 0.5 s and from 0.5 to 1
    // s, the scale runs beside the second, and the interval ends the timeline at 1.5 s.
    seq.append(tweens::localMoveX(t, 1, 0.5f).onComplete(note("first")))
        .appendCallback(note("between"))
        .append(tweens::localMoveX(t, 2, 0.5f).onComplete(note("second")))
        .join(tweens::scale(t, 2, 0.5f).onComplete(note("joined")))
        .insertCallback(0.25f, note("inserted"))
        .appendInterval(0.5f)
        .appendCallback(note("last"))
        .onComplete(note("sequence"));
    EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
    engine.runFrames(30);
    EXPECT_EQ(t.localPosition().x, 1);
    // At 0.5 s the finished move reports before the callback appended behind it, and neither part
    // of the second half has reported yet.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "first", "between"}));
    engine.runFrames(30);
    EXPECT_EQ(t.localPosition().x, 2);
    EXPECT_EQ(t.localScale(), Vec3(2));
    // One frame short of the end the log holds everything up to joined; the closing callback and
    // the sequence's own completion both wait for frame 90, in that order.
    engine.runFrames(29);
    EXPECT_EQ(log.size(), 5u);
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "first", "between", "second", "joined", "last",
                                             "sequence"}));
}

TEST_F(TweenTest, RestartingSequenceReplaysItsParts) {
    int callbacks = 0;
    Sequence seq = tweens::sequence();
    seq.append(tweens::localMoveX(t, 1, 0.5f).setEase(Ease::Linear))
        .appendCallback([&] { ++callbacks; })
        .setLoops(3, LoopType::Restart);
    engine.runFrames(45);
    // Frame 45 is halfway through the second of three passes. The move has gone back to 0 and
    // climbed to 0.5, and the callback at the end of the pass has run once so far.
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4);
    EXPECT_EQ(callbacks, 1);
    engine.runFrames(45);
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_EQ(callbacks, 3);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenTest, JumpPathAndRotationShapes) {
    GameObject& jumper = GameObject::create("jumper");
    GameObject& walker = GameObject::create("walker");
    GameObject& spinner = GameObject::create("spinner");
    GameObject& turner = GameObject::create("turner");
    tweens::localJump(jumper.transform(), {4, 0, 0}, 5, 1, 1).setEase(Ease::Linear);
    tweens::path(walker.transform(), {{1, 0, 0}, {1, 0, 3}}, 2).setEase(Ease::Linear);
    tweens::localRotate(spinner.transform(), {0, 0, 360}, 1, RotateMode::Beyond360).setEase(Ease::Linear);
    turner.transform().setLocalEulerAngles({0, 10, 0});
    tweens::localRotate(turner.transform(), {0, 350, 0}, 1).setEase(Ease::Linear);
    // At half a second the jump and both turns are halfway, and the walker has gone a quarter of
    // its path. It covers 1 + 3 units in 2 s, so at 2 units a second it is just at the corner. The
    // turner goes from 10 to 350 by way of 0, which is 20 degrees instead of 340.
    engine.runFrames(30);
    EXPECT_NEAR(jumper.transform().localPosition().x, 2, 1e-4);
    EXPECT_NEAR(jumper.transform().localPosition().y, 5, 1e-4) << "the top of the hop at half time";
    EXPECT_NEAR(walker.transform().position().x, 1, 1e-3) << "an even speed: the first unit of four";
    EXPECT_NEAR(walker.transform().position().z, 0, 1e-3);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 180, 1e-2) << "beyond 360 takes the long way";
    EXPECT_NEAR(turner.transform().localEulerAngles().y, 0, 1e-2) << "shortest way: through 0, not 180";
    // The path is the longest, 120 frames in all, so these 90 let everything finish. The full turn
    // of the spinner then reads as 0 again.
    engine.runFrames(90);
    EXPECT_EQ(jumper.transform().localPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(walker.transform().position(), Vec3(1, 0, 3));
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 0, 1e-2);
}

TEST(TweenShake, ShakesAreDeterministicAndReturnHome) {
    // Each call builds a whole engine from the seed and returns the position after every frame, so
    // two runs can be compared step by step.
    auto run = [](uint64_t seed) {
        Engine e(Engine::Options{.seed = seed});
        Transform& m = GameObject::create("m").transform();
        m.setLocalPosition({1, 2, 3});
        tweens::shakePosition(m, 0.5f, 1.0f);
        GameObject& p = GameObject::create("p");
        tweens::punchScale(p.transform(), {0.5f, 0.5f, 0.5f}, 0.5f);
        std::vector<Vec3> trail;
        bool moved = false;
        // The shake and the punch last 30 frames, so 40 leave both at rest when the final
        // positions are checked. The moved flag keeps a shake that does nothing from passing as
        // one that came home.
        for (int i = 0; i < 40; ++i) {
            e.step();
            trail.push_back(m.localPosition());
            moved = moved || glm::length(m.localPosition() - Vec3(1, 2, 3)) > 0.1f;
        }
        EXPECT_TRUE(moved);
        EXPECT_NEAR(glm::length(m.localPosition() - Vec3(1, 2, 3)), 0, 1e-5);
        EXPECT_NEAR(glm::length(p.transform().localScale() - Vec3(1)), 0, 1e-5);
        return trail;
    };
    // Exact equality of the trails: one seed must give the same shake each time, and another seed
    // a different one.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(TweenTest, ValuesOnAnyObjectDieWithIt) {
    struct Tint : Component {
        Vec4 colour{1, 1, 1, 1};
    };
    Tint& tint = GameObject::create("tinted").addComponent<Tint>();
    float alpha = 1;
    // The tween reaches the value only through the getter and setter; the component passed first
    // ties its lifetime to the object. The setter writes into the component, so a tween that
    // outlived it would write into a destroyed object.
    tweens::to(
        tint, [&tint] { return tint.colour; }, [&tint](Vec4 c) { tint.colour = c; }, Vec4(1, 0, 0, 1), 1);
    tweens::fade(
        tint, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f);
    engine.runFrames(30);
    EXPECT_EQ(alpha, 0);
    // Only the component is destroyed, not its game object, while the colour tween is halfway
    // through its 60 frames. That alone must end it.
    GameObject::destroy(&tint);
    engine.runFrames(60);
    EXPECT_EQ(tweens::liveCount(), 0);
}

TEST_F(TweenTest, DelayedCallWaitsOnGameTime) {
    int calls = 0;
    tweens::delayedCall(0.5f, [&] { ++calls; });
    engine.runFrames(29);
    EXPECT_EQ(calls, 0);
    engine.step();
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST_F(TweenTest, APathCallsBackAtEachOfItsPointsOnEveryForwardPass) {
    // A patrol round a square of four 5-unit sides, 2 s a round, for ever.
    std::vector<std::pair<int, int>> reached;  // (frame, index)
    // Declared outside the loop because the callback reads it by reference; it is raised before
    // each step, so a point reached in that step is logged under its own frame.
    int frame = 0;
    Tween patrol = tweens::path(t, {{5, 0, 0}, {5, 0, 5}, {0, 0, 5}, {0, 0, 0}}, 2)
                       .setEase(Ease::Linear)
                       .setLoops(-1)
                       .onWaypoint([&](int index) {
                           reached.push_back({frame, index});
                       });
    for (frame = 1; frame <= 150; ++frame) engine.step();
    // Twenty units in 2 s make one 5-unit side every 30 frames. The last point closes the round at
    // frame 120, and index 0 comes again at 150 in the second round.
    const std::vector<std::pair<int, int>> expected = {{30, 0}, {60, 1}, {90, 2}, {120, 3}, {150, 0}};
    EXPECT_EQ(reached, expected);

    // Several points passed in one step come in order; a yoyo's way back reaches none.
    GameObject& dart = GameObject::create("dart");
    std::vector<int> passed;
    // A pass of 0.01 s is shorter than one frame of 1/60 s, so the first step crosses all three
    // points and turns back.
    tweens::path(dart.transform(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.01f)
        .setEase(Ease::Linear)
        .setLoops(2, LoopType::Yoyo)
        .onWaypoint([&](int index) { passed.push_back(index); });
    engine.runFrames(1);
    EXPECT_EQ(passed, (std::vector<int>{0, 1, 2}));
    // The way back ends within these frames, and the list staying the same shows that it reports
    // no points.
    engine.runFrames(3);
    EXPECT_EQ(passed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dart.transform().position(), Vec3(0));

    // A callback may end its own tween.
    patrol.onWaypoint([&](int) { patrol.kill(); });
    // The patrol has run 154 frames by now, so these take it to 184 and past the corner due at
    // 180, where the callback kills the tween from inside its own step.
    engine.runFrames(30);
    EXPECT_FALSE(patrol.isActive());
}

}  // namespace
