#pragma once
// What the outside services are asked to do, as they are asked: attribution events with their
// text parameters, events the outside analytics service receives with their typed parameters
// (not the engine's own analytics channel), operations of the other SDKs ("service.operation" with named
// arguments), and ads coming on and off the screen with their network and kind. Each service's interface,
// real or stand-in, reports here; listeners such as the test driver's record printer see every report in
// order. One channel belongs to each running engine and goes with it. Main thread only: a stand-in that works
// on a thread of its own posts to the main-thread dispatcher first.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace engine {

class Engine;

// Named text values, in the order given.
using ServiceArgs = std::vector<std::pair<std::string, std::string>>;

enum class ServiceReportKind { Attribution, Sdk, Ad, AnalyticsService };

struct ServiceReport {
    ServiceReportKind kind = ServiceReportKind::Sdk;
    std::string name;        // the event; "service.operation"; "shown" or "closed"
    ServiceArgs args;        // the parameters; the arguments; "network" and "kind"
    AnalyticsParams params;  // an analytics service event's parameters, texts and doubles
};

class ServiceReports {
  public:
    using Listener = std::function<void(const ServiceReport&)>;

    // The channel of the engine, made on first use.
    static ServiceReports& of(Engine& engine);
    // Report to the running engine's channel; without an engine the report is dropped.
    static void attribution(std::string_view event, const ServiceArgs& params = {});
    static void sdk(std::string_view service, std::string_view operation, const ServiceArgs& args = {});
    static void analyticsService(std::string_view event, const AnalyticsParams& params = {});
    static void adShown(std::string_view network, std::string_view adKind);
    static void adClosed(std::string_view network, std::string_view adKind);

    int addListener(Listener listener);
    void removeListener(int id);
    // Hands the report to every listener over a snapshot, so a listener may add or remove others.
    void report(const ServiceReport& report);

  private:
    static void send(ServiceReport report);
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
