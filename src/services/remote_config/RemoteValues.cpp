/*
 * Checks remote text, decodes it and reads typed values from the JSON, turning each wrong form
 * into a RemoteValueError. The readings share one pattern: null gets its own answer, a wrong kind
 * goes to wrongForm, and what remains is returned.
 */
#include "services/remote_config/RemoteValues.h"

#include <fmt/format.h>

#include "platform/text/LetterCase.h"

namespace muster::remote_values {

namespace {
std::string kindName(const engine::Json& value) {
    switch (value.kind()) {
        case engine::Json::Kind::Null:
            return "null";
        case engine::Json::Kind::Bool:
            return "a bool";
        case engine::Json::Kind::Long:
        case engine::Json::Kind::Double:
            return "a number";
        case engine::Json::Kind::Text:
            return "a text";
        case engine::Json::Kind::List:
            return "a list";
        case engine::Json::Kind::Dict:
            return "an object";
    }
    return "a value";
}

// Marked noreturn because callers go straight on to use the value as if its form had been checked.
[[noreturn]] void wrongForm(const engine::Json& value, std::string_view what, std::string_view wanted) {
    throw RemoteValueError(fmt::format("{} must be {} but is {}", what, wanted, kindName(value)));
}
}  // namespace

void checkText(std::string_view text, std::string_view section) {
    // A text of exactly 1048576 bytes still passes. The size is tested first, so the UTF-8 scan
    // never runs over a longer text.
    if (text.size() > kMaxSectionBytes)
        throw RemoteValueError(fmt::format("{} is too long ({} bytes)", section, text.size()));
    if (!engine::isWellFormedUtf8(text)) throw RemoteValueError(fmt::format("{} is not UTF-8", section));
}

engine::Json decodeObject(std::string_view text, std::string_view section) {
    checkText(text, section);
    std::optional<engine::Json> decoded = engine::Json::parse(text);
    if (!decoded) throw RemoteValueError(fmt::format("{} is not JSON or is nested too deep", section));
    // For a top-level list the message reads "<section> must be an object but is a list".
    if (!decoded->isDict()) wrongForm(*decoded, section, "an object");
    return std::move(*decoded);
}

const engine::Json* member(const engine::Json& object, std::string_view key) {
    const engine::Json::Dict* dict = object.asDict();
    // A value that is not an object answers like one lacking the member, so required reports it as
    // missing, not as a wrong form.
    if (!dict) return nullptr;
    return dict->find(std::string(key));
}

const engine::Json& required(const engine::Json& object, std::string_view key) {
    const engine::Json* value = member(object, key);
    if (!value) throw RemoteValueError(fmt::format("the member \"{}\" is missing", key));
    return *value;
}

int32_t toInt(const engine::Json& value, std::string_view what) {
    std::optional<int32_t> number = value.toInt32();
    // A number can fail here too, and is then reported as "must be an integer but is a number".
    if (!number) wrongForm(value, what, "an integer");
    return *number;
}

std::optional<std::string> toText(const engine::Json& value, std::string_view what) {
    if (value.isNull()) return std::nullopt;
    // Numbers are not converted: 5 is refused, while "5" is accepted.
    if (!value.isText()) wrongForm(value, what, "a text");
    return value.text();
}

const engine::Json* toObject(const engine::Json& value, std::string_view what) {
    if (value.isNull()) return nullptr;
    if (!value.isDict()) wrongForm(value, what, "an object");
    // The result points at the argument itself, so the caller must keep the decoded section alive
    // while using it.
    return &value;
}

const engine::Json::List* toList(const engine::Json& value, std::string_view what) {
    if (value.isNull()) return nullptr;
    if (!value.isList()) wrongForm(value, what, "a list");
    return value.asList();
}

int32_t intOr(const engine::Json& object, std::string_view key, int32_t fallback) {
    const engine::Json* value = member(object, key);
    // The fallback covers absence only: with fallback 7, a missing member gives 7 and a null one
    // gives 0.
    return value ? toInt(*value, key) : fallback;
}

std::string textOr(const engine::Json& object, std::string_view key, std::string fallback) {
    const engine::Json* value = member(object, key);
    if (!value) return fallback;
    // A null member gives an empty string, not the fallback.
    return toText(*value, key).value_or(std::string());
}

}  // namespace muster::remote_values
