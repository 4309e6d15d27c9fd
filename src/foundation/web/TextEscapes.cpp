/*
 * Both functions build their result byte by byte in one pass, so a two-byte UTF-8 character
 * becomes two percent escapes in a query value but passes through whole in JSON text.
 */
#include "foundation/web/TextEscapes.h"

#include <fmt/format.h>

namespace muster {

namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}
constexpr unsigned char kFirstPrintable = 0x20;
}  // namespace

std::string queryValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Read as unsigned, a byte such as 0xC3 formats as C3; a signed char would give a negative
    // number.
    for (unsigned char c : text) {
        if (unreserved(c))
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string jsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < kFirstPrintable)
                    out += fmt::format("\\u{:04x}", c);
                else
                    out += char(c);
        }
    }
    return out;
}

}  // namespace muster
