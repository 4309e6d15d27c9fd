// The event log's record rules as pure functions: the common keys after the base properties and
// the parameters, dates and weekdays of the device clock, the A/B text, the sequence id's wrap,
// and the cache's writer rules (flags only when true, nulls and numbers inside records as they are).
#include "services/event_log/LogRecord.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/event_log/LogVorlith.h"

using namespace muster;

namespace {

// Sources that count the sequence ids they hand out.
class FixedSources : public LogRecordSources {
  public:
    // Shows whether the builder asked for an id. Asking is not free of effects, since each call
    // moves the sequence on.
    int sequences = 0;
    int64_t now() override { return 1'893'499'200'000; }  // 2030-01-01 12:00 UTC, a Tuesday
    int nextSequenceId() override { return ++sequences; }
    std::string userId() override { return "u"; }
    std::string appName() override { return "Muster"; }
    std::string appVersion() override { return "1.0"; }
    std::string language() override { return "en"; }
    std::string country() override { return "us"; }
    std::string deviceInfo() override { return "Model,Name"; }
    int sessionNumber() override { return 1; }
    std::string sessionId() override { return "u:1"; }
    // 0 stands for an unknown first join, which makes the install day fall back to the day of
    // now().
    int64_t firstJoin() override { return 0; }
    int activeDay() override { return -1; }
    int localHour() override { return 12; }
    int allowTracking() override { return 0; }
    std::string connectionType() override { return "wifi"; }
    std::string mediaSource() override { return "UnKnown"; }
    std::string campaign() override { return "UnKnown"; }
    std::string afAdset() override { return ""; }
    std::string afAd() override { return ""; }
    std::string afAdId() override { return ""; }
    std::string abTest() override { return "default"; }
    int currentLevel() override { return 3; }
    std::string platform() override { return "Android"; }
};

TEST(LogRecord, BasePropertiesComeFirstThenTheParametersThenEachCommonKeyTheRecordLacks) {
    FixedSources sources;
    // The base already has one of the common keys, with a value that the source here would not
    // hand out first, so the test can tell which of the two ended up in the record.
    engine::Json base = engine::Json::parseOr(R"({"sequenceId":77,"extra":null})");
    engine::Json params = engine::Json::parseOr(R"({"load_time":1.25,"gone":null})");
    engine::Json record = buildLogRecord("ad_load", base, params, sources);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *record.asDict()) keys.push_back(key);
    // Two base properties, one "eventData", and 27 of the 28 common keys, because "sequenceId" is
    // already there from the base.
    ASSERT_EQ(keys.size(), 2u + 1u + 27u);
    // The key keeps the place it has in the base and is not moved to its position in the table.
    EXPECT_EQ(keys[0], "sequenceId");
    EXPECT_EQ(keys[1], "extra");
    EXPECT_EQ(keys[2], "eventData");
    EXPECT_EQ(keys[3], "eventName");
    EXPECT_EQ(keys.back(), "platform");
    EXPECT_EQ(record["sequenceId"].asLong(), 77);
    EXPECT_EQ(sources.sequences, 0) << "a key the record has is not made again";
    EXPECT_EQ(record["eventData"].dump(), R"({"load_time":1.25,"gone":null})");
    // A null in the base is a value to keep. contains() is checked as well, to show that the key
    // itself is in the record.
    EXPECT_TRUE(record["extra"].isNull() && record.contains("extra"));
    EXPECT_EQ(record["install_day"].asLong(), 20300101) << "of now while the first join is unknown";
    EXPECT_EQ(logRecordKeys().size(), 28u);
    // Without parameters there is no "eventData".
    EXPECT_FALSE(
        buildLogRecord("session_start", engine::Json(), engine::Json(), sources).contains("eventData"));
}

TEST(LogRecord, DatesWeekdaysRetentionAndSequenceForTable) {
    constexpr int64_t kDay = 86'400'000;
    constexpr int64_t kNewYear2030 = 1'893'456'000'000;  // 2030-01-01 00:00 UTC
    struct Case {
        int64_t millis;
        int date;
        const char* weekday;
    };
    // Weekdays are numbered from Sunday as 1 to Saturday as 7. The pair around kNewYear2030 checks
    // that a single millisecond moves the date from 20291231 to 20300101 and the weekday from
    // Monday to Tuesday.
    for (const Case& c :
         {Case{0, 19700101, "5 - Thursday"}, Case{kNewYear2030 - 1, 20291231, "2 - Monday"},
          Case{kNewYear2030, 20300101, "3 - Tuesday"}, Case{kNewYear2030 + 5 * kDay, 20300106, "1 - Sunday"},
          Case{kNewYear2030 + 4 * kDay, 20300105, "7 - Saturday"}}) {
        EXPECT_EQ(yyyymmdd(c.millis), c.date) << c.millis;
        EXPECT_EQ(weekdayText(c.millis), c.weekday) << c.millis;
    }
    // Only full days count: 172,799,999 ms after the join is still day 1, and 172,800,000 ms is
    // day 2.
    EXPECT_EQ(retentionDay(kNewYear2030 + 2 * kDay - 1, kNewYear2030), 1);
    EXPECT_EQ(retentionDay(kNewYear2030 + 2 * kDay, kNewYear2030), 2);
    // A join of 0 means unknown and gives day 0; computed as a time it would give 21915 days since
    // 1970.
    EXPECT_EQ(retentionDay(kNewYear2030, 0), 0);
    EXPECT_EQ(nextSequenceAfter(1), 2);
    EXPECT_EQ(nextSequenceAfter(2'147'483'644), 2'147'483'645);
    // The id starts over at 1, not 0, and does so two below the largest 32-bit int, so adding one
    // can never overflow.
    EXPECT_EQ(nextSequenceAfter(2'147'483'645), 1);
}

TEST(LogRecord, AbTestTextForTable) {
    using Keys = std::optional<std::vector<std::string>>;
    struct Case {
        Keys keys;
        std::vector<std::string> groups;
        const char* text;
    };
    // `groups` holds the value of each key at the same position. Empty values and "default" are
    // dropped and the rest are joined with commas; when nothing remains, or there are no keys, the
    // text is "default".
    const Case cases[] = {
        {Keys{{"ab1", "ab2"}}, {"default", "g2"}, "g2"},
        {Keys{{"ab1", "ab2"}}, {"", ""}, "default"},
        {Keys{{"ab1", "ab2"}}, {"g1", "g2"}, "g1,g2"},
        {Keys{std::vector<std::string>{}}, {}, "default"},
        {std::nullopt, {}, "default"},
    };
    for (const Case& c : cases) EXPECT_EQ(abTestText(c.keys, c.groups), c.text);
    EXPECT_EQ(parseAbTestKeys(R"(["ab1","ab2"])"), (Keys{{"ab1", "ab2"}}));
    // Both text that does not parse and JSON that is not a list give no value, which differs from
    // an empty list of keys.
    EXPECT_EQ(parseAbTestKeys("not json"), std::nullopt);
    EXPECT_EQ(parseAbTestKeys(R"({"ab1":1})"), std::nullopt);
}

TEST(LogRecord, TheCacheWritesFlagsOnlyWhenTrueAndReadsBackWhatItWrote) {
    ObjectLog resting;
    resting.log = engine::Json::parseOr(R"({"eventName":"a","eventData":{"v":null,"f":1.25,"t":""}})");
    ObjectLog inFlight = resting;
    inFlight.sended = true;
    const std::string text = writeLogCache({resting, inFlight});
    // The exact text is compared because later runs read it: the resting record has no "sended"
    // key, and the null, the fraction and the empty string inside the record come through
    // unchanged.
    EXPECT_EQ(text, R"([{"log":{"eventName":"a","eventData":{"v":null,"f":1.25,"t":""}}},)"
                    R"({"log":{"eventName":"a","eventData":{"v":null,"f":1.25,"t":""}},"sended":true}])");
    std::vector<ObjectLog> back = readLogCache(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_FALSE(back[0].sended);
    EXPECT_TRUE(back[1].sended);
    EXPECT_EQ(back[1].log, inFlight.log);
    // An empty text is what a first start finds and means no records.
    EXPECT_TRUE(readLogCache("").empty());
}

TEST(LogRecord, AnUnreadableCacheTextKeepsEveryWholeRecord) {
    // The broken texts below make the reader log errors, so the log is silenced for the loop and
    // switched back after it. EXPECT does not leave the function, so a failing case still reaches
    // that last line.
    engine::Log::setQuiet(true);
    struct Case {
        const char* text;
        size_t kept;
    };
    // The first record has a bracket and a brace inside a string, so the reader must heed quotes
    // when it looks for an element's end. An element counts only if its "log" is a dictionary,
    // which is why [1,2] is dropped while its neighbours stay. A lone record outside a list yields
    // nothing.
    const Case cases[] = {
        {R"([{"log":{"a":"x]}"}},{"log":{"b":2}})", 2},              // cut before the list's end
        {R"([{"log":{"a":"x]}"}},{"log":{"b":)", 1},                 // cut inside the last record
        {R"([{"log":{"a":1}},{"log":[1,2]},{"log":{"c":3}},])", 2},  // a bad element, a trailing comma
        {R"(not a list)", 0},
        {R"({"log":{"a":1}})", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(readLogCache(c.text).size(), c.kept) << c.text;
    engine::Log::setQuiet(false);
}

}  // namespace
