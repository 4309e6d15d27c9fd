// Purchases at first use: reading the shipped catalogue (the resource, as on a fresh install),
// picking the country's, and reading the price cache back into it, in the launched app.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "host/App.h"
#include "platform/core/Log.h"
#include "services/purchases/InappHelper.h"

namespace {

void BM_CatalogueAndPriceCacheLoad(benchmark::State& state) {
    engine::Log::setQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / "muster-bench-purchases";
    std::filesystem::remove_all(dir);
    auto app = bench::launchedApp(dir);
    muster::InappHelper* inapp = muster::InappHelper::Instance();
    if (!inapp) {
        state.SkipWithError("no purchase facade");
        return;
    }
    inapp->savePrice();
    for (auto _ : state) {
        inapp->loadCatalogue();
        inapp->getMemPrice();
        benchmark::DoNotOptimize(inapp->listCurr().listWithId.size());
    }
    state.counters["packages"] = double(inapp->listCurr().listWithId.size());
    app.reset();
    std::filesystem::remove_all(dir);
    engine::Log::reset();
}
BENCHMARK(BM_CatalogueAndPriceCacheLoad)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
