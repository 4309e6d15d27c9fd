#pragma once
// Reading values out of the remote configuration's JSON sections. Every reader of a section
// uses these, so a malformed value is always reported the same way: as a RemoteValueError
// carrying what was wrong, which ends the whole parse at its one guard. A section text is
// decoded with the project's JSON reader (depth-limited, never throwing); the checks here turn
// its "no value" answers into the error.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

namespace muster {

// A remote value of the wrong form; the description names the value and what it held.
struct RemoteValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace remote_values {

// Remote texts longer than this are refused before decoding.
inline constexpr size_t kMaxSectionBytes = 1 << 20;

// Refuses a remote text longer than the bound or not valid UTF-8, naming the section.
void checkText(std::string_view text, std::string_view section);

// Decodes a section; its top must be an object. Refuses texts that are too long, not valid
// UTF-8, not JSON or nested too deep.
engine::Json decodeObject(std::string_view text, std::string_view section);

// The member, or none when absent (a member holding JSON null is present).
const engine::Json* member(const engine::Json& object, std::string_view key);
const engine::Json& required(const engine::Json& object, std::string_view key);

// The three readings of a value. An integer: a number or a text holding one, null as 0. A text:
// a JSON string, or null (none). An object: a JSON object, or null (none).
int32_t toInt(const engine::Json& value, std::string_view what);
std::optional<std::string> toText(const engine::Json& value, std::string_view what);
const engine::Json* toObject(const engine::Json& value, std::string_view what);
// A list: a JSON list, or null (none).
const engine::Json::List* toList(const engine::Json& value, std::string_view what);

// The member read as above, or the fallback when it is absent.
int32_t intOr(const engine::Json& object, std::string_view key, int32_t fallback);
std::string textOr(const engine::Json& object, std::string_view key, std::string fallback);

}  // namespace remote_values
}  // namespace muster
