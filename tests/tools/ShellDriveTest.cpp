// The start-up gates walked through the driver as a player does, by taps on the drawn controls:
// the language chosen on the language gate, the age gate after it, the gate interstitial asked
// for once, and the game reached.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/TempDir.h"

namespace {

std::vector<nlohmann::json> driveRecords(const std::filesystem::path& dir, const std::string& script,
                                         int& exitCode, const std::string& options = "") {
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() + "' && TMPDIR='" + dir.string() +
                          "' '" MUSTER_BUILD_DIR "/muster-drive' --seed 7 " + options +
                          " script.txt 2>/dev/null";
    std::vector<nlohmann::json> records;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return records;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        records.push_back(nlohmann::json::parse(line, nullptr, false));
    return records;
}

TEST(ShellDrive, APlayerWalksBothGatesIntoTheGame) {
    host::testing::TempDir dir;
    int exitCode = -1;
    auto records = driveRecords(dir.path(), R"(setting cf_show_langage 3
until ad shown 30
wait 3.1
tap TestAdClose
wait 5
tap Lang_fr
tap Close
wait 0.5
tap Right
tap Confirm
wait 1
get mem_set_lang
get mem_show_langage
)",
                                exitCode);
    ASSERT_EQ(exitCode, 0);
    // Interstitial requests that reached the show waterfall send "show_ads_full_call"; those of
    // the splash and resume placements also "show_ads_full_resume_call".
    int gateAds = 0;
    std::string language, shown;
    for (auto& r : records) {
        if (!r.is_object()) continue;
        if (r["kind"] == "analytics" && r["name"] == "show_ads_full_call") ++gateAds;
        if (r["kind"] == "analytics" && r["name"] == "show_ads_full_resume_call") --gateAds;
        if (r["kind"] == "setting" && r["name"] == "mem_set_lang") language = r["data"]["value"].dump();
        if (r["kind"] == "setting" && r["name"] == "mem_show_langage") shown = r["data"]["value"].dump();
    }
    EXPECT_EQ(gateAds, 1) << "once, after the last gate";
    EXPECT_EQ(language, "\"fr\"");
    EXPECT_EQ(shown, "2");
}

size_t count(const std::vector<nlohmann::json>& records, const std::string& kind, const std::string& name,
             const std::string& firstArg = "") {
    size_t n = 0;
    for (auto& r : records)
        if (r.is_object() && r["kind"] == kind && r["name"] == name &&
            (firstArg.empty() ||
             (r["data"].contains("args") && r["data"]["args"].dump().find(firstArg) != std::string::npos)))
            ++n;
    return n;
}

// The test keys of a debug run drive the shell's popups and guards; a tap on a control that is not
// on screen fails the run, so a clean exit means each popup showed and closed as scripted.
TEST(ShellDrive, TheTestKeysWalkTheConnectionRateUpdateAndClickGuards) {
    host::testing::TempDir dir;
    int exitCode = -1;
    auto records = driveRecords(dir.path(), R"(until ad shown 30
wait 3.1
tap TestAdClose
wait 6
setting mem_gl_count_play 30
network off
key 1
tap OK
network on
key 3
tap Star5
tap Rate
key 4
tap Update
key 9
away 30
wait 0.2
lowmemory
wait 0.3
)",
                                exitCode, "--debug");
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(count(records, "analytics", "game_rate_5"), 1u);
    EXPECT_EQ(count(records, "plugin", "appReview"), 1u) << "five stars ask for the review";
    EXPECT_EQ(count(records, "open", "market://details?id=com.muster.crowd"), 1u)
        << "the update's store page";
    // The click forbids app-open ads; they are allowed again only after the return.
    EXPECT_GE(count(records, "plugin", "setAllowShowOpen", "false"), 1u);
    EXPECT_EQ(count(records, "analytics", "app_low_mem"), 1u);
    bool reallowed = false;
    for (auto& r : records)
        if (r.is_object() && r["kind"] == "log" &&
            r["data"]["text"] == "mysdk: sdkmanager set allow openad after open link")
            reallowed = true;
    EXPECT_TRUE(reallowed);
}

}  // namespace
