#pragma once
// The engine's web requests: the service that sends them, knows whether the network is
// reachable, and hands finished requests back on the main thread at the start of each frame.
// A backend moves the transfers; the desktop one uses real HTTP. While the network is switched
// off, new requests fail at the next frame as a phone's would. Time-outs follow the engine's wall
// clock (simulated in the test driver): a transfer still running past its deadline is cancelled
// and fails with "Request timeout".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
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
    // Blocks until every transfer in flight has finished but those that `heldOnPurpose` picks (the
    // far end holds them unanswered on purpose), or `seconds` have passed.
    virtual void wait(double seconds, const std::function<bool(const WebRequest&)>& heldOnPurpose) = 0;
    virtual size_t inFlight() const = 0;
    // Stops a transfer in flight; it is not handed over. False when it is not (or no longer) in flight.
    virtual bool cancel(const std::shared_ptr<WebRequest>& request) = 0;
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
    // Blocks until every request in flight has finished, but for those the far end holds on
    // purpose (see setHeldOnPurpose), or `maxSeconds` have passed; they are delivered at the next
    // frame, in the order they were sent, so that a run that settles gives the same order however
    // the transfers raced. The test driver calls it between frames.
    void settle(double maxSeconds = kDefaultSettleSeconds);
    // Picks the requests that the far end holds unanswered on purpose (the sandbox's stalled
    // ones), which settling does not wait for: they end only at their time-out.
    void setHeldOnPurpose(std::function<bool(const WebRequest&)> held) { heldOnPurpose_ = std::move(held); }
    // The clock of the deadlines, in UTC milliseconds; `install` gives it the engine's wall clock.
    void setClock(std::function<int64_t()> utcMillis) { clock_ = std::move(utcMillis); }
    // Requests sent and not yet delivered.
    size_t pending() const;

    // Sees every request as it is delivered (the driver prints them).
    void setObserver(std::function<void(const WebRequest&)> observer) { observer_ = std::move(observer); }

    static constexpr double kDefaultSettleSeconds = 30;
    static constexpr const char* kTimeoutError = "Request timeout";

  private:
    std::unique_ptr<WebBackend> backend_;
    std::vector<WebBackend::Finished> ready_;
    void cancelOverdue();

    struct Deadline {
        std::weak_ptr<WebRequest> request;
        int64_t utcMillis;
    };
    std::function<void(const WebRequest&)> observer_;
    std::function<bool(const WebRequest&)> heldOnPurpose_;
    std::function<int64_t()> clock_;
    std::vector<Deadline> deadlines_;
    // The order requests were sent in, until each is delivered.
    std::unordered_map<const WebRequest*, uint64_t> sent_;
    uint64_t nextSent_ = 0;
    bool reachable_ = true;
};

}  // namespace engine
