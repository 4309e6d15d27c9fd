#pragma once
// A launched services scene with the event log and the device facade over a scripted web layer,
// with the app's ingest address, key and probe page configured, and the stored cache at hand.

#include <string>

#include "app/AppFixture.h"
#include "foundation/GameHelper.h"
#include "platform/device/AppKeys.h"
#include "platform/device/AppValues.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"
#include "services/event_log/LogEventManager.h"
#include "services/event_log/ScriptedWeb.h"

namespace eventlogtest {

inline constexpr const char* kIngestUrl = "http://sandbox.test/push";
inline constexpr const char* kProbeUrl = "http://sandbox.test/probe";
inline constexpr const char* kIngestKey = "ingest-key-for-tests-0123456789";

class EventLogFixture : public apptest::AppFixture {
  protected:
    // Launches with `stored` and runs the creation steps (no frame yet).
    muster::LogEventManager& launchLog(std::map<std::string, engine::SettingValue> stored = {},
                                       int64_t utcMillis = apptest::kStartUtcMillis) {
        launch(std::move(stored), utcMillis);
        auto made = std::make_unique<ScriptedBackend>();
        backend = made.get();
        web = engine::Web::install(*app, std::move(made));
        engine::AppValues::of(*app).set("ingest_url", kIngestUrl);
        engine::AppValues::of(*app).set("probe_url", kProbeUrl);
        app->provide<engine::AppKeys>(std::make_shared<engine::AppKeys>(
            std::map<std::string, std::string, std::less<>>{{"ingest_key", kIngestKey}}));
        app->registerScene(0, "Services", [](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("GameHelper", &root).addComponent<muster::GameHelper>();
            engine::GameObject::create("LogEventManager", &root).addComponent<muster::LogEventManager>();
        });
        app->loadScene(0);
        return *muster::LogEventManager::Instance();
    }
    void frames(int count = 1) { app->runFrames(count); }

    // The stored cache as the last frame's end left it, parsed.
    engine::Json storedCache() {
        return engine::Json::parseOr(settings->getString("logs_cache", ""), engine::Json());
    }
    // The event names of the stored cache, oldest first.
    std::vector<std::string> cachedNames() {
        std::vector<std::string> names;
        engine::Json cache = storedCache();
        for (size_t i = 0; i < cache.size(); ++i) names.push_back(cache[i]["log"]["eventName"].text());
        return names;
    }
    // The event names of a POST body, in order.
    static std::vector<std::string> postedNames(const engine::WebRequest& post) {
        std::vector<std::string> names;
        size_t at = 0;
        const std::string& body = post.body();
        while (at <= body.size()) {
            size_t end = body.find('\n', at);
            if (end == std::string::npos) end = body.size();
            names.push_back(engine::Json::parseOr(body.substr(at, end - at))["eventName"].text());
            at = end + 1;
        }
        return names;
    }

    ScriptedBackend* backend = nullptr;
    std::shared_ptr<engine::Web> web;
};

}  // namespace eventlogtest
