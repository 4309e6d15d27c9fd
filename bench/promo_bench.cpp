// Cross-promotion without growth: 100 cycles of a list of three promo tiles, each loading its
// game's three pictures, drawing them and being destroyed. After the first cycle (which fills
// the file cache and the renderer's picture files), pictures in memory, pictures in the renderer
// and scene objects must come back to the same counts every cycle, and resident memory must stay
// within 2 MB of the first cycle's.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"

#include <algorithm>
#include <cmath>

#include "app/promo/ListOtherGame.h"
#include "app/promo/PromoGame.h"
#include "content/Content.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/Options.h"
#include "host/sandbox/SandboxPromotions.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Kit.h"
#include "services/promotion/PromoSelection.h"

namespace {

constexpr int kCycles = 100;
constexpr int kPicturesPerTile = 3;
constexpr int kMostFramesPerCycle = 600;
constexpr int kSettleFrames = 3;

std::unique_ptr<host::App> launchedApp(const std::filesystem::path& dataDir) {
    std::string dir = dataDir.string();
    const char* argv[] = {"muster-drive", "--data-dir", dir.c_str(), "-"};
    host::OptionsResult parsed = host::parseOptions(host::Program::Driver, 4, argv, host::findAssetDir());
    auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless);
    auto handedOver = std::make_shared<bool>(false);
    engine::Analytics::of(app->engine())
        .addListener([handedOver](std::string_view event, const engine::AnalyticsParams&) {
            if (event == "finish_loading") *handedOver = true;
        });
    for (int i = 0; i < 60 * 30 && !*handedOver; ++i) app->step();
    return app;
}

struct Counts {
    long pictures = 0;
    int rendererPictures = 0;
    int objects = 0;
    double residentMb = 0;
};

Counts counts(host::App& app) {
    return {engine::Texture2D::liveCount(), app.renderer() ? app.renderer()->createdTextures() : -1,
            app.engine().stats().objects, host::App::residentMegabytes()};
}

// One cycle: the list is made, its tiles load all their pictures and are drawn, then it goes.
// False when the pictures did not all arrive.
bool cycle(host::App& app, engine::GameObject& canvas, int* drawnPictures) {
    engine::GameObject* list = app.engine().instantiate(muster::content::kPromoListResource, &canvas);
    auto* view = list ? list->getComponent<muster::ListOtherGame>() : nullptr;
    if (!view) return false;
    auto loaded = [&] {
        return std::all_of(view->listGames.begin(), view->listGames.end(), [](const auto& tile) {
            return tile && tile->ListTT.size() == size_t(kPicturesPerTile) &&
                   std::all_of(tile->ListTT.begin(), tile->ListTT.end(),
                               [](const auto& s) { return s != nullptr; });
        });
    };
    bool done = false;
    for (int i = 0; i < kMostFramesPerCycle && !(done = loaded()); ++i) {
        engine::BackgroundTasks::waitIdle(60);
        app.step();
    }
    app.draw();
    if (app.renderer()) *drawnPictures = std::max(*drawnPictures, app.renderer()->createdTextures());
    engine::GameObject::destroy(list);
    for (int i = 0; i < kSettleFrames; ++i) {
        engine::BackgroundTasks::waitIdle(60);
        app.step();
    }
    app.draw();
    return done;
}

void BM_PromoListCycles(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::BenchFolder folder;
    auto app = launchedApp(folder.path / "data");
    muster::PromoSelection::current().store(host::sandboxPromotions("http://sandbox.test/promo/"));
    engine::GameObject& canvas = engine::kit::canvas("PromoBench", 95);
    Counts first, last;
    int failedCycles = 0;
    int drawn = 0;
    for (auto _ : state) {
        failedCycles += !cycle(*app, canvas, &drawn);
        first = counts(*app);
        for (int i = 1; i < kCycles; ++i) failedCycles += !cycle(*app, canvas, &drawn);
        last = counts(*app);
    }
    state.counters["cycles"] = kCycles;
    state.counters["failed_cycles"] = failedCycles;
    state.counters["pictures_growth"] = double(last.pictures - first.pictures);
    state.counters["renderer_pictures_growth"] = double(last.rendererPictures - first.rendererPictures);
    state.counters["objects_growth"] = double(last.objects - first.objects);
    state.counters["resident_mb_growth"] = last.residentMb - first.residentMb;
    state.counters["pictures_left"] = double(last.pictures);
    state.counters["renderer_pictures_while_shown"] = drawn;
}
BENCHMARK(BM_PromoListCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
