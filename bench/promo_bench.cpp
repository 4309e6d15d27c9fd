// Cross-promotion without growth: 100 cycles of a list of three promo tiles, each loading its
// game's three pictures, drawing them and being destroyed. After the first cycle (which fills
// the file cache and the renderer's picture files), pictures in memory, pictures in the renderer
// and scene objects must come back to the same counts every cycle, and resident memory must stay
// within 2 MB of the first cycle's. Drawing on the software GL driver swings resident memory by
// far more than that whatever is drawn (the same cycles with no promotion list, the control,
// show it), so the renderer's side is checked by its counts in cycles that draw, and resident
// memory in cycles that do not; the control runs the same frames without a promotion list.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "GameFixture.h"

#include <algorithm>
#include <cmath>

#include "app/promo/ListOtherGame.h"
#include "app/promo/PromoGame.h"
#include "content/Content.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "host/sandbox/SandboxPromotions.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Kit.h"
#include "services/promotion/PromoSelection.h"

namespace {

constexpr int kCycles = 100;
constexpr int kPicturesPerTile = 3;
// Every cycle runs this many frames with the list on screen, drawing at its end, then a few more
// with it gone and draws again; the pictures arrive well within it.
constexpr int kFramesShown = 30;
constexpr int kSettleFrames = 3;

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

void frame(host::App& app) {
    engine::BackgroundTasks::waitIdle(60);
    app.step();
}

// One cycle: the list is made, its tiles load their pictures and are drawn, then it goes. False
// when a promotion list is stored and its pictures did not all arrive.
bool cycle(host::App& app, engine::GameObject& canvas, bool expectPictures, bool draw, int* drawnPictures) {
    engine::GameObject* list = app.engine().instantiate(muster::content::kPromoListResource, &canvas);
    auto* view = list ? list->getComponent<muster::ListOtherGame>() : nullptr;
    if (!view) return false;
    for (int i = 0; i < kFramesShown; ++i) frame(app);
    const bool loaded = std::all_of(view->listGames.begin(), view->listGames.end(), [](const auto& tile) {
        return tile && tile->ListTT.size() == size_t(kPicturesPerTile) &&
               std::all_of(tile->ListTT.begin(), tile->ListTT.end(),
                           [](const auto& s) { return s != nullptr; });
    });
    if (draw) {
        app.draw();
        if (app.renderer()) *drawnPictures = std::max(*drawnPictures, app.renderer()->createdTextures());
    }
    engine::GameObject::destroy(list);
    for (int i = 0; i < kSettleFrames; ++i) frame(app);
    if (draw) app.draw();
    return loaded || !expectPictures;
}

struct Run {
    Counts first, last;
    int failed = 0;
    int drawn = 0;
};

Run cycles(host::App& app, engine::GameObject& canvas, bool withGames, bool draw) {
    muster::PromoSelection::current().store(withGames ? host::sandboxPromotions("http://sandbox.test/promo/")
                                                      : std::vector<std::shared_ptr<muster::PromoGameOb>>{});
    Run run;
    run.failed += !cycle(app, canvas, withGames, draw, &run.drawn);
    run.first = counts(app);
    for (int i = 1; i < kCycles; ++i) run.failed += !cycle(app, canvas, withGames, draw, &run.drawn);
    run.last = counts(app);
    return run;
}

void BM_PromoListCycles(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::BenchFolder folder;
    auto app = bench::launchedApp(folder.path / "data");
    engine::GameObject& canvas = engine::kit::canvas("PromoBench", 95);
    Run drawn, control, promo;
    for (auto _ : state) {
        drawn = cycles(*app, canvas, true, true);
        control = cycles(*app, canvas, false, false);
        promo = cycles(*app, canvas, true, false);
    }
    auto growth = [](const Run& run) { return run.last.residentMb - run.first.residentMb; };
    state.counters["cycles"] = kCycles;
    state.counters["failed_cycles"] = drawn.failed + promo.failed;
    state.counters["pictures_growth"] = double(drawn.last.pictures - drawn.first.pictures);
    state.counters["renderer_pictures_growth"] =
        double(drawn.last.rendererPictures - drawn.first.rendererPictures);
    state.counters["renderer_pictures_while_shown"] = drawn.drawn;
    state.counters["objects_growth"] = double(drawn.last.objects - drawn.first.objects);
    state.counters["drawn_resident_mb_growth"] = growth(drawn);
    state.counters["resident_mb_growth"] = growth(promo);
    state.counters["control_resident_mb_growth"] = growth(control);
    state.counters["undrawn_pictures_growth"] = double(promo.last.pictures - promo.first.pictures);
    state.counters["undrawn_objects_growth"] = double(promo.last.objects - promo.first.objects);
}
BENCHMARK(BM_PromoListCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
