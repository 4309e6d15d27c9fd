/*
 * Exercises typed reads from a parsed JSON object, where a bad member yields a fallback and adds a
 * line to an error list. Each test owns that list, hands it to the reader and inspects both the
 * values and the list afterwards. Nested readers made from a parent write to the same list, and a
 * mistake in one also makes the parent unsound. The last test covers the step before this, turning
 * a whole text into a table.
 */
#include "platform/text/TableReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Json;
using engine::TableErrors;
using engine::TableRange;
using engine::TableReader;

// The check is not fatal: on bad text the test is marked failed but goes on with a default Json.
Json entryOf(const char* text) {
    auto json = Json::parse(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(Json());
}

// Every typed read of a member that is there, missing, of another kind or out of bounds: what
// it gives, and the one line it notes (empty for none).
TEST(TableReader, TypedMembersGiveTheirValueOrTheFallbackAndNameEachMistake) {
    const Json entry = entryOf(
        R"({"length": "long", "width": 12.5, "level": 3, "half": 2.5, "big": 1e300, "whole": 4.0,
            "on": true, "name": "Track", "list": [1, 2], "type": "ranged", "huge": 3000000000})");
    struct Case {
        const char* what;
        // Every read turns its result into text, so floats, ints, flags, strings and list sizes
        // fit one table. The reader arrives as const, yet a read can still add to the error list.
        std::function<std::string(const TableReader&)> read;  // the value read, as text
        std::string value;
        std::string error;
    };
    // Expected and read floats go through the same formatting with six decimals, so 12.5 becomes
    // 12.500000 on both sides.
    auto num = [](float v) { return std::to_string(v); };
    const std::vector<Case> cases = {
        {"a number", [&](auto& r) { return num(r.number("width")); }, num(12.5f), ""},
        {"a text for a number", [&](auto& r) { return num(r.number("length", 7.0f)); }, num(7),
         R"(t.json entry 2: "length" is "long", not a number)"},
        {"a missing needed number", [&](auto& r) { return num(r.number("depth")); }, num(0),
         R"(t.json entry 2: "depth" is missing)"},
        {"a missing number with a fallback", [&](auto& r) { return num(r.number("depth", 3.0f)); }, num(3),
         ""},
        {"a number out of bounds",
         [&](auto& r) { return num(r.number("width", 1.0f, TableRange::above(20))); }, num(1),
         R"(t.json entry 2: "width" is 12.5, not a number above 20)"},
        {"a number beyond a float", [&](auto& r) { return num(r.number("big", 1.0f)); }, num(1),
         R"(t.json entry 2: "big" is 1e+300, not a number)"},
        {"a whole number",
         [&](auto& r) { return std::to_string(r.whole("level", TableRange::between(1, 11))); }, "3", ""},
        {"a whole number written as 4.0", [&](auto& r) { return std::to_string(r.whole("whole")); }, "4", ""},
        {"half a number", [&](auto& r) { return std::to_string(r.whole("half", 1)); }, "1",
         R"(t.json entry 2: "half" is 2.5, not a whole number)"},
        {"a whole number beyond an int", [&](auto& r) { return std::to_string(r.whole("huge", 1)); }, "1",
         R"(t.json entry 2: "huge" is 3000000000, not a whole number)"},
        {"a level out of its range",
         [&](auto& r) { return std::to_string(r.whole("level", 1, TableRange::between(5, 9))); }, "1",
         R"(t.json entry 2: "level" is 3, not a whole number from 5 to 9)"},
        {"a flag", [&](auto& r) { return std::to_string(r.flag("on")); }, "1", ""},
        {"a number for a flag", [&](auto& r) { return std::to_string(r.flag("level", true)); }, "1",
         R"(t.json entry 2: "level" is 3, not true or false)"},
        {"a text", [&](auto& r) { return r.text("name"); }, "Track", ""},
        {"a list for a text", [&](auto& r) { return r.text("list", "none"); }, "none",
         R"(t.json entry 2: "list" is [1,2], not a text)"},
        {"a choice",
         [&](auto& r) {
             // choice gives the index into the allowed texts, not the text itself: ranged is the
             // second, so 1. The dereference relies on the member matching one of them.
             return std::to_string(*r.choice("type", {"melee", "ranged"}));
         },
         "1", ""},
        {"a missing choice with a fallback",
         [&](auto& r) {
             return std::to_string(*r.choice("side", {"left", "right"}, 1));
         },
         "1", ""},
        {"a text outside the choices",
         [&](auto& r) {
             // Without a fallback a text outside the choices gives an empty result, so only
             // has_value() is read; there is nothing to dereference.
             return std::to_string(r.choice("name", {"a", "b", "c"}).has_value());
         },
         "0", R"(t.json entry 2: "name" is "Track", not "a", "b" or "c")"},
        {"a list", [&](auto& r) { return std::to_string(r.list("list").size()); }, "2", ""},
        {"a text for a list", [&](auto& r) { return std::to_string(r.listOr("name").size()); }, "0",
         R"(t.json entry 2: "name" is "Track", not a list)"},
        {"a missing list", [&](auto& r) { return std::to_string(r.listOr("items").size()); }, "0", ""},
    };
    for (const Case& c : cases) {
        // A fresh list and reader for each case keep one case's mistake out of the next one's
        // count.
        TableErrors errors;
        TableReader r(entry, "t.json entry 2", errors);
        EXPECT_EQ(c.read(r), c.value) << c.what;
        EXPECT_EQ(errors.size(), c.error.empty() ? 0u : 1u) << c.what;
        if (!errors.empty()) {
            EXPECT_EQ(errors[0], c.error) << c.what;
        }
        EXPECT_EQ(r.sound(), c.error.empty()) << c.what;
    }
}

TEST(TableReader, NestedEntriesNoteToTheSameListAndCountAgainstTheirParent) {
    TableErrors errors = {"an earlier table's mistake"};
    const Json doc = entryOf(R"({"items": [{"at": 5}, {"at": "far"}, 3]})");
    TableReader table(doc, "t.json", errors);
    EXPECT_TRUE(table.sound()) << "a mistake from before the reader is not its own";
    const Json::List& items = table.list("items");
    ASSERT_EQ(items.size(), 3u);
    TableReader first = table.entry(items[0], "t.json item 1");
    EXPECT_EQ(first.number("at"), 5);
    EXPECT_TRUE(first.sound());
    TableReader second = table.entry(items[1], "t.json item 2");
    // The fallback does not silence a member of the wrong kind: the read is noted as the second
    // line of the list. Only a member that is missing goes unnoted when a fallback is given, as
    // with the third item below.
    second.number("at", 0.0f);
    TableReader third = table.entry(items[2], "t.json item 3");
    EXPECT_FALSE(third.isObject());
    EXPECT_EQ(third.number("at", 1.0f), 1) << "an element that is no object has no members";
    // The table read its own list without a mistake; it is the second item's note that makes it
    // unsound.
    EXPECT_FALSE(table.sound());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], R"(t.json item 2: "at" is "far", not a number)");
}

TEST(TableReader, OnlyAJsonObjectIsATable) {
    // Empty text, a list, a cut-off object and a bare string all end in the same single message,
    // whether the text fails to parse or parses to another kind.
    for (const char* text : {"", "[1, 2]", "{\"a\": ", "\"text\""}) {
        TableErrors errors;
        EXPECT_FALSE(engine::readTableText(text, "t.json", errors)) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0], "t.json: not a JSON object");
    }
    TableErrors errors;
    EXPECT_TRUE(engine::readTableText(R"({"tracks": []})", "t.json", errors));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
