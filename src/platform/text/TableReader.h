#pragma once
// The one reader of authored tables: the JSON files under assets/ that a designer edits (units,
// armies, tracks, the wheel, the treasure hunt's levels, ...). A table is read entry by entry; a
// `TableReader` reads one entry's members by kind and within bounds, and notes each mistake as
// one line naming the file and the entry ("tracks/tracks.json entry 3 (Track03): "length" is
// "long", not a number"). It never throws: a missing member or one of another kind is a mistake
// and gives the fallback, so a table is read to its end and every mistake is listed at once.
// A table with any mistake stops the load: its reader logs the lines as errors and hands them
// to the list the programs check before they play (the game exits 2 naming them, the driver
// fails with a record).
//
//   TableErrors errors;
//   if (std::optional<Json> doc = readTableText(text, "wheel/pieces.json", errors)) {
//       TableReader table(*doc, "wheel/pieces.json", errors);
//       for (size_t i = 0; const Json& piece : table.list("pieces")) {
//           TableReader r = table.entry(piece, "wheel/pieces.json: piece " + std::to_string(i++));
//           int level = r.whole("level", 1, TableRange::between(1, 11));
//       }
//   }

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Json.h"

namespace engine {

// The mistakes found in authored tables, one line each, naming file and entry.
using TableErrors = std::vector<std::string>;

// Where a number member must lie. The default admits every finite number.
struct TableRange {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowExcluded = false;

    static TableRange above(double low) { return {low, TableRange().high, true}; }
    static TableRange atLeast(double low) { return {low, TableRange().high, false}; }
    static TableRange between(double low, double high) { return {low, high, false}; }

    bool admits(double value) const;
    // How a mistake says it: "above 0", "of 1 or more", "from 1 to 11"; empty when unbounded.
    std::string text() const;
};

// The table's text as a JSON object; anything else is the mistake "FILE: not a JSON object".
std::optional<Json> readTableText(std::string_view text, const std::string& file, TableErrors& errors);

class TableReader {
  public:
    // Reads `entry`, naming it `where` in its mistakes, which go to `errors`. Both must outlive
    // the reader.
    TableReader(const Json& entry, std::string where, TableErrors& errors);
    TableReader(Json&& entry, std::string where, TableErrors& errors) = delete;  // it would dangle

    const Json& json() const { return entry_; }
    const std::string& where() const { return where_; }
    // Notes one mistake of this entry: "WHERE: WHAT".
    void fail(std::string_view what) const;
    // Whether no mistake has been noted since this reader was made, by it or by readers of the
    // entries inside it.
    bool sound() const { return errors_.size() == before_; }

    bool isObject() const { return entry_.isDict(); }
    bool has(std::string_view key) const { return entry_.contains(key); }
    // The member as it stands, or null.
    const Json& operator[](std::string_view key) const { return entry_[key]; }

    // Typed members. The forms without a fallback need the member; the forms with one give it
    // for a missing member. A member of another kind or outside its bounds is a mistake and
    // gives the fallback (0, false or "" for the needed forms).
    float number(std::string_view key, TableRange bounds = {}) const;
    float number(std::string_view key, float fallback, TableRange bounds = {}) const;
    // A whole number, which must also fit in an int (3.0 is whole; 3.5 is not).
    int whole(std::string_view key, TableRange bounds = {}) const;
    int whole(std::string_view key, int fallback, TableRange bounds = {}) const;
    bool flag(std::string_view key) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string fallback) const;
    // A text that must be one of `choices`: its index there. A missing member gives `fallback`
    // when there is one; a missing one without it, or any other text, is a mistake and nullopt.
    std::optional<size_t> choice(std::string_view key, std::initializer_list<std::string_view> choices,
                                 std::optional<size_t> fallback = std::nullopt) const;
    // A list member. The needed form notes a mistake when it is missing; both note one when it
    // is of another kind, and then give an empty list.
    const Json::List& list(std::string_view key) const;
    const Json::List& listOr(std::string_view key) const;

    // The same reads of a value that is not a member (a list's element, say), named `what`.
    std::optional<double> numberOf(const Json& value, std::string_view what, TableRange bounds = {}) const;
    std::optional<int> wholeOf(const Json& value, std::string_view what, TableRange bounds = {}) const;

    // A reader of an entry inside this one (an element of a list member, an object member),
    // noting its mistakes to the same list. `where` names it in full.
    TableReader entry(const Json& value, std::string where) const {
        return {value, std::move(where), errors_};
    }
    TableReader entry(Json&& value, std::string where) const = delete;

  private:
    // The member `key`, or null when it is missing (noted when `needed`).
    const Json* member(std::string_view key, bool needed) const;
    // Notes that `value`, named `what`, is not `expected`.
    void wrongKind(std::string_view what, const Json& value, std::string_view expected) const;

    const Json& entry_;
    std::string where_;
    TableErrors& errors_;
    size_t before_;
};

}  // namespace engine
