#pragma once
// A web layer whose answers a test decides: the connectivity probe answers at once (200, or a
// connection error while `probeOnline` is false); every other request is held until the test
// answers it, or until the web layer's time-out cancels it.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/web/Web.h"
#include "platform/web/WebRequest.h"

namespace eventlogtest {

class ScriptedBackend final : public engine::WebBackend {
  public:
    bool probeOnline = true;
    std::vector<std::shared_ptr<engine::WebRequest>> held;   // in the order they were sent
    std::vector<std::shared_ptr<engine::WebRequest>> posts;  // every POST sent, answered or not
    int probes = 0;

    void start(std::shared_ptr<engine::WebRequest> request) override {
        if (request->method() == "GET") {
            ++probes;
            engine::WebResponse response;
            response.outcome =
                probeOnline ? engine::WebOutcome::Success : engine::WebOutcome::ConnectionError;
            response.status = probeOnline ? 200 : 0;
            if (!probeOnline) response.error = "Cannot connect to destination host";
            ready_.push_back({std::move(request), std::move(response)});
            return;
        }
        posts.push_back(request);
        held.push_back(std::move(request));
    }
    void poll(std::vector<Finished>& finished) override {
        for (auto& f : ready_) finished.push_back(std::move(f));
        ready_.clear();
    }
    void wait(double, const std::function<bool(const engine::WebRequest&)>&) override {}
    size_t inFlight() const override { return held.size() + ready_.size(); }
    bool cancel(const std::shared_ptr<engine::WebRequest>& request) override {
        auto it = std::find(held.begin(), held.end(), request);
        if (it == held.end()) return false;
        held.erase(it);
        return true;
    }
    // Answers the oldest held request: 200, or the given HTTP error status.
    void answerOldest(long status = 200) {
        if (held.empty()) return;
        engine::WebResponse response;
        response.status = status;
        response.outcome = status < 400 ? engine::WebOutcome::Success : engine::WebOutcome::ProtocolError;
        if (status >= 400) response.error = "HTTP/1.1 " + std::to_string(status);
        ready_.push_back({held.front(), std::move(response)});
        held.erase(held.begin());
    }

  private:
    std::vector<Finished> ready_;
};

}  // namespace eventlogtest
