#include "platform/web/Web.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
constexpr const char* kUnreachable = "Cannot resolve destination host";
}  // namespace

Web::Web(std::unique_ptr<WebBackend> backend) : backend_(std::move(backend)) {}

Web::~Web() = default;

std::shared_ptr<Web> Web::install(Engine& engine, std::unique_ptr<WebBackend> backend) {
    auto web = std::make_shared<Web>(std::move(backend));
    engine.provideWithStep(web, Phase::Input, "Web.deliver", &Web::deliver);
    return web;
}

std::shared_ptr<WebRequest> Web::send(std::shared_ptr<WebRequest> request) {
    if (!request || request->isDone()) return request;
    if (!reachable_) {
        WebResponse refused;
        refused.outcome = WebOutcome::ConnectionError;
        refused.error = kUnreachable;
        ready_.push_back({request, std::move(refused)});
        return request;
    }
    backend_->start(request);
    return request;
}

void Web::deliver() {
    backend_->poll(ready_);
    if (ready_.empty()) return;
    std::vector<WebBackend::Finished> batch;
    batch.swap(ready_);  // callbacks may send again
    for (auto& item : batch) {
        Engine::guarded("web.callback", [&] { item.request->finish(std::move(item.response)); });
        if (observer_) Engine::guarded("web.observer", [&] { observer_(*item.request); });
    }
}

void Web::settle(double maxSeconds) {
    backend_->wait(maxSeconds);
    backend_->poll(ready_);
}

size_t Web::pending() const {
    return backend_->inFlight() + ready_.size();
}

}  // namespace engine
