#include "platform/settings/SettingValue.h"

#include <cmath>

#include "platform/text/Numbers.h"

namespace engine {

SettingValue settingFromText(std::string_view text) {
    if (auto integer = tryParseInt(text)) return *integer;
    // Only finite floats: "NaN" or "Infinity" as a setting is far likelier meant as a text.
    if (auto real = tryParseFloat(text); real && std::isfinite(*real)) return *real;
    return std::string(text);
}

std::string settingToText(const SettingValue& value) {
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return toText(*integer);
    if (const float* real = std::get_if<float>(&value)) return toText(*real);
    return std::get<std::string>(value);
}

}  // namespace engine
