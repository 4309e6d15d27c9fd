#pragma once
// The event log's small door to the settings store by name, for callers whose keys come from
// outside (a remote list of A/B settings, a tool). A bool is stored as the int 1 or 0 and reads
// true only for 1. The log's own keys go through their typed keys instead.

#include <string>
#include <string_view>

namespace muster {

class LogPrefs {
  public:
    LogPrefs() = delete;

    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
};

}  // namespace muster
