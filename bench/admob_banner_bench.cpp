// The AdMob adapter's strip kinds: what a banner on screen with its auto-reload timer and the
// collapsible switch timer adds to a frame's logic step, against the same frame with the banner
// hidden (the timers standing), with the heap allocations of the timed frames; 500 strip
// reports of every kind handled in one frame; and one screen's ads (that banner, a banner-native
// and six native boxes filled from network 0's pool) against the same frame without them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "JavaDevice.h"
#include "ManualEngine.h"

#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/banner/AdmobBannerCalls.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsNativeObject.h"
#include "ads/core/AdsNativeWrapper.h"
#include "ads/core/AdsProcessCB.h"
#include "content/NativeAdKit.h"
#include "platform/admob/NativeAds.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kUnit = "ca-app-pub-1/banner";

// A plug-in that takes every call and answers nothing: the reports are raised by the bench.
struct QuietPlugin : muster::AdmobBannerCalls {
    bool load(muster::AdmobStrip, const std::string&, const std::string&, int) override { return true; }
    bool show(muster::AdmobStrip, const std::string&, const muster::AdmobStripPlace&) override {
        return true;
    }
    void hide(muster::AdmobStrip) override {}
    void destroy(muster::AdmobStrip) override {}
};

// An engine with the callback queue, the orchestrator and the AdMob adapter, left with one banner
// loaded and shown. The benches below start from that state and add what they measure.
struct Launch : bench::ManualEngine {
    muster::AdsHelper* ads = nullptr;
    muster::AdsAdmobMy* admob = nullptr;
    QuietPlugin plugin;

    Launch() : ManualEngine({}) {
        // Comes before any ad call, because the load and the loaded report further down read the
        // device clock through these Java classes.
        bench::defineJavaDevice(clock);
        engine->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            ads = &engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            admob = &engine::GameObject::create("AdsAdmobMy", &root).addComponent<muster::AdsAdmobMy>();
            admob->advhelper = engine::Handle<muster::AdsHelper>(ads);
        });
        // The scene's builder fills ads and admob, which are null until then, so the scene is
        // loaded and stepped before the lines below use them.
        engine->loadScene(0);
        engine->runFrames(2);
        admob->setBannerCalls(&plugin);
        // Leaves bn_default as the one banner placement, with the unit that the loaded report
        // below names.
        admob->dicPLBanner.clear();
        muster::AdsBase::addAdPlacement(admob->dicPLBanner, std::string("bn_default,-1,") + kUnit, false);
        ads->currConfig.timeAutoReloadBanner = 1'000'000;  // runs, never fires while timed
        ads->currConfig.timeReloadBanner = 1'000'000;
        ads->memPlacementBn = "bn_default";
        admob->loadBanner("bn_default", nullptr);
        admob->showBanner("bn_default", 1, 320, 50, nullptr, 0, false);
        // QuietPlugin accepts the load and the show but never reports back, so the network's
        // answer is raised here by hand, for the same placement and unit.
        admob->bannerKinds().onLoaded(muster::AdmobStrip::Banner, "bn_default", kUnit, "AdMob");
        admob->flagChangecl2Nm = 2;
        admob->tChangeCl2Nm = 0;  // the collapsible switch timer runs too (its record is missing)
        engine->runFrames(2);
    }
};

// Each iteration times 2000 frames with the banner up and 2000 with it hidden, on the same engine,
// and the difference of the two averages is what the banner adds.
void BM_AdmobBannerTimersInAFrame(benchmark::State& state) {
    constexpr int kFrames = 2000;
    Launch launch;
    double shown = 0, hidden = 0, timer = 0;
    long allocations = 0;
    for (auto _ : state) {
        // The advance of this timer is printed with the results as evidence that the timed frames
        // did the timer's work. A value of zero would mean that added_us compared two idle states.
        const float before = launch.admob->tShowBannerNm;
        auto up = launch.timedFrames(kFrames);
        timer = launch.admob->tShowBannerNm - before;  // the timer ran through the timed frames
        launch.admob->hideBanner();
        auto down = launch.timedFrames(kFrames);
        // Puts the banner back for the next iteration. The single frame after it takes in the
        // change, and its figures are dropped.
        launch.admob->showBanner("bn_default", 1, 320, 50, nullptr, 0, false);
        launch.timedFrames(1);
        shown = up.first;
        hidden = down.first;
        allocations = up.second;
        // Turns the two averages back into seconds for the whole iteration: at 12 and 10
        // microseconds a frame, (12 + 10) * 2000 / 1e6 is 0.044 s.
        state.SetIterationTime((up.first + down.first) * kFrames / 1e6);
    }
    // The counters show the last iteration, since each pass overwrites these variables.
    state.counters["frame_us_banner_up"] = shown;
    state.counters["frame_us_banner_hidden"] = hidden;
    state.counters["added_us"] = shown - hidden;
    // A total over the 2000 frames: 4000 here would be two allocations a frame.
    state.counters["allocations_banner_up"] = double(allocations);
    state.counters["timer_s_advanced"] = timer;
}
// With manual time, only what SetIterationTime receives counts, so hiding and showing the banner
// between the runs stays out of the result.
BENCHMARK(BM_AdmobBannerTimersInAFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AdmobFiveHundredStripReportsInAFrame(benchmark::State& state) {
    Launch launch;
    using muster::AdmobStrip;
    muster::AdmobBannerEngine& engine = launch.admob->bannerKinds();
    // The collapsible and rectangle tables are cut down to one placement each, the names that the
    // reports below carry. The banner's was set by Launch.
    for (auto* map : {&launch.admob->dicPLCl, &launch.admob->dicPLRect}) map->clear();
    muster::AdsBase::addAdPlacement(launch.admob->dicPLCl, std::string("cl_default,-1,") + kUnit, false);
    muster::AdsBase::addAdPlacement(launch.admob->dicPLRect, std::string("rect_default,-1,") + kUnit, false);
    double us = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // A hundred rounds of five reports make the 500.
        for (int i = 0; i < 100; ++i) {
            engine.onLoaded(AdmobStrip::Banner, "bn_default", kUnit, "AdMob");
            engine.onImpression(AdmobStrip::Collapse, "cl_default");
            engine.onLoadFailed(AdmobStrip::Rect, "rect_default", kUnit, "no fill");
            engine.onCollapseOpen("cl_default");
            engine.onCollapseClose("cl_default");
        }
        // The clock stops after this frame, so work that the reports put off until the next frame
        // is included.
        launch.engine->runFrames(1);
        us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        state.SetIterationTime(us / 1e6);
    }
    state.counters["us_for_500"] = us;
}
BENCHMARK(BM_AdmobFiveHundredStripReportsInAFrame)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A native network that keeps every load and fills it when the bench says so: a headline, a
// rating and two small pictures, as the library's test natives have.
struct HeldNatives final : engine::admob::NativeAdBackend {
    // Loads waiting for fillAll, each with the id its caller was given.
    std::vector<std::pair<engine::admob::NativeAdId, Listener>> loads;
    engine::admob::NativeAdId next = 0;
    engine::admob::NativeAdId load(std::string_view, Listener listener) override {
        // Incremented before use, so the first id is 1 and 0 is never handed out.
        loads.emplace_back(++next, std::move(listener));
        return next;
    }
    bool registerClickArea(engine::admob::NativeAdId) override { return true; }
    void click(engine::admob::NativeAdId) override {}
    void destroy(engine::admob::NativeAdId) override {}
    void fillAll() {
        auto content = std::make_shared<engine::admob::NativeAdContent>();
        content->headline = "Test ad";
        content->body = "Body";
        content->callToAction = "INSTALL";
        content->starRating = 4.5;
        // Four bytes a pixel: 8 * 8 * 4 is 256 here, and 16 * 8 * 4 is 512 for the picture below.
        // A change of size needs a matching change of the byte count.
        content->icon = engine::DecodedImage{8, 8, std::vector<uint8_t>(256, 200)};
        content->images.push_back(engine::DecodedImage{16, 8, std::vector<uint8_t>(512, 120)});
        // The list is emptied before the first listener runs. A listener that asks for another ad
        // thus adds to the new list, not to the one being walked, and that load waits for the next
        // fillAll.
        for (auto& [id, listener] : std::exchange(loads, {})) {
            engine::admob::NativeAdBackendEvent e;
            e.type = engine::admob::NativeAdBackendEvent::Type::Loaded;
            e.ad = id;
            e.content = content;
            listener(e);
        }
    }
};

void BM_AdmobOneScreensAdsInAFrame(benchmark::State& state) {
    constexpr int kFrames = 2000;
    constexpr int kHolders = 6;
    Launch launch;
    auto natives = std::make_shared<HeldNatives>();
    // Provided before the first native load below, so that the requests land in this backend,
    // where the bench decides when they fill.
    launch.engine->provide<engine::admob::NativeAdBackend>(natives);
    muster::AdsAdmobMy& admob = *launch.admob;
    // Launch gave the adapter its orchestrator; this sets the link the other way.
    launch.ads->adsAdmobMy = engine::Handle<muster::AdsAdmobMy>(&admob);
    admob.dicPLBnNt.clear();
    muster::AdsBase::addAdPlacement(admob.dicPLBnNt, std::string("bn_default,-1,") + kUnit, false);
    admob.dicPLNative.clear();
    muster::AdsBase::addAdPlacement(admob.dicPLNative, "nt_default;nt_win,-1,ca-app-pub-1/native", false);
    // The pool holds one ad per box before the screen opens, as the preloads leave it.
    for (int i = 0; i < kHolders; ++i) admob.loadNative("nt_win", nullptr, nullptr);
    // Nothing fills until this call, and the two frames that follow let the results be handled
    // before the first box exists.
    natives->fillAll();
    launch.engine->runFrames(2);
    admob.showBnNt("bn_default", 1, 320, 120, nullptr, 0);
    admob.bannerKinds().onLoaded(muster::AdmobStrip::BannerNative, "bn_default", kUnit, "AdMob");

    std::vector<engine::GameObject*> holders;
    for (int i = 0; i < kHolders; ++i) {
        auto& object = engine::GameObject::create("Holder");
        // The boxes stand at heights from 0.2 to 0.7 of the parent, a tenth apart.
        object.addComponent<engine::RectTransform>().place({0.5f, 0.2f + 0.1f * float(i)}, {900, 220});
        // Kept inactive while it is built, so that the long refresh time is in place before the
        // box first becomes active.
        object.setActive(false);
        muster::AdsNativeWrapper& holder = muster::content::nativeAdHolder(
            object, muster::E_PlacementNative::nt_win, {900, 220}, muster::content::NativeBoxShape::Wide);
        holder.timeRefresh = 1'000'000;  // shown, never refreshed while timed
        object.setActive(true);
        holders.push_back(&object);
    }
    launch.engine->runFrames(5);
    natives->fillAll();  // a box that asked before its pool ad came gets its own
    launch.engine->runFrames(5);
    // Counted once, before the timing. A boxes_filled below 6 means that the figure with ads
    // covers fewer filled boxes than the screen has.
    long filled = 0;
    for (engine::GameObject* object : holders)
        if (auto* holder = object->getComponent<muster::AdsNativeWrapper>(); holder && holder->isLoaded())
            ++filled;

    double withAds = 0, without = 0;
    long allocations = 0;
    for (auto _ : state) {
        auto up = launch.timedFrames(kFrames);
        // Everything the screen added is hidden, the banner from Launch included, and one frame
        // with dropped figures passes before the comparison run.
        admob.hideBanner();
        admob.hideBnNt();
        for (engine::GameObject* object : holders) object->setActive(false);
        launch.timedFrames(1);
        auto down = launch.timedFrames(kFrames);
        // Restores the full screen for the next iteration; five frames pass untimed in the
        // results, so that the cost of showing the ads again stays out of them.
        for (engine::GameObject* object : holders) object->setActive(true);
        admob.showBanner("bn_default", 1, 320, 50, nullptr, 0, false);
        admob.showBnNt("bn_default", 1, 320, 120, nullptr, 0);
        launch.timedFrames(5);
        withAds = up.first;
        without = down.first;
        allocations = up.second;
        state.SetIterationTime((up.first + down.first) * kFrames / 1e6);
    }
    state.counters["frame_us_with_ads"] = withAds;
    state.counters["frame_us_without"] = without;
    state.counters["added_us"] = withAds - without;
    state.counters["allocations_with_ads"] = double(allocations);
    state.counters["boxes_filled"] = double(filled);
    // Read after the loop, when the boxes have been made active again.
    state.counters["natives_in_use"] = double(admob.natives().used());
}
BENCHMARK(BM_AdmobOneScreensAdsInAFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
