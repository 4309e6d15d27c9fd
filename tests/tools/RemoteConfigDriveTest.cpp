// Remote configuration as the driver sees it on fresh data: the fetch, activation and parse to
// its last line, the saved policy, the flat keys and both spellings of the two-named keys through
// `get`; and one malformed section ending the parse with its line, the later steps skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using Json = nlohmann::json;

// Tells two absences apart: nullopt when the run has no record for the key, and a JSON null when
// the `get` ran but found nothing stored.
std::optional<Json> settingValue(const DriveRun& run, const std::string& key) {
    for (const Json& r : run.records)
        if (r.is_object() && r.value("kind", "") == "setting" && r.value("name", "") == key)
            return r["data"]["value"];
    return std::nullopt;
}

// Compares the whole line, so text that varies from run to run needs loggedStarting instead.
bool logged(const DriveRun& run, const std::string& text) {
    for (const Json& r : run.records)
        if (r.is_object() && r.value("kind", "") == "log" && r["data"].value("text", "") == text) return true;
    return false;
}

std::optional<std::string> loggedStarting(const DriveRun& run, const std::string& prefix) {
    for (const Json& r : run.records)
        if (r.is_object() && r.value("kind", "") == "log") {
            const std::string text = r["data"].value("text", "");
            // Searching backwards from position 0 can only match at the start of the text, which
            // makes this a prefix test.
            if (text.rfind(prefix, 0) == 0) return text;
        }
    return std::nullopt;
}

DriveRun driveWith(const host::testing::TempDir& dir, const Json& remote, const std::string& script) {
    std::ofstream(dir.path() / "remote.json") << remote.dump();
    return drive(dir.path(), script, "--seed 3 --remote-config remote.json");
}

// The 12 s wait leaves time for the fetch and the parse, so the reads that follow see their
// result.
const char* const kGets = R"(wait 12
get cf_fullTotalOfday
get cf_giftDeltatime
get cf_open_newlogicn
get cf_open_newlogic
get mem_list_ids_low
get mem_list_immirsive
get cf_lv_checkcon
get cf_chooseage
)";

TEST(RemoteConfigDrive, FreshDataIsFetchedParsedAndSavedUnderEveryNameItsReadersLookFor) {
    host::testing::TempDir dir;
    // The doubled braces matter: a list of key and value pairs becomes a JSON object, while a
    // single pair such as {"list", "x"} alone would become an array. The last two values are text
    // on purpose, and are expected back as the numbers 44 and 0.
    const Json remote = {
        {"ads_region_android",
         {{"default", {{"fullTotalOfday", 17}, {"giftDeltatime", 9}, {"cf_open_newlogicn", 25}}}}},
        {"cf_ids_placement", {{"cf_immersive", {{"track", {{"list", "imm-1;imm-2#imm-3"}}}}}}},
        {"cf_lv_checkcon", "44"},
        {"cf_chooseage", "0"},
    };
    DriveRun run = driveWith(dir, remote, kGets);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(logged(run, "mysdk: fir parserConfig0"));
    // The closing line appears only when the parse ran to its end; if it is missing, the failure
    // prints the exception's line.
    EXPECT_TRUE(logged(run, "mysdk: fir parserConfig1"))
        << loggedStarting(run, "mysdk: fir ex=").value_or("");
    EXPECT_EQ(settingValue(run, "cf_fullTotalOfday"), 17)
        << "the policy in force, saved by its re-application";
    EXPECT_EQ(settingValue(run, "cf_giftDeltatime"), 9000) << "seconds kept as milliseconds";
    // One remote value, 25, must be readable under both spellings, and the one list below under
    // two different keys.
    EXPECT_EQ(settingValue(run, "cf_open_newlogicn"), 25);
    EXPECT_EQ(settingValue(run, "cf_open_newlogic"), 25);
    EXPECT_EQ(settingValue(run, "mem_list_ids_low"), "imm-1;imm-2#imm-3");
    EXPECT_EQ(settingValue(run, "mem_list_immirsive"), "imm-1;imm-2#imm-3");
    EXPECT_EQ(settingValue(run, "cf_lv_checkcon"), 44);
    EXPECT_EQ(settingValue(run, "cf_chooseage"), 0);
}

TEST(RemoteConfigDrive, OneMalformedSectionEndsTheParseWithItsLine) {
    host::testing::TempDir dir;
    // The placement entry has idx_high_priority but no "list", which is what stops the parse. The
    // sections around it are well formed, so their missing results come from the stop and not from
    // their own content.
    const Json remote = {
        {"ads_region_android", {{"default", {{"fullTotalOfday", 17}}}}},
        {"cf_ids_placement", {{"cf_full", {{"full_default", {{"idx_high_priority", 1}}}}}}},
        {"cf_lv_checkcon", "44"},
    };
    DriveRun run = driveWith(dir, remote, kGets);
    // A failed parse is logged and does not fail the run, so the exit code stays 0.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::optional<std::string> line = loggedStarting(run, "mysdk: fir ex=");
    // Must hold before the line is dereferenced below.
    ASSERT_TRUE(line);
    EXPECT_NE(line->find("list"), std::string::npos) << *line;
    EXPECT_FALSE(logged(run, "mysdk: fir parserConfig1"));
    // Compared with a JSON null and not nullopt, so the check also requires that the `get` itself
    // was answered.
    EXPECT_EQ(settingValue(run, "cf_lv_checkcon"), Json()) << "the flat keys were skipped: never stored";
    // Only 17 is ruled out, so a value from elsewhere, or none at all, passes.
    EXPECT_NE(settingValue(run, "cf_fullTotalOfday"), 17) << "the policy was not re-applied, so not saved";
}

}  // namespace
