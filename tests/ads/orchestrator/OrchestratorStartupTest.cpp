// The orchestrator's creation, first frame and start-up chain: first-open time, the adapters'
// one initialisation (a throwing one included), the first loads on game time, readiness and the
// banner replay, the low-floor splash preload, a second orchestrator, and a cleared Instance.
#include <gmock/gmock.h>

#include "ads/orchestrator/OrchestratorFixture.h"
#include "foundation/GameHelper.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// 2030-01-01 12:00:00 UTC in seconds, the fixture's clock at launch.
constexpr int kStartSeconds = int(apptest::kStartUtcMillis / 1000);

class OrchestratorStartupTest : public adtest::OrchestratorFixture {
  protected:
    // The first loads so far: the AdMob adapter's (the interstitial loads of the start-up variant
    // 24 load its native full-screen ad), then the start of the rewarded walk (which comes last):
    // its first load, as the test adapters fail it at once and the walk goes on to the next one.
    std::vector<std::string> firstLoads() const {
        std::vector<std::string> out;
        if (auto it = adapters.find(0); it != adapters.end()) out = it->second->loads;
        for (auto& [id, calls] : adapters)
            if (!calls->giftLoads.empty()) {
                out.push_back("rewarded walk " + calls->giftLoads.front());
                break;
            }
        return out;
    }
};

TEST_F(OrchestratorStartupTest, TheFirstOpenTimeIsKeptOnlyWhenItLiesBeforeNow) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        int64_t wantMillis;
        int wantStored;
    } cases[] = {
        {"none stored", std::nullopt, apptest::kStartUtcMillis, kStartSeconds},
        {"earlier", kStartSeconds - 3600, int64_t(kStartSeconds - 3600) * 1000, kStartSeconds - 3600},
        {"later than now", kStartSeconds + 3600, apptest::kStartUtcMillis, kStartSeconds},
        {"zero", 0, 0, 0},
    };
    for (auto& c : cases) {
        Stored stored;
        if (c.stored) stored["mem_topen_game"] = *c.stored;
        AdsHelper& ads = create(stored);
        EXPECT_EQ(ads.timeOpenGame, c.wantMillis) << c.what;
        EXPECT_EQ(ads.timeOpenSession, apptest::kStartUtcMillis) << c.what;
        EXPECT_EQ(storedInt("mem_topen_game"), c.wantStored) << c.what;
    }
}

TEST_F(OrchestratorStartupTest, CreationReadsItsSettingsWithTheirUnits) {
    AdsHelper& ads = create({{"mem_count_to_show", 7},
                             {"cf_use_native_cl", 0},
                             {"cf_ntcl_clos_w_click", 1},
                             {"mem_num_fullrw", 4},
                             {"mem_fullrw_tshow", 1'900'000'000}});
    EXPECT_EQ(AdsHelper::countTotalShowAds(), 7);
    EXPECT_EQ(ads.useNativeCollapse, 0);
    EXPECT_EQ(ads.isNtclCloseWhenClick, 1);
    EXPECT_EQ(ads.fullRwNumTotal, 4);
    EXPECT_EQ(ads.fullRwTimeShow, 1'900'000'000'000) << "stored in seconds, held in ms without wrapping";
    AdsHelper& fresh = create();
    EXPECT_EQ(AdsHelper::countTotalShowAds(), 0);
    EXPECT_EQ(fresh.useNativeCollapse, 1);
}

TEST_F(OrchestratorStartupTest, TheFirstFrameStartsEachAdapterOnceAndLoadsOnGameTime) {
    AdsHelper& ads = start({}, {.enabled = {{0, true}, {3, true}}});
    // The AdMob adapter's own first frame asks for its set-up as well.
    EXPECT_EQ(adapters[0]->inits, 2);
    EXPECT_EQ(adapters[3]->inits, 1);
    EXPECT_TRUE(ads.isinitCall);
    ads.initAds();  // as the tracking answer does later
    EXPECT_EQ(adapters[3]->inits, 1) << "a second call does nothing";
    EXPECT_EQ(adapters[0]->inits, 2);
    EXPECT_TRUE(device.called("cfCheckAdErr(false)"));

    // The policy saved at the device facade's first frame turned the app-open rule on, so the
    // splash load comes first; the game clock standing still holds every load back.
    app->setTimeScale(0);
    app->runSeconds(30);
    EXPECT_THAT(firstLoads(), IsEmpty());
    app->setTimeScale(1);
    const struct {
        double runTo;
        size_t loads;
    } steps[] = {{0.15, 0}, {0.25, 1}, {2.25, 1}, {2.35, 2}, {8.25, 2}, {8.35, 3}, {20, 3}};
    double at = 1.0 / 60;
    for (auto s : steps) {
        app->runSeconds(s.runTo - at);
        at = s.runTo;
        EXPECT_EQ(firstLoads().size(), s.loads) << "at " << s.runTo << " s";
    }
    EXPECT_THAT(firstLoads(), ElementsAre("native icon full_splash", "native icon full_splash",
                                          "rewarded walk gift_default"));
}

TEST_F(OrchestratorStartupTest, AThrowingAdapterIsLoggedWithItsNetworkAndTheOthersStillStart) {
    start({}, {.enabled = {{3, true}, {6, true}, {60, true}}, .throwing = 3});
    EXPECT_EQ(adapters[3]->inits, 1);
    EXPECT_EQ(adapters[6]->inits, 1) << "registered after the throwing one";
    EXPECT_EQ(adapters[60]->inits, 1);
    EXPECT_THAT(exceptions, ElementsAre("AdsHelper.initAds network 3: bridge failed"));
    app->runSeconds(9);
    EXPECT_THAT(firstLoads(), ElementsAre("rewarded walk gift_default")) << "the first loads still run";
}

TEST_F(OrchestratorStartupTest, ReadinessComesAfterSevenSecondsAndCanComeAgain) {
    AdsHelper& ads = start();
    app->runSeconds(6.9);
    EXPECT_FALSE(ads.isInitSuc);
    app->runSeconds(0.2);
    EXPECT_TRUE(ads.isInitSuc);
    ads.onAdsInitSuc();  // as the ironSource report does
    EXPECT_TRUE(ads.isInitSuc);
}

TEST_F(OrchestratorStartupTest, TheLowFloorAdapterPreloadsTheSplashOnlyWhileAppOpenAdsAreDue) {
    start({}, {.enabled = {{10, true}}});
    EXPECT_THAT(adapters[10]->loads, IsEmpty());
    app->runSeconds(0.3);
    EXPECT_THAT(adapters[10]->loads, ElementsAre("full_splash", "full_splash"))
        << "its own preload, and the splash load of the first ad, which takes the low floor too";

    start({{"key_mem_rm_ads", 1}}, {.enabled = {{10, true}}});
    app->runSeconds(1);
    EXPECT_THAT(adapters[10]->loads, IsEmpty()) << "ads removed";
    EXPECT_TRUE(device.called("setRemoveAds4OpenAds(1)"));
}

TEST_F(OrchestratorStartupTest, ASecondOrchestratorRegistersNothingAndDoesNoFirstFrameWork) {
    AdsHelper& first = start();
    auto& object = engine::GameObject::create("Second");
    auto& other = make<adtest::QuietAdapter>(object);
    other.adsType = 3;
    other.setIsEnable(true);
    AdsHelper& second = object.addComponent<AdsHelper>();
    second.adsIron = engine::Handle<AdsBase>(&other);
    app->runFrames(2);
    EXPECT_EQ(AdsHelper::Instance(), &first);
    EXPECT_EQ(other.calls.inits, 0);
}

TEST_F(OrchestratorStartupTest, AClearedInstanceBreaksNoTimerOrQueuedStep) {
    AdsHelper& ads = create({}, {.enabled = {{10, true}, {3, true}}});
    app->runFrames(1);
    AdsHelper::clearInstance();
    // The low-floor adapter goes before its queued splash preload runs.
    engine::GameObject::destroy(&objects[10]->gameObject());
    app->runSeconds(10);
    EXPECT_TRUE(ads.isInitSuc);
    EXPECT_THAT(exceptions, IsEmpty());
    ads.clearCurrAds("full_default");
    ads.reinit();
    EXPECT_THAT(exceptions, IsEmpty());
}

}  // namespace
