// The AdMob bridge over the sandbox's plug-in rather than a fake: every forward finds its Java
// method with the types the plug-in takes, and a load comes back as the bridge's event on the
// main thread, in the plug-in's order.
#include "ads/admob/AdmobBridgeFixture.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"

using namespace muster;

namespace {

class AdmobPluginStandInBridgeTest : public admobtest::AdmobBridgeFixture {
  protected:
    AdmobPluginStandInBridgeTest() { installPlugin = false; }  // the sandbox's plug-in serves
    void frames(int count) {
        for (int i = 0; i < count; ++i) app->step();
    }
};

TEST_F(AdmobPluginStandInBridgeTest, EveryForwardReachesAMethodOfThePlugin) {
    AdsAdmobMyBridge& b = makeBridge();
    b.Initialize();
    b.targetingAdContent(false, false, 2);
    b.setLog(true);
    b.setTestDevices("sandbox-device");
    b.setCfNtFull(30, 105, 70, 2, 10, 1);
    b.setCfNtFullFbExcluse(4, 5, "8;8");
    b.setCfNtCl(1, 2, 3, 4);
    b.setCfNtClFbExcluse(6, 5, "0", 2);
    b.setTypeBnnt(true);
    b.loadOpenAd("openad_default", "ca-app-pub-1");
    b.showOpenAd("openad_default");
    b.loadBanner("banner_default", "ca-app-pub-2");
    b.showBanner("banner_default", 1, 320, 50, 0, 0.0f);
    b.hideBanner();
    b.destroyBanner();
    b.loadBannerCl("banner_cl", "ca-app-pub-3");
    b.showBannerCl("banner_cl", 1, 320, 50, 0, 0.0f);
    b.hideBannerCl();
    b.destroyBannerCl();
    b.loadBannerRect("rect", "ca-app-pub-4");
    b.showBannerRect("rect", 2, 300.0f, 250, 0.0f, 0.0f);
    b.hideBannerRect();
    b.destroyBannerRect();
    b.loadBnNt("bnnt", "ca-app-pub-5");
    b.showBnNt("bnnt", 1, 320, 50, 0, 0.0f, 20);
    b.hideBnNt();
    b.destroyBnNt();
    b.loadNativeCl("ntcl", "ca-app-pub-6", 0);
    b.showNativeCl("ntcl", 1, 320, 0.0f, false, false);
    b.hideNativeCl();
    b.loadNativeFull("native_full", "ca-app-pub-7", 0);
    b.showNativeFull("native_full", true, 3, 0, false);
    b.loadNativeIcFull("native_ic", "ca-app-pub-8", 0);
    b.showNativeIcFull("native_ic", true, 3, 0, false);
    b.clearCurrFull("full_default");
    b.loadFull("full_default", "ca-app-pub-9");
    b.showFull("full_default");
    b.loadFullRwInter("full_rwi", "ca-app-pub-10");
    b.showFullRwInter("full_rwi");
    b.loadFullRwRw("full_rw", "ca-app-pub-11");
    b.showFullRwRw("full_rw");
    b.clearCurrGift("gift_default");
    b.loadGift("gift_default", "ca-app-pub-12");
    b.showGift("gift_default");
    EXPECT_EQ(calls.size(), 44u + 1) << "every forward and the construction";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AdmobPluginStandInBridgeTest, LoadsComeBackAsTheBridgesEventsInThePluginsOrder) {
    AdsAdmobMyBridge& b = makeBridge();
    hearAll();
    b.loadFull("full_default", "ca-app-pub-9");
    b.loadGift("gift_default", "ca-app-pub-12");
    b.loadBanner("banner_default", "ca-app-pub-2");
    frames(1);
    EXPECT_TRUE(raised.empty()) << "the plug-in answers after its delay";
    frames(40);  // the sandbox's default delay, 500 ms
    EXPECT_EQ(
        raised,
        (std::vector<std::string>{
            "onInterstitialLoaded(full_default,ca-app-pub-9,com.google.ads.mediation.admob.AdMobAdapter)",
            "onRewardLoaded(gift_default,ca-app-pub-12,com.google.ads.mediation.admob.AdMobAdapter)",
            "onBNLoaded(banner_default,ca-app-pub-2,com.google.ads.mediation.admob.AdMobAdapter)"}));
    EXPECT_FALSE(offMainThread);
    // No presenter in this app: the plug-in cannot show, and says so at once.
    EXPECT_FALSE(b.showFull("full_default"));
}

}  // namespace
