#pragma once
// The engine's key/value settings store of 32-bit integers, 32-bit floats and texts. Reads come
// from memory; writes take effect for every later read at once and collect in a change set,
// which is committed to the backend once a frame, at the end of the frame, in one transaction.
// So a killed process leaves the state of some frame's end, and a frame that changed nothing
// costs nothing. A failed commit is logged and the same changes are tried again next frame.
// Keys are case-sensitive. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/settings/SettingsBackend.h"
#include "platform/text/OrderedMap.h"

namespace engine {

class Engine;

class Settings {
  public:
    explicit Settings(std::unique_ptr<SettingsBackend> backend);
    // Commits what is still pending.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Makes the store the engine's Settings service and commits it at the end of every frame.
    static std::shared_ptr<Settings> install(Engine& engine, std::unique_ptr<SettingsBackend> backend);

    // Reads give the fallback when the key was never written or holds another kind; an integer
    // also reads as a float.
    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    std::optional<SettingValue> get(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    std::vector<std::string> keys() const;

    void setInt(std::string_view key, int32_t value) { set(key, SettingValue(value)); }
    void setFloat(std::string_view key, float value) { set(key, SettingValue(value)); }
    void setString(std::string_view key, std::string value) { set(key, SettingValue(std::move(value))); }
    void set(std::string_view key, SettingValue value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the collected changes in one transaction; true when there was nothing to write or
    // the write went through. The frame hook calls this; callers that must be sure a value is
    // on disk (a purchase, say) may call it at once.
    bool commit();
    bool hasPendingChanges() const { return !pending_.empty(); }
    // Commits that reached the backend successfully.
    int commits() const { return commits_; }

  private:
    std::unique_ptr<SettingsBackend> backend_;
    std::unordered_map<std::string, SettingValue, TextHash, std::equal_to<>> values_;
    // Latest change per key, in the order keys were first changed since the last commit.
    OrderedMap<std::string, std::optional<SettingValue>> pending_;
    int commits_ = 0;
    int failuresInRow_ = 0;
};

}  // namespace engine
