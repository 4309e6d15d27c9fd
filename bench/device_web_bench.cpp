// The device bridge's and the web stack's costs on the main thread: a device-clock read through
// the plug-in bridge, a recorded plug-in call with nobody listening, the app log's retry file
// with 500 records (storing one event, one retry's rewrite, loading it), and the longest frame
// while a 720x1280 JPEG is fetched, decoded, handed over and cached as PNG.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/GameHelper.h"
#include "foundation/LogEventApi.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/device/GameHelperAndroid.h"
#include "foundation/web/CacheFiles.h"
#include "foundation/web/ImageLoader.h"
#include "host/desktop/CurlWebBackend.h"
#include "host/desktop/DiskFiles.h"
#include "host/desktop/LinkOpener.h"
#include "host/desktop/SdlImageCodec.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxServer.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/web/Web.h"

namespace {

namespace fs = std::filesystem;
using bench::BenchFolder;
using Clock = std::chrono::steady_clock;

// An engine with the sandbox's platform and plug-in, memory settings and files in a folder.
struct Device {
    BenchFolder folder;
    // One manual clock is shared by the engine, the threads and the plug-in. Of the benchmarks
    // here, only the poster one advances it.
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    engine::Engine engine{engine::Engine::Options{.wallClock = clock}};
    host::SandboxThreads threads{*clock};
    host::LinkOpener links{false, [](const std::vector<std::string>&) { return false; }};
    host::SandboxConfig config;
    std::unique_ptr<host::AndroidStandIn> android;
    std::unique_ptr<host::PluginUtilStandIn> plugin;
    std::shared_ptr<engine::Settings> settings;

    Device() {
        engine::Log::setQuiet(true);
        engine::Log::setFilter(engine::LogFilter::ExceptionsOnly);
        config.countryMessageMillis = -1;
        android = std::make_unique<host::AndroidStandIn>(config, "com.muster.crowd", threads, links);
        plugin =
            std::make_unique<host::PluginUtilStandIn>(config, "com.muster.crowd", threads, links, *clock);
        settings = engine::Settings::install(engine, std::make_unique<engine::MemorySettingsBackend>());
        // The first path is the same data folder into which writeRetryFile puts log.dat.
        engine.provide<engine::Files>(std::make_shared<host::DiskFiles>(folder.path / "data", folder.path));
    }
};

void DeviceClockReadThroughTheBridge(benchmark::State& state) {
    Device device;
    // DoNotOptimize keeps the result in use, so the compiler cannot drop the read.
    for (auto _ : state) benchmark::DoNotOptimize(muster::GameHelperAndroid::CurrentTimeMilisReal());
}
// Each repetition enters the function again and builds a fresh Device; just the aggregates, such
// as mean and median, are reported.
BENCHMARK(DeviceClockReadThroughTheBridge)->Repetitions(5)->ReportAggregatesOnly(true);

void RecordedPluginCallWithoutListener(benchmark::State& state) {
    Device device;
    bool allow = false;
    // The flag flips before each call, so the calls pass true, false, true and so on.
    for (auto _ : state) muster::GameHelperAndroid::setAllowShowOpen(allow = !allow);
}
BENCHMARK(RecordedPluginCallWithoutListener)->Repetitions(5)->ReportAggregatesOnly(true);

constexpr int kQueued = 500;

// Opening without append replaces any earlier log.dat. The stream closes on return, so the records
// are on disk before a caller makes its LogEventApi.
void writeRetryFile(const fs::path& data, int records) {
    fs::create_directories(data);
    std::ofstream out(data / "log.dat");
    // The first field differs in every record: for 500 records it runs from 1893499200000 to
    // 1893499200499.
    for (int i = 0; i < records; ++i)
        out << muster::Myapi::toLine(
                   {1'893'499'200'000 + i,
                    "/logResource?gameid=0&deviceid=6b1e3c58-2f4d-4a97-8c0e-9d5a7b3f21e4&version="
                    "21&platform=ANDROID&country=us&createTime=1893499200",
                    R"({"level":12,"flowType":"earn","itemType":"gold","itemId":0,"currency":"gold",)"
                    R"("amount":50,"valueBefore":100,"valueAfter":150,"dictionaryDetail":"win"})",
                    0})
            << "\n";
}

// With no log address yet, each new event is stored: the file is rewritten with one record more.
void StoreOneEventWith500Queued(benchmark::State& state) {
    Device device;
    writeRetryFile(device.folder.path / "data", kQueued);
    muster::Myapi::LogEventApi log;
    for (auto _ : state) log.logResource(12, "earn", "gold", 0, "gold", 50, 100, 150, "win");
    // Read after the timed loop. If every event is kept, this shows 500 + 200 = 700.
    state.counters["queued_after"] = double(log.listQueueLog().size());
}
// The count is fixed because every iteration lengthens the file. The rewrites thus cover about 500
// to 700 records, however fast the machine is.
BENCHMARK(StoreOneEventWith500Queued)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

// A retry raises the head's count and rewrites the file; with no web client it posts nothing.
void RetryRewriteWith500Queued(benchmark::State& state) {
    Device device;
    writeRetryFile(device.folder.path / "data", kQueued);
    // Stored before the log object is made, so the address is there however early that object
    // reads it.
    muster::PlayerPrefsBase::Instance().setString("mem_url_log", "http://sandbox.test/log");
    muster::Myapi::LogEventApi log;
    for (auto _ : state) log.pushMemLog();
}
BENCHMARK(RetryRewriteWith500Queued)->Repetitions(5)->ReportAggregatesOnly(true);

void LoadRetryFileWith500Records(benchmark::State& state) {
    Device device;
    writeRetryFile(device.folder.path / "data", kQueued);
    for (auto _ : state) {
        // Made inside the loop so that each iteration loads the file anew; its destruction is
        // timed too.
        muster::Myapi::LogEventApi log;
        benchmark::DoNotOptimize(log.listQueueLog().size());
    }
}
BENCHMARK(LoadRetryFileWith500Records)->Repetitions(5)->ReportAggregatesOnly(true);

// The longest main-thread frame while one poster is fetched, decoded, handed over and stored.
void LongestFrameWhileAPosterIsFetchedAndCached(benchmark::State& state) {
    Device device;
    host::SandboxServer server(
        {device.folder.path / "data", fs::path(MUSTER_ASSET_DIR) / "promo", "key", nullptr});
    // Started before the web backend is built, because that takes the server's port.
    server.start();
    auto web = engine::Web::install(
        device.engine, std::make_unique<host::CurlWebBackend>(host::CurlWebBackend::Options{server.port()}));
    device.engine.provide<engine::ImageCodec>(std::make_shared<host::SdlImageCodec>());
    device.engine.registerScene(0, "Services", [](engine::Scene& scene) {
        engine::GameObject::create("ImageLoader", &scene.createRoot("Services"))
            .addComponent<muster::ImageLoader>();
    });
    // The loop below dereferences ImageLoader::Instance(), so the scene holding that component is
    // loaded first.
    device.engine.loadScene(0);
    double longest = 0;
    int fetches = 0;
    for (auto _ : state) {
        // The counter gives each iteration a new address, copy=0 to copy=9, so none asks for one
        // that is already cached.
        std::string url = "http://sandbox.test/promo/poster.jpg?copy=" + std::to_string(fetches++);
        std::string cached = muster::CacheFiles::pathOf(url, 1);
        bool handed = false;
        // The callback writes to a local by reference; the wait below does not end until it has
        // run.
        muster::ImageLoader::loadImageTexture(url, 0, 0, [&](auto) { handed = true; });
        double worst = 0;
        // All three must hold: picture handed over, cache file present, loader idle. Stopping at
        // the hand-over would miss the frames that store the PNG.
        while (!handed || !fs::exists(cached) || muster::ImageLoader::Instance()->isloading) {
            auto start = Clock::now();
            // Each step moves engine time by a sixtieth of a second, however long it really takes.
            device.clock->advanceMicros(16'667);
            device.engine.step();
            worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            // Gives background work real time between frames. It comes after the measurement, so
            // the pause is not counted.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        longest = std::max(longest, worst);
        // The library expects seconds, so 8 ms is passed as 0.008. The reported time averages the
        // iterations' worst frames, while the counter keeps the largest: worst frames of 4 and 8
        // ms give 6 and 8.
        state.SetIterationTime(worst / 1000);
    }
    state.counters["longest_frame_ms"] = longest;
    // Both the local handle and the engine's registration are let go before the server stops.
    web.reset();
    device.engine.provide<engine::Web>(nullptr);
    server.stop();
}
// Manual time makes the library use the worst frame instead of the whole fetch. Without a fixed
// count it would repeat fetches until those short times added up to its minimum.
BENCHMARK(LongestFrameWhileAPosterIsFetchedAndCached)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
