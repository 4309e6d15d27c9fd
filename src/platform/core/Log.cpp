#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::Log {
namespace {
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    bool quiet = false;
    LogFilter filter = LogFilter::All;
};
State& state() {
    static State s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void write(LogLevel level, std::string_view text) {
    std::vector<LogSink> sinks;
    bool quiet;
    {
        std::lock_guard lock(state().mutex);
        if (state().filter == LogFilter::ExceptionsOnly) return;
        for (auto& [id, sink] : state().sinks) sinks.push_back(sink);
        quiet = state().quiet;
    }
    if (!quiet) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
    for (auto& sink : sinks)
        if (sink.line) sink.line(level, text);
}

void info(std::string_view text) {
    write(LogLevel::Info, text);
}
void warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void error(std::string_view text) {
    write(LogLevel::Error, text);
}

void exception(std::string_view step, std::string_view text) {
    std::vector<LogSink> sinks;
    bool quiet;
    {
        std::lock_guard lock(state().mutex);
        for (auto& [id, sink] : state().sinks) sinks.push_back(sink);
        quiet = state().quiet;
    }
    if (!quiet)
        std::fprintf(stderr, "[exception] %.*s: %.*s\n", int(step.size()), step.data(), int(text.size()),
                     text.data());
    for (auto& sink : sinks)
        if (sink.exception) sink.exception(step, text);
}

int addSink(LogSink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](auto& entry) { return entry.first == id; });
}

void setQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

void setFilter(LogFilter filter) {
    std::lock_guard lock(state().mutex);
    state().filter = filter;
}

LogFilter filter() {
    std::lock_guard lock(state().mutex);
    return state().filter;
}

void reset() {
    std::lock_guard lock(state().mutex);
    state().sinks.clear();
    state().quiet = false;
    state().filter = LogFilter::All;
}

}  // namespace engine::Log
