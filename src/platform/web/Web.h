#pragma once
// The engine's web requests: the service that sends them, knows whether the network is
// reachable, and hands finished requests back on the main thread at the start of each frame.
// A backend moves the transfers; the desktop one uses real HTTP. While the network is switched
// off, new requests fail at the next frame as a phone's would.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/web/WebRequest.h"

namespace engine {

class Engine;

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class WebBackend {
  public:
    struct Finished {
        std::shared_ptr<WebRequest> request;
        WebResponse response;
    };
    virtual ~WebBackend() = default;
    // Begins the transfer. It never finishes inside this call.
    virtual void start(std::shared_ptr<WebRequest> request) = 0;
    // Moves transfers on without blocking and hands over those that have finished.
    virtual void poll(std::vector<Finished>& finished) = 0;
    // Blocks until no transfer is in flight or `seconds` have passed.
    virtual void wait(double seconds) = 0;
    virtual size_t inFlight() const = 0;
};

class Web {
  public:
    explicit Web(std::unique_ptr<WebBackend> backend);
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // Makes it the engine's Web service, delivering finished requests at the start of each frame.
    static std::shared_ptr<Web> install(Engine& engine, std::unique_ptr<WebBackend> backend);

    // Starts the request and returns it, for chaining.
    std::shared_ptr<WebRequest> send(std::shared_ptr<WebRequest> request);

    // The network switch (the test driver's `network on/off`); the desktop is on local network.
    void setReachable(bool reachable) { reachable_ = reachable; }
    bool reachable() const { return reachable_; }
    Reachability reachability() const {
        return reachable_ ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
    }

    // Delivers finished requests: sets their outcome, then runs their callbacks in finishing order.
    void deliver();
    // Blocks until every request in flight has finished or `maxSeconds` have passed; they are
    // delivered at the next frame. The test driver calls it between frames.
    void settle(double maxSeconds = kDefaultSettleSeconds);
    // Requests sent and not yet delivered.
    size_t pending() const;

    // Sees every request as it is delivered (the driver prints them).
    void setObserver(std::function<void(const WebRequest&)> observer) { observer_ = std::move(observer); }

    static constexpr double kDefaultSettleSeconds = 30;

  private:
    std::unique_ptr<WebBackend> backend_;
    std::vector<WebBackend::Finished> ready_;
    std::function<void(const WebRequest&)> observer_;
    bool reachable_ = true;
};

}  // namespace engine
