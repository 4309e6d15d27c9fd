#pragma once
// Records the plug-in calls a test makes, one line each as "method(args)" with the activity left
// out, constructions as "<init>"; and the sdk reports of the services' stand-ins by name. Attach
// after each launch: an engine's teardown drops its listeners.

#include <string>
#include <vector>

#include "platform/analytics/ServiceReports.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaCallLog.h"

namespace apptest {

class DeviceCalls {
  public:
    ~DeviceCalls() { engine::JavaCallLog::removeListener(id_); }
    void attach(engine::Engine& e) {
        engine::JavaCallLog::removeListener(id_);
        id_ = engine::JavaCallLog::addListener([this](const engine::JavaCallRecord& call) {
            std::string line = call.method + "(";
            for (size_t i = 0; i < call.args.size(); ++i) line += (i ? ", " : "") + call.args[i].describe();
            calls.push_back(line + ")");
        });
        engine::ServiceReports::of(e).addListener([this](const engine::ServiceReport& report) {
            if (report.kind != engine::ServiceReportKind::Sdk) return;
            std::string line = report.name + "(";
            for (size_t i = 0; i < report.args.size(); ++i)
                line += (i ? ", " : "") + report.args[i].first + "=" + report.args[i].second;
            reports.push_back(line + ")");
        });
    }
    // The calls without the constructions.
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c != "<init>()") out.push_back(c);
        return out;
    }
    bool called(const std::string& line) const { return count(calls, line) > 0; }
    bool reported(const std::string& line) const { return count(reports, line) > 0; }
    void clear() {
        calls.clear();
        reports.clear();
    }
    static size_t count(const std::vector<std::string>& lines, const std::string& line) {
        size_t n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }

    std::vector<std::string> calls, reports;

  private:
    int id_ = 0;
};

}  // namespace apptest
