#pragma once
// A services scene with the ads orchestrator and test adapters that serve strip ads by script:
// each records the strip calls it gets and keeps their callbacks until the test answers them.
// Network 0 stands in the AdMob slot (with the switched-off adapter that registers it), 3 in
// ironSource's, 8 in myTarget's and 10 in the low-floor slot.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/support/OrchestratorRoot.h"
#include "ads/support/QuietAdapter.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "platform/scene/GameObject.h"

namespace muster::adtest {

class StripAdapter : public QuietAdapter {
  public:
    void AdsAwake() override { setIsEnable(true); }
    bool showBanner(std::string placement, int, int, int, AdCallBack cb, float, bool) override {
        return keep("show " + placement, std::move(cb));
    }
    void loadBanner(std::string placement, AdCallBack cb) override {
        keep("load " + placement, std::move(cb));
    }
    void hideBanner() override { calls.push_back("hide"); }
    void destroyBanner() override { calls.push_back("destroy"); }
    bool showBnNt(std::string placement, int, int, int, AdCallBack cb, float) override {
        return keep("bnnt " + placement, std::move(cb));
    }
    void hideBnNt() override { calls.push_back("hide bnnt"); }
    void destroyBnNt() override { calls.push_back("destroy bnnt"); }
    bool showNtCl(std::string placement, int, int, float, bool hideClose, AdCallBack) override {
        calls.push_back("ntcl " + placement + (hideClose ? "" : " with close"));
        return ntClShows;
    }
    void hideNtCl() override { calls.push_back("hide ntcl"); }
    bool showCollapseBanner(std::string placement, int, int, int, float, AdCallBack cb) override {
        return keep("cl " + placement, std::move(cb)) && collapseShows;
    }
    void hideCollapseBanner() override { calls.push_back("hide cl"); }
    void destroyCollapseBanner() override { calls.push_back("destroy cl"); }
    bool showRectBanner(std::string placement, int, float, int, float, float, AdCallBack cb) override {
        return keep("rect " + placement, std::move(cb));
    }
    void hideRectBanner() override { calls.push_back("hide rect"); }

    // Answers the newest request still waiting; `again` answers the last one answered once more,
    // as a network that reports twice.
    void answer(AD_State state) {
        ASSERT_FALSE(waiting.empty());
        answered = std::move(waiting.back());
        waiting.pop_back();
        if (answered) answered(state);
    }
    void again(AD_State state) {
        if (answered) answered(state);
    }
    // The calls since the last look, and forgets them.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::deque<AdCallBack> waiting;
    AdCallBack answered;
    bool ntClShows = true;
    bool collapseShows = true;

  private:
    bool keep(std::string call, AdCallBack cb) {
        calls.push_back(std::move(call));
        waiting.push_back(std::move(cb));
        return true;
    }
};

class BannerFixture : public apptest::AppFixture {
  protected:
    using Stored = std::map<std::string, engine::SettingValue>;

    // The scene, its first frame, and the banner lists of the given step lists (codes).
    AdsHelper& start(std::vector<int> rotation, std::vector<int> fallback, Stored stored = {}) {
        launch(std::move(stored));
        app->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            AdsHelper& ads = orchestratorRoot(root);
            auto make = [&](int id) -> StripAdapter& {
                auto& a = engine::GameObject::create("Strip", &root).addComponent<StripAdapter>();
                a.adsType = id;
                net[id] = &a;
                return a;
            };
            ads.adsAdmobMy = engine::Handle<AdsBase>(&make(0));
            ads.adsAdmob = engine::Handle<AdsBase>(
                &engine::GameObject::create("Off", &root).addComponent<QuietAdapter>());
            ads.adsIron = engine::Handle<AdsBase>(&make(3));
            ads.adsMyTarget = engine::Handle<AdsBase>(&make(8));
            ads.adsAdmobMyLower = engine::Handle<AdsBase>(&make(10));
        });
        app->loadScene(0);
        app->runFrames(1);
        AdsHelper& ads = *AdsHelper::Instance();
        ads.currConfig.bnStepShowCircle = std::move(rotation);
        ads.currConfig.bnStepShowRe = std::move(fallback);
        ads.initListBN();
        return ads;
    }
    AdsHelper& ready(std::vector<int> rotation, std::vector<int> fallback, Stored stored = {}) {
        AdsHelper& ads = start(std::move(rotation), std::move(fallback), std::move(stored));
        ads.onAdsInitSuc();
        return ads;
    }
    // The game's banner request.
    static void request(AdsHelper& ads, const std::string& placement, int flagCollapse = 0) {
        ads.showBanner(placement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, flagCollapse, -2,
                       0, 0, 1, -1);
    }
    static bool collapsible(AdsHelper& ads, const std::string& placement, int lvShow = -1) {
        return ads.showBannerCollapse(placement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 0,
                                      0, 0, 1, lvShow);
    }
    // Every adapter's calls since the last look, network by network.
    std::map<int, std::vector<std::string>> calls() {
        std::map<int, std::vector<std::string>> out;
        for (auto& [id, a] : net)
            if (auto c = a->take(); !c.empty()) out[id] = std::move(c);
        return out;
    }
    size_t errShowBanner() const { return size_t(std::count(events.begin(), events.end(), "ErrShowBanner")); }

    std::map<int, StripAdapter*> net;
};

}  // namespace muster::adtest
