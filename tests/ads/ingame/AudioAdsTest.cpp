// The audio-ad manager and its two networks in a services scene over the sandbox's audio-ad
// stand-ins (no presenter: nothing is drawn): the gate, the pacing, the rotation and the Audiomob
// cap, the consent relay, and the networks' waiting, pending and absent cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdKeys.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "ads/ingame/AdAudioHelper.h"
#include "ads/ingame/audio/AudiomobAd.h"
#include "ads/ingame/audio/OdeeoAd.h"
#include "app/AppFixture.h"
#include "content/Content.h"
#include "host/sandbox/AudiomobStandIn.h"
#include "host/sandbox/OdeeoStandIn.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/device/AppKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Kit.h"

namespace {

using muster::AdAudioHelper;
namespace ak = muster::ad_keys;

constexpr const char* kAppKey = "5d2b8f4e-0000-4e7b-9a06-3f8d2c71b9e4";

class AudioAds : public apptest::AppFixture {
  protected:
    // Starts the scene: the audio block and a screen canvas with a slot; the frames of its
    // creation and first steps run.
    void start(std::map<std::string, engine::SettingValue> stored = {}) {
        launch(std::move(stored));
        app->provide<engine::AppKeys>(std::make_shared<engine::AppKeys>(
            std::map<std::string, std::string, std::less<>>{{muster::kAudioKeyMember, kAppKey}}));
        app->provide<engine::OdeeoSdk>(
            std::make_shared<host::OdeeoStandIn>(sandbox, *threads, std::weak_ptr<host::TestAdPresenter>()));
        app->provide<engine::AudiomobSdk>(std::make_shared<host::AudiomobStandIn>(
            sandbox, *threads, std::weak_ptr<host::TestAdPresenter>()));
        engine::ServiceReports::of(*app).addListener([this](const engine::ServiceReport& r) {
            if (r.kind == engine::ServiceReportKind::Sdk) sdk.push_back(r.name);
        });
        app->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            muster::content::buildAudioAds(root);
            engine::GameObject& canvasObject = engine::kit::canvas("GameCanvas", 0, &root);
            canvas = canvasObject.getComponent<engine::Canvas>();
            engine::GameObject& slotObject = engine::GameObject::create("AudioAdSlot", &canvasObject);
            slot = &slotObject.addComponent<engine::RectTransform>();
            slot->place({1, 1}, {440, 180}, {-40, -350});
        });
        app->loadScene(0);
        run(1);  // the Odeeo service has answered its initialisation
    }
    void run(double seconds) { app->runFrames(int(seconds * 60 + 0.5)); }
    void away(int64_t millis) { clock->advanceMicros(millis * 1000); }
    void request() { AdAudioHelper::show(canvas, slot); }
    int count(const std::string& name) const { return int(std::count(sdk.begin(), sdk.end(), name)); }
    int countLines(const std::string& line) const {
        return int(std::count(lines.begin(), lines.end(), line));
    }
    muster::OdeeoAd& odeeo() const {
        return *AdAudioHelper::Instance()->listAdRes[0]->getComponent<muster::OdeeoAd>();
    }
    muster::AudiomobAd& audiomob() const {
        return *AdAudioHelper::Instance()->listAdRes[1]->getComponent<muster::AudiomobAd>();
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* slot = nullptr;
    std::vector<std::string> sdk;
};

// Enough for an ad of the stand-in to end and its icon to be ready again.
constexpr double kAdEnds = 10;

TEST_F(AudioAds, NoAudioAdBeforeTheFirstInterstitialAndNoneWithinTheInterval) {
    start();
    request();
    EXPECT_TRUE(logged("mysdk: adau AdAudioHelper show cofuu=0, cf=0"));
    EXPECT_EQ(count("odeeo.createAudioIconAd"), 0);

    settings->setInt(ak::kFullShownCount.name, 1);
    request();  // the first Odeeo request creates the icon and waits; it plays once available
    run(kAdEnds);
    EXPECT_EQ(count("odeeo.createAudioIconAd"), 1);
    EXPECT_EQ(count("odeeo.showAd"), 1);
    EXPECT_TRUE(logged("mysdk: adau Odeeo AdOnClose=Finished"));

    // The close restarted the 90 s interval: blocked until exactly 90 000 ms after it.
    const int64_t closedAt = AdAudioHelper::Instance()->tShowAd;
    ASSERT_GT(closedAt, 0);
    request();
    EXPECT_TRUE(logged("mysdk: adau AdAudioHelper show cf time=False"));
    away(closedAt + 90'000 - clock->utcMillis());
    request();  // the rotation's next entry: Audiomob
    EXPECT_EQ(count("audiomob.playAd"), 1);
}

TEST_F(AudioAds, TheRotationAlternatesUntilAudiomobHasUsedItsPlays) {
    start({{std::string(ak::kFullShownCount.name), 1}, {std::string(ak::kAudioInterval.name), 0}});
    AdAudioHelper::Instance()->CfCountShowAudioMob = 2;
    std::vector<std::string> chosen;
    for (int i = 0; i < 8; ++i) {
        const int odeeoBefore = countLines("mysdk: adau Odeeo show1");
        request();
        chosen.push_back(countLines("mysdk: adau Odeeo show1") > odeeoBefore ? "odeeo" : "audiomob");
        run(kAdEnds);
    }
    // "0,1,0": Odeeo, Audiomob, Odeeo, Odeeo, Audiomob; then Audiomob's two plays are used, and
    // its entry is skipped.
    EXPECT_EQ(chosen, (std::vector<std::string>{"odeeo", "audiomob", "odeeo", "odeeo", "audiomob", "odeeo",
                                                "odeeo", "odeeo"}));
    EXPECT_EQ(muster::AudiomobAd::CountShow, 2);
    EXPECT_EQ(countLines("mysdk: adau AudiomobAd OnAdPlaybackStatusChanged=Finished"), 2);
}

TEST_F(AudioAds, AnAudiomobPlayHoldsThePacingSoNoOdeeoAdStartsOverIt) {
    start({{std::string(ak::kFullShownCount.name), 1}});
    AdAudioHelper& manager = *AdAudioHelper::Instance();
    manager.idxShow = 1;  // Audiomob's entry first
    request();
    run(1);
    ASSERT_TRUE(logged("mysdk: adau AudiomobAd OnAdPlaybackStatusChanged=Started"));
    request();  // while it plays: within the interval
    EXPECT_TRUE(logged("mysdk: adau AdAudioHelper show cf time=False"));
    EXPECT_EQ(count("odeeo.createAudioIconAd"), 0);
}

TEST_F(AudioAds, AnAudiomobRequestWhilePendingOrWithoutARectangleAsksForNoSecondPlay) {
    start();
    muster::AudiomobAd& mob = audiomob();
    mob.show(nullptr, nullptr);  // no rectangle: nothing
    mob.show(0, 0, 0);           // the offset form with no rectangle stored: nothing
    EXPECT_EQ(count("audiomob.playAd"), 0);
    slot->setAnchoredPosition3D({-40, -350, -12});  // a slot standing before its canvas
    mob.show(canvas, slot);
    mob.show(canvas, slot);  // pending: the layout again, no second play
    EXPECT_EQ(count("audiomob.playAd"), 1);
    EXPECT_EQ(mob.mediumRectangleBanner->sizeDelta, slot->sizeDelta);
    // The card takes the slot's rectangle and its depth, about its own pivot.
    EXPECT_EQ(mob.mediumRectangleBanner->anchoredPosition3D().z, -12);
    EXPECT_EQ(mob.mediumRectangleBanner->anchorMin, engine::Vec2(1, 1));
    EXPECT_EQ(mob.mediumRectangleBanner->offsetMin(), slot->offsetMin());
    EXPECT_EQ(mob.mediumRectangleBanner->offsetMax(), slot->offsetMax());
    run(1);
    EXPECT_EQ(muster::AudiomobAd::CountShow, 1);
    mob.show(0, 0, 0);  // now a rectangle is stored; but a play runs: the service refuses
    run(1);
    EXPECT_TRUE(logged("mysdk: adau AudiomobAd OnAdFailed=RequestFailed"));
    EXPECT_FALSE(mob.adRequested);
}

TEST_F(AudioAds, WithoutTheAudiomobServiceNothingIsSubscribedOrRequestedAndItStaysAvailable) {
    sandbox.audiomobPresent = false;
    start();
    audiomob().show(canvas, slot);
    EXPECT_EQ(count("audiomob.addCallbacks"), 0);
    EXPECT_EQ(count("audiomob.playAd"), 0);
    EXPECT_TRUE(audiomob().isShow());
}

TEST_F(AudioAds, ConsentPassesTheLongStringsOnAndOdeeoKeepsOneThatCameBeforeItsStart) {
    start();
    auto& consent = muster::GameAdsHelperBridge::CBRequestGDPR();
    consent.raise(1, "12345");  // five characters: no answer
    EXPECT_EQ(settings->getString(ak::kInGameConsent.name, "<none>"), "<none>");
    consent.raise(1, "CONSENT-6");
    EXPECT_EQ(settings->getString(ak::kInGameConsent.name, ""), "CONSENT-6");
    EXPECT_EQ(count("odeeo.setPrivacyString"), 1);  // initialised: handed over at once
    EXPECT_EQ(odeeo().memiABTCv2String, "");

    // Before the service has answered, the string waits for its success.
    muster::OdeeoAd& network = odeeo();
    network.initAd();
    consent.raise(1, "CONSENT-LATER");
    EXPECT_EQ(count("odeeo.setPrivacyString"), 1);
    run(1);
    // Each initialisation added a pair of listeners, and each pair hands the kept text over.
    EXPECT_EQ(count("odeeo.setPrivacyString"), 3);
    EXPECT_EQ(network.memiABTCv2String, "CONSENT-LATER");  // the kept text stays
}

TEST_F(AudioAds, TwoOdeeoRequestsBeforeAnyAdPlayOnceAndAReadyAdPlaysAtTheNextRequest) {
    start();
    muster::OdeeoAd& network = odeeo();
    network.show(canvas, slot);
    network.show(canvas, slot);
    EXPECT_EQ(network.stateShowAd, muster::OdeeoAd::Waiting);
    run(kAdEnds);  // available, played once, closed, and ready again with nobody waiting
    EXPECT_EQ(count("odeeo.showAd"), 1);
    EXPECT_TRUE(network.isAdOk);
    network.show(canvas, slot);
    EXPECT_EQ(count("odeeo.showAd"), 2);
    EXPECT_TRUE(network.isAdOk);  // kept over the show
}

TEST_F(AudioAds, AnOdeeoCallbackAfterCloseDoesNothing) {
    start();
    muster::OdeeoAd& network = odeeo();
    network.show(canvas, slot);
    network.close();  // before the icon's answer
    run(kAdEnds);
    EXPECT_EQ(count("odeeo.showAd"), 0);
    EXPECT_FALSE(logged("mysdk: adau Odeeo AdOnAvailabilityChanged isAvailable=True"));
    network.show(canvas, slot);  // created again, with fresh callbacks
    run(kAdEnds);
    EXPECT_EQ(count("odeeo.createAudioIconAd"), 2);
    EXPECT_EQ(count("odeeo.showAd"), 1);
}

TEST_F(AudioAds, TheFallbackListNamesTheNetworksByTheTypesTheyWereRegisteredUnder) {
    start();
    AdAudioHelper& manager = *AdAudioHelper::Instance();
    audiomob().typeAdAudio = 7;  // changed after registration
    manager.initListAdAu("");
    EXPECT_EQ(manager.ListTypeAdUse, (std::vector<int>{0, 1}));
}

TEST_F(AudioAds, TheManagerAndItsNetworksOutliveTheSceneThatMadeThem) {
    start();
    AdAudioHelper* manager = AdAudioHelper::Instance();
    app->registerScene(1, "Next", [](engine::Scene& scene) { scene.createRoot("Next"); });
    app->loadScene(1);
    run(0.1);
    ASSERT_EQ(AdAudioHelper::Instance(), manager);
    EXPECT_NE(manager->listAdUse.at(0).get(), nullptr);
}

TEST_F(AudioAds, TheSwitchOffEmptiesTheRotationAndAManagerlessRequestOnlyLogs) {
    start({{std::string(ak::kFullShownCount.name), 1}});
    settings->setInt(ak::kAudioEnable.name, 0);
    AdAudioHelper::Instance()->initListAdAu("0,1,0");
    settings->setInt(ak::kAudioEnable.name, 1);
    EXPECT_TRUE(AdAudioHelper::Instance()->ListTypeAdUse.empty());
    request();
    EXPECT_EQ(count("odeeo.createAudioIconAd"), 0);

    quit();
    launch();
    lines.clear();
    request();
    AdAudioHelper::hide();
    AdAudioHelper::close();
    EXPECT_TRUE(logged("mysdk: adau AdAudioHelper show cofuu=0, cf=0"));
}

}  // namespace
