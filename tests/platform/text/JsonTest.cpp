/*
 * Checks JSON values, their text form and the mapping between JSON and plain structs. Text is
 * parsed into a Json that keeps the order of its keys, is read through chained lookups and is
 * dumped back to text. A struct takes part by naming its members in a fields template, which
 * toJsonText and fromJsonText both go through, and MemberRules decides which members are left out
 * on writing. Text that does not parse gives an empty result or the caller's fallback.
 */
#include "platform/text/Json.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/text/JsonRecord.h"

namespace engine {
namespace {

TEST(Json, ReadsInOrderAndWritesItBack) {
    const std::string text = R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":-7,"big":18446744073709551615}})";
    auto json = Json::parse(text);
    ASSERT_TRUE(json);
    ASSERT_TRUE(json->isDict());
    std::vector<std::string> keys;
    for (const auto& entry : *json->asDict()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ((*json)["z"].kind(), Json::Kind::Long);
    EXPECT_EQ((*json)["a"][2].asDouble(), 2.5);
    EXPECT_EQ((*json)["a"][3].text(), "x");
    EXPECT_TRUE((*json)["a"][1].isNull());
    EXPECT_EQ((*json)["m"]["k"].asLong(), -7);
    EXPECT_TRUE((*json)["m"]["big"].isDouble());  // past int64 it is a double
    // A missing key gives a null value that can be looked into further, by key or by index, so a
    // chain needs no check at each step.
    EXPECT_TRUE((*json)["missing"]["deeper"][4].isNull());

    Json copy = *json;
    // Erasing from the copy must leave the original whole, which is parsed and compared again
    // below.
    copy.erase("m");
    EXPECT_EQ(copy.dump(), R"({"z":1,"a":[true,null,2.5,"x"]})");
    EXPECT_EQ(Json::parse(json->dump()), json);
}

TEST(Json, BadTextGivesNoValue) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "'a'", "\"\\x\"", "01"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Json::parse(bad));
        EXPECT_EQ(Json::parseOr(bad, Json("fallback")).text(), "fallback");
    }
    // The limit itself is accepted and one level more is refused, though both texts are well
    // formed.
    EXPECT_FALSE(Json::parse(std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']')));
    EXPECT_TRUE(Json::parse(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
}

TEST(Json, WritesFloatsShortAndTextsEscaped) {
    Json json = Json::dict();
    // A float is written in its own shortest form; widened to double first, 1.1f would come out as
    // 1.10000002 and more digits.
    json.set("load_time", 1.1f);
    json.set("value", 0.1);
    // Keeps its ".0", so that it reads back as a double and not as an integer.
    json.set("whole", 2.0);
    json.set("text", "a\"b\n\x01");
    // A byte that is not valid UTF-8 is written as the replacement character, the three bytes EF
    // BF BD.
    json.set("bad", std::string("\xff"));
    EXPECT_EQ(json.dump(),
              "{\"load_time\":1.1,\"value\":0.1,\"whole\":2.0,\"text\":\"a\\\"b\\n\\u0001\","
              "\"bad\":\"\xEF\xBF\xBD\"}");
}

struct Inner {
    int level = 0;
    template <class F>
    void fields(F& f) {
        f("level", level);
    }
};

struct Sample {
    std::string name;
    int count = 0;
    bool sent = false;
    float ratio = 0;
    double revenue = 0;
    Json payload;
    std::vector<Inner> items;
    std::optional<int> maybe;
    // One list of names serves reading and writing; the order of the calls is the order of the
    // keys in the text.
    template <class F>
    void fields(F& f) {
        f("name", name);
        f("count", count);
        f("sent", sent);
        f("ratio", ratio);
        f("revenue", revenue);
        f("payload", payload);
        f("items", items);
        f("maybe", maybe);
    }
};

TEST(JsonRecord, MemberRulesLeaveOutWhatTheySay) {
    Sample empty;
    empty.revenue = -1;
    EXPECT_EQ(
        toJsonText(empty),
        R"({"name":"","count":0,"sent":false,"ratio":0.0,"revenue":-1.0,"payload":null,"items":[],"maybe":null})");
    // The event log rules drop the empty text, zeros, false, the double -1, the null payload and
    // the empty optional, but keep an empty list.
    EXPECT_EQ(toJsonText(empty, MemberRules::eventLog()), R"({"items":[]})");

    Sample full;
    full.name = "n";
    full.count = 3;
    full.sent = true;
    full.ratio = -1;  // the -1 rule is for doubles only
    full.revenue = 0.25;
    full.payload.set("b", nullptr);  // a dictionary's own nulls are written
    full.payload.set("a", "");
    full.items = {{1}, {2}};
    // An optional that holds 0 is written, unlike a plain int of 0: having a value is what counts.
    full.maybe = 0;
    EXPECT_EQ(toJsonText(full, MemberRules::eventLog()),
              R"({"name":"n","count":3,"sent":true,"ratio":-1.0,"revenue":0.25,"payload":{"b":null,"a":""},)"
              R"("items":[{"level":1},{"level":2}],"maybe":0})");
}

TEST(Json, ConvertsToA32BitIntegerOrRefuses) {
    struct Case {
        const char* json;
        std::optional<int32_t> expected;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Null counts
    // as 0, and a text converts only if it is a whole number.
    const Case cases[] = {
        {"null", 0},
        {"7", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"\"42\"", 42},
        {"\"-3\"", -3},
        {"\"4.5\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\"x1\"", std::nullopt},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"1e10", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::parseOr(c.json).toInt32(), c.expected) << c.json;
    // JSON text has no form for NaN or infinity, so these values are built directly.
    EXPECT_EQ(Json(std::nan("")).toInt32(), std::nullopt);
    EXPECT_EQ(Json(HUGE_VAL).toInt32(), std::nullopt);
}

TEST(JsonRecord, ReadsFieldsByNameAndKeepsTheRest) {
    Sample sample;
    sample.name = "kept";
    ASSERT_TRUE(
        fromJsonText(R"({"count":7,"ratio":0.5,"items":[{"level":4},{}],"unknown":1,"sent":"yes"})", sample));
    // A field that the text does not name keeps the value it had before reading.
    EXPECT_EQ(sample.name, "kept");
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.ratio, 0.5f);
    ASSERT_EQ(sample.items.size(), 2u);
    EXPECT_EQ(sample.items[0].level, 4);
    EXPECT_EQ(sample.items[1].level, 0);
    EXPECT_FALSE(sample.sent);  // a text is no bool

    // A list is valid JSON but no record, and the next text does not parse; both return false and
    // leave the sample as it was.
    EXPECT_FALSE(fromJsonText("[1]", sample));
    EXPECT_FALSE(fromJsonText("{bad", sample));
    EXPECT_EQ(sample.count, 7);
    auto roundTrip = fromJsonText<Sample>(toJsonText(sample));
    ASSERT_TRUE(roundTrip);
    // Compares texts because Sample has no equality operator.
    EXPECT_EQ(toJsonText(*roundTrip), toJsonText(sample));
}

}  // namespace
}  // namespace engine
