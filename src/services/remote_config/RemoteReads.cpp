/*
 * Turns one remote key into an optional text, number or JSON object, with empty text counting as
 * absent. The numeric readings go through text, so the length and UTF-8 checks run before any
 * conversion.
 */
#include "services/remote_config/RemoteReads.h"

#include <fmt/format.h>

#include "platform/firebase/RemoteConfig.h"
#include "services/remote_config/RemoteValues.h"

namespace muster {

std::optional<std::string> RemoteReads::text(std::string_view key) const {
    if (!remote_) return std::nullopt;
    engine::RemoteValue value = remote_->value(key);
    if (value.text().empty()) return std::nullopt;
    remote_values::checkText(value.text(), key);
    return value.text();
}

std::optional<int> RemoteReads::integer(std::string_view key) const {
    std::optional<std::string> t = text(key);
    if (!t) return std::nullopt;
    // The checked text is wrapped in a new RemoteValue to use its number parsing.
    std::optional<int64_t> n = engine::RemoteValue(*t).asLong();
    if (!n) throw RemoteValueError(fmt::format("{}: \"{}\" is not an integer", key, *t));
    // Example: 4294967301 (2^32 + 5) is kept as 5 and 4294967295 as -1, with no error raised.
    return int(static_cast<uint32_t>(uint64_t(*n)));  // a 32-bit setting keeps the low 32 bits
}

std::optional<double> RemoteReads::real(std::string_view key) const {
    std::optional<std::string> t = text(key);
    if (!t) return std::nullopt;
    std::optional<double> d = engine::RemoteValue(*t).asDouble();
    if (!d) throw RemoteValueError(fmt::format("{}: \"{}\" is not a number", key, *t));
    return d;
}

std::optional<engine::Json> RemoteReads::object(std::string_view key) const {
    if (!remote_) return std::nullopt;
    engine::RemoteValue value = remote_->value(key);
    if (value.text().empty()) return std::nullopt;
    return remote_values::decodeObject(value.text(), key);  // checks the text as text() does
}

}  // namespace muster
