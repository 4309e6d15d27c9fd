/*
 * Answers four app services from configured values through work queued on named threads. Remote
 * configuration has two steps: fetch puts values aside and activate moves them into the map that
 * value reads, so a fetch alone changes no value the app sees. Analytics checks names and sizes,
 * warns, and records in either case. Messaging hands out its token once registration is enabled
 * and a token handler exists, in whichever order these come. Remote configuration and messaging
 * keep their data in a shared State that queued work holds weakly; messaging adds a mutex, because
 * its handlers run on another thread than the callers.
 */
#include "host/sandbox/FirebaseStandIn.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <random>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/text/Numbers.h"

namespace host {

namespace {

// What the real analytics service accepts; beyond it, it drops the event, parameter or property.
constexpr size_t kMaxEventNameLength = 40;
constexpr size_t kMaxParamNameLength = 40;
// The limits are compared with size(), which counts bytes: a non-ASCII character in UTF-8 uses up
// two or more of the 100.
constexpr size_t kMaxParamTextLength = 100;
constexpr size_t kMaxParams = 25;
constexpr size_t kMaxUserPropertyNameLength = 24;
constexpr size_t kMaxUserPropertyValueLength = 36;
constexpr std::array<std::string_view, 3> kReservedPrefixes{"firebase_", "google_", "ga_"};
// Event names the service keeps for its own events.
constexpr std::array<std::string_view, 20> kReservedEvents{
    "ad_activeview",   "ad_click",      "ad_exposure",     "ad_impression_internal",
    "ad_query",        "ad_reward",     "adunit_exposure", "app_background",
    "app_clear_data",  "app_exception", "app_remove",      "app_update",
    "app_upgrade",     "error",         "first_open",      "first_visit",
    "in_app_purchase", "os_update",     "session_start",   "user_engagement"};

// Made-up tokens have this many random hexadecimal digits after their prefix.
constexpr int kTokenDigits = 40;
constexpr const char* kTokenPrefix = "sandbox-push:";

// Returns the first problem found, or an empty text for an acceptable name. "9lives" fails on its
// first character, "my-event" on the hyphen and "ga_open" on its prefix. A name of exactly
// maxLength passes.
std::string nameProblem(std::string_view name, size_t maxLength, std::string_view what) {
    if (name.empty()) return fmt::format("an empty {}", what);
    if (name.size() > maxLength) return fmt::format("a {} longer than {} characters", what, maxLength);
    // The empty case has returned above, so front() is valid. The cast matters because isalpha is
    // undefined for negative values, which a plain char can hold for non-ASCII bytes.
    if (!std::isalpha(static_cast<unsigned char>(name.front())))
        return fmt::format("a {} that does not begin with a letter", what);
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return fmt::format("a {} with characters other than letters, digits and '_'", what);
    // The comparison is case-sensitive: "ga_open" is refused and "GA_open" is not.
    for (std::string_view prefix : kReservedPrefixes)
        if (name.starts_with(prefix)) return fmt::format("a {} with the reserved prefix '{}'", what, prefix);
    return {};
}

void warnDropped(std::string_view subject, std::string_view name, const std::string& problem) {
    engine::Log::warning(fmt::format("the analytics service would drop {} '{}': {}", subject, name, problem));
}

// The device id seeds the generator, so within a run the same id gives the same token: the
// 13-character prefix and 40 digits, 53 characters in all.
std::string madeUpToken(std::string_view deviceId) {
    std::mt19937_64 random(std::hash<std::string_view>{}(deviceId));
    std::string token = kTokenPrefix;
    constexpr std::string_view kDigits = "0123456789abcdef";
    // The 16 digits divide the generator's 64-bit range evenly, so the remainder favours none of
    // them.
    for (int i = 0; i < kTokenDigits; ++i) token += kDigits[random() % kDigits.size()];
    return token;
}

}  // namespace

// ---- dependency check ----

FirebaseAppStandIn::FirebaseAppStandIn(const FirebaseBehaviour& behaviour, SandboxThreads& threads)
    : behaviour_(behaviour), threads_(threads) {}

void FirebaseAppStandIn::checkAndFixDependencies(DependencyAnswer answer) {
    engine::ServiceReports::sdk("firebase", "checkAndFixDependencies");
    threads_.worker(kFirebaseThread)
        .after(behaviour_.readyMillis, [answer = std::move(answer), status = behaviour_.dependencyStatus] {
            engine::MainThreadDispatcher::post([answer, status] {
                if (answer) answer(status);
            });
        });
}

// ---- remote configuration ----

RemoteConfigStandIn::RemoteConfigStandIn(const FirebaseBehaviour& behaviour, Values published,
                                         SandboxThreads& threads)
    : behaviour_(behaviour), published_(std::move(published)), threads_(threads) {}

// The outcome is settled at the call and applied after the delay. The cache age is only recorded:
// each call goes through a full fetch, however recent the last one was.
void RemoteConfigStandIn::fetch(int64_t cacheAgeSeconds, FetchDone done) {
    engine::ServiceReports::sdk("remote_config", "fetch",
                                {{"cache_age_seconds", engine::toText(cacheAgeSeconds)}});
    // State has no mutex here because the deliveries change it on the main thread; the getters are
    // meant to be called there too.
    std::weak_ptr<State> weak = state_;
    // A fetch that does not complete in time leaves the status pending and brings no values.
    const bool completes = behaviour_.fetchCompletes;
    const auto status = completes ? behaviour_.fetchStatus : engine::LastFetchStatus::Pending;
    std::optional<std::map<std::string, std::string, std::less<>>> values;
    // Values travel only with a successful status. A key published twice ends up in the map once.
    if (status == engine::LastFetchStatus::Success) values.emplace(published_.begin(), published_.end());
    threads_.worker(kFirebaseThread)
        .after(behaviour_.fetchMillis, [weak, done = std::move(done), completes, status, values] {
            engine::MainThreadDispatcher::post([weak, done, completes, status, values] {
                auto state = weak.lock();
                if (!state) return;
                state->status = status;
                // A fetch without values leaves an earlier one that still waits for activation
                // untouched.
                if (values) state->fetched = values;
                // The flag says that the fetch completed, not that it succeeded: a completed fetch
                // with a failure status still passes true, and lastFetchStatus tells the two
                // apart.
                if (done) done(completes);
            });
        });
}

// Queued on the same worker as fetch, but without a delay: an activation asked for while a slower
// fetch is pending does not wait for it. Callers activate from the fetch's continuation to get its
// values.
void RemoteConfigStandIn::activate(ActivateDone done) {
    engine::ServiceReports::sdk("remote_config", "activate");
    std::weak_ptr<State> weak = state_;
    threads_.worker(kFirebaseThread).after(0, [weak, done = std::move(done)] {
        engine::MainThreadDispatcher::post([weak, done] {
            auto state = weak.lock();
            if (!state) return;
            bool changed = false;
            if (state->fetched) {
                // Compared before the move, which empties the fetched map. With active {a=1} and
                // fetched {a=2} the answer is true; fetching {a=2} again and activating gives
                // false, and so does activating with nothing fetched.
                changed = *state->fetched != state->active;
                // The fetched map replaces the active one as a whole, so a key missing from the
                // new values disappears.
                state->active = std::move(*state->fetched);
                state->fetched.reset();
            }
            if (done) done(changed);
        });
    });
}

// A key that is not active yields a default RemoteValue, so a caller cannot tell an unknown key
// from one that is fetched but not yet activated.
engine::RemoteValue RemoteConfigStandIn::value(std::string_view key) const {
    auto it = state_->active.find(key);
    return it == state_->active.end() ? engine::RemoteValue() : engine::RemoteValue(it->second);
}

// ---- analytics ----

std::string AnalyticsServiceStandIn::eventNameProblem(std::string_view name) {
    std::string problem = nameProblem(name, kMaxEventNameLength, "name");
    // The reserved list is consulted only for a name that is otherwise well formed, so the more
    // basic problem is reported first. The match is exact: "error" is reserved, "error_shown" is
    // not.
    if (problem.empty() &&
        std::find(kReservedEvents.begin(), kReservedEvents.end(), name) != kReservedEvents.end())
        problem = "a name the service keeps for its own events";
    return problem;
}

std::string AnalyticsServiceStandIn::paramNameProblem(std::string_view name) {
    return nameProblem(name, kMaxParamNameLength, "parameter name");
}

std::string AnalyticsServiceStandIn::userPropertyNameProblem(std::string_view name) {
    return nameProblem(name, kMaxUserPropertyNameLength, "property name");
}

// The checks do not stop each other, so one event can give several warnings. Nothing is removed or
// shortened: the record below gets the name and parameters as they were passed.
void AnalyticsServiceStandIn::logEvent(std::string_view name, const engine::AnalyticsParams& params) {
    if (auto problem = eventNameProblem(name); !problem.empty()) warnDropped("the event", name, problem);
    // 25 parameters pass; the 26th brings the warning.
    if (params.size() > kMaxParams)
        warnDropped("parameters of the event", name, fmt::format("more than {} parameters", kMaxParams));
    for (const auto& param : params) {
        if (auto problem = paramNameProblem(param.name); !problem.empty())
            warnDropped("the parameter", param.name, problem);
        // get_if gives null for a value of another type, so numbers skip the length check.
        auto* text = std::get_if<std::string>(&param.value);
        if (text && text->size() > kMaxParamTextLength)
            warnDropped("the value of parameter", param.name,
                        fmt::format("a text longer than {} characters", kMaxParamTextLength));
    }
    engine::ServiceReports::analyticsService(name, params);
}

void AnalyticsServiceStandIn::setUserProperty(std::string_view name, std::string_view value) {
    if (auto problem = userPropertyNameProblem(name); !problem.empty())
        warnDropped("the user property", name, problem);
    if (value.size() > kMaxUserPropertyValueLength)
        warnDropped("the value of user property", name,
                    fmt::format("a text longer than {} characters", kMaxUserPropertyValueLength));
    engine::ServiceReports::sdk("analytics", "setUserProperty",
                                {{"name", std::string(name)}, {"value", std::string(value)}});
}

// ---- messaging ----

MessagingStandIn::MessagingStandIn(const FirebaseBehaviour& behaviour, std::string_view deviceId,
                                   SandboxThreads& threads)
    : behaviour_(behaviour), threads_(threads) {
    // Written once, before any work is queued; that is why the deliveries and token() read it
    // without the mutex.
    state_->token = madeUpToken(deviceId);
    // The token is the device's address for pushes: no line or record may show it.
    engine::Log::addSecret(state_->token);
}

void MessagingStandIn::setTokenRegistrationOnInitEnabled(bool enabled) {
    engine::ServiceReports::sdk("messaging", "setTokenRegistrationOnInitEnabled",
                                {{"enabled", enabled ? "true" : "false"}});
    registrationEnabled_ = enabled;
    registerWhenReady();
}

// The handler is added and `registered` is read under one lock. Either the registration has yet to
// copy the handler list and will include this one, or it has already done so and this handler gets
// its own delivery; it neither misses the token nor hears it twice.
int MessagingStandIn::addTokenHandler(TokenHandler handler) {
    int id = 0;
    bool registered = false;
    {
        std::lock_guard lock(state_->mutex);
        id = state_->nextId++;
        state_->tokenHandlers.emplace(id, std::move(handler));
        registered = state_->registered;
    }
    engine::ServiceReports::sdk("messaging", "addTokenHandler");
    if (registered) {
        // A handler that comes after the registration hears the token it missed.
        std::weak_ptr<State> weak = state_;
        threads_.worker(kMessagingThread).after(0, [weak, id] {
            auto state = weak.lock();
            if (!state) return;
            TokenHandler handler;
            {
                std::lock_guard lock(state->mutex);
                // Looked up by id on delivery, so a handler removed in the meantime is not called.
                auto it = state->tokenHandlers.find(id);
                if (it == state->tokenHandlers.end()) return;
                handler = it->second;
            }
            // Called with the mutex released, so a handler may add or remove handlers without
            // deadlocking on a mutex that is not recursive.
            if (handler) handler(state->token);
        });
    }
    // Must stay outside the locked block above, because registerWhenReady takes the same mutex.
    registerWhenReady();
    return id;
}

void MessagingStandIn::removeTokenHandler(int id) {
    std::lock_guard lock(state_->mutex);
    state_->tokenHandlers.erase(id);
}

int MessagingStandIn::addMessageHandler(MessageHandler handler) {
    std::lock_guard lock(state_->mutex);
    // Token and message handlers draw ids from one counter, so an id names a handler of one kind:
    // if a token handler got 1, the next message handler gets 2.
    int id = state_->nextId++;
    state_->messageHandlers.emplace(id, std::move(handler));
    return id;
}

void MessagingStandIn::removeMessageHandler(int id) {
    std::lock_guard lock(state_->mutex);
    state_->messageHandlers.erase(id);
}

// Called whenever one of its two conditions may have become true: registration enabled, and a
// token handler present. The registration is queued at most once per object, and disabling it
// later does not withdraw it.
void MessagingStandIn::registerWhenReady() {
    if (!registrationEnabled_ || registrationQueued_) return;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->tokenHandlers.empty()) return;
    }
    // This flag and registrationEnabled_ are left out of State because the queued work does not
    // touch them; they belong to the calling thread.
    registrationQueued_ = true;
    std::weak_ptr<State> weak = state_;
    threads_.worker(kMessagingThread).after(behaviour_.tokenMillis, [weak] {
        auto state = weak.lock();
        if (!state) return;
        std::vector<TokenHandler> handlers;
        {
            std::lock_guard lock(state->mutex);
            state->registered = true;
            // Handlers are copied under the lock and called after it. One that is removed while
            // the list is being called can therefore still hear the token.
            for (auto& [id, handler] : state->tokenHandlers) handlers.push_back(handler);
        }
        for (auto& handler : handlers)
            if (handler) handler(state->token);
    });
}

void MessagingStandIn::subscribe(std::string_view topic, Completion done) {
    engine::ServiceReports::sdk("messaging", "subscribe", {{"topic", std::string(topic)}});
    threads_.worker(kFirebaseWorkerThread).after(0, [done = std::move(done)] {
        if (done) done(true);
    });
}

void MessagingStandIn::unsubscribe(std::string_view topic, Completion done) {
    engine::ServiceReports::sdk("messaging", "unsubscribe", {{"topic", std::string(topic)}});
    threads_.worker(kFirebaseWorkerThread).after(0, [done = std::move(done)] {
        if (done) done(true);
    });
}

// The handler list is read on delivery, so a handler added after this call but before the delivery
// also hears the message. With no handlers the message is lost, not kept.
void MessagingStandIn::push(engine::PushMessage message) {
    std::weak_ptr<State> weak = state_;
    threads_.worker(kMessagingThread).after(0, [weak, message = std::move(message)] {
        auto state = weak.lock();
        if (!state) return;
        std::vector<MessageHandler> handlers;
        {
            std::lock_guard lock(state->mutex);
            for (auto& [id, handler] : state->messageHandlers) handlers.push_back(handler);
        }
        for (auto& handler : handlers)
            if (handler) handler(message);
    });
}

void installFirebaseStandIns(engine::Engine& engine, const SandboxConfig& config,
                             RemoteConfigStandIn::Values published, SandboxThreads& threads) {
    engine.provide<engine::FirebaseApp>(std::make_shared<FirebaseAppStandIn>(config.firebase, threads));
    engine.provide<engine::RemoteConfig>(
        std::make_shared<RemoteConfigStandIn>(config.firebase, std::move(published), threads));
    engine.provide<engine::AnalyticsService>(std::make_shared<AnalyticsServiceStandIn>());
    engine.provide<engine::Messaging>(
        std::make_shared<MessagingStandIn>(config.firebase, config.deviceId, threads));
}

}  // namespace host
