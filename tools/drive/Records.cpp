#include "Records.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/text/Numbers.h"

namespace muster::drive {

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
    records_.push_back({t, std::move(kind), std::move(name), std::move(dataJson)});
}

size_t Recorder::count() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

bool Recorder::seenSince(size_t from, const std::string& kind, const std::string& name) const {
    std::lock_guard lock(mutex_);
    for (size_t i = from; i < records_.size(); ++i)
        if (records_[i].kind == kind && records_[i].name == name) return true;
    return false;
}

}  // namespace muster::drive
