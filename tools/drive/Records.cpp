#include "Records.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/text/Numbers.h"

namespace muster::drive {

namespace {
std::string keyOf(const std::string& kind, const std::string& name) {
    return kind + '\n' + name;
}
}  // namespace

void Recorder::emit(double t, std::string kind, std::string name, std::string dataJson) {
    nlohmann::ordered_json line;
    // Milliseconds are enough, and keep the text the same from run to run.
    line["t"] = nlohmann::ordered_json::parse(engine::toFixed(t, 3));
    line["kind"] = kind;
    line["name"] = name;
    line["data"] = nlohmann::ordered_json::parse(dataJson, nullptr, false);
    if (line["data"].is_discarded()) line["data"] = nlohmann::ordered_json::object();
    // No key reaches a record, whatever the app put into a URL, a body or a text.
    std::string text =
        engine::Log::mask(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    std::lock_guard lock(mutex_);
    std::fprintf(out_, "%s\n", text.c_str());
    std::fflush(out_);
    last_[keyOf(kind, name)] = count_++;
}

size_t Recorder::count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

bool Recorder::seenSince(size_t from, const std::string& kind, const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto found = last_.find(keyOf(kind, name));
    return found != last_.end() && found->second >= from;
}

}  // namespace muster::drive
