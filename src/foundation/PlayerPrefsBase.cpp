/*
 * Passes typed reads and writes by key name to the settings store of the running engine. Each call
 * goes through `store()`, which finds that engine's store or installs one held in memory, so an
 * engine must be running but need not have a store yet. No value is cached here, so how long one
 * lasts is up to the store.
 */
#include "foundation/PlayerPrefsBase.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"

namespace muster {

PlayerPrefsBase& PlayerPrefsBase::Instance() {
    static PlayerPrefsBase instance;
    return instance;
}

// Looked up anew on each call because this wrapper is a process-wide static and can outlive an
// engine; a kept reference could then dangle.
engine::Settings& PlayerPrefsBase::store() const {
    engine::Engine& e = engine::Engine::current();
    if (engine::Settings* settings = e.service<engine::Settings>()) return *settings;
    // The host installs the store before the first scene; without one the app still runs, but
    // nothing it remembers outlives the process.
    engine::Log::warning("mysdk: no settings store installed, settings are kept in memory only");
    return *engine::Settings::install(e, std::make_unique<engine::MemorySettingsBackend>());
}

int PlayerPrefsBase::getInt(std::string_view key, int defaultValue) const {
    return store().getInt(key, defaultValue);
}
void PlayerPrefsBase::setInt(std::string_view key, int value) const {
    store().setInt(key, value);
}
float PlayerPrefsBase::getFloat(std::string_view key, float defaultValue) const {
    return store().getFloat(key, defaultValue);
}
void PlayerPrefsBase::setFloat(std::string_view key, float value) const {
    store().setFloat(key, value);
}
std::string PlayerPrefsBase::getString(std::string_view key, std::string_view defaultValue) const {
    return store().getString(key, std::string(defaultValue));
}
void PlayerPrefsBase::setString(std::string_view key, std::string_view value) const {
    store().setString(key, std::string(value));
}
// The by-value parameter is moved on, so a caller that passes an rvalue avoids the copy
// `setString` makes.
void PlayerPrefsBase::setMoved(TextKey key, std::string value) const {
    store().setString(key.name, std::move(value));
}
bool PlayerPrefsBase::HasKey(std::string_view key) const {
    return store().hasKey(key);
}

}  // namespace muster
