// Native-ad boxes: the logic step of six filled holders on an idle frame, alone and with a banner
// on screen and its health loop running, against the same frame without them (compare within one
// run); and 200 cycles of six holders filled, refreshed and destroyed with a rotated banner and a
// collapsible banner shown and hidden in each, with the live counts of objects, textures, routines
// and queued steps at the start and the end (the counters "*_added" must read 0) and the resident
// memory's growth.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ManualEngine.h"
#include "StripAdapter.h"

#include "ads/admob/AdsAdmob.h"
#include "ads/admob/native/ServesAdmobNatives.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsNativeWrapper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/UnservedAdapter.h"
#include "content/NativeAdKit.h"
#include "platform/admob/NativeAds.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

// Answers every load at the next frame with a small test native.
class InstantNatives final : public engine::admob::NativeAdBackend {
  public:
    engine::admob::NativeAdId load(std::string_view, Listener listener) override {
        const engine::admob::NativeAdId id = ++next_;
        engine::MainThreadDispatcher::post([listener, id] {
            auto content = std::make_shared<engine::admob::NativeAdContent>();
            content->headline = "Test ad";
            content->starRating = 4.5;
            content->icon = engine::DecodedImage{8, 8, std::vector<uint8_t>(256, 200)};
            engine::admob::NativeAdBackendEvent e;
            e.ad = id;
            e.content = content;
            listener(e);
        });
        return id;
    }
    bool registerClickArea(engine::admob::NativeAdId) override { return true; }
    void click(engine::admob::NativeAdId) override {}
    void destroy(engine::admob::NativeAdId) override {}

  private:
    engine::admob::NativeAdId next_ = 0;
};

// Network 0's slot: AdMob's in-engine natives over the client library, and no other kind.
class NativesOnly final : public muster::ServesAdmobNatives<muster::UnservedAdapter> {
  public:
    std::string getname() override { return "admob"; }
};

struct Launch : bench::ManualEngine {
    NativesOnly* admob = nullptr;
    muster::AdsHelper* ads = nullptr;
    engine::GameObject* screen = nullptr;

    Launch() : ManualEngine({.ticking = true, .seed = 7}) {
        engine->provide<engine::admob::NativeAdBackend>(std::make_shared<InstantNatives>());
        engine->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            ads = &engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            admob = &engine::GameObject::create("Admob", &root).addComponent<NativesOnly>();
            muster::AdsBase::addAdPlacement(admob->dicPLNative, "nt_default,-1,unit-1", false);
            ads->adsAdmobMy = engine::Handle<muster::AdsBase>(admob);
            // The banner walk's networks.
            auto strip = [&root](int id) {
                auto& a = engine::GameObject::create("Strip", &root).addComponent<bench::StripAdapter>();
                a.adsType = id;
                return engine::Handle<muster::AdsBase>(&a);
            };
            ads->adsIron = strip(3);
            ads->adsMyTarget = strip(8);
            ads->adsAdmob = engine::Handle<muster::AdsBase>(
                &engine::GameObject::create("AdsAdmob", &root).addComponent<muster::AdsAdmob>());
            screen = &engine::GameObject::create("Screen", &root);
        });
        engine->loadScene(0);
        engine->runFrames(2);
        ads->currConfig.bnStepShowCircle = {3, 8};
        ads->currConfig.bnStepShowRe = {8};
        ads->currConfig.fullFlagFor2vscl = 7;
        ads->initListBN();
        ads->onAdsInitSuc();
    }
    void banner(const std::string& placement, int flagCollapse) {
        bench::wantBanner(*ads, placement, flagCollapse);
        engine->runFrames(2);
    }
    void addHolders(int count) {
        for (int i = 0; i < count; ++i) {
            auto& holder = engine::GameObject::create("Holder", screen);
            holder.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {900, 220});
            muster::content::nativeAdHolder(holder, muster::E_PlacementNative::nt_win, {900, 220},
                                            muster::content::NativeBoxShape::Wide);
        }
    }
};

void frames(benchmark::State& state, int holders, bool banner = false) {
    Launch launch;
    launch.addHolders(holders);
    if (banner) launch.banner("startlevel", 0);
    launch.engine->runFrames(10);  // loaded and filled
    for (auto _ : state) launch.engine->runFrames(1);
    engine::Log::reset();
}

void BM_IdleFrameWithoutNativeHolders(benchmark::State& state) {
    frames(state, 0);
}
BENCHMARK(BM_IdleFrameWithoutNativeHolders)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithSixNativeHolders(benchmark::State& state) {
    frames(state, 6);
}
BENCHMARK(BM_IdleFrameWithSixNativeHolders)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithSixNativeHoldersAndABanner(benchmark::State& state) {
    frames(state, 6, true);
}
BENCHMARK(BM_IdleFrameWithSixNativeHoldersAndABanner)->Unit(benchmark::kMicrosecond);

void BM_TwoHundredNativeCycles(benchmark::State& state) {
    for (auto _ : state) {
        Launch launch;
        auto counts = [&] {
            const engine::EngineStats s = launch.engine->stats();
            return std::vector<double>{double(s.objects), double(engine::Texture2D::liveCount()),
                                       double(s.routines), double(muster::AdsProcessCB::queued())};
        };
        // One banner shown and hidden first, so that the walk's lasting state is in place.
        launch.banner("warm", 0);
        launch.ads->hideBanner(0, false);
        launch.engine->runFrames(600);  // ten seconds: the first show's routines have ended
        const std::vector<double> before = counts();
        const double rssBefore = bench::residentMb();
        for (int cycle = 0; cycle < 200; ++cycle) {
            launch.banner("startlevel", 0);
            launch.ads->hideBanner(0, false);
            launch.ads->useNativeCollapse = 0;
            launch.ads->showBannerCollapse("menu", muster::AD_BANNER_POS::BOTTOM,
                                           muster::App_Open_ad_Orien::Orien_Portraid, 0, 0, 0, 1,
                                           100 + cycle);
            launch.engine->runFrames(2);
            launch.ads->hideBannerCollapse(false);
            launch.ads->useNativeCollapse = 1;
            launch.addHolders(6);
            launch.engine->runFrames(6);
            // A refresh of every box: a new ad each, the one shown before given back.
            for (const auto& child : launch.screen->children())
                if (auto* holder = child->getComponent<muster::AdsNativeWrapper>())
                    muster::AdsHelper::Instance()->showNative("nt_win", holder->adNativeObject.get(), true,
                                                              true, nullptr, 1);
            launch.engine->runFrames(6);
            for (const auto& child : launch.screen->children()) engine::GameObject::destroy(child.get());
            launch.engine->runFrames(3);
        }
        const std::vector<double> after = counts();
        const char* names[] = {"objects_added", "textures_added", "routines_added", "queued_added"};
        for (size_t i = 0; i < before.size(); ++i) state.counters[names[i]] = after[i] - before[i];
        state.counters["rss_added_mb"] = bench::residentMb() - rssBefore;
        state.counters["held_ads"] = double(launch.admob->natives().used() + launch.admob->natives().freed() +
                                            launch.admob->natives().pooled());
    }
    engine::Log::reset();
}
BENCHMARK(BM_TwoHundredNativeCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
