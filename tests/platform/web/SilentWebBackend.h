#pragma once
// A network that carries nothing: requests never finish and nothing is in flight. Enough for a
// test that only sets the web layer's reachability.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/web/Web.h"

namespace webtest {

class SilentWebBackend final : public engine::WebBackend {
  public:
    void start(std::shared_ptr<engine::WebRequest>) override {}
    void poll(std::vector<Finished>&) override {}
    void wait(double, const std::function<bool(const engine::WebRequest&)>&) override {}
    size_t inFlight() const override { return 0; }
    bool cancel(const std::shared_ptr<engine::WebRequest>&) override { return false; }
};

// A silent web layer the app offers to whoever asks for one; it delivers nothing on its own.
inline std::shared_ptr<engine::Web> provideSilentWeb(engine::Engine& engine) {
    auto web = std::make_shared<engine::Web>(std::make_unique<SilentWebBackend>());
    engine.provide<engine::Web>(web);
    return web;
}

}  // namespace webtest
