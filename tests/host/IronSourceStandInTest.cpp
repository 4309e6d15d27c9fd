// The sandbox's ironSource SDK: one answer to the first start, one per load, and for a show its
// displayed event with an impression, the reward as the network's timing says and the close;
// refused and failed shows; every answer from its worker, never inside the call.
#include "host/sandbox/IronSourceStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Clocks.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {

using namespace engine;
using namespace engine::ironsource;
using host::NetworkBehaviour;
using host::RewardTiming;

// Handed to the network as its delay. It passes before a load is answered and before a failed show
// is reported; a refused show does not wait for it.
constexpr int64_t kDelay = 600;
constexpr int64_t kStart = 900;
// The presenter's time for bringing up a full-screen ad, turned from seconds into the milliseconds
// `advance` takes.
constexpr int64_t kComeUpMillis = int64_t(host::kFullScreenComeUpSeconds * 1000);

class IronSourceStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        // A report becomes its name followed by " key=value" for its arguments, in their order.
        ServiceReports::of(engine).addListener([this](const ServiceReport& r) {
            std::string line = r.name;
            for (auto& [name, value] : r.args) line += " " + name + "=" + value;
            records.push_back(line);
        });
        logSink = Log::addSink({.line = [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        }});
        config.networks["ironsource"] = NetworkBehaviour{.fill = true, .delayMillis = kDelay};
        config.ironsource.startDelayMillis = kStart;
        Screen::of(engine).setSize(540, 960);
    }
    void TearDown() override {
        sdk.reset();
        Log::removeSink(logSink);
        Log::setQuiet(false);
    }
    host::IronSourceStandIn& make() {
        sdk = std::make_shared<host::IronSourceStandIn>(config, threads, presenter);
        return *sdk;
    }
    // Workers answer first, then the presenter ticks. What a tick causes is therefore heard only
    // after the next settle, which is why some tests follow with `advance(0)`.
    void advance(int64_t millis) {
        clock->set(clock->utcMillis() + millis);
        threads.settle();
        presenter->tick();
    }
    AdListener listener() {
        return [this](const AdEvent& e) {
            // Indexed by the event type's number, so the names must stay in the order of the enum,
            // and a new type needs a name here.
            static const char* const kNames[] = {"Loaded",  "LoadFailed", "Displayed", "DisplayFailed",
                                                 "Clicked", "Closed",     "Rewarded",  "InfoChanged"};
            std::lock_guard lock(mutex);
            events.push_back(std::string(kNames[int(e.type)]) +
                             (e.error.message.empty() ? "" : " " + e.error.message));
        };
    }
    // `std::to_string` prints six decimals, so a revenue of 0.0125 reads "0.012500". An empty
    // placement leaves two spaces in a row.
    SdkListener sdkListener() {
        return [this](const SdkEvent& e) {
            std::lock_guard lock(mutex);
            if (e.type == SdkEvent::Type::Impression)
                events.push_back("Impression " + e.impression.adFormat + " " + e.impression.placement + " " +
                                 (e.impression.revenue ? std::to_string(*e.impression.revenue) : "none"));
            else
                events.push_back(e.type == SdkEvent::Type::InitCompleted ? "Started"
                                                                         : "StartFailed " + e.error.message);
        };
    }
    // Hands over the events and empties the list, so a check sees only what came since the last
    // call. Called without using the result, it discards the events of the setup steps.
    std::vector<std::string> heard() {
        std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }
    void tap(const char* control) {
        // The assertion leaves only this function: after a missing control the calling test
        // carries on.
        const auto found = EventSystem::of(engine).findControl(control);
        ASSERT_TRUE(found) << control;
        Input::of(engine).pushPointerDown(found->centre);
        Input::of(engine).pushPointerUp(found->centre);
    }

    // The order matters: the engine and the threads are built from the clock, and the presenter
    // from the engine.
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    Engine engine{{clock, 1}};
    host::SandboxThreads threads{*clock};
    std::shared_ptr<host::TestAdPresenter> presenter =
        std::make_shared<host::TestAdPresenter>(engine, nullptr);
    host::SandboxConfig config;
    std::shared_ptr<host::IronSourceStandIn> sdk;
    std::mutex mutex;
    std::vector<std::string> events, records, warnings;
    int logSink = 0;
};

TEST_F(IronSourceStandInTest, TheFirstStartIsAnsweredOnceAndLoadsWaitForIt) {
    host::IronSourceStandIn& s = make();
    const AdObjectId ad = s.create(AdFormat::Interstitial, "unit-i", listener());
    // Loading before the start fails without the load delay: `advance(0)` is enough to hear it.
    s.load(ad);
    advance(0);
    EXPECT_EQ(heard(), std::vector<std::string>{"LoadFailed the SDK is not started"});
    s.init("key", "user-1", {AdFormat::Banner, AdFormat::Interstitial}, sdkListener());
    // The second call's listener is never answered: "Started" is heard once below, not twice.
    s.init("key", "user-1", {AdFormat::Banner}, sdkListener());
    EXPECT_EQ(warnings.size(), 1u) << "a second start only warns";
    advance(kStart - 1);
    EXPECT_TRUE(heard().empty());
    advance(1);
    EXPECT_EQ(heard(), std::vector<std::string>{"Started"});
    s.load(ad);
    EXPECT_TRUE(heard().empty()) << "never inside the call";
    advance(kDelay);
    EXPECT_EQ(heard(), std::vector<std::string>{"Loaded"});
    // Two records precede this one, from before the start. The formats are those of the first
    // call, joined by commas in the order given.
    EXPECT_EQ(records.at(2), "ironsource.init app_key=key user_id=user-1 formats=banner,interstitial");

    config.ironsource.startError = "no network";
    host::IronSourceStandIn& failing = make();
    failing.init("key", "user-1", {AdFormat::Rewarded}, sdkListener());
    advance(kStart);
    EXPECT_EQ(heard(), std::vector<std::string>{"StartFailed no network"});
}

TEST_F(IronSourceStandInTest, AShowDisplaysWithItsImpressionAndRewardsAsTheTimingSays) {
    // The countdown matches the 5000 milliseconds advanced below, after which the close control
    // can be tapped.
    config.rewardSeconds = 5;
    config.closeAfterSeconds = 1;
    struct Case {
        RewardTiming timing;
        std::vector<std::string> afterCountdown;  // from the countdown's end through the close
    };
    const Case cases[] = {
        {RewardTiming::BeforeClose, {"Rewarded", "Closed"}},
        {RewardTiming::AfterClose, {"Closed", "Rewarded"}},
        {RewardTiming::None, {"Closed"}},
    };
    for (const Case& c : cases) {
        config.networks["ironsource"].reward = c.timing;
        host::IronSourceStandIn& s = make();
        s.init("key", "u", {AdFormat::Rewarded}, sdkListener());
        advance(kStart);
        const AdObjectId ad = s.create(AdFormat::Rewarded, "unit-g", listener());
        s.load(ad);
        advance(kDelay);
        heard();
        s.show(ad, "gift_coins");
        EXPECT_TRUE(heard().empty());
        // The first step brings the ad up; the second lets the worker deliver the events that came
        // of it.
        advance(kComeUpMillis);
        advance(0);
        EXPECT_EQ(heard(),
                  (std::vector<std::string>{"Displayed", "Impression rewarded_video gift_coins 0.012500"}));
        EXPECT_TRUE(engine.paused());
        advance(5000);
        tap("TestAdClose");
        // Twice again: once for the presenter to act on the tap, once for the worker to pass on
        // the close and any reward.
        advance(0);
        advance(0);
        EXPECT_EQ(heard(), c.afterCountdown) << int(c.timing);
        EXPECT_FALSE(engine.paused()) << "the app resumes";
        // The same ad without a new load: the failure comes at once, with no delay to wait for.
        s.show(ad, "gift_coins");
        advance(0);
        EXPECT_EQ(heard(), std::vector<std::string>{"DisplayFailed no ad loaded"}) << "a shown ad is used up";
    }
}

TEST_F(IronSourceStandInTest, RefusedShowsFailAtOnceAndFailedOnesAfterTheDelay) {
    for (bool refusal : {true, false}) {
        // Just one of the two flags is set in a pass, so the message tells which path was taken.
        config.networks["ironsource"].showRefusal = refusal;
        config.networks["ironsource"].showFailure = !refusal;
        host::IronSourceStandIn& s = make();
        s.init("key", "u", {AdFormat::Interstitial}, sdkListener());
        advance(kStart);
        const AdObjectId ad = s.create(AdFormat::Interstitial, "unit-i", listener());
        s.load(ad);
        advance(kDelay);
        heard();
        s.show(ad, "full_end");
        advance(0);
        // A refusal has been heard already. A failed show must still be silent here and is
        // reported 600 milliseconds later.
        if (!refusal) {
            EXPECT_TRUE(heard().empty());
            advance(kDelay);
        }
        EXPECT_EQ(heard(), std::vector<std::string>{refusal ? "DisplayFailed show refused"
                                                            : "DisplayFailed show failed"});
        EXPECT_EQ(presenter->adsUp(), 0);
    }
}

TEST_F(IronSourceStandInTest, ABannerShowsWhereItWasMadeOnlyWhenAskedAndLoadsAnewWhenRefreshing) {
    config.ironsource.bannerRefreshSeconds = 30;
    host::IronSourceStandIn& s = make();
    s.init("key", "u", {AdFormat::Banner}, sdkListener());
    advance(kStart);
    heard();
    BannerSpec spec;
    spec.adUnitId = "unit-b";
    spec.adaptive = true;
    spec.position = BannerPosition::TopCentre;
    spec.placement = "bn_home";
    const AdObjectId ad = s.createBanner(spec, listener());
    s.load(ad);
    advance(kDelay);
    EXPECT_EQ(heard(), std::vector<std::string>{"Loaded"});
    EXPECT_EQ(presenter->adsUp(), 0) << "not shown on load";
    s.show(ad, "bn_home");
    // No time to come up, unlike a full-screen ad: the banner is there without the clock moving.
    advance(0);
    EXPECT_EQ(presenter->adsUp(), 1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"Displayed", "Impression banner bn_home 0.012500"}));
    // Exactly one refresh period. The new ad brings "Loaded" and an impression but no second
    // "Displayed", and this impression carries no placement, hence the double space.
    advance(30'000);
    EXPECT_EQ(heard(), (std::vector<std::string>{"Loaded", "Impression banner  0.012500"})) << "the refresh";
    // Takes effect inside the call, with no `advance` before the check.
    s.hide(ad);
    EXPECT_EQ(presenter->adsUp(), 0);
    s.destroy(ad);
    // Long enough for two more refreshes, had the banner still been alive.
    advance(60'000);
    EXPECT_TRUE(heard().empty()) << "a destroyed banner refreshes no more";
    EXPECT_EQ(s.liveObjects(), 0u);
}

}  // namespace
