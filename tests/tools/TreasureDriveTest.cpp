// The treasure board through the driver, as a tester reaches it: only a debug run has the way in,
// a tap on a cell walks the figure there, and BACK brings the menu back.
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

struct DriveRun {
    int exitCode = -1;
    std::vector<nlohmann::json> records;
};

DriveRun drive(const std::filesystem::path& dir, const std::string& script, const std::string& options) {
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() + "' && TMPDIR='" + dir.string() +
                          "' '" MUSTER_BUILD_DIR "/muster-drive' --seed 7 " + options +
                          " script.txt 2>/dev/null";
    DriveRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        run.records.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

std::vector<nlohmann::json> stats(const DriveRun& run) {
    std::vector<nlohmann::json> out;
    for (const auto& r : run.records)
        if (r.is_object() && r["kind"] == "stats") out.push_back(r["data"]);
    return out;
}

// A fresh install through the launch's test ad, its two first-start screens and the test ad
// after them to the menu.
const char* kToMenu = R"(setting first_time 1
wait 9.5
tap TestAdClose
wait 0.5
tap DoneBtn
wait 3
tap ConfirmBtn
wait 2
tap TestAdClose
wait 1
)";

TEST(TreasureDrive, TheDebugCornerOpensTheBoardATapWalksAndBackRestoresTheMenu) {
    host::testing::TempDir dir;
    // (387, 583) is the centre of cell (1, 5) at 540x960, the potion of 50.
    DriveRun run = drive(dir.path(), std::string(kToMenu) + R"(tap TreasureHuntBtn
wait 1
stats
tap 387 583
wait 4
stats
tap TreasureBackBtn
wait 1
stats
tap TreasureHuntBtn
wait 1
stats
)",
                         "--debug");
    ASSERT_EQ(run.exitCode, 0) << "every named control was on screen";
    auto s = stats(run);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0]["treasure_cell"], nlohmann::json::array({0, 3}));
    EXPECT_EQ(s[0]["treasure_health"], 100);
    EXPECT_EQ(s[1]["treasure_cell"], nlohmann::json::array({1, 5}));
    EXPECT_EQ(s[1]["treasure_health"], 50);
    EXPECT_FALSE(s[2].contains("treasure_cell")) << "the board is gone";
    // The menu is back: its debug corner opens a fresh board.
    EXPECT_EQ(s[3]["treasure_cell"], nlohmann::json::array({0, 3}));
}

TEST(TreasureDrive, WithoutDebugTheMenuHasNoWayIn) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(), std::string(kToMenu) + "tap TreasureHuntBtn\n", "");
    EXPECT_NE(run.exitCode, 0);
    bool failed = false;
    for (const auto& r : run.records)
        if (r.is_object() && r["kind"] == "driver" && r["name"] == "failed")
            failed = r["data"]["reason"] == "no visible control named TreasureHuntBtn";
    EXPECT_TRUE(failed);
}

}  // namespace
