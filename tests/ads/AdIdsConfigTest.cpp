/*
 * Checks the parser of the shipped ad-id table from two sides: the real asset must parse without
 * errors into entries of the expected shape, and broken variants of it must each give one mistake
 * and a config without ids. Both tests read the asset from disk, so a change to its ids or layout
 * can fail them. The broken variants are mostly made by exact text replacement, and the helper
 * fails the test when the text to replace is gone, so a case can't quietly run on an unedited
 * table.
 */
#include "ads/core/AdIdsConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/core/contract/PlacementEntry.h"
#include "platform/text/Strings.h"

namespace muster {
namespace {

using Admob = AdIdsConfig::Admob;
using Floor = AdIdsConfig::Floor;

// A file that can't be opened gives an empty string, so a wrong asset directory shows up in the
// checks on the text and not as a read error.
std::string shippedText() {
    std::ifstream in(std::string(MUSTER_ASSET_DIR) + "/" + kAdIdsFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first match alone, in its own copy, so one shipped text serves every case. A missing
// match fails the test but still returns the text unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(AdIdsConfig, TheShippedTableGivesEveryEntryAndFloorListInItsShape) {
    engine::TableErrors errors;
    const AdIdsConfig ids = AdIdsConfig::parse(shippedText(), kAdIdsFile, errors);
    // The message is built on failure alone, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The plug-in's app-open record must not change with the table.
    EXPECT_EQ(ids.pluginOpenAd(), "sandbox-app-open-0001");

    struct Case {
        std::string entry;
        const char* names;
        size_t ids;
    };
    for (const Case& c :
         {Case{ids.AdmobPlOpenAd(), "openad_default", 1}, Case{ids.AdmobPlBanner(), "bn_default", 1},
          Case{ids.AdmobPlCl(), "cl_default", 1}, Case{ids.AdmobPlRect(), "rect_splash", 1},
          Case{ids.AdmobPlBnNt(), "bn_default", 1}, Case{ids.AdmobPlBnNativeCl(), "cl_default", 1},
          Case{ids.AdmobPlNtFull(), "full_default", 1}, Case{ids.AdmobPlNtIcFull(), "full_default", 1},
          Case{ids.AdmobPlFullImg(), "full_default", 1}, Case{ids.AdmobPlFullAll(), "full_default", 1},
          Case{ids.AdmobPlFullRwInter(), "full_default", 2}, Case{ids.AdmobPlFullRwRw(), "full_default", 2},
          Case{ids.AdmobPlGift(), "gift_default", 1},
          Case{engine::split(ids.AdmobPlNative(), "#").front(), "nt_default", 1}}) {
        // ASSERT ends the whole test here, because the lines below dereference the optional.
        std::optional<PlacementEntryFields> fields = splitPlacementEntry(c.entry);
        ASSERT_TRUE(fields) << c.entry;
        EXPECT_EQ(fields->names, std::vector<std::string>{c.names}) << c.entry;
        EXPECT_EQ(readHighPriority(fields->highPriority, c.entry), -1) << c.entry;
        const std::vector<std::string> unitIds = engine::split(fields->ids, ";");
        EXPECT_EQ(unitIds.size(), c.ids) << c.entry;
        for (const std::string& id : unitIds) EXPECT_NE(id.find("ca-app-pub"), std::string::npos) << c.entry;
    }
    // The native value holds several entries joined by "#". This last one has two names, priority
    // -1 and an empty id field, so it can't go through the id checks above.
    EXPECT_EQ(engine::split(ids.AdmobPlNative(), "#").back(), "nt_chooseAge;nt_chooseLanguage,-1,");
    for (const std::string& floor : {ids.TargetBnFloor(), ids.TargetFullFloor(), ids.TargetGiftFloor(),
                                     ids.YandexBnFloor(), ids.YandexFullFloor(), ids.YandexGiftFloor()})
        EXPECT_EQ(engine::split(floor, ";").size(), 3u) << floor;
    EXPECT_EQ(ids.AdmobImmirsive(), "ca-app-pub-7100000000000000/1000000017");
    // ironSource's three ids per kind, each long enough for the id lists (4 characters or more).
    for (const std::string& units : {ids.IronBannerId(), ids.IronFullId(), ids.IronGiftId()}) {
        const std::vector<std::string> list = engine::split(units, ";");
        EXPECT_EQ(list.size(), 3u) << units;
        for (const std::string& id : list) EXPECT_GE(id.size(), 4u) << units;
    }
}

TEST(AdIdsConfig, AMistakeNamesFileAndEntryAndTheTableKeepsNoIds) {
    const std::string shipped = shippedText();
    struct Case {
        std::string text;
        std::string mistake;
    };
    const Case cases[] = {
        {replaced(shipped, "ca-app-pub-7100000000000000/1000000002", "sandbox-banner-1"),
         "config/ad_ids.json: admob: \"banner\" id 0 \"sandbox-banner-1\" is no AdMob id (it lacks "
         "\"ca-app-pub\")"},
        {replaced(shipped, ", \"sandbox-yandex-full-3\"", ""),
         "config/ad_ids.json: yandex: \"full\" needs 3 ids, not 2"},
        {replaced(shipped, "\"9100012\"", "\"9100012;9100013\""),
         "config/ad_ids.json: mytarget: \"full\" id 1 \"9100012;9100013\" holds one of \",;#\""},
        {replaced(shipped, "\"gift\": [\"ca-app-pub", "\"gifts\": [\"ca-app-pub"),
         "config/ad_ids.json: admob"},
        {replaced(shipped, "\"app_open\": \"sandbox-app-open-0001\"", "\"app_open\": 1"),
         "config/ad_ids.json: plugin"},
        {replaced(shipped, ", \"sandbox-iron-gift-3\"", ""),
         "config/ad_ids.json: ironsource: \"gift\" needs 3 ids, not 2"},
        {"[]", "config/ad_ids.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        engine::TableErrors errors;
        const AdIdsConfig ids = AdIdsConfig::parse(c.text, kAdIdsFile, errors);
        ASSERT_EQ(errors.size(), 1u) << c.mistake;
        // rfind from position 0 is a prefix test: the case "config/ad_ids.json: admob" pins the
        // file and the section but leaves the rest of the message open.
        EXPECT_EQ(errors.front().rfind(c.mistake, 0), 0u) << errors.front();
        // One mistake empties the other sections too: a yandex error also leaves the plug-in id
        // blank.
        EXPECT_EQ(ids.TargetBnFloor(), "") << c.mistake;
        EXPECT_EQ(ids.pluginOpenAd(), "") << c.mistake;
    }
}

}  // namespace
}  // namespace muster
