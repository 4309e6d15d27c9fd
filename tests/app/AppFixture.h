#pragma once
// A launched engine for tests of the services layer: a simulated wall clock that moves with each
// frame (and can be moved on, with its time zone), an in-memory settings store that can start
// with stored values, the sandbox's Android platform and device plug-in (configured by `sandbox`
// before the launch; no country message unless a test asks for one), and the log lines and
// analytics events the run produced.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/desktop/LinkOpener.h"
#include "host/sandbox/AdmobPluginStandIn.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"

namespace apptest {

// 2030-01-01 12:00:00 UTC.
constexpr int64_t kStartUtcMillis = 1'893'499'200'000;

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        sinkId_ =
            engine::Log::addSink({.line =
                                      [this](engine::LogLevel level, std::string_view text) {
                                          if (level == engine::LogLevel::Error) errors.emplace_back(text);
                                          lines.emplace_back(text);
                                      },
                                  .exception =
                                      [this](std::string_view step, std::string_view text) {
                                          exceptions.push_back(std::string(step) + ": " + std::string(text));
                                      }});
    }
    void TearDown() override {
        quit();
        engine::Log::reset();
    }

    // Starts an engine whose store holds `stored` (the values a previous run left).
    engine::Engine& launch(std::map<std::string, engine::SettingValue> stored = {},
                           int64_t utcMillis = kStartUtcMillis, int offsetMinutes = 0) {
        quit();
        clock = std::make_shared<engine::ManualWallClock>(utcMillis, offsetMinutes);
        app = std::make_unique<engine::Engine>(engine::Engine::Options{.wallClock = clock, .seed = 7});
        auto backend = std::make_unique<engine::MemorySettingsBackend>(std::move(stored));
        backendView = backend.get();
        settings = engine::Settings::install(*app, std::move(backend));
        threads = std::make_unique<host::SandboxThreads>(*clock);
        threads->settleEachFrame(*app);
        links =
            std::make_unique<host::LinkOpener>(false, [](const std::vector<std::string>&) { return false; });
        links->setNoticeSink([this](const std::string& text) { notices.push_back(text); });
        app->provide<engine::LinkOpening>(
            std::shared_ptr<engine::LinkOpening>(links.get(), [](engine::LinkOpening*) {}));
        android = std::make_unique<host::AndroidStandIn>(sandbox, kPackageId, *threads, *links);
        plugin = std::make_unique<host::PluginUtilStandIn>(sandbox, kPackageId, *threads, *links, *clock);
        // No presenter here: the AdMob plug-in loads, but cannot put an ad on screen.
        admobPlugin = std::make_unique<host::AdmobPluginStandIn>(sandbox, *threads,
                                                                 std::weak_ptr<host::TestAdPresenter>());
        advanceClock = app->addFrameHook(engine::Phase::Input, "AppFixture.advanceClock",
                                         [this] { clock->advanceMicros(kFrameMicros); });
        engine::Analytics::of(*app).addListener(
            [this](std::string_view event, const engine::AnalyticsParams&) { events.emplace_back(event); });
        return *app;
    }
    // Ends the engine, committing its settings; returns what the store kept.
    std::map<std::string, engine::SettingValue> quit() {
        std::map<std::string, engine::SettingValue> kept;
        if (!app) return kept;
        settings->commit();
        kept = backendView->stored();
        settings.reset();
        app.reset();
        admobPlugin.reset();
        plugin.reset();
        android.reset();
        links.reset();
        threads.reset();
        return kept;
    }

    bool logged(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
    }
    bool sent(std::string_view event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    static constexpr int64_t kFrameMicros = 16'667;
    static constexpr const char* kPackageId = "com.muster.crowd";
    // How the sandbox's stand-ins answer in the next launch.
    host::SandboxConfig sandbox = quietSandbox();
    std::shared_ptr<engine::ManualWallClock> clock;
    std::unique_ptr<engine::Engine> app;
    engine::FrameHook advanceClock;
    std::shared_ptr<engine::Settings> settings;
    engine::MemorySettingsBackend* backendView = nullptr;
    std::unique_ptr<host::SandboxThreads> threads;
    std::unique_ptr<host::LinkOpener> links;
    std::unique_ptr<host::AndroidStandIn> android;
    std::unique_ptr<host::PluginUtilStandIn> plugin;
    std::unique_ptr<host::AdmobPluginStandIn> admobPlugin;
    std::vector<std::string> lines, errors, exceptions, events, notices;

  private:
    static host::SandboxConfig quietSandbox() {
        host::SandboxConfig config;
        config.countryMessageMillis = -1;
        return config;
    }
    int sinkId_ = 0;
};

}  // namespace apptest
