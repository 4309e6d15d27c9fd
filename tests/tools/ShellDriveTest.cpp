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
                                         int& exitCode) {
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() + "' && TMPDIR='" + dir.string() +
                          "' '" MUSTER_BUILD_DIR "/muster-drive' --seed 7 script.txt 2>/dev/null";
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
wait 11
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
    int gateAds = 0, preloads = 0;
    std::string language, shown;
    for (auto& r : records) {
        if (!r.is_object()) continue;
        if (r["kind"] == "sdk" && r["name"] == "AdsHelper.showFull" &&
            r["data"]["placement"] == "full_chooseage")
            ++gateAds;
        if (r["kind"] == "sdk" && r["name"] == "AdsHelper.loadFull4ThisTurn" &&
            r["data"]["placement"] == "full_chooseage")
            ++preloads;
        if (r["kind"] == "setting" && r["name"] == "mem_set_lang") language = r["data"]["value"].dump();
        if (r["kind"] == "setting" && r["name"] == "mem_show_langage") shown = r["data"]["value"].dump();
    }
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(gateAds, 1) << "once, after the last gate";
    EXPECT_EQ(language, "\"fr\"");
    EXPECT_EQ(shown, "2");
}

}  // namespace
