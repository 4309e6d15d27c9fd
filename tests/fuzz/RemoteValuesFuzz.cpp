// Fuzz target: the remote values' readers. Any text either decodes to an object or is refused
// with the one parse error; every member read as an integer, a text, an object or a list gives
// its value or the same error, never a crash and never another exception. A decoded section's
// text members read back as they were written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/Json.h"
#include "platform/text/LetterCase.h"
#include "services/remote_config/RemoteValues.h"

using namespace muster;
namespace rv = muster::remote_values;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Reads the value every way; only the parse error may escape a reading.
void readAll(const engine::Json& value, int depth) {
    try {
        (void)rv::toInt(value, "v");
    } catch (const RemoteValueError&) {
    }
    try {
        if (auto text = rv::toText(value, "v")) check(*text == value.text());
    } catch (const RemoteValueError&) {
        check(!value.isText() && !value.isNull());
    }
    try {
        if (const engine::Json* object = rv::toObject(value, "v"))
            for (const auto& [key, member] : *object->asDict()) {
                check(rv::member(*object, key) != nullptr);
                if (depth < 4) readAll(member, depth + 1);
            }
    } catch (const RemoteValueError&) {
        check(!value.isDict() && !value.isNull());
    }
    try {
        if (const engine::Json::List* list = rv::toList(value, "v"))
            for (const engine::Json& element : *list)
                if (depth < 4) readAll(element, depth + 1);
    } catch (const RemoteValueError&) {
        check(!value.isList() && !value.isNull());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::Json section = rv::decodeObject(text, "section");
        check(section.isDict() && engine::isWellFormedUtf8(text));
        readAll(section, 0);
        try {
            (void)rv::required(section, "status");
            (void)rv::intOr(section, "version", 0);
            (void)rv::textOr(section, "link", "");
        } catch (const RemoteValueError&) {
        }
    } catch (const RemoteValueError&) {
        std::optional<engine::Json> parsed = engine::Json::parse(text);
        check(!parsed || !parsed->isDict() || !engine::isWellFormedUtf8(text) || size > rv::kMaxSectionBytes);
    }
    return 0;
}
