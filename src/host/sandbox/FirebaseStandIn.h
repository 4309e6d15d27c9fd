#pragma once
// The app services in the sandbox, as a service in test mode behaves: the dependency check, the
// remote configuration, analytics and push messaging. None sends anything anywhere. Each answers
// from its own thread after the configured delay, never inside the call: the dependency check's
// and the remote configuration's continuations then run on the main thread on a later frame, the
// token and message handlers on the messaging thread, and topic completions on a worker thread.
// Each operation the app asks for is an `sdk` record ("firebase.checkAndFixDependencies",
// "remote_config.fetch", "remote_config.activate", "messaging.subscribe", ...); each analytics
// event is an `analytics_service` record with its typed parameters, and a name the real service
// would reject is warned about and still recorded. The remote configuration serves the values
// the host read for this process; the push token is made up and never printed.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/sandbox/SandboxConfig.h"
#include "platform/firebase/AnalyticsService.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/Messaging.h"
#include "platform/firebase/RemoteConfig.h"

namespace engine {
class Engine;
}

namespace host {

class SandboxThreads;

// Thread names of the app services.
inline constexpr const char* kFirebaseThread = "firebase";
inline constexpr const char* kMessagingThread = "firebase-messaging";
inline constexpr const char* kFirebaseWorkerThread = "firebase-worker";

class FirebaseAppStandIn final : public engine::FirebaseApp {
  public:
    FirebaseAppStandIn(const FirebaseBehaviour& behaviour, SandboxThreads& threads);
    void checkAndFixDependencies(DependencyAnswer answer) override;

  private:
    FirebaseBehaviour behaviour_;
    SandboxThreads& threads_;
};

class RemoteConfigStandIn final : public engine::RemoteConfig {
  public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    // `published`: what the service holds for the app, as the host read it.
    RemoteConfigStandIn(const FirebaseBehaviour& behaviour, Values published, SandboxThreads& threads);

    void fetch(int64_t cacheAgeSeconds, FetchDone done) override;
    engine::LastFetchStatus lastFetchStatus() const override { return state_->status; }
    void activate(ActivateDone done) override;
    engine::RemoteValue value(std::string_view key) const override;

  private:
    // Kept by the deliveries too, so that one arriving after this object went does nothing.
    struct State {
        engine::LastFetchStatus status = engine::LastFetchStatus::Pending;
        std::optional<std::map<std::string, std::string, std::less<>>> fetched;
        std::map<std::string, std::string, std::less<>> active;
    };
    FirebaseBehaviour behaviour_;
    Values published_;
    SandboxThreads& threads_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class AnalyticsServiceStandIn final : public engine::AnalyticsService {
  public:
    void logEvent(std::string_view name, const engine::AnalyticsParams& params = {}) override;
    void setUserProperty(std::string_view name, std::string_view value) override;

    // Why the real service would drop it: an empty text when it would take the name.
    static std::string eventNameProblem(std::string_view name);
    static std::string paramNameProblem(std::string_view name);
    static std::string userPropertyNameProblem(std::string_view name);
};

class MessagingStandIn final : public engine::Messaging {
  public:
    // `deviceId` seeds the made-up token, so that one device keeps one token.
    MessagingStandIn(const FirebaseBehaviour& behaviour, std::string_view deviceId, SandboxThreads& threads);

    void setTokenRegistrationOnInitEnabled(bool enabled) override;
    int addTokenHandler(TokenHandler handler) override;
    void removeTokenHandler(int id) override;
    int addMessageHandler(MessageHandler handler) override;
    void removeMessageHandler(int id) override;
    void subscribe(std::string_view topic, Completion done) override;
    void unsubscribe(std::string_view topic, Completion done) override;

    // Pushes a message to the device, as a sender would: the handlers hear it on the messaging
    // thread once the threads settle.
    void push(engine::PushMessage message);
    const std::string& token() const { return state_->token; }

  private:
    // Shared with the deliveries, which run on the messaging thread.
    struct State {
        std::string token;
        std::mutex mutex;
        std::map<int, TokenHandler> tokenHandlers;
        std::map<int, MessageHandler> messageHandlers;
        int nextId = 1;
        bool registered = false;  // the token has reached the handlers once
    };
    void registerWhenReady();

    FirebaseBehaviour behaviour_;
    SandboxThreads& threads_;
    bool registrationEnabled_ = false;
    bool registrationQueued_ = false;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Installs the four stand-ins as the engine's app services. The threads must outlive the engine's
// services.
void installFirebaseStandIns(engine::Engine& engine, const SandboxConfig& config,
                             RemoteConfigStandIn::Values published, SandboxThreads& threads);

}  // namespace host
