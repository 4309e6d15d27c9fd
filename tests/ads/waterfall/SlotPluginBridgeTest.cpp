// The slot plug-in bridges: callbacks reach the events on the main thread in the plug-in's order
// (or are dropped), message receivers forward, and a plug-in that is missing or failing leaves a
// network whose loads fail through the normal path instead of hanging.
#include <gtest/gtest.h>

#include <optional>

#include "ads/waterfall/SlotAdapterFixture.h"

namespace muster::adtest {
namespace {

// Adds nothing to the fixture. The tests rely on a two-step rhythm: targetPlugin.callBack queues a
// callback and app->runFrames(1) delivers it, so an expectation between the two sees the state
// before delivery.
class SlotPluginBridgeTest : public SlotAdapterFixture {};

TEST_F(SlotPluginBridgeTest, CallbacksArriveInOrderOnTheMainThreadAndNullTextsAsAbsent) {
    SlotPluginEvents& events = AdsMyTargetBridge::events();
    std::vector<std::string> raised;
    const auto main = std::this_thread::get_id();
    bool offMain = false;
    events.onInterstitialLoadFail.subscribe([&](const std::optional<std::string>& err) {
        // A null text must stay distinct from an empty one: nullptr gives "fail absent", while an
        // empty string would give "fail " with nothing after it.
        raised.push_back(err ? "fail " + *err : "fail absent");
        // The |= makes one wrong thread stick, even if later callbacks arrive on the right one.
        offMain |= std::this_thread::get_id() != main;
    });
    events.onInterstitialClick.subscribe([&] { raised.push_back("click"); });
    events.onInterstitialDismissed.subscribe([&] { raised.push_back("dismissed"); });
    targetPlugin.callBack("onFullLoadFail", {nullptr});
    targetPlugin.callBack("onFullLoadFail", {std::string("no fill")});
    targetPlugin.callBack("onFullClick");
    targetPlugin.callBack("onFullDismissed");
    targetPlugin.callBack("onFullImpresstion");  // nobody listens: dropped
    EXPECT_TRUE(raised.empty()) << "never on the plug-in's thread";
    app->runFrames(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"fail absent", "fail no fill", "click", "dismissed"}));
    EXPECT_FALSE(offMain);

    // The message receivers forward the same way; the paid ones do nothing.
    raised.clear();
    auto* bridge = AdsMyTargetBridge::Instance();
    // Asserted, not expected, because the lines below dereference the pointer.
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->gameObject().name(), "AdsMyTargetBridge");
    EXPECT_TRUE(bridge->receiveMessage("iOSCBonFullLoadFail", "by message"));
    // The result says only that a receiver of that name exists. The paid one answers true yet
    // raises nothing, so one entry is expected after the frame.
    EXPECT_TRUE(bridge->receiveMessage("iOSCBFullPaid", "1"));
    EXPECT_FALSE(bridge->receiveMessage("iOSCBFullClick", "")) << "there is no such receiver";
    app->runFrames(1);
    EXPECT_EQ(raised, std::vector<std::string>{"fail by message"});
}

TEST_F(SlotPluginBridgeTest, ASecondBridgeStaysInertAndCallbacksAfterTheBridgeIsGoneAreDropped) {
    auto& second = engine::GameObject::create("Second").addComponent<AdsMyTargetBridge>();
    app->runFrames(1);
    EXPECT_EQ(second.pluginIF(), nullptr);
    EXPECT_NE(AdsMyTargetBridge::Instance(), &second);
    EXPECT_EQ(targetPlugin.calls.size(), 0u) << "no second plug-in object";

    int heardLoads = 0;
    // Subscribed while the first bridge still lives, so a count of zero means the callback was
    // dropped and not that nobody listened.
    AdsMyTargetBridge::events().onInterstitialLoaded.subscribe([&] { ++heardLoads; });
    engine::GameObject::destroy(&AdsMyTargetBridge::Instance()->gameObject());
    app->runFrames(1);
    targetPlugin.callBack("onFullLoaded");
    app->runFrames(1);
    EXPECT_EQ(heardLoads, 0);
    EXPECT_FALSE(second.showFull()) << "the inert one stays inert";
}

class MissingPluginTest : public SlotAdapterFixture {
  protected:
    // gtest constructs the fixture before it calls SetUp, so the flag is already false when the
    // set-up begins.
    MissingPluginTest() { installPlugins = false; }
};

TEST_F(MissingPluginTest, LoadsFailThroughTheNormalPathShowsAnswerFalseAndOneLineIsLogged) {
    size_t unavailable = 0;
    for (const std::string& e : errors) unavailable += e.find("unavailable") != std::string::npos;
    EXPECT_EQ(unavailable, 2u) << "one line per plug-in";
    target->loadFull("full_default", answers("full"));
    yandex->loadGift("gift_default", answers("gift"));
    target->loadBanner("bn_default", answers("banner"));
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    run(2.5);  // each id fails in turn, then the pass's wait
    // The order is that of the answers, not of the calls: the banner was requested last and is
    // heard first.
    EXPECT_EQ(heard, (std::vector<std::string>{st("banner", AD_State::AD_LOAD_FAIL),
                                               st("full", AD_State::AD_LOAD_FAIL),
                                               st("gift", AD_State::AD_LOAD_FAIL)}));
    EXPECT_FALSE(AdsMyTargetBridge::Instance()->showFull());
    EXPECT_FALSE(AdsMyYandexBridge::Instance()->showGift());
    size_t after = 0;
    for (const std::string& e : errors) after += e.find("unavailable") != std::string::npos;
    // Still two after three failed loads and two refused shows, because the count covers the whole
    // run.
    EXPECT_EQ(after, 2u) << "later failures are quiet";
}

class ThrowingPluginTest : public SlotAdapterFixture {};

TEST_F(ThrowingPluginTest, ACallOutThatThrowsAnswersTheLoadAsFailed) {
    targetPlugin.throwing = true;
    target->loadGift("gift_default", answers("gift"));
    run(1.2);
    EXPECT_EQ(heard, std::vector<std::string>{st("gift", AD_State::AD_LOAD_FAIL)});
    // The call is recorded although it throws. The exception counts as a failure of that one id,
    // so the walk goes on to the second id before it answers.
    EXPECT_EQ(targetPlugin.calls,
              (std::vector<std::string>{"loadGift(\"mt-gift-1\")", "loadGift(\"mt-gift-2\")"}));
}

}  // namespace
}  // namespace muster::adtest
