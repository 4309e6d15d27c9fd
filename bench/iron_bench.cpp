// ironSource's figure: what the adapter adds to an idle frame's logic step once its SDK has
// started and its banner is up, against the same frame without it (0), with the heap
// allocations of the frames counted. The SDK here answers at once, through the main thread's
// queue as the real one does.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ironsource/IronSourceSdk.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"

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

struct Launch {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<engine::Settings> settings =
        engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
    muster::AdsIron* iron = nullptr;

    explicit Launch(bool withIron) {
        engine::Log::setQuiet(true);
        engine->provide<sdk::Backend>(std::make_shared<AnsweringSdk>());
        engine->registerScene(0, "Services", [this, withIron](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            auto& ads = engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            if (!withIron) return;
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
};

void BM_IdleFrameWithIronSourceBanner(benchmark::State& state) {
    Launch launch(state.range(0) == 1);
    if (launch.iron && !launch.iron->bannerAd) state.SkipWithError("no banner up");
    launch.engine->runFrames(60);
    bench::startCountingAllocations();
    for (auto _ : state) launch.engine->runFrames(1);
    state.counters["allocs_per_frame"] =
        double(bench::stopCountingAllocations()) / double(state.iterations());
}
BENCHMARK(BM_IdleFrameWithIronSourceBanner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
