#pragma once
// One stored setting: a 32-bit integer, a 32-bit float or a text, and the way a value is read
// from and written as plain text (the test driver's `setting` and `get`, debug panels).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<int32_t, float, std::string>;

// An integer when the text is one, else a float when it is one, else the text as it stands.
SettingValue settingFromText(std::string_view text);
// Numbers in their culture-free shortest form, texts as they stand.
std::string settingToText(const SettingValue& value);

}  // namespace engine
