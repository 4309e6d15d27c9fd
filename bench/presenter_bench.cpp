// The test-ad presenter's cost each frame at 540x960 with the software GL of the machine: the
// UI's draw list (the menu beneath and the ads over it) built and drawn, each frame waited for,
// the world left out. Figures, medians in ms over 5 s of ads: the menu alone, one interstitial,
// a rewarded ad counting down, two stacked full-screen ads, every banner kind at once, and six
// native boxes filled by the sandbox's AdMob natives with the orchestrator's banner and its health
// loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "GameFixture.h"
#include "StripAdapter.h"
#include "ads/core/AdsHelper.h"
#include "content/NativeAdKit.h"
#include "foundation/PlayerPrefsBase.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"

namespace {

using engine::AdKind;

constexpr double kAfterHandOverSeconds = 3;
constexpr int kFrames = 300;

void BM_TestAdPresenterUi(benchmark::State& state) {
    engine::Log::setQuiet(true);
    for (auto _ : state) {
        bench::BenchFolder folder;
        auto app = bench::launchedApp(folder.path,
                                      {.options = {"--seed", "1"}, .beforeLaunch = [](host::App&) {
                                           muster::PlayerPrefsBase::Instance().setInt("check_firstplay", 1);
                                       }});
        if (!app) {
            state.SkipWithError("the options did not parse");
            return;
        }
        for (int i = 0; i < int(kAfterHandOverSeconds * 60); ++i) app->step();  // the menu settles
        host::GlRenderer* renderer = app->renderer();
        if (!renderer) {
            state.SkipWithError("no GL context");
            return;
        }
        renderer->warmUp();  // as the window does behind the splash
        engine::Screen::of(app->engine()).setSize(renderer->width(), renderer->height());
        engine::UiResources resources = engine::UiResources::from(*renderer);
        engine::WorldDrawList world;
        engine::UiDrawList ui;
        using Clock = std::chrono::steady_clock;
        // The median of kFrames frames' UI: its draw list, then the draw, waited for.
        auto measure = [&] {
            std::vector<double> frames;
            for (int i = 0; i < kFrames; ++i) {
                app->step();
                auto began = Clock::now();
                ui.commands.clear();
                engine::buildUiDrawList(app->engine(), ui, resources);
                renderer->draw(world, ui);
                renderer->finish();
                frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
                app->engine().endFrame();
            }
            std::sort(frames.begin(), frames.end());
            return frames[frames.size() / 2];
        };
        host::TestAdPresenter& ads = app->testAds();
        auto show = [&](AdKind kind, const char* network, host::BannerPosition position = {}) {
            return ads.show({.network = network, .kind = kind, .placement = "bench", .position = position},
                            {});
        };
        auto hideAll = [&](std::vector<host::PresentedAdId> ids) {
            for (auto id : ids) ads.hide(id);
        };

        state.counters["menu_ms"] = measure();
        auto one = show(AdKind::Interstitial, "admob");
        state.counters["interstitial_ms"] = measure();
        auto two = show(AdKind::NativeFull, "ironsource");
        state.counters["stacked_ms"] = measure();
        hideAll({one, two});
        auto rewarded = show(AdKind::Rewarded, "yandex");
        state.counters["rewarded_ms"] = measure();
        hideAll({rewarded});
        auto banners =
            std::vector{show(AdKind::Banner, "admob", host::BannerPosition::Top),
                        show(AdKind::Rectangle, "mytarget", host::BannerPosition::Centre),
                        show(AdKind::CollapsibleNative, "ironsource", host::BannerPosition::Bottom)};
        state.counters["banners_ms"] = measure();
        hideAll(banners);
        state.counters["commands"] = double(ui.commands.size());

        engine::GameObject* menu = engine::GameObject::find("MainMenu");
        muster::AdsHelper* orchestrator = muster::AdsHelper::Instance();
        if (!menu || !orchestrator) {
            state.SkipWithError("no menu or no orchestrator");
            return;
        }
        state.counters["menu_again_ms"] = measure();
        state.counters["menu_commands"] = double(ui.commands.size());
        state.counters["menu_draw_calls"] = double(renderer->stats().drawCalls);
        for (int i = 0; i < 6; ++i) {
            auto& holder = engine::GameObject::create("BenchNative", menu);
            holder.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {900, 220},
                                                               {0, 700.0f - i * 260.0f});
            muster::content::nativeAdHolder(holder, muster::E_PlacementNative::nt_win, {900, 220},
                                            muster::content::NativeBoxShape::Wide);
        }
        bench::wantBanner(*orchestrator, "startlevel", 0);
        for (int i = 0; i < 3 * 60; ++i) app->step();  // the natives and the banner come in
        state.counters["natives_banner_ms"] = measure();
        state.counters["natives_banner_commands"] = double(ui.commands.size());
        state.counters["natives_banner_draw_calls"] = double(renderer->stats().drawCalls);
    }
}
BENCHMARK(BM_TestAdPresenterUi)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
