#pragma once
// Culture-free text helpers: splits, joins, trims, ASCII case and affix tests. Case changes and
// case-blind comparisons touch only ASCII letters, so no text changes with the machine's locale.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SplitMode {
    KeepEmpty,  // "a;;b" gives "a", "", "b"; an empty text gives one empty part
    DropEmpty,  // "a;;b" gives "a", "b"; an empty text gives no part
};

// Splits at every occurrence of the whole separator (an empty separator gives the text whole).
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               SplitMode mode = SplitMode::KeepEmpty);
std::vector<std::string> split(std::string_view text, char separator, SplitMode mode = SplitMode::KeepEmpty);
// Splits at every character that appears in `separators`.
std::vector<std::string> splitAny(std::string_view text, std::string_view separators,
                                  SplitMode mode = SplitMode::KeepEmpty);

std::string join(const std::vector<std::string>& parts, std::string_view separator);

// Blanks are space, tab, line feed, carriage return, vertical tab and form feed.
std::string_view trim(std::string_view text);
std::string_view trimStart(std::string_view text);
std::string_view trimEnd(std::string_view text);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool contains(std::string_view text, std::string_view part);
// Every occurrence of `from` replaced by `to`, scanning left to right (an empty `from` changes nothing).
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// The bytes as lower-case hex, two digits a byte ("\x01\xAB" gives "01ab").
std::string hexLower(std::string_view bytes);

}  // namespace engine
