#pragma once
// The outside push-messaging service: the device's registration token, messages pushed to it, and
// topic subscriptions. Token and message handlers are called on the service's own thread, so a
// handler posts to the main-thread dispatcher before it touches shared state; subscribe and
// unsubscribe complete on a worker thread. Installed by the host as a service of the engine;
// without one, no token or message ever arrives.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One message pushed to the device: who sent it, its id, and its data pairs in order.
struct PushMessage {
    std::string from;
    std::string messageId;
    std::vector<std::pair<std::string, std::string>> data;
};

class Messaging {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;
    // `succeeded` false when the service refused or failed.
    using Completion = std::function<void(bool succeeded)>;

    virtual ~Messaging() = default;
    // Whether the service registers a token as soon as it starts (and hands it to token handlers).
    virtual void setTokenRegistrationOnInitEnabled(bool enabled) = 0;
    // Handlers stay until removed by the id these return. Main thread.
    virtual int addTokenHandler(TokenHandler handler) = 0;
    virtual void removeTokenHandler(int id) = 0;
    virtual int addMessageHandler(MessageHandler handler) = 0;
    virtual void removeMessageHandler(int id) = 0;
    // Main thread; `done` runs on a worker thread, never inside the call.
    virtual void subscribe(std::string_view topic, Completion done) = 0;
    virtual void unsubscribe(std::string_view topic, Completion done) = 0;

    // The running engine's messaging service, or null.
    static Messaging* currentOrNull();
};

}  // namespace engine
