// Fuzz target: number parsing must never crash, and every number it accepts must print as text
// that parses back to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/Numbers.h"

namespace {

template <class T>
void checkFloating(std::optional<T> parsed, std::optional<T> (*parse)(std::string_view)) {
    if (!parsed) return;
    auto back = parse(engine::toText(*parsed));
    if (!back) std::abort();
    if (std::isnan(*parsed) ? !std::isnan(*back) : *back != *parsed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto value = engine::tryParseInt(text); value && engine::tryParseInt(engine::toText(*value)) != value)
        std::abort();
    if (auto value = engine::tryParseLong(text);
        value && engine::tryParseLong(engine::toText(*value)) != value)
        std::abort();
    checkFloating(engine::tryParseFloat(text), engine::tryParseFloat);
    checkFloating(engine::tryParseDouble(text), engine::tryParseDouble);
    (void)engine::toFixed(engine::parseDouble(text, 0), int(size % 25));
    return 0;
}
