/*
 * Lets a test decide when each outside answer arrives. A request from the code under test only
 * stores its callback, and a later call by the test takes that callback out and runs it directly,
 * on the test's own thread. For the remote configuration the order is answer on the app, then
 * complete for the fetch, then activated. The test and the engine share the same objects through
 * shared pointers, so whatever the services record can be read straight from their public fields.
 */
#pragma once
// The outside app services as a test scripts them: the dependency check, the remote
// configuration's fetch and push messaging hold their answers until the test gives them, and the
// analytics service keeps what it receives. Installed into an engine by `install`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/firebase/AnalyticsService.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/Messaging.h"
#include "platform/firebase/RemoteConfig.h"
#include "platform/text/Numbers.h"

namespace servicetest {

// One event as the analytics service received it; doubles print as numbers, texts quoted.
struct ServiceEvent {
    std::string name;
    engine::AnalyticsParams params;

    // Gives one line per event for comparisons: an event "open" with the text parameter from =
    // "menu" prints as open from='menu'. A value that is not a text must be a double, otherwise
    // std::get throws.
    std::string text() const {
        std::string out = name;
        for (const auto& p : params) {
            out += " " + p.name + "=";
            if (const auto* s = std::get_if<std::string>(&p.value))
                out += "'" + *s + "'";
            else
                out += engine::toText(std::get<double>(p.value));
        }
        return out;
    }
};

class RecordingAnalytics final : public engine::AnalyticsService {
  public:
    void logEvent(std::string_view name, const engine::AnalyticsParams& params) override {
        // The name is copied into a string, since the view may not outlive the call.
        events.push_back({std::string(name), params});
    }
    void setUserProperty(std::string_view name, std::string_view value) override {
        // Appends without replacing, so a property set twice shows up twice, in the order of the
        // calls.
        properties.emplace_back(name, value);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }
    // Returns the first event of that name, or null if there is none. The pointer goes into the
    // events vector and may dangle once another event is logged.
    const ServiceEvent* find(std::string_view name) const {
        for (const auto& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::vector<ServiceEvent> events;
    std::vector<std::pair<std::string, std::string>> properties;
};

class ScriptedApp final : public engine::FirebaseApp {
  public:
    void checkAndFixDependencies(DependencyAnswer answer) override { pending = std::move(answer); }
    void answer(engine::DependencyStatus status) {
        // The callback is taken out before it runs, so a new check requested from inside it stays
        // pending and is not lost. A second answer without a new request does nothing.
        auto call = std::exchange(pending, nullptr);
        if (call) call(status);
    }
    DependencyAnswer pending;
};

class ScriptedRemote final : public engine::RemoteConfig {
  public:
    void fetch(int64_t cacheAgeSeconds, FetchDone done) override {
        // Keeps the cache age of each request, so the size of this vector is also the number of
        // fetches.
        fetches.push_back(cacheAgeSeconds);
        pending = std::move(done);
    }
    // Reported apart from the fetch callback's flag, which lets a test complete a fetch and still
    // have it count as failed.
    engine::LastFetchStatus lastFetchStatus() const override { return status; }
    void activate(ActivateDone done) override {
        ++activations;
        pendingActivation = std::move(done);
    }
    // Reads values directly, whether or not activated has been called, which is what lets
    // RemoteFixture::parse work without a fetch. A key that is not published gives a default
    // RemoteValue.
    engine::RemoteValue value(std::string_view key) const override {
        auto found = values.find(key);
        return found == values.end() ? engine::RemoteValue() : engine::RemoteValue(found->second);
    }
    void complete(bool completed) {
        auto call = std::exchange(pending, nullptr);
        if (call) call(completed);
    }
    void activated() {
        // The activation can only be answered with true here; nothing happens if none was
        // requested.
        auto call = std::exchange(pendingActivation, nullptr);
        if (call) call(true);
    }
    std::vector<int64_t> fetches;
    int activations = 0;
    FetchDone pending;
    ActivateDone pendingActivation;
    engine::LastFetchStatus status = engine::LastFetchStatus::Success;
    // The published values, as the service would give them once activated.
    std::map<std::string, std::string, std::less<>> values;
};

class ScriptedMessaging final : public engine::Messaging {
  public:
    void setTokenRegistrationOnInitEnabled(bool enabled) override { registrationOnInit = enabled; }
    int addTokenHandler(TokenHandler handler) override {
        // Token and message handlers draw their ids from one counter that starts at 1, so an id is
        // unique across both lists.
        tokenHandlers.emplace_back(++nextId, std::move(handler));
        return nextId;
    }
    void removeTokenHandler(int id) override {
        std::erase_if(tokenHandlers, [id](auto& h) { return h.first == id; });
    }
    int addMessageHandler(MessageHandler handler) override {
        messageHandlers.emplace_back(++nextId, std::move(handler));
        return nextId;
    }
    void removeMessageHandler(int id) override {
        std::erase_if(messageHandlers, [id](auto& h) { return h.first == id; });
    }
    void subscribe(std::string_view topic, Completion) override {
        // Subscriptions and removals share one list, so their order is kept: joining and leaving
        // "news" gives +news, -news. The completion is not called.
        topics.push_back("+" + std::string(topic));
    }
    void unsubscribe(std::string_view topic, Completion) override {
        topics.push_back("-" + std::string(topic));
    }
    // A token as the service's thread hands it over.
    void sendToken(const std::string& token) {
        // Walks the live list, so a handler must not add or remove token handlers while it runs.
        for (auto& [id, handler] : tokenHandlers) handler(token);
    }
    bool registrationOnInit = false;
    std::vector<std::pair<int, TokenHandler>> tokenHandlers;
    std::vector<std::pair<int, MessageHandler>> messageHandlers;
    std::vector<std::string> topics;
    int nextId = 0;
};

// A newly made instance has four new services, so assigning one over the old drops its recordings
// and pending callbacks. Install it again after that, or the engine and the test would work with
// different objects.
struct ScriptedFirebase {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ScriptedApp> app = std::make_shared<ScriptedApp>();
    std::shared_ptr<ScriptedRemote> remote = std::make_shared<ScriptedRemote>();
    std::shared_ptr<ScriptedMessaging> messaging = std::make_shared<ScriptedMessaging>();

    // Each service is registered under its interface type, the type by which the engine's users
    // know it.
    void install(engine::Engine& engine) {
        engine.provide<engine::AnalyticsService>(analytics);
        engine.provide<engine::FirebaseApp>(app);
        engine.provide<engine::RemoteConfig>(remote);
        engine.provide<engine::Messaging>(messaging);
    }
};

}  // namespace servicetest
