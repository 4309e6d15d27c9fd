// The attribution component's text rules and its reading of conversion payloads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "services/analytics/AttributionRules.h"
#include "services/analytics/ConversionPayload.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::Pair;

// Calls the attribution text functions directly, without launching an app. Two rule strings are
// covered, one extending the media source map and one deciding whether a level matches. A
// conversion payload passes through two steps: readConversionEntries turns the JSON text into
// ordered entries or nothing, and readConversion turns those into attribution fields, a log text
// and possibly a bad key. The last test derives event names from lower-cased source and campaign
// texts like those readConversion yields.
TEST(AttributionRulesTest, TheMediaSourceMapStartsWithItsBaseAndTakesWellFormedPairs) {
    MediaSourceMap map = baseMediaSources();
    EXPECT_EQ(map.size(), 13u);
    // Only "gg" and "new" are complete pairs; an empty half, a missing comma or a third part drops
    // the item and reading goes on. Two pairs are taken but the size grows by one, so one of the
    // keys was in the base already.
    mapNewMediaSource(map, "gg,googleadwords_int;x,;bad;new,new_int;,y;a,b,c");
    EXPECT_EQ(map.size(), 14u);
    EXPECT_EQ(map.get("gg"), "googleadwords_int");
    EXPECT_EQ(map.get("new"), "new_int");
    EXPECT_FALSE(map.contains("x"));
    EXPECT_FALSE(map.contains("a"));
    EXPECT_TRUE(sameSource(map, "ir", "ironsource_int"));
    EXPECT_TRUE(sameSource(map, "ir", "prefix_ironsource_int")) << "the source ends with the name";
    EXPECT_FALSE(sameSource(map, "fb", "facebook ads")) << "case-sensitive";
    EXPECT_FALSE(sameSource(map, "zz", "zz"));
    EXPECT_FALSE(sameSource(map, "", "googleadwords_int"));
}

TEST(AttributionRulesTest, LevelRulesDecideAtTheFirstRuleThatApplies) {
    struct Case {
        int level;
        const char* rules;
        bool matches;
    };
    // A rule is from-to:step, or from:step without an upper bound, and matches when the step
    // divides the level itself: 49 matches "3:7" (49 = 7 * 7), 50 does not. For level 7, "1:x"
    // applies and decides no, so the later "1:-1" is not consulted, while "bad" is skipped.
    const Case cases[] = {
        {4, "1-10:2,11-100:10", true},
        {10, "1-10:2,11-100:10", true},
        {5, "1-10:2,11-100:10", false},
        {30, "1-10:2,11-100:10", true},
        {101, "1-10:2,11-100:10", false},
        {5, "5-5:0", true},
        {6, "1-10:0", false},
        {7, "1:x,1:-1", false},
        {7, "1:-1", true},
        {9, "0-20:1,3:3", true},
        {9, "bad,3-20:3", true},
        {2, "3-20:1", false},
        {50, "3:7", false},
        {49, "3:7", true},
        {1, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMatchRules(c.level, c.rules), c.matches) << c.level << " " << c.rules;
}

TEST(ConversionPayloadTest, EntriesAreReadInOrderAndLoggedWithKeyAndValueEscaped) {
    auto entries = readConversionEntries(
        R"({"media_source":"Facebook Ads","campaign":"US_Test \"Camp\"","af_status":"Non-organic","n":3,"z":null,"b":true})");
    ASSERT_TRUE(entries);
    ConversionRead read = readConversion(*entries);
    EXPECT_FALSE(read.badKey);
    EXPECT_THAT(read.fields, ElementsAre(Pair(AttributionField::MediaSource, "facebook ads"),
                                         Pair(AttributionField::Campaign, "us_test \"camp\"")));
    // Values become texts here: 3 gives "3", null an empty text and true "True". The null does no
    // harm because "z" is not an attribution key.
    EXPECT_EQ(read.logText,
              R"({"media_source ":"Facebook Ads","campaign ":"US_Test \"Camp\"","af_status ":"Non-organic",)"
              R"("n ":"3","z ":"","b ":"True")");
    EXPECT_EQ(read.entries.size(), 6u);
}

TEST(ConversionPayloadTest, AnAttributionValueThatIsNoTextStopsTheReadingThere) {
    auto entries = readConversionEntries(R"({"af_ad":"x","media_source":null,"campaign":"c"})");
    ASSERT_TRUE(entries);
    ConversionRead read = readConversion(*entries);
    EXPECT_EQ(read.badKey, "media_source");
    EXPECT_THAT(read.fields, ElementsAre(Pair(AttributionField::Ad, "x")));
    EXPECT_EQ(read.entries.size(), 1u);
}

TEST(ConversionPayloadTest, TextsThatAreNoObjectOrTooLargeAreNoPayload) {
    for (const char* text : {"", "null", "[1,2]", "\"x\"", "{\"a\":", "not json"})
        EXPECT_FALSE(readConversionEntries(text)) << text;
    // The wrapping adds 8 bytes to the limit, so this well-formed object is refused for its size
    // alone.
    std::string huge = "{\"a\":\"" + std::string(kMostConversionBytes, 'x') + "\"}";
    EXPECT_FALSE(readConversionEntries(huge));
}

TEST(ConversionPayloadTest, NewSourcesAndCampaignsNameEventsCutTo25Characters) {
    EXPECT_EQ(mediaSourceEvent("facebook ads"), "af_source_facebook_ads");
    EXPECT_EQ(campaignEvent("us_test camp"), "af_cam_us_test camp");
    // The cut leaves the prefix out of the count: 7 characters of prefix plus 25 of the name make
    // 32.
    EXPECT_EQ(campaignEvent(std::string(40, 'c')), "af_cam_" + std::string(25, 'c'));
    EXPECT_EQ(mediaSourceEvent("nan"), std::nullopt);
    EXPECT_EQ(campaignEvent("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"), "af_cam_\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9")
        << "characters, not bytes";
}
