// The game's timers and singletons: game-time delays, counters with re-entry, and Instance.
#include "game/Helper.h"

#include "app/AppFixture.h"
#include "game/ImmortalObject.h"
#include "game/Singleton.h"
#include "platform/scene/GameObject.h"

using namespace muster;

namespace {

// Checks the timers and the singleton lookup on an app launched without a scene of its own. Delay
// and CreateCounter both run on game time, so callbacks come only as the app is stepped, except
// for a Delay without a wait. Counters are handed back as references that can pause, cancel or
// gain subscribers before they fire. The singleton cases watch which object Instance returns as
// managers come and go.
class HelperTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
};

TEST_F(HelperTest, DelayCountsGameFramesAndStandsStillWhenTheClockStops) {
    int calls = 0;
    Helper::Delay(0, [&] { ++calls; });
    Helper::Delay(-1, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "no wait: the callback runs inside the call";

    int frames = 0;
    bool fired = false;
    Helper::Delay(0.5f, [&] { fired = true; });
    // 0.5 s at 60 frames a second is 30 frames. The cap of 100 ends the loop if the delay never
    // fires.
    while (!fired && frames < 100) {
        app->step();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);

    fired = false;
    Helper::Delay(0.2f, [&] { fired = true; });
    app->setTimeScale(0);
    // Three seconds of frames pass at time scale 0, far more than the 0.2 s wait, and none of it
    // counts. After the clock runs again, 0.25 s is enough.
    app->runSeconds(3);
    EXPECT_FALSE(fired);
    app->setTimeScale(1);
    app->runSeconds(0.25);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(ImmortalObject::Instance());
}

TEST_F(HelperTest, CountersFireOncePauseAndCancel) {
    int zero = 0, paused = 0, cancelled = 0;
    // A counter of 0 does not fire inside the call as Delay(0) does; it waits for the next tick.
    auto immediate = Helper::CreateCounter(0, [&] { ++zero; });
    auto held = Helper::CreateCounter(0.1f, [&] { ++paused; });
    auto stopped = Helper::CreateCounter(0.1f, [&] { ++cancelled; });
    held->IsPause(true);
    stopped->Cancel();
    app->step();
    EXPECT_EQ(zero, 1);
    // The one left is held: a paused counter stays listed.
    EXPECT_EQ(Helper::counterCount(), 1u) << "the fired and the cancelled counter are gone";
    app->runSeconds(1);
    EXPECT_EQ(paused, 0);
    // The full 0.1 s is still to run after more than a second of pause.
    EXPECT_NEAR(held->Timer(), 0.1f, 1e-6);
    held->IsPause(false);
    app->runSeconds(0.2);
    EXPECT_EQ(paused, 1);
    app->runSeconds(1);
    // The sum is 1 + 1 + 0. The extra second shows that neither finished counter fires again.
    EXPECT_EQ(zero + paused + cancelled, 2);
}

TEST_F(HelperTest, CounterCallbacksMayCreateAndCancelCountersWhileTheyAreTicked) {
    std::vector<std::string> fired;
    Helper::CounterRef later;
    Helper::CounterRef victim;
    // The callback uses victim, which is assigned only further down. This works because the
    // callback waits for the first step.
    Helper::CreateCounter(0, [&] {
        fired.push_back("first");
        victim->Cancel();  // listed after this one: it must not tick in this frame
        Helper::CreateCounter(0, [&] { fired.push_back("made in a callback"); });
    });
    victim = Helper::CreateCounter(0, [&] { fired.push_back("victim"); });
    later = Helper::CreateCounter(0, [&] { fired.push_back("last"); });
    app->step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "last"}));
    app->step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "last", "made in a callback"}))
        << "a counter made during a tick starts ticking at the next frame";
    EXPECT_EQ(Helper::counterCount(), 0u);
}

TEST_F(HelperTest, TimersSurviveASceneLoadAndADestroyedHostIsMadeAnew) {
    app->registerScene(1, "Game", [](engine::Scene&) {});
    std::vector<std::string> fired;
    Helper::Delay(0.1f, [&] { fired.push_back("delay"); });
    auto counter = Helper::CreateCounter(0.1f, [&] { fired.push_back("counter"); });
    // A later subscriber joins the counter's own callback and runs after it.
    counter->OnComplete.subscribe([&] { fired.push_back("joined later"); });
    app->loadScene(1);
    app->runSeconds(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"counter", "joined later", "delay"}));
    EXPECT_FALSE(counter->OnComplete.hasSubscribers()) << "cleared once it has fired";

    ImmortalObject* old = &Helper::Object();
    // Destroys the host at once, so old must not be used any more.
    engine::GameObject::destroyImmediate(&old->gameObject());
    bool ticked = false;
    // Creating a counter is what brings the new host into being.
    Helper::CreateCounter(0.05f, [&] { ticked = true; });
    EXPECT_NE(ImmortalObject::Instance(), nullptr);
    EXPECT_EQ(ImmortalObject::Instance(), &Helper::Object());
    app->runSeconds(0.1);
    EXPECT_TRUE(ticked) << "the new host ticks the counters";
}

TEST_F(HelperTest, ConvertMoneyToStringCompactsLargeAmounts) {
    struct Case {
        int64_t money;
        const char* text;
    };
    // Amounts are cut, not rounded: 999999 gives 999K and not 1000K. Below 10000 the digits are
    // shown in full.
    for (Case c : {Case{9'999, "9999"}, Case{10'000, "10K"}, Case{999'999, "999K"}, Case{1'000'000, "1M"},
                   Case{1'000'000'000, "1B"}, Case{-5, "-5"}})
        EXPECT_EQ(Helper::ConvertMoneyToString(c.money), c.text);
}

// A type used only here, so no instance can exist before the case makes one.
struct BoardManager : Singleton<BoardManager> {};

TEST_F(HelperTest, SingletonFindsTheSceneManagerAndLogsWhenThereIsNone) {
    EXPECT_EQ(BoardManager::Instance(), nullptr);
    EXPECT_EQ(BoardManager::Instance(), nullptr);
    // Each failed lookup logs anew, hence two entries for two calls.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Instance doesn't exist"), 2);

    auto& first = engine::GameObject::create("Board").addComponent<BoardManager>();
    EXPECT_EQ(BoardManager::Instance(), &first);
    auto& second = engine::GameObject::create("Board2").addComponent<BoardManager>();
    EXPECT_EQ(BoardManager::Instance(), &second) << "a later one takes over";
    // A leaving manager may clear the instance only if it is still the current one; otherwise
    // second would be lost here.
    engine::GameObject::destroyImmediate(&first.gameObject());
    EXPECT_EQ(BoardManager::Instance(), &second) << "the replaced one leaving clears nothing";
    engine::GameObject::destroyImmediate(&second.gameObject());
    EXPECT_EQ(BoardManager::Instance(), nullptr);
}

}  // namespace
