/*
 * Carries requests from send to their callbacks. Refusals, time-outs and the backend's results all
 * queue in ready_, and deliver, installed as an input-phase step, empties it, so callbacks run
 * from there and not from send or settle.
 */
#include "platform/web/Web.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Engine.h"

namespace engine {
namespace {
constexpr const char* kUnreachable = "Cannot resolve destination host";
}  // namespace

Web::Web(std::unique_ptr<WebBackend> backend) : backend_(std::move(backend)) {}

Web::~Web() = default;

std::shared_ptr<Web> Web::install(Engine& engine, std::unique_ptr<WebBackend> backend) {
    auto web = std::make_shared<Web>(std::move(backend));
    WallClock& clock = engine.wallClock();
    // The lambda holds a reference, so the engine's clock must outlive its use here.
    web->setClock([&clock] { return clock.utcMillis(); });
    engine.provideWithStep(web, Phase::Input, "Web.deliver", &Web::deliver);
    return web;
}

std::shared_ptr<WebRequest> Web::send(std::shared_ptr<WebRequest> request) {
    if (!request || request->isDone()) return request;
    sent_[request.get()] = nextSent_++;
    if (!reachable_) {
        WebResponse refused;
        refused.outcome = WebOutcome::ConnectionError;
        refused.error = kUnreachable;
        ready_.push_back({request, std::move(refused)});
        return request;
    }
    // With the clock at 5000, a 10 second time-out falls due at 15000.
    if (request->timeoutSeconds() > 0 && clock_)
        deadlines_.push_back({request, clock_() + int64_t(request->timeoutSeconds()) * 1000});
    backend_->start(request);
    return request;
}

void Web::cancelOverdue() {
    if (deadlines_.empty() || !clock_) return;
    const int64_t now = clock_();
    // Deadlines hold weak references, so they keep no request alive; gone or finished ones drop
    // out here.
    std::erase_if(deadlines_, [&](const Deadline& d) {
        auto request = d.request.lock();
        if (!request || request->isDone()) return true;
        if (now < d.utcMillis) return false;
        // A false result means the transfer is no longer in flight, so no time-out is queued
        // beside its real result.
        if (backend_->cancel(request)) {
            WebResponse timedOut;
            timedOut.outcome = WebOutcome::ConnectionError;
            timedOut.error = kTimeoutError;
            ready_.push_back({request, std::move(timedOut)});
        }
        return true;
    });
}

void Web::deliver() {
    // Polling before the deadline check lets a transfer that has just finished win over its
    // time-out.
    backend_->poll(ready_);
    cancelOverdue();
    if (ready_.empty()) return;
    std::vector<WebBackend::Finished> batch;
    batch.swap(ready_);  // callbacks may send again
    for (auto& item : batch) {
        // The key is a raw address, so it must go before the request can be freed and the address
        // reused.
        sent_.erase(item.request.get());
        Engine::guarded("web.callback", [&] { item.request->finish(std::move(item.response)); });
        if (observer_) Engine::guarded("web.observer", [&] { observer_(*item.request); });
    }
}

void Web::settle(double maxSeconds) {
    static const std::function<bool(const WebRequest&)> kNoneHeld = [](const WebRequest&) { return false; };
    backend_->wait(maxSeconds, heldOnPurpose_ ? heldOnPurpose_ : kNoneHeld);
    backend_->poll(ready_);
    auto sentAt = [this](const WebBackend::Finished& f) {
        auto it = sent_.find(f.request.get());
        return it == sent_.end() ? UINT64_MAX : it->second;
    };
    // Requests sent as 3, 4, 5 that finished as 5, 3, 4 are put back to 3, 4, 5; ones without a
    // number go last.
    std::stable_sort(ready_.begin(), ready_.end(),
                     [&](const auto& a, const auto& b) { return sentAt(a) < sentAt(b); });
}

size_t Web::pending() const {
    return backend_->inFlight() + ready_.size();
}

}  // namespace engine
