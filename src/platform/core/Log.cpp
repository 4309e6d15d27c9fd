/*
 * Masks each message and hands it to standard error and the sinks, with one process-wide state
 * behind one mutex. The level helpers all go through write, which the filter can stop; exception
 * takes its own path past the filter. Both copy the sinks and mask the text under the lock, then
 * release it before calling out, so a sink may itself log or change the sinks.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/core/Teardown.h"

namespace engine::Log {
namespace {
// The mutex guards every other field; they are read and written only while it is held.
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    bool quiet = false;
    std::vector<std::string> secrets;
    LogFilter filter = LogFilter::All;
};
// Shorter texts could be parts of ordinary words.
constexpr size_t kMinSecretLength = 6;
constexpr std::string_view kMasked = "***";
State& state() {
    static State s;
    return s;
}
// A filter set by the app ends with its engine, so the next engine logs everything again.
[[maybe_unused]] const bool kFilterResets = Teardown::add([] {
    std::lock_guard lock(state().mutex);
    state().filter = LogFilter::All;
});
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

// The caller must hold the mutex, which is not recursive and so cannot be locked here again. The
// search goes on after each inserted mask: with the secret "abcdef", "key=abcdef;" matches at 4,
// becomes "key=***;" and is searched on from 7. The loop ends because addSecret admits no empty
// secret, which would match at every position.
std::string maskLocked(std::string_view text) {
    std::string out(text);
    for (const std::string& secret : state().secrets)
        for (size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + kMasked.size()))
            out.replace(at, secret.size(), kMasked);
    return out;
}
}  // namespace

void write(LogLevel level, std::string_view raw) {
    std::vector<LogSink> sinks;
    bool quiet;
    std::string masked;
    {
        std::lock_guard lock(state().mutex);
        // Checked first, so a dropped line costs no copying or masking and does not reach standard
        // error either.
        if (state().filter == LogFilter::ExceptionsOnly) return;
        for (auto& [id, sink] : state().sinks) sinks.push_back(sink);
        quiet = state().quiet;
        masked = maskLocked(raw);
    }
    std::string_view text = masked;
    // Depends on quiet mode alone: lines are printed here whether or not sinks are installed.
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

void exception(std::string_view step, std::string_view raw) {
    std::vector<LogSink> sinks;
    bool quiet;
    std::string masked;
    {
        // The filter is not consulted, so exceptions pass in either setting.
        std::lock_guard lock(state().mutex);
        for (auto& [id, sink] : state().sinks) sinks.push_back(sink);
        quiet = state().quiet;
        masked = maskLocked(raw);
    }
    std::string_view text = masked;
    if (!quiet)
        std::fprintf(stderr, "[exception] %.*s: %.*s\n", int(step.size()), step.data(), int(text.size()),
                     text.data());
    // A sink may leave either callback empty and hear only the other kind.
    for (auto& sink : sinks)
        if (sink.exception) sink.exception(step, text);
}

int addSink(LogSink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

// An id that is unknown or already removed changes nothing.
void removeSink(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](auto& entry) { return entry.first == id; });
}

void setQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

void addSecret(std::string_view secret) {
    if (secret.size() < kMinSecretLength) return;
    std::lock_guard lock(state().mutex);
    auto& secrets = state().secrets;
    if (std::find(secrets.begin(), secrets.end(), secret) != secrets.end()) return;
    secrets.emplace_back(secret);
    // Longest first, so that a secret holding another is masked whole.
    std::stable_sort(secrets.begin(), secrets.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string mask(std::string_view text) {
    std::lock_guard lock(state().mutex);
    return maskLocked(text);
}

void setFilter(LogFilter filter) {
    std::lock_guard lock(state().mutex);
    state().filter = filter;
}

LogFilter filter() {
    std::lock_guard lock(state().mutex);
    return state().filter;
}

// nextId is left as it is, so an id from before the reset cannot remove a sink added after it.
void reset() {
    std::lock_guard lock(state().mutex);
    state().sinks.clear();
    state().secrets.clear();
    state().quiet = false;
    state().filter = LogFilter::All;
}

}  // namespace engine::Log
