// The live networks' figure: what the adapters add to an idle frame's logic step, against the same
// frame without them (0): ironSource alone, its SDK started and its banner up (1), and the services
// scene's full set (2): AdMob and its low floor with their bridges, the switched-off AdMob package,
// ironSource as in (1), myTarget and Yandex with their bridges, and the four switched-off networks
// with theirs. The heap allocations of the frames are counted. The SDK here answers at once,
// through the main thread's queue as the real one does; the plug-ins take every call and never
// call back, as with nothing to fill.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "AllocationCount.h"
#include "ManualEngine.h"

#include "ads/admob/AdsAdmob.h"
#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/AdsAdmobMyLow.h"
#include "ads/admob/bridge/AdmobPluginProxy.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/networks/mytarget/AdsMyTarget.h"
#include "ads/networks/mytarget/AdsMyTargetBridge.h"
#include "ads/networks/off/AdsAFbMy.h"
#include "ads/networks/off/AdsFbMyBridge.h"
#include "ads/networks/off/AdsMax.h"
#include "ads/networks/off/AdsMaxMy.h"
#include "ads/networks/off/AdsMaxMyBridge.h"
#include "ads/networks/off/AdsToponMe.h"
#include "ads/networks/off/MaxMediationCf.h"
#include "ads/networks/off/MyAdsOpenBridge.h"
#include "ads/networks/yandex/AdsMyYandex.h"
#include "ads/networks/yandex/AdsMyYandexBridge.h"
#include "platform/engine/Engine.h"
#include "platform/ironsource/IronSourceSdk.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaRegistry.h"
#include "platform/scene/GameObject.h"

namespace {

namespace sdk = engine::ironsource;

// Starts at once and fills every load at once; shows and hides do nothing.
class AnsweringSdk final : public sdk::Backend {
  public:
    void setMetaData(std::string_view, std::string_view) override {}
    void setConsent(bool) override {}
    void shouldTrackNetworkState(bool) override {}
    void validateIntegration() override {}
    void setManualLoadRewardedVideo(bool) override {}
    void init(std::string_view, std::string_view, const std::vector<sdk::AdFormat>&,
              sdk::SdkListener listener) override {
        listener(sdk::SdkEvent{});
    }
    void onApplicationPause(bool) override {}
    sdk::AdObjectId createBanner(const sdk::BannerSpec& spec, sdk::AdListener listener) override {
        return keep(spec.adUnitId, std::move(listener));
    }
    sdk::AdObjectId create(sdk::AdFormat, std::string_view unit, sdk::AdListener listener) override {
        return keep(std::string(unit), std::move(listener));
    }
    void load(sdk::AdObjectId ad) override {
        sdk::AdEvent loaded;
        loaded.info.adUnitId = units_[ad - 1];
        loaded.info.adNetwork = "ironSource";
        listeners_[ad - 1](loaded);
    }
    void show(sdk::AdObjectId, std::string_view) override {}
    void hide(sdk::AdObjectId) override {}
    void destroy(sdk::AdObjectId) override {}

  private:
    sdk::AdObjectId keep(std::string unit, sdk::AdListener listener) {
        units_.push_back(std::move(unit));
        listeners_.push_back(std::move(listener));
        return listeners_.size();
    }
    std::vector<std::string> units_;
    std::vector<sdk::AdListener> listeners_;
};

// A plug-in object that takes every call and never calls back.
struct SilentPlugin final : engine::JavaInstance {
    explicit SilentPlugin(std::string className, bool activity = false)
        : engine::JavaInstance(std::move(className)), activity_(activity) {}
    bool isActivity() const override { return activity_; }
    engine::JavaValue call(std::string_view, const engine::JavaArgs&) override { return {}; }

  private:
    bool activity_;
};

// The player class with its activity, and the plug-in classes of AdMob (both objects), myTarget
// and Yandex, each made with (activity, proxy).
void definePlugins() {
    using T = engine::JavaValue::Type;
    auto activity = std::make_shared<SilentPlugin>(engine::JavaPlayer::kActivityClassName, true);
    engine::JavaRegistry::define(engine::JavaClassDefinition(engine::JavaPlayer::kClassName)
                                     .staticField(engine::JavaPlayer::kActivityField,
                                                  [activity] { return engine::JavaValue(activity); }));
    for (const char* name :
         {muster::AdmobPluginProxy::AdsAdmobMyName, muster::AdsMyTargetName, muster::AdsMyYandexName})
        engine::JavaRegistry::define(engine::JavaClassDefinition(name).constructor(
            {T::Object, T::Object},
            [name](const engine::JavaArgs&) { return std::make_shared<SilentPlugin>(name); }));
}

// What the services scene holds beside the orchestrator and its queue.
enum class Wired { None = 0, IronSource = 1, Every = 2 };

struct Launch : bench::ManualEngine {
    muster::AdsIron* iron = nullptr;

    explicit Launch(Wired wired) : ManualEngine({.ticking = true, .seed = 7}) {
        definePlugins();
        engine->provide<sdk::Backend>(std::make_shared<AnsweringSdk>());
        engine->registerScene(0, "Services", [this, wired](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            auto& ads = engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            if (wired == Wired::None) return;
            if (wired == Wired::Every) wireTheOthers(ads, root);
            iron = &engine::GameObject::create("AdsIron", &root).addComponent<muster::AdsIron>();
            iron->adsType = 3;
            iron->advhelper = engine::Handle<muster::AdsHelper>(&ads);
            iron->android_bn_id = "bench-banner-1;bench-banner-2;bench-banner-3";
            ads.adsIron = engine::Handle<muster::AdsBase>(iron);
        });
        engine->loadScene(0);
        engine->runFrames(1);
        if (!iron) return;
        iron->checkInit();
        engine->runFrames(2);
        muster::AdsHelper::Instance()->isShowBanner = true;
        iron->showBanner("bn_startlevel", 1, -2, 0, nullptr, 0, false);
        engine->runFrames(3);
    }

    // The scene's other adapters, bridges before the adapters that call them, in their slots.
    static void wireTheOthers(muster::AdsHelper& ads, engine::GameObject& root) {
        namespace id = muster::ad_network;
        using engine::GameObject;
        auto adapter = [&]<class Adapter>(const char* name, int network) -> engine::Handle<muster::AdsBase> {
            Adapter& a = GameObject::create(name, &root).template addComponent<Adapter>();
            a.adsType = network;
            a.toTryLoad = 1;
            a.advhelper = engine::Handle<muster::AdsHelper>(&ads);
            return engine::Handle<muster::AdsBase>(&a);
        };
        GameObject::create(muster::AdsAdmobMyBridge::kObjectName, &root)
            .addComponent<muster::AdsAdmobMyBridge>();
        ads.adsAdmobMy = adapter.operator()<muster::AdsAdmobMy>("AdsAdmobMy", id::kAdmob);
        GameObject::create(muster::AdsAdmobMyLowBridge::kObjectName, &root)
            .addComponent<muster::AdsAdmobMyLowBridge>();
        ads.adsAdmobMyLower = adapter.operator()<muster::AdsAdmobMyLow>("AdsAdmobMyLow", id::kAdmobLowFloor);
        ads.adsAdmob = adapter.operator()<muster::AdsAdmob>("AdsAdmob", id::kAdmob);
        GameObject::create(muster::AdsMyTargetBridge::kObjectName, &root)
            .addComponent<muster::AdsMyTargetBridge>();
        GameObject::create(muster::AdsMyYandexBridge::kObjectName, &root)
            .addComponent<muster::AdsMyYandexBridge>();
        ads.adsMyTarget = adapter.operator()<muster::AdsMyTarget>("AdsMyTarget", id::kMyTarget);
        ads.adsMyYandex = adapter.operator()<muster::AdsMyYandex>("AdsMyYandex", id::kYandex);
        ads.adsFb = adapter.operator()<muster::AdsAFbMy>("AdsAFbMy", id::kFacebook);
        ads.adsApplovinMax = adapter.operator()<muster::AdsMax>("AdsMax", id::kApplovinMax);
        ads.adsApplovinMaxMy = adapter.operator()<muster::AdsMaxMy>("AdsMaxMy", id::kApplovinMaxMy);
        ads.adsToponMe = adapter.operator()<muster::AdsToponMe>("AdsToponMe", id::kTopon);
        GameObject::create(muster::AdsMaxMyBridge::kObjectName, &root).addComponent<muster::AdsMaxMyBridge>();
        GameObject::create(muster::AdsFbMyBridge::kObjectName, &root).addComponent<muster::AdsFbMyBridge>();
        GameObject::create(muster::MyAdsOpenBridge::kObjectName, &root)
            .addComponent<muster::MyAdsOpenBridge>();
        GameObject::create("MaxMediationCf", &root).addComponent<muster::MaxMediationCf>();
    }
};

void BM_IdleFrameWithLiveNetworks(benchmark::State& state) {
    Launch launch(Wired(state.range(0)));
    if (launch.iron && !launch.iron->bannerAd) state.SkipWithError("no banner up");
    // Past the first minute: the first loads, the readiness timers and the start-up's one-off
    // steps, which allocate once.
    launch.engine->runFrames(3600);
    bench::startCountingAllocations();
    for (auto _ : state) launch.engine->runFrames(1);
    state.counters["allocs_per_frame"] =
        double(bench::stopCountingAllocations()) / double(state.iterations());
}
BENCHMARK(BM_IdleFrameWithLiveNetworks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
