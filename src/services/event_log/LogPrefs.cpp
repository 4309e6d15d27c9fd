/*
 * Forwards named reads and writes to the shared PlayerPrefsBase, holding no state of its own and
 * adding only the conversion between bool and int.
 */
#include "services/event_log/LogPrefs.h"

#include "foundation/PlayerPrefsBase.h"

namespace muster {

bool LogPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same 1 or 0 form as a stored value, so one comparison serves both; a
    // stored 2 reads false even when the default is true.
    return PlayerPrefsBase::Instance().getInt(key, defaultValue ? 1 : 0) == 1;
}

void LogPrefs::SetBool(std::string_view key, bool value) {
    PlayerPrefsBase::Instance().setInt(key, value ? 1 : 0);
}

std::string LogPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefsBase::Instance().getString(key, defaultValue);
}

void LogPrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefsBase::Instance().setString(key, value);
}

int LogPrefs::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefsBase::Instance().getInt(key, defaultValue);
}

void LogPrefs::SetInt(std::string_view key, int value) {
    PlayerPrefsBase::Instance().setInt(key, value);
}

}  // namespace muster
