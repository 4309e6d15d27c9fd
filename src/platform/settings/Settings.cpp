/*
 * Answers reads from a map in memory and records each change twice: in that map at once, and in a
 * pending set that a commit hands to the backend. The pending set is cleared only on success, so
 * changes of a failed commit merge with later ones. Once installed, the engine's commit phase
 * drives this, and destruction makes a last attempt.
 */
#include "platform/settings/Settings.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {
// A disk that keeps refusing is reported at the first failure and then once a minute of frames.
constexpr int kFailureReportInterval = 3600;
}  // namespace

Settings::Settings(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend)) {
    // Loaded values bypass the pending set, so opening the store writes nothing back.
    for (auto& [key, value] : backend_->loadAll()) values_.insert_or_assign(std::move(key), std::move(value));
}

Settings::~Settings() {
    if (!commit()) Log::error("settings: changes of the last frame were not saved");
}

std::shared_ptr<Settings> Settings::install(Engine& engine, std::unique_ptr<SettingsBackend> backend) {
    auto settings = std::make_shared<Settings>(std::move(backend));
    engine.provideWithStep(settings, Phase::Commit, "Settings.commit", &Settings::commit);
    return settings;
}

std::optional<SettingValue> Settings::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

int32_t Settings::getInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int32_t* value = std::get_if<int32_t>(&it->second);
    return value ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    // Integers beyond 24 bits may be rounded: 16777217 reads as 16777216.
    if (const int32_t* value = std::get_if<int32_t>(&it->second)) return float(*value);
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    std::sort(out.begin(), out.end());
    return out;
}

void Settings::set(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    // The comparison covers the kind too, so integer 1 replaced by float 1.0 counts as a change.
    if (it != values_.end() && it->second == value) return;  // an unchanged value costs nothing
    std::string name(key);
    // The pending set gets its copy first, because the next line moves name and value away.
    pending_.set(name, value);
    values_.insert_or_assign(std::move(name), std::move(value));
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Must come before the erase, which destroys the key that the iterator refers to.
    pending_.set(it->first, std::nullopt);
    values_.erase(it);
}

void Settings::deleteAll() {
    for (const auto& entry : values_) pending_.set(entry.first, std::nullopt);
    values_.clear();
}

bool Settings::commit() {
    if (pending_.empty()) return true;
    std::vector<SettingWrite> writes;
    writes.reserve(pending_.size());
    // Copied, not moved, so that a refused commit leaves the pending set whole for the next try.
    for (const auto& [key, value] : pending_) writes.push_back({key, value});
    std::string error;
    if (!backend_->commit(writes, error)) {
        // Tested before the count goes up, so failures 1, 3601 and 7201 in a row are logged.
        if (failuresInRow_ % kFailureReportInterval == 0)
            Log::error("settings: saving " + std::to_string(writes.size()) + " changes failed (" + error +
                       "); trying again next frame");
        ++failuresInRow_;
        return false;
    }
    if (failuresInRow_ > 0)
        Log::info("settings: saved again after " + std::to_string(failuresInRow_) + " failures");
    failuresInRow_ = 0;
    pending_.clear();
    ++commits_;
    return true;
}

}  // namespace engine
