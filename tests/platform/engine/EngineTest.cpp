// The engine's lifecycle, timers, handles and scene loading.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaRegistry.h"

using namespace engine;

namespace {

// Points at the running fixture's event list between SetUp and TearDown. While it is null, trace()
// drops its text, so a step that runs outside a test writes nowhere.
std::vector<std::string>* g_trace = nullptr;
void trace(std::string s) {
    if (g_trace) g_trace->push_back(std::move(s));
}

// Writes one entry per lifecycle step as "tag.step", so a whole frame's order can be compared as a
// single list.
struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void awake() override { trace(tag + ".awake"); }
    void onEnable() override { trace(tag + ".enable"); }
    void start() override { trace(tag + ".start"); }
    void update() override { trace(tag + ".update"); }
    void onDisable() override { trace(tag + ".disable"); }
    void onDestroy() override { trace(tag + ".destroy"); }
};

struct Host : Component {};

// Gathers lifecycle events and exception reports for each test. The sink writes into this object,
// so it must not be called once the fixture is gone; TearDown clears the trace pointer and resets
// the log.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_trace = &events;
        Log::setQuiet(true);
        logId = Log::addSink({.line = {}, .exception = [this](std::string_view step, std::string_view text) {
                                  // Joins step and text, giving entries such as "Thrower.update:
                                  // boom".
                                  exceptions.push_back(std::string(step) + ": " + std::string(text));
                              }});
    }
    void TearDown() override {
        g_trace = nullptr;
        Log::reset();
    }
    std::vector<std::string> events;
    std::vector<std::string> exceptions;
    int logId = 0;
};

TEST_F(EngineTest, SceneCreationStepsComeBeforeAnyFirstFrameStep) {
    Engine e;
    e.registerScene(1, "Game", [](Scene& s) {
        s.createRoot("a").addComponent<Probe>("a");
        auto& hidden = s.createRoot("b");
        hidden.addComponent<Probe>("b");
        // The object is hidden while the scene is still being built, before its creation steps are
        // due, so "b" leaves no entry on loading.
        hidden.setActive(false);
        s.createRoot("c").addComponent<Probe>("c");
    });
    // Called outside a frame, the load takes effect at once: the awake and enable entries are
    // there before any step.
    e.loadScene(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable", "c.awake", "c.enable"}));
    events.clear();
    e.step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "c.start", "a.update", "c.update"}));
    events.clear();
    // An inactive object gets its creation step at its first activation.
    GameObject::find("a")->setActive(false);
    // Roots keep their creation order, so index 1 is "b".
    e.activeScene().roots()[1]->setActive(true);
    e.step();
    // "b" starts before any update of the frame, but updates after "c" although it was created
    // earlier: the update order follows activation, not creation.
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "b.awake", "b.enable", "b.start", "c.update",
                                                "b.update"}));
}

// A destroyed object stays usable for the rest of the frame step that destroyed it, and only
// afterwards do handles to it and to its components turn false.
TEST_F(EngineTest, DestructionWaitsForFrameEndAndHandlesTestFalse) {
    Engine e;
    auto& o = GameObject::create("o");
    auto& p = o.addComponent<Probe>("o");
    Handle<GameObject> ho(&o);
    Handle<Probe> hp(&p);
    e.step();
    events.clear();
    struct Killer : Component {
        Handle<GameObject> victim;
        void update() override {
            GameObject::destroy(victim.get());
            // Tests the handle straight after the destroy call, in the same update, to show that
            // destruction is deferred.
            trace(victim ? "alive-after-destroy-call" : "dead");
        }
    };
    auto& k = GameObject::create("k").addComponent<Killer>();
    k.victim = ho;
    e.step();  // k starts this frame; destruction runs at its end only on the next update
    e.step();
    EXPECT_FALSE(ho);
    // The component's handle turns false too, though only its object was destroyed.
    EXPECT_FALSE(hp);
    EXPECT_EQ(hp.get(), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "alive-after-destroy-call"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "o.destroy"), events.end());
    EXPECT_EQ(GameObject::find("o"), nullptr);
}

// Counts once before its first wait and once for each frame after that, so the counter reads one
// more than the frames run.
Routine countFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await nextFrame();
    }
}

Routine waitGame(double s, bool* done) {
    co_await seconds(s);
    *done = true;
}

TEST_F(EngineTest, FourTimerKindsKeepTheirLifetimes) {
    Engine e;
    auto& o = GameObject::create("o");
    auto& h = o.addComponent<Host>();
    int frames = 0;
    h.startRoutine(countFrames(&frames));
    EXPECT_EQ(frames, 1) << "a routine runs at once up to its first wait";
    int invoked = 0;
    h.invoke([&] { ++invoked; }, 0.5);
    e.runFrames(3);
    // One count at the start plus three frames gives 4.
    EXPECT_EQ(frames, 4);
    // Hidden: the routine dies, the delayed call still runs.
    o.setActive(false);
    // One second carries the run well past the 0.5 s delay, so the call comes due while the object
    // is hidden.
    e.runSeconds(1.0);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(invoked, 1);
    o.setActive(true);
    e.runFrames(2);
    EXPECT_EQ(frames, 4) << "a killed routine stays dead";
    // A delayed call dies with its component.
    h.invoke([&] { ++invoked; }, 0.1);
    // This call would come due within the 0.5 s run below, so a count still at 1 shows that it was
    // dropped with its component.
    GameObject::destroy(&o);
    e.runSeconds(0.5);
    EXPECT_EQ(invoked, 1);
}

// Two routines wait the same 0.5 s, one on game time and one on real time, so only the clock
// differs between them.
TEST_F(EngineTest, GameTimeWaitsStandStillAtTimeScaleZero) {
    Engine e;
    auto& h = GameObject::create("o").addComponent<Host>();
    bool game = false, real = false;
    h.startRoutine(waitGame(0.5, &game));
    struct RealWait {
        static Routine run(bool* done) {
            co_await realSeconds(0.5);
            *done = true;
        }
    };
    h.startRoutine(RealWait::run(&real));
    e.setTimeScale(0);
    // runSeconds still advances real time at scale zero, which is why the real wait ends here.
    e.runSeconds(1.0);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    e.setTimeScale(1);
    // No game time passed while the scale was zero, so the game wait still needs its full 0.5 s,
    // and this run gives exactly that.
    e.runSeconds(0.5);
    EXPECT_TRUE(game);
}

// Guards against rounding: ten frame lengths added one by one must count as reaching a wait of ten
// times that length, rather than slipping to an eleventh frame.
TEST_F(EngineTest, WaitOfNFramesEndsOnTheNthFrame) {
    Engine e;
    auto& h = GameObject::create("o").addComponent<Host>();
    bool done = false;
    h.startRoutine(waitGame(10 * kFrameSeconds, &done));
    e.runFrames(9);
    EXPECT_FALSE(done);
    e.step();
    EXPECT_TRUE(done);
}

Routine child(std::vector<std::string>* log) {
    log->push_back("child-begin");
    co_await nextFrame();
    log->push_back("child-end");
}

Routine parent(std::vector<std::string>* log) {
    log->push_back("parent-begin");
    Routine c = child(log);
    // Waiting on the child suspends the parent until the child ends; the parent then goes on in
    // the same frame.
    co_await c;
    log->push_back("parent-end");
}

TEST_F(EngineTest, EndOfFrameWaitsResumeWhenTheFrameIsDrawnOrTheNextBegins) {
    Engine e;
    auto& host = GameObject::create("h").addComponent<Host>();
    // The tag is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to the temporary argument would dangle.
    auto waiter = [&](std::string tag) -> Routine {
        co_await endOfFrame();
        trace(tag + "@" + std::to_string(Time::frameCount()));
    };
    e.step();
    // Draws frame 1 before the waiter starts, so the next step has no undrawn frame to close and
    // the wait belongs to frame 2.
    e.endFrame();
    host.startRoutine(waiter("drawn"));
    e.step();
    EXPECT_TRUE(events.empty()) << "a frame step alone does not end the frame";
    e.pause();
    e.endFrame();
    EXPECT_TRUE(events.empty()) << "a paused app runs no routines, though the host draws";
    e.resume();
    e.endFrame();
    // The mark reads 2 because endFrame resumes the routine without moving the frame count on.
    EXPECT_EQ(events, std::vector<std::string>{"drawn@2"});
    host.startRoutine(waiter("undrawn"));
    e.step();  // frame 3, never drawn
    EXPECT_EQ(events.size(), 1u);
    // Frame 3 was never drawn, so the start of this step stands in for its end, and the count
    // still reads 3 when the routine resumes.
    e.step();
    EXPECT_EQ(events.back(), "undrawn@3") << "resumed as frame 4 begins, before its clock moves";
}

TEST_F(EngineTest, NestedRoutinesRunInsideTheirParent) {
    Engine e;
    auto& h = GameObject::create("o").addComponent<Host>();
    std::vector<std::string> log;
    h.startRoutine(parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    e.step();
    // One step finishes both routines: the child's end resumes the parent at once rather than a
    // frame later.
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
    // Finished routines leave the count, the nested one included.
    EXPECT_EQ(e.stats().routines, 0);
}

TEST_F(EngineTest, AnExceptionEndsOnlyItsStep) {
    Engine e;
    struct Thrower : Component {
        int updates = 0;
        void update() override {
            // Counted before the throw, so a total of 2 proves that the component is still updated
            // on the frame after its first failure.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto& t = GameObject::create("t").addComponent<Thrower>();
    auto& p = GameObject::create("p").addComponent<Probe>("p");
    (void)p;
    e.runFrames(2);
    EXPECT_EQ(t.updates, 2);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0], "Thrower.update: boom");
    // The probe was created after the thrower, so its two updates show that the rest of each frame
    // still ran.
    EXPECT_EQ(std::count(events.begin(), events.end(), "p.update"), 2);
}

// Waits one frame first, so the throw happens when the engine resumes the routine and not inside
// startRoutine.
Routine throwAfterAFrame() {
    co_await nextFrame();
    throw std::runtime_error("late");
}

TEST_F(EngineTest, ExceptionsAreReportedUnderTheStepThatThrew) {
    Engine e;
    struct Host2 : Component {};
    auto& h = GameObject::create("h").addComponent<Host2>();
    h.startRoutine(throwAfterAFrame());
    h.invoke([] { throw std::runtime_error("delayed"); }, 0.01);
    // Throws an int, which has no message to read, so the report falls back to "unknown exception"
    // under the hook's own label.
    FrameHook probe = e.addFrameHook(Phase::Commit, "commit.probe", [] { throw 7; });
    e.runFrames(2);
    EXPECT_NE(std::find(exceptions.begin(), exceptions.end(), "Host2.routine: late"), exceptions.end());
    EXPECT_NE(std::find(exceptions.begin(), exceptions.end(), "Host2.invoke: delayed"), exceptions.end());
    EXPECT_NE(std::find(exceptions.begin(), exceptions.end(), "commit.probe: unknown exception"),
              exceptions.end());
}

TEST_F(EngineTest, ExceptionsOnlyFilterDropsEveryLineUntilTheEngineEnds) {
    std::vector<std::string> lines;
    // This sink takes only lines, while the fixture's sink takes only exceptions, so the filter's
    // effect on each can be told apart.
    Log::addSink(
        {.line = [&](LogLevel, std::string_view text) { lines.emplace_back(text); }, .exception = {}});
    {
        Engine e;
        struct Thrower : Component {
            void update() override { throw std::runtime_error("boom"); }
        };
        GameObject::create("t").addComponent<Thrower>();
        // Set while the engine lives, because the engine's end puts the filter back to All.
        Log::setFilter(LogFilter::ExceptionsOnly);
        Log::info("info");
        Log::warning("warning");
        Log::error("error");
        e.step();
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(lines.empty()) << lines.front();
        EXPECT_EQ(exceptions, std::vector<std::string>{"Thrower.update: boom"}) << "exceptions still pass";
    }
    EXPECT_EQ(Log::filter(), LogFilter::All) << "the next engine logs everything again";
    Log::info("after");
    // Only "after" arrives: the three filtered lines were dropped, not held back for later.
    EXPECT_EQ(lines, std::vector<std::string>{"after"});
}

TEST_F(EngineTest, BackgroundLoadHoldsActivationAndKeepsSurvivors) {
    Engine e;
    e.registerScene(0, "Services", [](Scene& s) { s.createRoot("keeper").addComponent<Probe>("keeper"); });
    e.registerScene(1, "Game", [](Scene& s) { s.createRoot("game").addComponent<Probe>("game"); });
    e.loadScene(0);
    e.dontDestroyOnLoad(*GameObject::find("keeper"));
    // Created in the loaded scene and not marked to survive, so it must go when the next scene is
    // activated.
    GameObject::create("temp").addComponent<Probe>("temp");
    auto op = e.loadSceneAsync(1);
    // Cleared before any frame runs, so the load cannot activate its scene early.
    op->allowSceneActivation = false;
    e.runFrames(30);
    // Progress stops at 0.9 while activation is held, so waiting for it to reach 1 before allowing
    // activation would never end.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::find("game"), nullptr);
    events.clear();
    op->allowSceneActivation = true;
    e.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::find("keeper"), nullptr);
    EXPECT_EQ(GameObject::find("temp"), nullptr);
    // The new scene's first-frame steps run in the frame that activated it, before routines.
    EXPECT_EQ(events, (std::vector<std::string>{"temp.disable", "temp.destroy", "game.awake", "game.enable",
                                                "game.start", "keeper.update", "game.update"}));
}

// A scene switch asked for inside a frame step waits for the next frame, so the asking component
// is not destroyed while its step still runs.
struct SceneSwitcher : Component {
    int target = 0;
    std::string after;
    void update() override {
        Engine::current().loadScene(target);
        // Reads through the component after the load request, which would be a use of a destroyed
        // object if the switch happened at once.
        after = name();  // touches the component after the call
        trace("switcher.after");
    }
};

TEST_F(EngineTest, LoadSceneDuringAFrameTakesEffectAtTheNextFrame) {
    Engine e;
    e.registerScene(0, "Menu",
                    [](Scene& s) { s.createRoot("menu").addComponent<SceneSwitcher>().target = 1; });
    e.registerScene(1, "Game", [](Scene& s) { s.createRoot("game").addComponent<Probe>("game"); });
    e.loadScene(0);
    e.step();
    // The step that asked for the switch ends with the old scene still active.
    EXPECT_EQ(e.activeScene().name(), "Menu");
    EXPECT_EQ(events, (std::vector<std::string>{"switcher.after"}));
    events.clear();
    e.step();
    EXPECT_EQ(e.activeScene().name(), "Game");
    EXPECT_EQ(GameObject::find("menu"), nullptr);
    // There is no second "switcher.after", so the menu was gone before this frame's updates ran.
    EXPECT_EQ(events, (std::vector<std::string>{"game.awake", "game.enable", "game.start", "game.update"}));
}

TEST_F(EngineTest, ASecondLaunchStartsTheJavaBridgeAfresh) {
    // Definitions do not outlast an engine, so each launch has to register its classes again.
    auto launch = [] {
        JavaRegistry::define(JavaClassDefinition("test.Adapter").constructor({}, [](const JavaArgs&) {
            return std::make_shared<JavaStandInObject>("test.Adapter");
        }));
    };
    {
        Engine first;
        launch();
        // Two objects use up two instance numbers, so numbering carried over to the next engine
        // would not begin at 1.
        JavaObject a("test.Adapter"), b("test.Adapter");
    }
    EXPECT_FALSE(JavaRegistry::has("test.Adapter"));
    Engine second;
    launch();
    std::vector<int> instances;
    JavaCallLog::addListener([&](const JavaCallRecord& call) { instances.push_back(call.instance); });
    JavaObject again("test.Adapter");
    EXPECT_EQ(instances, (std::vector<int>{1}));
}

// Numbering belongs to one engine's run: two objects and a component are created in the first
// engine, yet the second gives its first object the same number again.
TEST_F(EngineTest, ObjectNumbersStartAgainInTheNextEngine) {
    int first = 0;
    {
        Engine e;
        first = GameObject::create("a").instanceId();
        GameObject::create("b").addComponent<Host>();
    }
    Engine e;
    EXPECT_EQ(GameObject::create("a").instanceId(), first);
}

TEST_F(EngineTest, AHookMayRemoveItselfAndAddHooksWhileItRuns) {
    Engine e;
    std::vector<std::string> ran;
    FrameHook self;
    std::vector<FrameHook> added;
    const std::string label(64, 'x');  // the hook's own state, too long to sit inside it
    // The hook removes itself, then adds sixteen more, then reads its own captured label. This
    // works only if the running closure stays alive through its removal and through the growth of
    // the hook list.
    self = e.addFrameHook(Phase::Update, "EngineTest.self", [&, label] {
        self.remove();
        for (int i = 0; i < 16; ++i)
            added.push_back(
                e.addFrameHook(Phase::Update, "EngineTest.added", [&] { ran.push_back("added"); }));
        ran.push_back(label.substr(0, 4));
    });
    e.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"xxxx"}))
        << "hooks added during a phase wait for the next frame";
    ran.clear();
    e.step();
    // Exactly sixteen entries and no "xxxx": each added hook ran once, and the removed one did not
    // run again.
    EXPECT_EQ(ran, std::vector<std::string>(16, "added"));
}

TEST_F(EngineTest, PausedEngineRunsNoFramesAndTellsComponents) {
    Engine e;
    struct Pauser : Component {
        std::vector<bool> calls;
        void onApplicationPause(bool p) override { calls.push_back(p); }
    };
    auto& p = GameObject::create("p").addComponent<Pauser>();
    e.step();
    e.pause();
    // Taken after the pause, so the comparison covers just the ten frames asked for while paused.
    auto before = e.frameTime();
    e.runFrames(10);
    EXPECT_EQ(e.frameTime().frameCount, before.frameCount);
    e.resume();
    EXPECT_EQ(p.calls, (std::vector<bool>{true, false}));
}

// Each hold counts separately, and the engine stays paused until the count falls to zero. pause()
// and resume() share a single system hold however often they are called, and components hear only
// of the first pause and the final resume.
TEST_F(EngineTest, PauseHoldsPauseAtTheFirstAndResumeAtTheLast) {
    Engine e;
    struct Pauser : Component {
        std::vector<bool> calls;
        void onApplicationPause(bool p) override { calls.push_back(p); }
    };
    auto& p = GameObject::create("p").addComponent<Pauser>();
    e.step();
    PauseHold ad = e.holdPause();
    EXPECT_TRUE(e.paused());
    {
        PauseHold second = e.holdPause();  // an ad over the ad
        EXPECT_EQ(e.pauseHolds(), 2);
    }
    // A storm of backgrounding during the ad: the system's hold comes and goes, the ad's stays.
    for (int i = 0; i < 5; ++i) {
        e.pause();
        e.pause();
        e.resume();
        // The second resume finds no system hold left and must not take the ad's instead.
        e.resume();
    }
    e.pause();
    // The two holds are the ad's and the system's; the second ad's hold ended with its block.
    EXPECT_EQ(e.pauseHolds(), 2) << "the system holds once however often it pauses";
    const int frame = e.frameTime().frameCount;
    e.runFrames(3);
    EXPECT_EQ(e.frameTime().frameCount, frame);
    ad.release();
    ad.release();  // a second release gives nothing up
    EXPECT_TRUE(e.paused()) << "the minimise outlasts the ad";
    PauseHold moved = e.holdPause();
    PauseHold taker = std::move(moved);
    moved.release();  // moved from: holds nothing
    // Again two: the system's hold and the one now owned by taker, as moving transfers a hold
    // without adding one.
    EXPECT_EQ(e.pauseHolds(), 2);
    // Assigning an empty hold gives up the one it replaces, which leaves the system's as the last.
    taker = PauseHold();  // moved over: released
    e.resume();
    EXPECT_FALSE(e.paused());
    e.step();
    EXPECT_EQ(e.frameTime().frameCount, frame + 1);
    // Components were told once each way, despite all the holds taken and released in between.
    EXPECT_EQ(p.calls, (std::vector<bool>{true, false})) << "one pause and exactly one resume";
}

// A hold can outlive its engine. It then reports that it holds nothing, and releasing it does not
// disturb an engine started later.
TEST_F(EngineTest, PauseHoldOutlivingItsEngineReleasesNothing) {
    PauseHold kept;
    {
        Engine e;
        kept = e.holdPause();
    }
    EXPECT_FALSE(kept.held());
    kept.release();
    Engine next;
    EXPECT_FALSE(next.paused());
}

TEST_F(EngineTest, TemplatesBuildFreshCopies) {
    Engine e;
    e.registerTemplate("Popup/Thing", [](GameObject& root) {
        root.addComponent<Probe>("thing");
        // The child is made inside the builder, so each copy gets its own instead of sharing one.
        GameObject::create("child", &root);
    });
    GameObject* a = e.instantiate("Popup/Thing");
    GameObject* b = e.instantiate("Popup/Thing");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The copy takes its name from the last part of the template path.
    EXPECT_EQ(a->name(), "Thing");
    EXPECT_NE(a->transform().find("child"), nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "thing.awake"), 2);
    // An unregistered path gives null, so callers have to check the result.
    EXPECT_EQ(e.instantiate("Popup/Missing"), nullptr);
}

TEST_F(EngineTest, ReparentingKeepsWorldPose) {
    Engine e;
    auto& a = GameObject::create("a");
    a.transform().setPosition({10, 0, 0});
    a.transform().setEulerAngles({0, 90, 0});
    auto& b = GameObject::create("b");
    b.transform().setPosition({10, 0, 5});
    // The true argument keeps the world pose: the parent is moved and turned, so the child's local
    // values must change for its world position to stay at (10, 0, 5).
    b.transform().setParent(&a.transform(), true);
    Vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    // Yaw 90 faces +x; Euler angles read back in [0, 360).
    Vec3 f = a.transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    a.transform().setEulerAngles({30, -90, 0});
    Vec3 ea = a.transform().eulerAngles();
    EXPECT_NEAR(ea.x, 30, 1e-3);
    // The yaw was set to -90 and reads back as 270, since -90 + 360 = 270.
    EXPECT_NEAR(ea.y, 270, 1e-3);
    EXPECT_LT(a.transform().forward().y, 0) << "positive pitch looks down";
}

}  // namespace
