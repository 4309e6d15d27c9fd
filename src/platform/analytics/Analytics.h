#pragma once
// The engine's analytics channel: every custom analytics event the app reports passes through
// here, whichever outside analytics service is linked. Listeners (the sandbox service, the test
// driver's record printer) see each event with its parameters in the order they were given.
// One channel belongs to each running engine and goes with it. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Engine;

// One event parameter: a text or a number.
struct AnalyticsParam {
    std::string name;
    std::variant<std::string, double> value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

class Analytics {
  public:
    using Listener = std::function<void(std::string_view event, const AnalyticsParams& params)>;

    // The channel of the engine, made on first use.
    static Analytics& of(Engine& engine);
    // Sends to the running engine's channel; without an engine the event is dropped.
    static void send(std::string_view event, const AnalyticsParams& params = {});

    int addListener(Listener listener);
    void removeListener(int id);
    // Hands the event to every listener, over a snapshot, so a listener may add or remove others.
    void logEvent(std::string_view event, const AnalyticsParams& params = {});
    int eventsSent() const { return sent_; }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    int sent_ = 0;
};

}  // namespace engine
