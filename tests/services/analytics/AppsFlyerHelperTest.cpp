// The attribution component: the service's start, conversion data before and after a stored
// attribution, with the orchestrator cleared, and payloads that are not conversion data; the
// media-source check, level milestones, and the inert stubs beside it.
#include <gmock/gmock.h>

#include "services/support/AnalyticsFixture.h"

#include "platform/device/AppValues.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/FBHelper.h"

using namespace muster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Mixed case, spaces and escaped quotes are there on purpose: the tests compare the raw values
// with the lower-case ones that are stored.
constexpr const char* kFacebookPayload =
    R"({"af_status":"Non-organic","media_source":"Facebook Ads","campaign":"US_Test Camp","af_adset":"Set A",)"
    R"("af_ad":"Ad \"1\"","af_ad_id":"ID9"})";

class AppsFlyerHelperTest : public servicetest::AnalyticsFixture {
  protected:
    // Runs until the conversion data has come and been handled.
    void untilConversion() { run(1.0 + double(conversionMillis) / 1000 + 0.1); }
    // One entry for each time the event fires, so an empty list means that it never did.
    std::vector<bool> doneResults;
    // Has to be called again after each start(): the payload test does so for every case and still
    // expects at most one result for each, so a subscription does not outlast its run.
    void listenDone() {
        AppsFlyerHelperScript::OnConversionDataDone().subscribe(
            [this](bool ok, const std::string&) { doneResults.push_back(ok); });
    }
};

TEST_F(AppsFlyerHelperTest, TheServiceStartsOneSecondAfterTheFirstFrameOnceWithTheAppsKeyAndId) {
    start();
    engine::AppValues::of(*app).set("attribution_app_id", "com.muster.crowd");
    app->runFrames(1);
    // The host is set in the first frame, while the start itself still waits for its delay of one
    // second.
    EXPECT_THAT(sdk, Contains("attribution.setHost prefix= host=attribution.service"));
    EXPECT_THAT(sdk, Not(Contains("attribution.start")));
    run(1.05);
    EXPECT_THAT(sdk, Contains("attribution.start"));
    EXPECT_TRUE(logged("mysdk: AF checkStartAF start"));
    // A second call must only log. The count below proves that the service was not started again.
    AppsFlyerHelperScript::Instance()->checkStartAF();
    EXPECT_TRUE(logged("mysdk: AF checkStartAF is started"));
    EXPECT_EQ(std::count(sdk.begin(), sdk.end(), "attribution.start"), 1);
}

TEST_F(AppsFlyerHelperTest, AFirstConversionSetsTheAttributionReportsItAndReselects) {
    conversion = kFacebookPayload;
    start();
    listenDone();
    // Gives the orchestrator something to wait for; finding it gone afterwards shows that the new
    // campaign was acted on.
    AdsHelper::Instance()->dicRegionWait4Campain.emplace();
    // Set to 1 by hand so that the 0 expected later must have been written by the conversion.
    AdsHelper::Instance()->statusLogicIron = 1;
    untilConversion();
    EXPECT_EQ(AdsHelper::Instance()->statusLogicIron, 0) << "not an ironSource install";
    SDKManager& sdkManager = *SDKManager::Instance();
    EXPECT_EQ(sdkManager.mediaSource, "facebook ads");
    EXPECT_EQ(sdkManager.mediaCampain, "us_test camp");
    EXPECT_EQ(sdkManager.afAdset, "set a");
    EXPECT_EQ(sdkManager.afAd, "ad \"1\"");
    EXPECT_EQ(sdkManager.afAdId, "id9");
    // The values are saved as well as kept in memory, which is what lets the next run recognise
    // them.
    EXPECT_EQ(settings->getString("mem_af_media_source", ""), "facebook ads");
    EXPECT_EQ(settings->getString("mem_af_ad_id", ""), "id9");
    // The source has its space replaced by an underscore in the event name, while the campaign
    // below keeps its space.
    EXPECT_THAT(events, Contains("af_source_facebook_ads"));
    EXPECT_THAT(events, Contains("af_cam_us_test camp"));
    // The log shows the value as it arrived, before it is made lower case.
    EXPECT_TRUE(logged("mysdk: AF data conversion key=af_ad, value=Ad \"1\""));
    EXPECT_TRUE(AppsFlyerHelperScript::Instance()->isGetData);
    EXPECT_FALSE(AdsHelper::Instance()->dicRegionWait4Campain) << "the orchestrator re-selected";
    EXPECT_FALSE(AppsFlyerHelperScript::checkSameSource("fb")) << "the stored source is lower case";
    EXPECT_THAT(doneResults, ElementsAre(true));
    EXPECT_EQ(AppsFlyerHelperScript::Instance()->isLogCon, 0) << "one payload a run goes to the app's log";

    // The next run with the same attribution reports nothing new.
    events.clear();
    // quit() returns the saved settings, and starting with them plays a second launch on the same
    // device. The payload is unchanged, so it matches the stored attribution.
    std::map<std::string, engine::SettingValue> kept = quit();
    start(kept);
    untilConversion();
    EXPECT_THAT(events, Not(Contains("af_source_facebook_ads")));
    EXPECT_THAT(events, Not(Contains("af_cam_us_test camp")));
    EXPECT_TRUE(logged("mysdk: AF mediaSource=facebook ads, meiaCampain=us_test camp"));
}

TEST_F(AppsFlyerHelperTest, AShortSourceIsStoredWithoutAnEventAndIronsourceIsRecognised) {
    // The three letters of "nan" are too short for a source event. The campaign of 40 letters is
    // there to be cut: its event name carries only the first 25.
    conversion = R"({"media_source":"nan","campaign":")" + std::string(40, 'c') + R"("})";
    start();
    untilConversion();
    EXPECT_EQ(settings->getString("mem_af_media_source", ""), "nan");
    EXPECT_THAT(events, Not(Contains("af_source_nan")));
    EXPECT_THAT(events, Contains("af_cam_" + std::string(25, 'c')));
    conversion = R"({"media_source":"ironsource_int"})";
    start();
    run(0.05);  // past the orchestrator's first frame, which sets the switch from its setting
    // Set to 1 again so that the check after the conversion can tell an ironSource install, which
    // leaves the switch on, from the Facebook one above, which turned it off.
    AdsHelper::Instance()->statusLogicIron = 1;
    untilConversion();
    EXPECT_EQ(AdsHelper::Instance()->statusLogicIron, 1);
    EXPECT_TRUE(AppsFlyerHelperScript::checkSameSource("ir"));
    EXPECT_FALSE(AppsFlyerHelperScript::checkSameSource("gg"));
    // The text pairs a code with the source it stands for, so "gg" matches the current source from
    // here on, though it did not a moment before.
    AppsFlyerHelperScript::Instance()->mapNewMediaSource("gg,ironsource_int");
    EXPECT_TRUE(AppsFlyerHelperScript::checkSameSource("gg")) << "remote configuration remaps a code";
}

TEST_F(AppsFlyerHelperTest, WithTheOrchestratorClearedTheAttributionStillStands) {
    conversion = kFacebookPayload;
    start();
    listenDone();
    // Cleared after the start but before the data arrives, so the handler finds no orchestrator.
    // It must log that, skip the re-selection and still store, report and signal success.
    AdsHelper::clearInstance();
    untilConversion();
    EXPECT_TRUE(logged("mysdk: AF no ads orchestrator, campaign not re-selected"));
    EXPECT_EQ(settings->getString("mem_af_media_campain", ""), "us_test camp");
    EXPECT_THAT(events, Contains("af_source_facebook_ads"));
    EXPECT_THAT(doneResults, ElementsAre(true));
    EXPECT_THAT(exceptions, IsEmpty());
}

// Runs each payload in a fresh start and checks three things: what was signalled, what was stored,
// and that no exception was recorded.
TEST_F(AppsFlyerHelperTest, PayloadsThatAreNoConversionDataFailOrStopWithoutACrash) {
    struct Case {
        // Empty stands for a service that answers without any data, as opposed to one that sends
        // text that cannot be used.
        std::optional<std::string> payload;
        // The expected signals in order. The payload with a number as its source expects none:
        // handling stops there, with neither success nor failure.
        std::vector<bool> done;
        const char* storedSource;
        const char* storedAd;
    };
    // The last case covers two rules: lower case applies beyond ASCII, so the capital É is stored
    // as é, and a null value after the source does not spoil the success.
    const Case cases[] = {
        {std::nullopt, {false}, "UnKnown", ""},  // the service has no data
        {std::string("not json"), {false}, "UnKnown", ""},
        {std::string("[1,2]"), {false}, "UnKnown", ""},
        // Stops at the number, keeping what came before it.
        {std::string("{\"af_ad\":\"x\",\"media_source\":7}"), {}, "UnKnown", "x"},
        {std::string("{\"media_source\":\"\\u00c9t\\u00e9 ads\",\"z\":null}"),
         {true},
         "\xc3\xa9t\xc3\xa9 ads",
         ""},
    };
    for (const Case& c : cases) {
        conversion = c.payload;
        doneResults.clear();
        // Started without kept settings, so nothing stored by one case reaches the next: the "x"
        // saved by the fourth is absent in the fifth.
        start();
        listenDone();
        untilConversion();
        EXPECT_EQ(doneResults, c.done) << c.payload.value_or("<none>");
        // "UnKnown" is the fallback passed in here, so a case that expects it says that no source
        // was saved.
        EXPECT_EQ(settings->getString("mem_af_media_source", "UnKnown"), c.storedSource);
        EXPECT_EQ(settings->getString("mem_af_ad", ""), c.storedAd);
        EXPECT_THAT(exceptions, IsEmpty());
    }
}

TEST_F(AppsFlyerHelperTest, LevelMilestonesAndPurchasesGoToTheService) {
    start();
    // Each part of the text gives a range of levels and a step. Level 30 falls in 11-100 with step
    // 10 and is a multiple of it, so a milestone event with the level padded to four digits
    // follows the plain one; level 31 gets the plain one alone.
    AppsFlyerHelperScript::logLevelAchieve(30, "1-10:2,11-100:10");
    AppsFlyerHelperScript::logLevelAchieve(31, "1-10:2,11-100:10");
    AppsFlyerHelperScript::logPurchase("pack_1", "0.99", "USD");
    EXPECT_THAT(attribution, ElementsAre("af_level_achieved", "Level_success_0030", "af_level_achieved",
                                         "af_purchase af_content_id=pack_1 af_currency=USD af_revenue=0.99"));
}

TEST_F(AppsFlyerHelperTest, TheValidationRelayKeepsTheTextUntilAConnectorIsSet) {
    start();
    AppsFlyerHelperScript& af = *AppsFlyerHelperScript::Instance();
    af.didReceivePurchaseRevenueValidationInfo("{\"validation\":1}");
    EXPECT_EQ(af.memIapIonInfo, "{\"validation\":1}");
    // Setting a null connector is reported as an event and also empties the text that was being
    // kept.
    af.setIapConnectorCB(nullptr);
    EXPECT_THAT(events, Contains("IAP_af_connector_cbnull"));
    EXPECT_EQ(af.memIapIonInfo, "");
    af.setIapConnectorCB([](bool) {});
    af.didReceivePurchaseRevenueValidationInfo("{\"validation\":2}");
    EXPECT_EQ(af.memIapIonInfo, "") << "dropped once a connector is set";
}

TEST_F(AppsFlyerHelperTest, TheStubsRegisterTheFirstInstanceAndASecondSocialFacadeLeaves) {
    start();
    app->registerScene(1, "Stubs", [](engine::Scene& scene) {
        auto& root = scene.createRoot("Stubs");
        engine::GameObject::create("AdjustHelper", &root).addComponent<AdjustHelper>();
        // Two objects carry this component. The first to wake becomes the instance, and the name
        // check below proves that the second did not take its place.
        engine::GameObject::create("FBHelper", &root).addComponent<FBHelper>();
        engine::GameObject::create("FBHelper2", &root).addComponent<FBHelper>();
    });
    app->loadScene(1);
    app->runFrames(1);
    ASSERT_NE(AdjustHelper::Instance(), nullptr);
    // The component registers itself but starts nothing, so it stays uninitialised.
    EXPECT_FALSE(AdjustHelper::Instance()->isInit);
    ASSERT_NE(FBHelper::Instance(), nullptr);
    EXPECT_EQ(FBHelper::Instance()->gameObject().name(), "FBHelper");
    EXPECT_TRUE(logged("mysdk FB helper Awake 1"));
    // The two numbers mark the two outcomes of waking: 1 is logged when an instance registers and
    // 3 when another one is already there.
    EXPECT_TRUE(logged("mysdk FB helper Awake 3"));
}

}  // namespace
