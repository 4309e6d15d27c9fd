// The bot against a small stand-in app on a bare engine: a menu with Play, a run in which one
// runner races down the road and ends the level (its analytics event), and a result with
// Continue that leads back to the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "bot/Progress.h"
#include "platform/analytics/Analytics.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/sight/Seen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestSupport.h"

namespace muster::bot {
namespace {

using namespace engine;

class StandIn {
  public:
    StandIn() {
        eye = &GameObject::create("eye");
        eye->setTag(Camera::kMainTag);
        eye->addComponent<Camera>();
        eye->transform().setPosition({0, 6, -8});
        eye->transform().setEulerAngles({20, 0, 0});
        GameObject& canvas = uitest::pixelCanvas();
        play = &uitest::box(canvas, "startButton", {170, 700, 200, 90}).addComponent<Button>();
        next = &uitest::box(canvas, "Continue", {170, 500, 200, 90}).addComponent<Button>();
        runner = &GameObject::create("runner");
        runner->addComponent<Seen>().kind = "runner";
        post = &GameObject::create("post");
        post->addComponent<Seen>().kind = "hazard";
        showMenu();
        play->onClick.addListener([this] {
            clicks.push_back(now());
            play->gameObject().setActive(false);
            runner->setActive(true);
            runner->transform().setPosition({0, 0, 0});
            running = true;
        });
        next->onClick.addListener([this] {
            clicks.push_back(now());
            if (continueWorks) showMenu();
        });
        run = engine.addFrameHook(Phase::Update, "StandIn.run", [this] {
            if (!running) return;
            heldWhileRunning = heldWhileRunning || Input::of(engine).pointerHeld();
            Vec3 p = runner->transform().position() + Vec3(0, 0, kSpeed * float(kFrameSeconds));
            runner->transform().setPosition(p);
            if (follow) {
                eye->transform().setPosition(p + Vec3(0, 6, -8));
                if (post->transform().position().z < p.z) post->transform().setPosition(p + Vec3(2, 0, 30));
            }
            if (p.z >= runLength) {
                running = false;
                Analytics::of(engine).logEvent("level_001_win");
                next->gameObject().setActive(true);
            }
        });
    }
    std::string playLevels(int levels, uint64_t seed) {
        Bot bot(
            engine, [this] { engine.step(); }, seed);
        return bot.play(levels);
    }
    double now() const { return engine.frameTime().unscaledTime; }

    static constexpr float kSpeed = 10;
    Engine engine;
    FrameHook run;
    Button* play = nullptr;
    Button* next = nullptr;
    GameObject* runner = nullptr;
    GameObject* eye = nullptr;
    GameObject* post = nullptr;
    bool follow = false;
    bool running = false;
    bool continueWorks = true;
    bool heldWhileRunning = false;
    float runLength = 30;
    std::vector<double> clicks;

  private:
    void showMenu() {
        play->gameObject().setActive(true);
        next->gameObject().setActive(false);
        runner->setActive(false);
    }
};

class BotTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::reset(); }
};

TEST_F(BotTest, PlaysLevelsByTapsAloneAndStopsAtTheNextMenu) {
    StandIn app;
    EXPECT_EQ(app.playLevels(2, 7), "");
    // The menu that showed at the start is no level: two runs, two results, and the third menu.
    ASSERT_EQ(app.clicks.size(), 4u);
    EXPECT_TRUE(app.play->gameObject().activeInHierarchy());
    EXPECT_FALSE(app.running);
    EXPECT_TRUE(app.heldWhileRunning) << "the finger is down to steer during the run";
    EXPECT_FALSE(Input::of(app.engine).pointerHeld()) << "and lifted when play ends";
}

TEST_F(BotTest, OneSeedPlaysOneWayAndAnotherDiffers) {
    auto clicksWith = [](uint64_t seed) {
        StandIn app;
        EXPECT_EQ(app.playLevels(2, seed), "");
        return app.clicks;
    };
    std::vector<double> first = clicksWith(11);
    EXPECT_EQ(clicksWith(11), first);
    EXPECT_NE(clicksWith(12), first) << "reaction times come from the seed";
}

TEST_F(BotTest, FailsWhenNothingItSeesChangesForAMinuteNamingTheControls) {
    StandIn app;
    app.continueWorks = false;
    std::string why = app.playLevels(1, 7);
    EXPECT_NE(why.find("nothing the bot sees changed for 60 s"), std::string::npos) << why;
    // The run ended the level; the next first screen never came.
    EXPECT_NE(why.find("1 of 1 levels"), std::string::npos) << why;
    EXPECT_NE(why.find("controls last seen: Continue \"\" at 270,545, spent"), std::string::npos) << why;
    // The card came up 3 s into the run, about a second after the start, and stood still since.
    EXPECT_GE(app.now(), 60 + 3);
    EXPECT_LT(app.now(), 60 + 3 + 1.5);
    // Play, then Continue once: a tap that changed nothing is not made again.
    EXPECT_EQ(app.clicks.size(), 2u);
}

TEST_F(BotTest, TriesASpentControlAgainOnceSomethingElseChanges) {
    StandIn app;
    app.continueWorks = false;
    // Ten seconds into the play a notice shows beside the card, and the card's Continue works.
    GameObject& canvas = *app.next->gameObject().parent();
    GameObject& notice = uitest::box(canvas, "Notice", {170, 300, 200, 90});
    notice.addComponent<Button>().setInteractable(false);
    notice.setActive(false);
    FrameHook showNotice = app.engine.addFrameHook(Phase::Update, "StandIn.notice", [&] {
        if (app.now() < 10 || notice.activeSelf()) return;
        notice.setActive(true);
        app.continueWorks = true;
    });
    EXPECT_EQ(app.playLevels(1, 7), "");
    // Play; Continue once to no effect; nothing more while the look stood; Continue again after.
    ASSERT_EQ(app.clicks.size(), 3u);
    EXPECT_LT(app.clicks[1], 10);
    EXPECT_GE(app.clicks[2], 10);
    EXPECT_TRUE(app.play->gameObject().activeInHierarchy());
}

TEST_F(BotTest, FailsWhenNoLevelEndsInTime) {
    StandIn app;
    // A run that never arrives, though the view keeps changing: the camera follows the runner
    // past posts set up ahead of it again and again.
    app.runLength = 1e6;
    app.follow = true;
    std::string why = app.playLevels(1, 7);
    EXPECT_NE(why.find("no level ended within 600 s"), std::string::npos) << why;
    EXPECT_NE(why.find("controls last seen: none"), std::string::npos) << why;
    EXPECT_GE(app.now(), 600);
    EXPECT_LT(app.now(), 600.2);
}

}  // namespace
}  // namespace muster::bot

namespace muster::bot {
namespace {

using namespace engine;

// A key chest: five chests and three keys; a chest opened with a key stops taking taps, a tap
// without a key does nothing at all. The panel's continue comes a while after the last key.
class ChestStandIn {
  public:
    ChestStandIn() {
        GameObject& canvas = uitest::pixelCanvas();
        for (int i = 0; i < kChests; ++i) {
            auto& chest =
                uitest::box(canvas, "Chest" + std::to_string(i + 1), {20 + float(i) * 100, 300, 90, 90})
                    .addComponent<Button>();
            chest.onClick.addListener([this, i, &chest] {
                ++taps[size_t(i)];
                if (keys == 0) return;
                --keys;
                chest.setInteractable(false);
                if (keys == 0) outOfKeysAt = engine.frameTime().unscaledTime;
            });
        }
        next = &uitest::box(canvas, "continueButton", {170, 600, 200, 90}).addComponent<Button>();
        next->gameObject().setActive(false);
        next->onClick.addListener([this] { left = true; });
        offer = engine.addFrameHook(Phase::Update, "ChestStandIn.offer", [this] {
            if (outOfKeysAt >= 0 && engine.frameTime().unscaledTime - outOfKeysAt > kOfferDelay)
                next->gameObject().setActive(true);
        });
    }
    static constexpr int kChests = 5;
    static constexpr double kOfferDelay = 8;
    Engine engine;
    FrameHook offer;
    Button* next = nullptr;
    int keys = 3;
    double outOfKeysAt = -1;
    bool left = false;
    std::vector<int> taps = std::vector<int>(kChests, 0);
};

TEST_F(BotTest, OpensChestsWhileItHasKeysAndTriesNoChestTwiceThatDidNothing) {
    ChestStandIn panel;
    Bot bot(
        panel.engine, [&] { panel.engine.step(); }, 5);
    std::string why =
        bot.play(Goal{.untilRecord = true, .record = "continue", .seconds = 60}, [&] { return panel.left; });
    EXPECT_EQ(why, "");
    EXPECT_EQ(panel.keys, 0);
    EXPECT_TRUE(panel.left) << "it went on once the continue showed";
    int opened = 0;
    for (int t : panel.taps) {
        EXPECT_LE(t, 1) << "a chest that did nothing is not tapped again while nothing changes";
        opened += t;
    }
    // Three with keys, then the two left were each tried once while the continue was not there.
    EXPECT_EQ(opened, ChestStandIn::kChests);
}

}  // namespace
}  // namespace muster::bot
