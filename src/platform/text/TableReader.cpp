/*
 * Reads typed members out of a JSON object and turns each problem into a line in a shared error
 * list instead of stopping. The public reads go through `member`, which finds the value and notes
 * a needed one that is missing, then check kind and bounds; a value that fails goes to
 * `wrongKind`, which words the line and passes it to `fail`. The needed forms look the member up
 * first and then use the same checks as the forms with a fallback, so one bad member gives one
 * line.
 */
#include "platform/text/TableReader.h"

#include <cmath>

#include "platform/text/Numbers.h"

namespace engine {

namespace {

constexpr size_t kShownValue = 40;  // a longer value is cut in a mistake's line

// One static list stands in for every absent one, so the references returned by `list` and
// `listOr` stay valid after the call.
const Json::List& emptyList() {
    static const Json::List empty;
    return empty;
}

std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// The value as a mistake shows it: its JSON text, cut when long.
std::string shown(const Json& value) {
    std::string text = value.dump();
    // A text of 45 bytes is shown as its first 40 and three dots.
    if (text.size() > kShownValue) text = text.substr(0, kShownValue) + "...";
    return text;
}

std::string joined(std::initializer_list<std::string_view> choices) {
    std::string out;
    size_t i = 0;
    for (std::string_view c : choices) {
        // Only the last choice is preceded by "or": three choices read "a", "b" or "c", and a
        // single one stands alone.
        if (i > 0) out += i + 1 == choices.size() ? " or " : ", ";
        out += quoted(c);
        ++i;
    }
    return out;
}

}  // namespace

// The high end is always included; only the low end can be shut out. NaN fails the comparisons and
// is never admitted.
bool TableRange::admits(double value) const {
    return (lowExcluded ? value > low : value >= low) && value <= high;
}

// The wording continues "a number " or "a whole number " in a mistake's line, and an infinite end
// is left out. The callers test for the empty text to avoid a trailing blank.
std::string TableRange::text() const {
    const bool bottom = std::isfinite(low), top = std::isfinite(high);
    if (bottom && top) return "from " + toText(low) + " to " + toText(high);
    if (bottom) return lowExcluded ? "above " + toText(low) : "of " + toText(low) + " or more";
    if (top) return "of " + toText(high) + " or less";
    return "";
}

std::optional<Json> readTableText(std::string_view text, const std::string& file, TableErrors& errors) {
    std::optional<Json> doc = Json::parse(text);
    if (!doc || !doc->isDict()) {
        errors.push_back(file + ": not a JSON object");
        return std::nullopt;
    }
    return doc;
}

// `before_` keeps the list's length at this moment and `sound` compares against it, so the shared
// list must only grow while the reader is in use.
TableReader::TableReader(const Json& entry, std::string where, TableErrors& errors)
    : entry_(entry), where_(std::move(where)), errors_(errors), before_(errors.size()) {}

void TableReader::fail(std::string_view what) const {
    errors_.push_back(where_ + ": " + std::string(what));
}

// Checks presence only; the kind is left to the caller. The pointer leads into the entry's JSON
// and lasts no longer than it does.
const Json* TableReader::member(std::string_view key, bool needed) const {
    if (entry_.contains(key)) return &entry_[key];
    if (needed) fail(quoted(key) + " is missing");
    return nullptr;
}

void TableReader::wrongKind(std::string_view what, const Json& value, std::string_view expected) const {
    fail(std::string(what) + " is " + shown(value) + ", not " + std::string(expected));
}

// Bounds are tested on the double, before any narrowing. 1e39 is a finite double but too large for
// a float, so it is refused, and `number` can narrow what it gets.
std::optional<double> TableReader::numberOf(const Json& value, std::string_view what,
                                            TableRange bounds) const {
    // A float that overflows is no number the game can use.
    if (value.isNumber() && std::isfinite(float(value.asDouble())) && bounds.admits(value.asDouble()))
        return value.asDouble();
    std::string range = bounds.text();
    wrongKind(what, value, range.empty() ? "a number" : "a number " + range);
    return std::nullopt;
}

std::optional<int> TableReader::wholeOf(const Json& value, std::string_view what, TableRange bounds) const {
    const double d = value.asDouble(0.5);
    // The int limits are tested before the cast below, which is undefined for a double out of
    // range. 3.5 differs from its floor, NaN equals nothing, and infinity, which equals its own
    // floor, fails the limits.
    const bool whole = value.isNumber() && d == std::floor(d) &&
                       d >= double(std::numeric_limits<int>::min()) &&
                       d <= double(std::numeric_limits<int>::max());
    if (whole && bounds.admits(d)) return int(value.isLong() ? value.asLong() : int64_t(d));
    std::string range = bounds.text();
    wrongKind(what, value, range.empty() ? "a whole number" : "a whole number " + range);
    return std::nullopt;
}

float TableReader::number(std::string_view key, TableRange bounds) const {
    const Json* value = member(key, true);
    // The 0 given after a mistake may lie outside `bounds`, so only the error list or `sound`
    // tells it from a real value.
    return value ? float(numberOf(*value, quoted(key), bounds).value_or(0)) : 0;
}

float TableReader::number(std::string_view key, float fallback, TableRange bounds) const {
    const Json* value = member(key, false);
    if (!value) return fallback;
    auto read = numberOf(*value, quoted(key), bounds);
    // The fallback is not held against `bounds`.
    return read ? float(*read) : fallback;
}

int TableReader::whole(std::string_view key, TableRange bounds) const {
    const Json* value = member(key, true);
    return value ? wholeOf(*value, quoted(key), bounds).value_or(0) : 0;
}

int TableReader::whole(std::string_view key, int fallback, TableRange bounds) const {
    const Json* value = member(key, false);
    return value ? wholeOf(*value, quoted(key), bounds).value_or(fallback) : fallback;
}

bool TableReader::flag(std::string_view key) const {
    const Json* value = member(key, true);
    // The member is present here, so the false passed on is used only for a wrong kind, which the
    // other form notes.
    return value ? flag(key, false) : false;
}

bool TableReader::flag(std::string_view key, bool fallback) const {
    const Json* value = member(key, false);
    if (!value) return fallback;
    if (value->isBool()) return value->asBool();
    wrongKind(quoted(key), *value, "true or false");
    return fallback;
}

std::string TableReader::text(std::string_view key) const {
    const Json* value = member(key, true);
    return value ? text(key, "") : "";
}

std::string TableReader::text(std::string_view key, std::string fallback) const {
    const Json* value = member(key, false);
    if (!value) return fallback;
    if (value->isText()) return value->text();
    wrongKind(quoted(key), *value, "a text");
    return fallback;
}

// Compares exactly, case included, and gives the index of the first match.
std::optional<size_t> TableReader::choice(std::string_view key,
                                          std::initializer_list<std::string_view> choices,
                                          std::optional<size_t> fallback) const {
    // `!fallback` asks whether a fallback was given, not whether it is zero: a fallback of index 0
    // still makes the member optional.
    const Json* value = member(key, !fallback);
    if (!value) return fallback;
    size_t i = 0;
    if (value->isText())
        for (std::string_view c : choices) {
            if (value->text() == c) return i;
            ++i;
        }
    // A value that is no text and a text that matches no choice both end here, and neither gets
    // the fallback.
    wrongKind(quoted(key), *value, joined(choices));
    return std::nullopt;
}

const Json::List& TableReader::list(std::string_view key) const {
    const Json* value = member(key, true);
    return value ? listOr(key) : emptyList();
}

const Json::List& TableReader::listOr(std::string_view key) const {
    const Json* value = member(key, false);
    if (!value) return emptyList();
    // This is the entry's own list, not a copy, so it is valid only while the entry's JSON lives.
    if (const Json::List* items = value->asList()) return *items;
    wrongKind(quoted(key), *value, "a list");
    return emptyList();
}

}  // namespace engine
