// Full-screen ads as the driver meets them: the app stays paused behind an ad through `away`
// and back until the ad's close is tapped, while the driver steps on and counts every frame in
// the records' time; a kill behind an ad leaves the stored counts of some frame's end; and a
// bot's play through ads from every network gives one record stream for one seed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using Json = nlohmann::json;

// The native full-screen kinds left without fill, so that the launch's native ad does not come
// first where a test looks for the first ad of another kind.
const std::string kNoNativeFull = R"("native_full": false, "native_icon_full": false)";

// The records of a kind and name; of `ad` records, those of the full-screen ads alone.
std::vector<Json> named(const std::vector<Json>& records, const std::string& kind, const std::string& name) {
    std::vector<Json> found;
    for (const Json& r : records)
        if (r.is_object() && r["kind"] == kind && r["name"] == name && !drivetest::isStripAd(r))
            found.push_back(r);
    return found;
}

TEST(AdPauseDrive, AwayDuringAnAdKeepsTheAppPausedUntilTheAdClosesAndTheDriverStepsOn) {
    host::testing::TempDir dir;
    std::ofstream(dir.path() / "sandbox.json") << "{" + drivetest::stripsUnfilled() + "}";
    auto run = drive(dir.path(), R"(play until ad shown
stats
away 30
away 0.5
away 0.5
stats
wait 2
stats
tap TestAdClose
wait 0.2
stats
)",
                     "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err
                               << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
    const std::vector<Json> stats = named(run.records, "stats", "stats");
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_TRUE(stats[0]["data"]["paused"]) << "the ad holds the app paused";
    EXPECT_TRUE(stats[1]["data"]["paused"]) << "back from a storm of trips away, the ad still holds it";
    EXPECT_TRUE(stats[2]["data"]["paused"]);
    EXPECT_FALSE(stats[3]["data"]["paused"]) << "the close lets the app run";

    // Behind the ad no game frame runs: over two seconds of stepping, nothing a frame moves has
    // moved (the trips away before told the app of the focus, which may start work of its own).
    for (const char* count : {"objects", "tweens", "routines", "delayed_calls", "runners", "game_state"})
        EXPECT_EQ(stats[2]["data"][count], stats[1]["data"][count]) << count;
    // The driver steps on: the records' time counts the paused frames, and `away` none.
    EXPECT_NEAR(double(stats[2]["t"]) - double(stats[1]["t"]), 2.0, 1e-9);
    EXPECT_EQ(int(stats[2]["data"]["frames"]) - int(stats[1]["data"]["frames"]), 120);
    EXPECT_EQ(stats[1]["t"], stats[0]["t"]);

    const std::vector<Json> shown = named(run.records, "ad", "shown");
    const std::vector<Json> closed = named(run.records, "ad", "closed");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["data"], shown[0]["data"]);
    EXPECT_GT(double(closed[0]["t"]), double(stats[2]["t"])) << "closed by the tap, not by the time away";
}

// The board's units, as the `board` record lists its tiles.
int unitsOnBoard(const Json& board) {
    int units = 0;
    for (const Json& tile : board["data"]["tiles"])
        if (!tile["unit"].is_null()) ++units;
    return units;
}

TEST(AdPauseDrive, ARewardedAdPaysOnlyWhenSatThroughAndItsNetworkReportsTheRewardBeforeTheClose) {
    // Interstitials and native full-screen ads find no fill, so the first full-screen ad is the
    // board's rewarded unit offer.
    struct Case {
        const char* timing;
        const char* close;   // the control tapped
        double waitSeconds;  // behind the ad before the tap
        bool pays;
    };
    const Case cases[] = {
        {"before_close", "TestAdClose", 6, true},
        {"after_close", "TestAdClose", 6, true},  // ironSource, first in the list, waits for it
        {"none", "TestAdClose", 6, false},
        {"before_close", "TestAdSkip", 1, false},  // skipped: nothing earned
    };
    for (const Case& c : cases) {
        host::testing::TempDir dir;
        std::string rewards;
        for (const char* network : {"admob", "admob_low", "ironsource", "mytarget", "yandex"})
            rewards += std::string(rewards.empty() ? "" : ", ") + "\"" + network + "\": \"" + c.timing + "\"";
        std::ofstream(dir.path() / "sandbox.json")
            << "{" + drivetest::stripsUnfilled(R"("interstitial": false, )" + kNoNativeFull) +
                   R"(, "reward": {)" + rewards + "}}";
        auto run = drive(dir.path(),
                         "play until ad shown\nboard\nwait " + std::to_string(c.waitSeconds) + "\ntap " +
                             c.close + "\nwait 1\nboard\n",
                         "--seed 7 --sandbox sandbox.json");
        ASSERT_EQ(run.exitCode, 0) << c.timing << " " << c.close << ": " << run.err;
        const std::vector<Json> shown = named(run.records, "ad", "shown");
        ASSERT_EQ(shown.size(), 1u) << c.timing;
        EXPECT_EQ(shown[0]["data"]["kind"], "rewarded") << c.timing;
        const std::vector<Json> boards = named(run.records, "board", "board");
        ASSERT_EQ(boards.size(), 2u);
        EXPECT_EQ(unitsOnBoard(boards[1]) - unitsOnBoard(boards[0]), c.pays ? 1 : 0)
            << c.timing << " " << c.close;
    }
}

// Runs the driver on `script` over the data folder `data` and kills it at its first record of
// `kind`; gives whether that record came.
bool killAtRecord(const std::filesystem::path& dir, const std::string& data, const std::string& sandbox,
                  const std::string& script, const std::string& kind) {
    std::ofstream(dir / "script.txt") << script;
    int out[2];
    if (pipe(out) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("TMPDIR", dir.c_str(), 1);
        execl(MUSTER_BUILD_DIR "/muster-drive", "muster-drive", "--seed", "7", "--data-dir", data.c_str(),
              "--sandbox", sandbox.c_str(), "script.txt", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::FILE* lines = fdopen(out[0], "r");
    bool seen = false;
    char* line = nullptr;
    size_t size = 0;
    while (!seen && getline(&line, &size, lines) > 0) {
        const Json record = Json::parse(line, nullptr, false);
        seen = record.is_object() && record["kind"] == kind;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::free(line);
    std::fclose(lines);
    return seen;
}

TEST(AdPauseDrive, AKillBehindAnAdLeavesTheAllowanceAndTheShownCountOfOneFrame) {
    // Rewarded, native full-screen and strip ads find no fill, nor does the low floor (the
    // launch's first ad), so the first ad shown is a level's interstitial.
    std::string noRewarded = "{" + drivetest::stripsUnfilled(R"("rewarded": false, )" + kNoNativeFull) + "}";
    const std::string low = R"("admob_low": {)";
    noRewarded.insert(noRewarded.find(low) + low.size(), R"("interstitial": false, )");
    // What the frame that showed the ad left: the day's allowance used and the count raised.
    const std::string read = "get mem_ads_count_showFull\nget count_full_4_point\n";
    host::testing::TempDir reference;
    std::ofstream(reference.path() / "sandbox.json") << noRewarded;
    auto expected =
        drive(reference.path(), "wait 10\nget mem_ads_count_showFull\nplay until ad shown\n" + read,
              "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    ASSERT_EQ(named(expected.records, "ad", "shown").at(0)["data"]["kind"], "interstitial");
    EXPECT_EQ(named(expected.records, "setting", "count_full_4_point").back()["data"]["value"], 1);
    const std::vector<Json> allowance = named(expected.records, "setting", "mem_ads_count_showFull");
    ASSERT_EQ(allowance.size(), 2u);
    EXPECT_EQ(int(allowance[1]["data"]["value"]), int(allowance[0]["data"]["value"]) - 1);

    host::testing::TempDir dir;
    std::ofstream(dir.path() / "sandbox.json") << noRewarded;
    const std::string data = (dir.path() / "data").string();
    // Behind the ad no frame runs, so nothing is stored after the frame that showed it.
    ASSERT_TRUE(
        killAtRecord(dir.path(), data, "sandbox.json", "play until ad shown\nstats\nwait 600\n", "stats"));
    auto after = drive(dir.path(), read, "--seed 7 --sandbox sandbox.json --data-dir '" + data + "'");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    for (const char* key : {"mem_ads_count_showFull", "count_full_4_point"})
        EXPECT_EQ(named(after.records, "setting", key).at(0)["data"],
                  named(expected.records, "setting", key).back()["data"])
            << key;
}

TEST(AdPauseDrive, TenLevelsThroughAdsOfEveryFillGiveOneRecordStreamForOneSeed) {
    host::testing::TempDir first, second;
    const std::string script = "play 10\nstats\n";
    auto a = drive(first.path(), script, "--seed 3");
    auto b = drive(second.path(), script, "--seed 3");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    auto withoutMemory = [](std::vector<Json> records) {
        for (Json& r : records)
            if (r.is_object() && r["kind"] == "stats") r["data"].erase("memory_mb");
        return records;
    };
    EXPECT_EQ(withoutMemory(a.records), withoutMemory(b.records));
    const std::vector<Json> shown = named(a.records, "ad", "shown");
    EXPECT_FALSE(shown.empty()) << "the shipped sandbox fills every network";
    EXPECT_EQ(named(a.records, "ad", "closed").size(), shown.size()) << "the bot sat through each";
    EXPECT_FALSE(a.records.back()["data"]["paused"]);
}

}  // namespace
