/*
 * Writes a log event as one line of text and reads it back. toLine escapes just the address, and
 * fromLine does not undo that, so a changed address comes back in its encoded form.
 */
#include "foundation/web/AppLogRecord.h"

#include <array>

#include "platform/text/Numbers.h"

namespace muster::Myapi {

namespace {
constexpr std::string_view kSeparator = ";s;";
constexpr size_t kSplits = 3;

// The address as the line can hold it: line breaks and, where it would hold or run into the
// separator, its semicolons percent-encoded, so that it reads back as one address.
std::string storable(std::string_view url) {
    // An address ending in ";s" counts as well: "x;s" followed by ";s;" would be split after "x".
    // Encoded, it is stored as "x%3Bs", while "a;b" stays as it is.
    const bool semicolons = url.find(kSeparator) != std::string_view::npos || url.ends_with(";s");
    std::string out;
    for (char c : url) {
        if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else if (c == ';' && semicolons)
            out += "%3B";
        else
            out += c;
    }
    return out;
}
}  // namespace

std::string toLine(const ObjectLog& record) {
    std::string line = engine::toText(record.logId);
    line += kSeparator;
    line += engine::toText(record.tryCount);
    line += kSeparator;
    line += storable(record.url);
    line += kSeparator;
    // Goes last and unescaped, since whatever follows the third separator is taken as JSON.
    line += record.jsonData;
    return line;
}

std::optional<ObjectLog> fromLine(std::string_view line, std::string* error) {
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        if (error) *error = "a line holds no line break";
        return std::nullopt;
    }
    std::array<std::string_view, kSplits + 1> parts;
    // "7;s;2;s;u;s;{}" is cut into "7", "2" and "u", and the rest, "{}", becomes the fourth part.
    for (size_t i = 0; i < kSplits; ++i) {
        size_t at = line.find(kSeparator);
        if (at == std::string_view::npos) {
            if (error) *error = "a line needs four parts";
            return std::nullopt;
        }
        parts[i] = line.substr(0, at);
        line.remove_prefix(at + kSeparator.size());
    }
    parts[kSplits] = line;
    auto logId = engine::tryParseLong(parts[0]);
    auto tries = engine::tryParseInt(parts[1]);
    if (!logId || !tries) {
        if (error) *error = "input string was not in a correct format";
        return std::nullopt;
    }
    // The record's order differs from the line's: the try count is second in the line and last
    // here.
    return ObjectLog{*logId, std::string(parts[2]), std::string(parts[3]), *tries};
}

}  // namespace muster::Myapi
