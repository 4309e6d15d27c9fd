#pragma once
// A services scene of the analytics: the analytics component, the start-up controller, the
// device facade, the ads orchestrator and the attribution component, over scripted app services
// (see ScriptedFirebase.h) and the sandbox's attribution stand-in, whose operations and events
// the fixture keeps as "service.operation" and "event" lines.

#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "host/sandbox/AttributionStandIn.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"
#include "services/support/ScriptedFirebase.h"

namespace servicetest {

class AnalyticsFixture : public apptest::AppFixture {
  protected:
    using Stored = std::map<std::string, engine::SettingValue>;

    // Launches the scene over a store holding `stored` and runs its creation steps; `before`
    // runs first, between the launch and the scene (an event logged before creation).
    void start(Stored stored = {}, bool withAds = true, const std::function<void()>& before = nullptr) {
        launch(std::move(stored));
        firebase = ScriptedFirebase{};
        firebase.install(*app);
        app->provide<engine::Attribution>(std::make_shared<host::AttributionStandIn>(
            host::AttributionStandIn::Behaviour{conversion, conversionMillis}, *threads));
        engine::ServiceReports::of(*app).addListener([this](const engine::ServiceReport& r) {
            if (r.kind == engine::ServiceReportKind::Ad) return;
            std::string line = r.name;
            for (const auto& [name, value] : r.args) line += " " + name + "=" + value;
            (r.kind == engine::ServiceReportKind::Sdk ? sdk : attribution).push_back(line);
        });
        if (before) before();
        app->registerScene(0, "Services", [this, withAds](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("FIRhelper", &root).addComponent<muster::FIRhelper>();
            auto& sdkManager =
                engine::GameObject::create("SDKManager", &root).addComponent<muster::SDKManager>();
            sdkManager.flagShowSplashLoading = 3;  // no splash here
            auto& cover = engine::GameObject::create("PopupShowFirstAds", &root);
            sdkManager.PopupShowFirstAds = engine::Handle<engine::GameObject>(&cover);
            engine::GameObject::create("GameHelper", &root).addComponent<muster::GameHelper>();
            if (withAds) engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            engine::GameObject::create("AppsFlyerHelperScript", &root)
                .addComponent<muster::AppsFlyerHelperScript>()
                .getConversionData = true;
            if (moreServices) moreServices(root);
        });
        app->loadScene(0);
    }
    // Runs frames for `seconds` of game time, delivering what the stand-ins' threads have due.
    void run(double seconds) { app->runFrames(int(seconds * 60 + 0.5)); }
    // The dependency check answers Available and the frame after it runs.
    void serviceStarts() { firebase.app->answer(engine::DependencyStatus::Available); }
    std::vector<std::string> serviceNames() const { return firebase.analytics->names(); }
    bool hasLine(const std::vector<std::string>& lines, std::string_view prefix) const {
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // Adds further services to the scene, after the others.
    std::function<void(engine::GameObject& root)> moreServices;
    ScriptedFirebase firebase;
    std::optional<std::string> conversion;
    int64_t conversionMillis = 1500;
    std::vector<std::string> sdk, attribution;
};

}  // namespace servicetest
