#pragma once
// A services scene with the ads orchestrator and ironSource's adapter over the test's SDK
// (FakeIronSdk), three ids per kind, and the app key in the key reader. Time moves one frame
// (16.7 ms of game and wall clock) per frame run.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "ads/ironsource/FakeIronSdk.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/support/OrchestratorRoot.h"
#include "app/AppFixture.h"
#include "platform/device/AppKeys.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"

namespace muster::irontest {

inline constexpr const char* kAppKey = "iron-app-key-7f3a";
inline constexpr const char* kDevice = "device-1";

class IronFixture : public apptest::AppFixture {
  protected:
    using Stored = std::map<std::string, engine::SettingValue>;

    // Launches the scene; `ids` are the banner, interstitial and rewarded id texts.
    AdsIron& start(Stored stored = {},
                   std::array<std::string, 3> ids = {"ban-1;ban-2;ban-3", "full-1;full-2;full-3",
                                                     "gift-1;gift-2;gift-3"}) {
        launch(std::move(stored));
        fake = std::make_shared<FakeIronSdk>();
        app->provide<engine::ironsource::Backend>(fake);
        app->provide<engine::AppKeys>(std::make_shared<engine::AppKeys>(
            std::map<std::string, std::string, std::less<>>{{"ironsource_app_key", kAppKey}}));
        engine::Device::of(*app).deviceUniqueIdentifier = kDevice;
        app->registerScene(0, "Services", [this, ids](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            AdsHelper& ads = adtest::orchestratorRoot(root);
            auto& adapter = engine::GameObject::create("AdsIron", &root).addComponent<AdsIron>();
            adapter.adsType = 3;
            adapter.advhelper = engine::Handle<AdsHelper>(&ads);
            adapter.android_bn_id = ids[0];
            adapter.android_full_id = ids[1];
            adapter.android_gift_id = ids[2];
            // Unregistered, the orchestrator's start does not start it: the test does.
            if (registered) ads.adsIron = engine::Handle<AdsBase>(&adapter);
            iron = &adapter;
        });
        app->loadScene(0);
        app->runFrames(1);
        return *iron;
    }
    // Started with consent stored, the SDK's start completed.
    AdsIron& started(Stored stored = {{"mem_ss_consent_ir", 1}},
                     std::array<std::string, 3> ids = {"ban-1;ban-2;ban-3", "full-1;full-2;full-3",
                                                       "gift-1;gift-2;gift-3"}) {
        start(std::move(stored), ids);
        iron->InitAds();
        fake->started();
        frames(1);
        fake->take();
        return *iron;
    }
    void frames(int n) { app->runFrames(n); }
    // Runs frames for `s` seconds of game and wall clock.
    void seconds(double s) { app->runFrames(int(std::ceil(s * 1e6 / kFrameMicros))); }
    // A callback that notes each answer.
    AdCallBack noting(std::vector<AD_State>& heard) {
        return [&heard](AD_State s) { heard.push_back(s); };
    }
    // The object number of the call noted as "... #N".
    static engine::ironsource::AdObjectId objectOf(const std::string& call) {
        return std::stoull(call.substr(call.rfind('#') + 1));
    }
    AdsHelper& helper() { return *AdsHelper::Instance(); }

    bool registered = true;  // in the orchestrator's slot
    std::shared_ptr<FakeIronSdk> fake;
    AdsIron* iron = nullptr;
};

}  // namespace muster::irontest
