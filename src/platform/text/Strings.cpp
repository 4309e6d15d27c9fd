/*
 * Works on raw bytes, either copying into new strings or handing back views of the input. The
 * splitting functions share one loop: find the next separator, give the stretch before it to
 * `addPart`, step past it, and add the tail once nothing more is found. `replaceAll` walks its
 * text the same way. The trims return views, so the caller's characters must outlive the result.
 */
#include "platform/text/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\n\r\v\f";

// Any byte outside A to Z comes back as it is, so the bytes of a multi-byte UTF-8 letter survive.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Applies the split mode for every splitter, and copies the part so that the result does not
// depend on the split text.
void addPart(std::vector<std::string>& parts, std::string_view part, SplitMode mode) {
    if (mode == SplitMode::KeepEmpty || !part.empty()) parts.emplace_back(part);
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator, SplitMode mode) {
    std::vector<std::string> parts;
    // An empty separator would be found at `start` every time without moving it, and the loop
    // would not end.
    if (separator.empty()) {
        addPart(parts, text, mode);
        return parts;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        addPart(parts, text.substr(start, at - start), mode);
        start = at + separator.size();
    }
    // After a final separator `start` equals the size, which substr accepts: "a;" ends with an
    // empty part under KeepEmpty.
    addPart(parts, text.substr(start), mode);
    return parts;
}

std::vector<std::string> split(std::string_view text, char separator, SplitMode mode) {
    return split(text, std::string_view(&separator, 1), mode);
}

std::vector<std::string> splitAny(std::string_view text, std::string_view separators, SplitMode mode) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = separators.empty() ? std::string_view::npos : text.find_first_of(separators, start);
        if (at == std::string_view::npos) break;
        addPart(parts, text.substr(start, at - start), mode);
        // Each separator character ends a part of its own: "a, b" split at ", " keeps an empty
        // part between "a" and "b".
        start = at + 1;
    }
    addPart(parts, text.substr(start), mode);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string_view trimStart(std::string_view text) {
    size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view trimEnd(std::string_view text) {
    size_t last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text) {
    return trimEnd(trimStart(text));
}

std::string toLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperAscii(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal sizes let one index serve both texts below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string hexLower(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * bytes.size());
    for (char c : bytes) {
        // A plain char may be negative, and so would the digit index be. As unsigned, 0xAB gives
        // 10 and 11, the digits "ab".
        const auto byte = static_cast<unsigned char>(c);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

}  // namespace engine
