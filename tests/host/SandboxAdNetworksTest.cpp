// The sandbox's test networks: fill by unit, kind and network, answers on each network's own
// thread after its delay and never inside the call, shows through the presenter with its reports
// passed on in order for every reward timing, refused and failed shows, unknown networks and
// kinds, and ads forgotten while loading or on screen.
#include "host/sandbox/SandboxAdNetworks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Clocks.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {

using namespace engine;
using host::NetworkBehaviour;
using host::RewardTiming;
using host::SandboxAdNetworks;

// Milliseconds the three networks set up below take to answer; the tests stop one short of it to
// show that nothing comes early.
constexpr int64_t kDelay = 600;
// The presenter's constant is in seconds and the test clock in milliseconds; the cast drops any
// fraction of a millisecond.
constexpr int64_t kComeUpMillis = int64_t(host::kFullScreenComeUpSeconds * 1000);

// Holds everything a test network needs, on a clock that moves only when a test moves it. A test
// edits config, calls start(), then alternates calls on the network with advance() and reads the
// outcome through heard(), records and warnings.
class SandboxAdNetworksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        // Flattens a report into one line that a test can compare whole: its name, then "
        // name=value" for each argument in the order given, as in "shown network=admob
        // kind=rewarded".
        ServiceReports::of(engine).addListener([this](const ServiceReport& r) {
            std::string line = r.name;
            for (auto& [name, value] : r.args) line += " " + name + "=" + value;
            records.push_back(line);
        });
        // Keeps warnings alone, so a test can count them without other log lines getting in. The
        // sink writes into this fixture, so TearDown must remove it by the handle kept here.
        logSink = Log::addSink({.line = [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        }});
        // All three networks begin with ads to give; a test that wants anything else changes
        // config before start().
        for (const char* name : {"admob", "ironsource", "yandex"})
            config.networks[name] = NetworkBehaviour{.fill = true, .delayMillis = kDelay};
    }
    // The network goes first, while the presenter, the threads and the log sink it may still use
    // are all there.
    void TearDown() override {
        network.reset();
        Log::removeSink(logSink);
        Log::setQuiet(false);
    }
    // Builds the network from config as it stands now, so settings have to be in place before the
    // call. Calling it again replaces the network, and ad ids begin at 1 again, which the reward
    // timing test counts on.
    TestAdNetwork& start() {
        network = std::make_shared<SandboxAdNetworks>(config, threads, presenter);
        return *network;
    }
    // Moves the wall clock on and lets the networks' threads deliver what fell due.
    void advance(int64_t millis) {
        // The order matters: the clock moves first so that work falls due, settle() runs that
        // work, and the presenter ticks last. Whatever the tick itself queues on a network's
        // thread therefore waits for another settle, which is why tests follow up with advance(0).
        clock->set(clock->utcMillis() + millis);
        threads.settle();
        presenter->tick();
    }
    // Every event the ad hears, by name, with the thread it came on.
    TestAdNetwork::Listener listener() {
        return [this](const TestAdEvent& e) {
            // Indexed by the event type's number, so the names must stay in the enum's order.
            static const char* const kNames[] = {"Loaded",  "LoadFailed", "Shown",    "ShowFailed",
                                                 "Clicked", "Paid",       "Rewarded", "Closed"};
            // The networks' threads call this while the test's thread reads the same list through
            // heard(), hence the lock.
            std::lock_guard lock(mutex);
            std::string line = std::string(kNames[int(e.type)]) + " " + std::to_string(e.ad);
            if (!e.reason.empty()) line += " " + e.reason;
            events.push_back(line);
            // Sticks at false once a single event arrives on the main thread, and later events
            // can't turn it back.
            offMainThread = offMainThread && std::this_thread::get_id() != mainThread;
        };
    }
    // Takes the events and leaves the list empty, so each check sees just what came since the last
    // one. Calling it and ignoring the result throws away events a test doesn't care about.
    std::vector<std::string> heard() {
        std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }

    // Declared ahead of the engine and the threads because both are built from it, and so also
    // destroyed after them.
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    Engine engine{{clock, 1}};
    host::SandboxThreads threads{*clock};
    std::shared_ptr<host::TestAdPresenter> presenter =
        std::make_shared<host::TestAdPresenter>(engine, nullptr);
    host::SandboxConfig config;
    std::shared_ptr<SandboxAdNetworks> network;
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::string> records;
    std::vector<std::string> warnings;
    int logSink = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    // True before any event has come, so it proves something only once a test has seen that events
    // arrived.
    bool offMainThread = true;
};

TEST_F(SandboxAdNetworksTest, LoadsFillByUnitThenKindThenNetworkAndAnswerLaterOnTheNetworksThread) {
    // Three levels that disagree on purpose: admob has no ads except rewarded ones, yandex has all
    // but interstitials, and two units overrule whatever their network and kind say.
    config.networks["admob"].fill = false;
    config.networks["admob"].fillByKind[AdKind::Rewarded] = true;
    config.networks["yandex"].fillByKind[AdKind::Interstitial] = false;
    config.fillByUnit["unit-off"] = false;
    config.fillByUnit["unit-on"] = true;
    TestAdNetwork& ads = start();
    struct Case {
        const char* network;
        AdKind kind;
        const char* unit;
        const char* answer;
    };
    // The number in each answer is the ad's id, handed out from 1 in call order, to loads that
    // fail as well. In the fourth case admob has no fill and interstitials have no setting of
    // their own, yet "unit-on" makes it load.
    const Case cases[] = {
        {"admob", AdKind::Interstitial, "unit-x", "LoadFailed 1 no fill"},  // the network's
        {"admob", AdKind::Rewarded, "unit-x", "Loaded 2"},                  // the kind's over it
        {"admob", AdKind::Rewarded, "unit-off", "LoadFailed 3 no fill"},    // the unit's over both
        {"admob", AdKind::Interstitial, "unit-on", "Loaded 4"},
        {"yandex", AdKind::Interstitial, "unit-x", "LoadFailed 5 no fill"},
        {"yandex", AdKind::Rewarded, "unit-x", "Loaded 6"},
        {"ironsource", AdKind::Interstitial, "unit-x", "Loaded 7"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        ads.load(c.network, c.kind, c.unit, "full_win", listener());
        expected.push_back(c.answer);
    }
    EXPECT_TRUE(heard().empty()) << "never inside the call";
    // At 599 ms nothing may have come; the single millisecond that follows reaches 600 and brings
    // all seven answers.
    advance(kDelay - 1);
    EXPECT_TRUE(heard().empty());
    advance(1);
    std::vector<std::string> got = heard();
    std::sort(got.begin(), got.end());  // the networks' threads settle by name, not by call
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(offMainThread);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), "admob.load kind=interstitial placement=full_win unit=unit-x");

    // What no network serves, or no kind names, is logged and fails.
    ads.load("adnet", AdKind::Interstitial, "unit-x", "full_win", listener());
    // The unit is set to fill, yet a kind that doesn't exist still fails. Ad 9 is heard before ad
    // 8 because the threads settle by name and "admob" sorts before "adnet".
    ads.load("admob", AdKind(99), "unit-on", "full_win", listener());
    advance(kDelay);
    EXPECT_EQ(heard(),
              (std::vector<std::string>{"LoadFailed 9 unknown ad kind", "LoadFailed 8 unknown network"}));
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(records.back(), "admob.load kind=unknown placement=full_win unit=unit-on");
}

TEST_F(SandboxAdNetworksTest, AShownAdReportsThroughItsNetworkInOrderForEveryRewardTiming) {
    config.rewardSeconds = 5;
    struct Case {
        RewardTiming timing;
        bool sitThrough;
        std::vector<std::string> afterShown;  // from the end of the countdown (or none) to the close
    };
    const Case cases[] = {
        {RewardTiming::BeforeClose, true, {"Rewarded 1", "Closed 1"}},
        {RewardTiming::AfterClose, true, {"Closed 1", "Rewarded 1"}},
        {RewardTiming::None, true, {"Closed 1"}},
        {RewardTiming::BeforeClose, false, {"Closed 1"}},  // closed before the countdown ran out
    };
    for (const Case& c : cases) {
        // Set before start(), so that this round's network is built with this timing.
        config.networks["admob"].reward = c.timing;
        TestAdNetwork& ads = start();
        // Reports pile up over the rounds, while the comparison at the end expects this round's
        // four alone.
        records.clear();
        // Loaded for one placement and shown for another, so the reports below prove that each
        // call passes on its own placement.
        const TestAdId id = ads.load("admob", AdKind::Rewarded, "unit-g", "gift_spin", listener());
        advance(kDelay);
        EXPECT_EQ(heard(), std::vector<std::string>{"Loaded 1"});
        ads.show(id, "gift_chest");
        EXPECT_TRUE(heard().empty()) << "never inside the call";
        EXPECT_FALSE(engine.paused()) << "the ad takes a moment to come up";
        advance(kComeUpMillis);
        EXPECT_TRUE(engine.paused()) << "a full-screen ad pauses the app as it comes up";
        // Coming up happens in the presenter's tick, after that advance had already settled, so
        // the events need one more settle to be heard.
        advance(0);
        EXPECT_EQ(heard(), (std::vector<std::string>{"Shown 1", "Paid 1"}));
        // 5000 ms is the whole of rewardSeconds. In the last case it is skipped, and no reward
        // comes although the timing is BeforeClose.
        if (c.sitThrough) advance(5000);
        ads.hide(id);
        advance(0);
        EXPECT_EQ(heard(), c.afterShown) << int(c.timing);
        EXPECT_FALSE(engine.paused());
        // The same four lines in all four cases: a reward reaches the ad's listener but adds no
        // report.
        EXPECT_EQ(records, (std::vector<std::string>{
                               "admob.load kind=rewarded placement=gift_spin unit=unit-g",
                               "admob.show kind=rewarded placement=gift_chest unit=unit-g",
                               "shown network=admob kind=rewarded", "closed network=admob kind=rewarded"}));
        ads.destroy(id);
    }
}

TEST_F(SandboxAdNetworksTest, ANativeFullScreenAdKeepsTheCloseItsShowAsksForAndOnlyIt) {
    Screen::of(engine).setSize(540, 960);
    config.closeAfterSeconds = 1;
    TestAdNetwork& ads = start();
    // Three seconds against the sandbox's own one: the native ad follows its show's value and its
    // close goes live at 3000 ms, while the interstitial ignores it and goes live at 1000 ms.
    const TestAdShowOptions ownClose{.closeAfterSeconds = 3};
    // Reads the control without checking that it was found, so call it only while an ad with a
    // close button is up.
    auto closeLive = [&] { return EventSystem::of(engine).findControl("TestAdClose")->interactable; };
    struct Case {
        AdKind kind;
        int64_t liveAfterMillis;
    };
    for (const Case& c : {Case{AdKind::NativeFull, 3000}, Case{AdKind::Interstitial, 1000}}) {
        const TestAdId id = ads.load("admob", c.kind, "unit-n", "full_win", listener());
        advance(kDelay);
        ads.show(id, "full_win", ownClose);
        advance(kComeUpMillis);  // the close counts from the ad's coming up
        advance(c.liveAfterMillis - 1);
        EXPECT_FALSE(closeLive()) << engine::adKindName(c.kind);
        advance(1);
        EXPECT_TRUE(closeLive()) << engine::adKindName(c.kind);
        // Takes this ad down before the next round looks up a close button by the same name.
        ads.destroy(id);
    }
    // Without its close, a click ends it.
    const TestAdId id = ads.load("admob", AdKind::NativeIconFull, "unit-n", "full_win", listener());
    advance(kDelay);
    ads.show(id, "full_win", {.hideClose = true, .closeOnClick = true});
    advance(kComeUpMillis);
    EXPECT_FALSE(EventSystem::of(engine).findControl("TestAdClose"));
    const auto body = EventSystem::of(engine).findControl("TestAdBody");
    ASSERT_TRUE(body);
    // A press and a release on the same point make the click, and the ad is gone without another
    // advance().
    Input::of(engine).pushPointerDown(body->centre);
    Input::of(engine).pushPointerUp(body->centre);
    EXPECT_EQ(presenter->fullScreenUp(), 0);
}

TEST_F(SandboxAdNetworksTest, RefusedFailedAndUnloadedShowsFailAndDrawNothing) {
    config.networks["ironsource"].showRefusal = true;
    config.networks["yandex"].showFailure = true;
    config.fillByUnit["unit-empty"] = false;
    TestAdNetwork& ads = start();
    // The ids follow the order of these loads, so refused is 1, failing 2, empty 3 and early 4 in
    // the lines expected below.
    const TestAdId refused = ads.load("ironsource", AdKind::Interstitial, "unit-i", "full_win", listener());
    const TestAdId failing = ads.load("yandex", AdKind::Interstitial, "unit-y", "full_win", listener());
    const TestAdId empty = ads.load("admob", AdKind::Interstitial, "unit-empty", "full_win", listener());
    const TestAdId early = ads.load("admob", AdKind::Interstitial, "unit-a", "full_win", listener());
    ads.show(early, "full_win");  // still loading
    advance(0);
    EXPECT_EQ(heard(), std::vector<std::string>{"ShowFailed 4 no ad loaded"});
    advance(kDelay);
    // Drops the load answers, which aren't the point here.
    heard();
    ads.show(refused, "full_win");
    ads.show(failing, "full_win");
    ads.show(empty, "full_win");
    // A refused show and one with no ad fail at the next settle without the clock moving. A show
    // that is taken and then fails needs the network's full delay, so ad 2 is still silent here.
    advance(0);
    std::vector<std::string> now = heard();
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, (std::vector<std::string>{"ShowFailed 1 show refused", "ShowFailed 3 no ad loaded"}));
    advance(kDelay);
    EXPECT_EQ(heard(), std::vector<std::string>{"ShowFailed 2 show failed"}) << "taken, then failed";
    EXPECT_EQ(presenter->adsUp(), 0);
    EXPECT_FALSE(engine.paused());

    ads.show(777, "full_win");
    // The total for the whole test, so none of the failed shows above logged a warning; only the
    // unknown id does.
    EXPECT_EQ(warnings.size(), 1u) << "an ad never loaded is logged";
}

TEST_F(SandboxAdNetworksTest, AForgottenAdHearsNothingMoreAndLeavesTheScreen) {
    TestAdNetwork& ads = start();
    const TestAdId loading = ads.load("admob", AdKind::Interstitial, "unit-a", "full_win", listener());
    // Forgotten before its answer was due. It still used up id 1, which is why the next ad is
    // heard as "Loaded 2".
    ads.destroy(loading);
    const TestAdId up = ads.load("admob", AdKind::Interstitial, "unit-b", "full_win", listener());
    advance(kDelay);
    EXPECT_EQ(heard(), std::vector<std::string>{"Loaded 2"});
    ads.show(up, "full_win");
    // Destroyed straight after the show with no settle between, so even the Shown event must not
    // arrive.
    ads.destroy(up);
    advance(0);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(presenter->adsUp(), 0);
    EXPECT_FALSE(engine.paused()) << "the ad's hold goes with it";
    ads.load("admob", AdKind::Interstitial, "unit-c", "full_win", listener());
    network.reset();  // an answer still queued finds no network
    advance(kDelay);
    EXPECT_TRUE(heard().empty());
}

}  // namespace
