/*
 * Turns calls about outside services into reports of one shape and hands them to the running
 * engine's listeners. The static helpers each build a report and pass it to send, which finds the
 * channel, making it if needed, and calls report.
 */
#include "platform/analytics/ServiceReports.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

ServiceReports& ServiceReports::of(Engine& engine) {
    return engine.serviceOrMake<ServiceReports>();
}

void ServiceReports::send(ServiceReport report) {
    if (Engine* engine = Engine::currentOrNull()) of(*engine).report(report);
}

void ServiceReports::attribution(std::string_view event, const ServiceArgs& params) {
    send({ServiceReportKind::Attribution, std::string(event), params});
}

void ServiceReports::sdk(std::string_view service, std::string_view operation, const ServiceArgs& args) {
    // A service "ads" with the operation "load" is reported under the name "ads.load".
    send({ServiceReportKind::Sdk, std::string(service) + "." + std::string(operation), args});
}

void ServiceReports::analyticsService(std::string_view event, const AnalyticsParams& params) {
    ServiceReport report{ServiceReportKind::AnalyticsService, std::string(event), {}};
    // The typed parameters go into params and args stays empty, so doubles reach the listeners as
    // numbers.
    report.params = params;
    send(std::move(report));
}

void ServiceReports::adShown(std::string_view network, std::string_view adKind) {
    send(
        {ServiceReportKind::Ad, "shown", {{"network", std::string(network)}, {"kind", std::string(adKind)}}});
}

void ServiceReports::adClosed(std::string_view network, std::string_view adKind) {
    send({ServiceReportKind::Ad,
          "closed",
          {{"network", std::string(network)}, {"kind", std::string(adKind)}}});
}

int ServiceReports::addListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ServiceReports::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ServiceReports::report(const ServiceReport& report) {
    // Listeners added during the call wait for the next report, while one removed during it may
    // still be called from this copy.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        if (listener) listener(report);
}

}  // namespace engine
