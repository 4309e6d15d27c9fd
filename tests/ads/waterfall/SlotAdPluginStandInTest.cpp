// The sandbox's slot plug-ins under the real bridges: the exact Java signatures, failures asked
// for by `plugin_failures`, answers from the object's own thread after the sandbox's delay, one
// per load, and shows refused with nothing sent when no ad can be put on screen.
#include <gtest/gtest.h>

#include "ads/waterfall/SlotAdapterFixture.h"
#include "host/sandbox/SlotAdPluginStandIn.h"

namespace muster::adtest {
namespace {

class SlotAdPluginStandInTest : public SlotAdapterFixture {
  protected:
    SlotAdPluginStandInTest() { installPlugins = false; }
    void beforeScene() override {
        sandbox.pluginFailures = {"AdsMyYandex.loadGift"};
        sandbox.networks["mytarget"].delayMillis = 500;
        sandbox.networks["mytarget"].fillByKind[engine::AdKind::Rewarded] = false;
        // No presenter: ads load, but none can be put on screen.
        standIn = std::make_unique<host::SlotAdPluginStandIn>(sandbox, *threads,
                                                              std::weak_ptr<host::TestAdPresenter>());
    }
    void TearDown() override {
        SlotAdapterFixture::TearDown();
        standIn.reset();
    }
    std::unique_ptr<host::SlotAdPluginStandIn> standIn;
};

TEST_F(SlotAdPluginStandInTest, LoadsAnswerOnceAfterTheDelayAndFailuresComeAsAsked) {
    EXPECT_TRUE(errors.empty()) << errors.front();
    target->loadFull("full_default", answers("full"));
    target->loadGift("gift_default", answers("gift"));
    yandex->loadGift("gift_default", answers("yandex gift"));
    run(0.4);
    EXPECT_EQ(heard, std::vector<std::string>{}) << "nothing before the sandbox's delay";
    run(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{st("full", AD_State::AD_LOAD_OK)});
    run(3);  // the unfilled rewarded ids and the failing Yandex call-out end their walks
    EXPECT_EQ(heard, (std::vector<std::string>{st("full", AD_State::AD_LOAD_OK),
                                               st("yandex gift", AD_State::AD_LOAD_FAIL),
                                               st("gift", AD_State::AD_LOAD_FAIL)}));
    EXPECT_EQ(target->getFullLoaded("full_default"), 1);
    EXPECT_FALSE(target->showFull("full_default", 0, false, answers("show"))) << "no screen to show it on";
    run(1);
    EXPECT_EQ(heard.size(), 3u) << "a refusal sends nothing";
}

TEST_F(SlotAdPluginStandInTest, TheLogSwitchsBooleanInitializeIsNoMethodOfThePlugin) {
    AdsMyTargetBridge::Instance()->Initialize();
    EXPECT_TRUE(errors.empty());
    AdsMyTargetBridge::Instance()->proxy()->setLog(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Initialize"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace muster::adtest
