// The test driver as outside checks use it: the program itself, run on scripts.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

namespace fs = std::filesystem;

using drivetest::drive;
using drivetest::DriveRun;
using drivetest::readFile;

// The output with the measured memory figure blanked.
std::string withoutMemory(const std::string& out) {
    std::string text = out;
    const std::string field = "\"memory_mb\":";
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + 1)) {
        size_t end = text.find_first_not_of("0123456789", at + field.size());
        text.replace(at + field.size(), end - at - field.size(), "_");
    }
    return text;
}

// The temporary data folders a driver run left in `dir`.
int foldersLeft(const fs::path& dir) {
    int left = 0;
    for (auto& entry : fs::directory_iterator(dir))
        left += entry.path().filename().string().rfind("muster-drive-", 0) == 0;
    return left;
}

const nlohmann::json* find(const DriveRun& run, const std::string& kind, const std::string& name) {
    for (auto& r : run.records)
        if (r.is_object() && r["kind"] == kind && r["name"] == name) return &r;
    return nullptr;
}

TEST(DriveTest, OneScriptAndSeedGiveTheSameRecordsAndNoKey) {
    const std::string key =
        nlohmann::json::parse(readFile(fs::path(MUSTER_ASSET_DIR) / "config/app.json"))["ingest_key"];
    const std::string script =
        "until analytics finish_loading 20\n"
        "screenshot shot.png\n"
        "ui\n"
        "tap 270 480\n"
        "setting leak_probe " +
        key +
        "\n"
        "setting volume 0.5\n"
        "wait 1\n"
        "stats\n";
    host::testing::TempDir first, second;
    DriveRun a = drive(first.path(), script);
    DriveRun b = drive(second.path(), script);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // Resident memory is measured, not simulated; everything else is the same to the letter.
    EXPECT_EQ(withoutMemory(a.out), withoutMemory(b.out));
    for (auto& r : a.records) {
        ASSERT_TRUE(r.is_object());
        EXPECT_TRUE(r.contains("t") && r.contains("kind") && r.contains("name") && r["data"].is_object());
    }
    EXPECT_NE(find(a, "analytics", "finish_loading"), nullptr);
    EXPECT_NE(find(a, "screenshot", "shot.png"), nullptr);
    EXPECT_TRUE(fs::file_size(first.path() / "shot.png") > 0);
    ASSERT_NE(find(a, "ui", "ui"), nullptr);
    EXPECT_TRUE((*find(a, "ui", "ui"))["data"]["controls"].is_array());
    ASSERT_NE(find(a, "stats", "stats"), nullptr);
    for (const char* count : {"objects", "tweens", "routines", "queued", "memory_mb", "meshes"})
        EXPECT_TRUE((*find(a, "stats", "stats"))["data"][count].is_number_integer()) << count;
    EXPECT_GT((*find(a, "stats", "stats"))["data"]["meshes"], 0) << "the screenshot's meshes are held";
    ASSERT_NE(find(a, "setting", "volume"), nullptr);
    EXPECT_EQ((*find(a, "setting", "volume"))["data"]["value"], 0.5);
    // The key was stored, but no record shows it.
    EXPECT_NE(find(a, "setting", "leak_probe"), nullptr);
    EXPECT_EQ(a.out.find(key), std::string::npos);
    // The driver's own temporary data folder goes with it.
    EXPECT_EQ(foldersLeft(first.path()), 0);
}

TEST(DriveTest, TheBotPlaysTheFirstTrackFromAFreshStartTheSameWayTwice) {
    // From the splash, through the first-play gates and the menu, the run and its result, to
    // the menu of the second track.
    // The merge tutorial is taken as done: it hides Fight until its twin units are merged, and
    // the bot does not follow it yet.
    const std::string script = "setting first_time 1\nplay 1\nget check_firstplay\nstats\nui\n";
    host::testing::TempDir first, second;
    DriveRun a = drive(first.path(), script, "--seed 5");
    DriveRun b = drive(second.path(), script, "--seed 5");
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(withoutMemory(a.out), withoutMemory(b.out));
    for (auto& r : a.records) EXPECT_NE(r["kind"], "exception") << r.dump();
    EXPECT_NE(find(a, "analytics", "level_001_play"), nullptr);
    EXPECT_EQ(find(a, "analytics", "level_002_play"), nullptr) << "the second track waits at its menu";
    // Where the player stands after the first win, as `stats` tells it.
    ASSERT_NE(find(a, "stats", "stats"), nullptr);
    auto stats = (*find(a, "stats", "stats"))["data"];
    EXPECT_EQ(stats["level"], 2) << stats.dump();
    EXPECT_EQ(stats["mode"], 0);
    EXPECT_GE(stats["coins"].get<int>(), 300) << "the win paid";
    for (const char* count : {"level_backward", "keys"})
        EXPECT_TRUE(stats[count].is_number_integer()) << count;
    ASSERT_NE(find(a, "ui", "ui"), nullptr);
    auto controls = (*find(a, "ui", "ui"))["data"]["controls"];
    EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [](const nlohmann::json& c) {
        return c["name"] == "startButton";
    })) << controls.dump();
}

TEST(DriveTest, OneSeedPlaysSeveralLevelsToTheLetterAndAnotherSeedOtherwise) {
    // Levels with their results, menus and offers between them: each level ends once, with its
    // win, loss or death on the road, and every record but the measured memory comes again.
    // The merge tutorial is taken as done, as the bot does not follow it yet.
    const std::string script = "setting first_time 1\nplay 3\nstats\n";
    host::testing::TempDir first, second, third;
    DriveRun a = drive(first.path(), script, "--seed 3");
    DriveRun b = drive(second.path(), script, "--seed 3");
    DriveRun c = drive(third.path(), script, "--seed 4");
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(withoutMemory(a.out), withoutMemory(b.out));
    EXPECT_NE(withoutMemory(a.out), withoutMemory(c.out)) << "the bot's choices come from the seed";
    int ended = 0;
    for (auto& r : a.records) {
        EXPECT_NE(r["kind"], "exception") << r.dump();
        std::string name = r.value("name", "");
        if (r.value("kind", "") == "analytics" && name.rfind("level_", 0) == 0 &&
            (name.ends_with("_win") || name.ends_with("_lose") || name.ends_with("_over")))
            ++ended;
    }
    EXPECT_EQ(ended, 3);
}

TEST(DriveTest, PlayUntilLetsGoAtItsRecordAndABotThatGetsNowhereFailsWithARecord) {
    host::testing::TempDir dir;
    // Up to the start of the first run: the bot lets go there, with the road in sight.
    DriveRun until = drive(dir.path(), "play until analytics level_001_play\nsight\nstats\n");
    ASSERT_EQ(until.exitCode, 0) << until.out;
    ASSERT_NE(find(until, "sight", "sight"), nullptr);
    auto marks = (*find(until, "sight", "sight"))["data"]["marks"];
    auto kindShown = [&](const char* kind) {
        return std::any_of(marks.begin(), marks.end(), [&](auto& m) { return m["kind"] == kind; });
    };
    EXPECT_TRUE(kindShown("runner") && kindShown("gate")) << marks.dump();
    EXPECT_EQ((*find(until, "stats", "stats"))["data"]["game_state"], 1) << "the run is on";
    EXPECT_EQ(find(until, "analytics", "level_001_win"), nullptr);

    // No level ends in 5 s, and no such record ever comes: each fails within its limit, with a
    // record that names the controls last seen, and the script stops there.
    for (const char* script : {"play 1 5\nstats\n", "play until analytics no_such_event 5\nstats\n"}) {
        DriveRun stuck = drive(dir.path(), script);
        EXPECT_EQ(stuck.exitCode, 1) << script;
        const nlohmann::json* failed = find(stuck, "driver", "failed");
        ASSERT_NE(failed, nullptr) << script;
        std::string reason = (*failed)["data"]["reason"];
        EXPECT_NE(reason.find("within 5 s"), std::string::npos) << reason;
        EXPECT_NE(reason.find("controls last seen: "), std::string::npos) << reason;
        EXPECT_LT((*failed)["t"].get<double>(), 5 + 1) << "it started at once and stopped at its limit";
        EXPECT_EQ(find(stuck, "stats", "stats"), nullptr);
    }
}

TEST(DriveTest, AnUnreadableSettingsFileIsSetAsideAndSaysSoInARecord) {
    host::testing::TempDir dir;
    fs::create_directories(dir.path() / "data");
    std::ofstream(dir.path() / "data/settings.db") << "not a database, only text that fills a page";
    DriveRun run = drive(dir.path(), "setting probe 3\nget probe\n", "--seed 7 --data-dir data");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json* error = find(run, "log", "error");
    ASSERT_NE(error, nullptr) << run.out;
    EXPECT_NE((*error)["data"]["text"].get<std::string>().find("settings.db"), std::string::npos);
    ASSERT_NE(find(run, "setting", "probe"), nullptr);
    EXPECT_EQ((*find(run, "setting", "probe"))["data"]["value"], 3);
    int setAside = 0;
    for (auto& entry : fs::directory_iterator(dir.path() / "data"))
        setAside += entry.path().filename().string().rfind("settings.db.broken-", 0) == 0;
    EXPECT_EQ(setAside, 1);
}

TEST(DriveTest, AFailedCommandExitsOneAndABadScriptOrOptionTwo) {
    host::testing::TempDir dir;
    DriveRun failed = drive(dir.path(), "until analytics no_such_event 0.5\nstats\n");
    EXPECT_EQ(failed.exitCode, 1);
    ASSERT_NE(find(failed, "driver", "failed"), nullptr);
    EXPECT_EQ(find(failed, "stats", "stats"), nullptr);  // the script stops at the failure

    struct Case {
        const char* script;
        const char* options;
    };
    // A span that is not a number of seconds from zero up, or too long to count in frames, would
    // otherwise run nothing, or turn the wall clock back.
    for (const Case& c :
         {Case{"jump 3\n", "--seed 1"}, Case{"wait soon\n", "--seed 1"}, Case{"wait nan\n", "--seed 1"},
          Case{"wait 1e9\n", "--seed 1"}, Case{"away -60\n", "--seed 1"},
          Case{"drag 1 2 3 4 inf\n", "--seed 1"}, Case{"wait 1\n", "--size 12"},
          Case{"wait 1\n", "--sandbox missing.json"}, Case{"play\n", "--seed 1"},
          Case{"play 1.5\n", "--seed 1"}, Case{"play -1\n", "--seed 1"}, Case{"play two\n", "--seed 1"},
          Case{"play 1 2 3\n", "--seed 1"}, Case{"play 1 -5\n", "--seed 1"}, Case{"play until\n", "--seed 1"},
          Case{"play until analytics\n", "--seed 1"},
          Case{"play until analytics level_001_win soon\n", "--seed 1"},
          Case{"play until analytics level_001_win 5 6\n", "--seed 1"},
          // A callback's object is numbered from 1 and its arguments are one JSON array of plain values.
          Case{"plugin-callback test.IF 1 onLoaded\n", "--seed 1"},
          Case{"plugin-callback test.IF 0 onLoaded []\n", "--seed 1"},
          Case{"plugin-callback test.IF 1 onLoaded {\"a\":1}\n", "--seed 1"},
          Case{"plugin-callback test.IF 1 onLoaded [[1]]\n", "--seed 1"}}) {
        DriveRun bad = drive(dir.path(), c.script, c.options);
        EXPECT_EQ(bad.exitCode, 2) << c.script << c.options;
        EXPECT_TRUE(bad.out.empty());
        EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
        EXPECT_EQ(foldersLeft(dir.path()), 0) << c.script << c.options;
    }

    // A label may hold spaces: the rest of the line is the name looked for.
    DriveRun spaced = drive(dir.path(), "tap No such button\n");
    EXPECT_EQ(spaced.exitCode, 1) << spaced.err;
    ASSERT_NE(find(spaced, "driver", "failed"), nullptr);
    EXPECT_NE((*find(spaced, "driver", "failed"))["data"]["reason"].get<std::string>().find("No such button"),
              std::string::npos);
}

TEST(DriveTest, PicturesDownloadsAndTheOnlineTimeReportWhenTheyAnswerAndAStallDoesNotHang) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(),
                         "image http://sandbox.test/promo/poster.jpg\n"
                         "download http://sandbox.test/promo/notes.txt\n"
                         "download http://sandbox.test/stall/file\n"
                         "online-time\n"
                         // the launch's test ad pauses the app, and with it the download's clock
                         "wait 9.5\ntap TestAdClose\n"
                         "until download http://sandbox.test/stall/file 70\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json* image = find(run, "image", "http://sandbox.test/promo/poster.jpg");
    ASSERT_NE(image, nullptr) << run.out;
    EXPECT_EQ((*image)["data"]["width"], 720);
    EXPECT_EQ((*image)["data"]["height"], 1280);
    EXPECT_EQ((*find(run, "download", "http://sandbox.test/promo/notes.txt"))["data"]["result"], 1);
    const nlohmann::json* stalled = find(run, "download", "http://sandbox.test/stall/file");
    EXPECT_EQ((*stalled)["data"]["result"], -1);
    EXPECT_GE((*stalled)["t"].get<double>(), 60.0) << "it fails at its time-out on the simulated clock";
    const nlohmann::json* time = find(run, "online_time", "online_time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ((*time)["data"]["ok"], true);
    EXPECT_EQ((*time)["data"]["ms"], 1'893'499'200'000);
}

TEST(DriveTest, TheHttpRecordOfATransferThatBrokeOffSaysWhatHappened) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(),
                         "download http://sandbox.test/cut/file\n"
                         "until download http://sandbox.test/cut/file\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json* cut = nullptr;
    for (auto& r : run.records)
        if (r.is_object() && r["kind"] == "http" && r["data"]["url"] == "http://sandbox.test/cut/file")
            cut = &r;
    ASSERT_NE(cut, nullptr) << run.out;
    EXPECT_EQ((*cut)["data"]["status"], 0) << "not the 200 its first line said";
    EXPECT_NE((*cut)["data"]["error"].get<std::string>().find("partial"), std::string::npos) << run.out;
}

TEST(DriveTest, AScriptPlaysTheFirstScreensARunAndItsResult) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(),
                         "setting first_time 1\nwait 9.5\ntap TestAdClose\nwait 0.5\ntap DoneBtn\nwait "
                         "3\ntap ConfirmBtn\nwait 2\ntap TestAdClose\nwait 1\ntap "
                         "startButton\nwait 25\ntap Fight\nwait 25\ntap continueBtn\nwait 2\n"
                         // the level's end shows a test interstitial, then the result pays
                         "tap TestAdClose\nwait 6\nstats\nget game_res_lv_normal\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto has = [&](const char* kind, const char* name) {
        return std::any_of(run.records.begin(), run.records.end(), [&](const nlohmann::json& r) {
            return r.value("kind", "") == kind && r.value("name", "") == name;
        });
    };
    EXPECT_TRUE(has("analytics", "level_001_play"));
    EXPECT_TRUE(has("audio", "running"));
    EXPECT_TRUE(has("audio", "ConnectAllies")) << "the first gate added runners";
    EXPECT_TRUE(has("audio", "coin_add")) << "the result paid with the coin fly";
    EXPECT_FALSE(has("exception", "")) << run.out;
    const nlohmann::json* stats = nullptr;
    const nlohmann::json* level = nullptr;
    for (auto& r : run.records) {
        if (r.value("kind", "") == "stats") stats = &r;
        if (r.value("kind", "") == "setting") level = &r;
    }
    ASSERT_TRUE(stats && level);
    EXPECT_EQ((*stats)["data"]["game_state"], 2) << "a new level leaves the state as the result left it";
    EXPECT_EQ((*stats)["data"]["runners"], 1);
    EXPECT_EQ((*level)["data"]["value"], 2);
}

// From a fresh install to the board's preparation of the first level.
// The merge tutorial is taken as done: it hides the buy buttons until its twin units are merged.
const char* const kToTheBoard =
    "setting first_time 1\nwait 9.5\ntap TestAdClose\nwait 0.5\ntap DoneBtn\nwait 3\ntap ConfirmBtn\nwait "
    "2\ntap TestAdClose\nwait 1\ntap startButton\nwait 25\n";

const nlohmann::json* last(const DriveRun& run, const std::string& kind) {
    const nlohmann::json* found = nullptr;
    for (auto& r : run.records)
        if (r.is_object() && r["kind"] == kind) found = &r;
    return found;
}

std::string point(const nlohmann::json& screen) {
    return std::to_string(screen["x"].get<int>()) + " " + std::to_string(screen["y"].get<int>());
}

TEST(DriveTest, AScriptBuysAndMergesAtTheBoardsPointsAndWinsTheFirstBattle) {
    host::testing::TempDir dir;
    const std::string start = std::string("setting game_res_gold 1000\n") + kToTheBoard + "board\n";
    DriveRun seen = drive(dir.path(), start);
    ASSERT_EQ(seen.exitCode, 0) << seen.out << seen.err;
    const nlohmann::json* board = last(seen, "board");
    ASSERT_TRUE(board);
    ASSERT_EQ((*board)["data"]["state"], "PREPARE");
    // Two equal level-1 units to merge, and the first free tile, where a bought unit stands.
    const nlohmann::json& tiles = (*board)["data"]["tiles"];
    int from = -1, onto = -1, free = -1;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const nlohmann::json& u = tiles[i]["unit"];
        if (u.is_null()) {
            if (free < 0) free = int(i);
            continue;
        }
        for (size_t j = i + 1; j < tiles.size() && from < 0; ++j)
            if (!tiles[j]["unit"].is_null() && tiles[j]["unit"]["type"] == u["type"] &&
                tiles[j]["unit"]["level"] == u["level"]) {
                from = int(i);
                onto = int(j);
            }
    }
    ASSERT_GE(from, 0) << "the arriving crowd has an equal pair";
    ASSERT_GE(free, 0);
    const std::string type = tiles[size_t(from)]["unit"]["type"];
    const std::string script = start + "tap BuyMelee\nwait 1\ndrag " + point(tiles[size_t(from)]["screen"]) +
                               " " + point(tiles[size_t(onto)]["screen"]) +
                               " 0.5\nwait 3\ntap Collect\nwait 1\nboard\nget game_res_gold\ntap "
                               "Fight\nuntil analytics level_001_win 60\n";
    DriveRun run = drive(dir.path(), script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json* after = nullptr;
    for (auto& r : run.records)
        if (r.value("kind", "") == "board") after = &r;  // the one after the merge
    ASSERT_TRUE(after);
    const nlohmann::json& now = (*after)["data"]["tiles"];
    EXPECT_TRUE(now[size_t(from)]["unit"].is_null()) << "the dragged unit left its tile";
    EXPECT_EQ(now[size_t(onto)]["unit"]["type"], type);
    EXPECT_EQ(now[size_t(onto)]["unit"]["level"], 2) << "the pair merged into the next level";
    EXPECT_EQ(now[size_t(free)]["unit"]["type"], "melee") << "the bought unit took the first free tile";
    EXPECT_EQ(now[size_t(free)]["unit"]["level"], 1);
    const nlohmann::json* gold = last(run, "setting");
    ASSERT_TRUE(gold);
    EXPECT_EQ((*gold)["data"]["value"], 900) << "one unit bought at its first price";
    EXPECT_TRUE(find(run, "analytics", "level_001_win"));
    EXPECT_FALSE(find(run, "exception", "") || last(run, "exception")) << run.out;
    // One seed, one result.
    DriveRun again = drive(dir.path(), script);
    EXPECT_EQ(withoutMemory(again.out), withoutMemory(run.out));
}

// Random taps and drags over the board through its preparation and its fight: nothing throws,
// no unit stands on two tiles, and no tile holds a unit the board no longer has.
TEST(DriveTest, AMonkeyOnTheBoardBreaksNothing) {
    host::testing::TempDir dir;
    // The board has seen units up to level 6 already, so that merges bring up no unlock card, which
    // would cover Fight until collected.
    std::string script = std::string("setting game_res_gold 5000\n") +
                         "setting chess_info {\"highestMeleeLevel\":6,\"highestRangerLevel\":6}\n" +
                         kToTheBoard + "board\n";
    // The monkey plays the preparation (at this seed it does not hit Fight), then the fight.
    for (int i = 0; i < 12; ++i) script += std::string(i == 6 ? "tap Fight\n" : "") + "monkey 5\nboard\n";
    DriveRun run = drive(dir.path(), script, "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(last(run, "exception")) << (last(run, "exception") ? last(run, "exception")->dump() : "");
    int boards = 0, fights = 0;
    for (auto& r : run.records) {
        if (r.value("kind", "") != "board") continue;
        ++boards;
        const nlohmann::json& data = r["data"];
        if (data["state"] == "FIGHT" || data["state"] == "FINISH") ++fights;
        if (!data.contains("tiles")) continue;
        std::set<int> ids;
        for (auto& tile : data["tiles"]) {
            EXPECT_FALSE(tile.value("missing", false)) << "tile " << tile["index"] << " at " << r["t"];
            if (tile["unit"].is_null()) continue;
            EXPECT_TRUE(ids.insert(tile["unit"]["id"].get<int>()).second)
                << "a unit on two tiles at " << r["t"] << ": " << data.dump();
            EXPECT_TRUE(tile["unit"]["listed"].get<bool>()) << "tile " << tile["index"] << " at " << r["t"];
            bool shownOrFighting = data["state"] != "PREPARE" || tile["unit"]["shown"].get<bool>();
            EXPECT_TRUE(shownOrFighting) << "tile " << tile["index"] << " at " << r["t"];
        }
    }
    EXPECT_EQ(boards, 13);
    EXPECT_GT(fights, 0) << "the board fought";
}

// A mistake in any authored table stops the app before it plays, naming the file and entry: the
// driver, copied beside a copy of the assets with one table spoiled in one place, fails at once
// with that line. Mistakes that once ended the program with an uncaught exception (a member of
// another kind), built a wrong gate or were logged while the game played on are among them.
TEST(DriveTest, AContentMistakeInAnyTableStopsTheLoadAndNamesItsEntry) {
    host::testing::TempDir dir;
    fs::copy(MUSTER_BUILD_DIR "/muster-drive", dir.path() / "muster-drive");
    fs::copy(MUSTER_ASSET_DIR, dir.path() / "assets", fs::copy_options::recursive);
    std::ofstream(dir.path() / "script.txt") << "wait 1\n";
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> spoil;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"battle/units.json", [](nlohmann::json& j) { j["enemies"][2]["health"] = -5; },
         "battle/units.json: enemies[2] EnemyMelee03: health is not above 0"},
        {"tracks/tracks.json", [](nlohmann::json& j) { j["tracks"][0]["length"] = "long"; },
         R"(tracks/tracks.json entry 1 (Track01): "length" is "long", not a number)"},
        {"tracks/tracks.json", [](nlohmann::json& j) { j["tracks"][0]["items"][0]["left"] = "--5"; },
         R"(tracks/tracks.json entry 1 (Track01) item 1: the left label "--5" is not)"},
        {"tracks/backward.json", [](nlohmann::json& j) { j["tracks"][1]["route"][1]["turn"] = 3; },
         "tracks/backward.json entry 2 (Backward02) route step 2: a marker's direction is 3, not 1 or 2"},
        {"tracks/backward.json", [](nlohmann::json& j) { j["tracks"][0]["waves"][0]["spawnTime"] = 0; },
         "tracks/backward.json entry 1 (Backward01) wave 1: spawnTime not above 0"},
        {"wheel/pieces.json", [](nlohmann::json& j) { j["pieces"][1]["level"] = 40; },
         R"(wheel/pieces.json: piece 1: "level" is 40, not a whole number from 1 to 11)"},
        {"treasure/levels.json",
         [](nlohmann::json& j) {
             j["levels"][0]["start"] = {0, 99};
         },
         R"(treasure/levels.json: levels[0]: "start" is not a cell of)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const fs::path table = dir.path() / "assets" / c.file;
        const std::string shipped = readFile(table);
        nlohmann::json spoiled = nlohmann::json::parse(shipped);
        c.spoil(spoiled);
        std::ofstream(table) << spoiled.dump();
        std::string command = "cd '" + dir.path().string() + "' && TMPDIR='" + dir.path().string() +
                              "' ./muster-drive script.txt 2>/dev/null";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string out;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        int status = pclose(pipe);
        std::ofstream(table) << shipped;
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::string reason, logged;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
            if (r["kind"] == "driver" && r["name"] == "failed")
                reason = r["data"]["reason"].get<std::string>();
            if (r["kind"] == "log" && r["name"] == "error")
                logged += r["data"]["text"].get<std::string>() + "\n";
        }
        EXPECT_NE(reason.find(c.expected), std::string::npos) << out;
        EXPECT_NE(logged.find("content: " + c.expected), std::string::npos) << logged;
    }
}

}  // namespace

TEST(DriveTest, KeysAreHeldByNameAndBadKeyNamesStopTheScript) {
    host::testing::TempDir dir;
    // The splash reads Y and T as its debug keys, once per press however long it is held.
    DriveRun run = drive(dir.path(),
                         "wait 0.5\nkey Y\nget cf_show_splash_vn\nkey t 0.5\nget cf_show_splash_vn\n"
                         "key F12\nkey Escape\nkey 7\nlowmemory\nstats\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<nlohmann::json> values;
    for (auto& r : run.records)
        if (r["kind"] == "setting") values.push_back(r["data"]["value"]);
    ASSERT_EQ(values.size(), 2u) << run.out;
    EXPECT_EQ(values[0], -1);
    EXPECT_EQ(values[1], 3);
    const nlohmann::json* stats = find(run, "stats", "stats");
    ASSERT_NE(stats, nullptr);
    EXPECT_NEAR((*stats)["t"].get<double>(), 0.5 + 1.0 / 60 + 0.5 + 3.0 / 60, 0.002)
        << "a key without seconds takes one frame";
    const nlohmann::json* lowMemory = find(run, "analytics", "app_low_mem");
    ASSERT_NE(lowMemory, nullptr) << "the app hears the device's low memory";
    EXPECT_NEAR((*lowMemory)["t"].get<double>(), (*stats)["t"].get<double>(), 0.002);

    for (const char* bad :
         {"key\n", "key F13\n", "key ab\n", "key y -1\n", "key Home\n", "lowmemory now\n"}) {
        DriveRun refused = drive(dir.path(), bad);
        EXPECT_EQ(refused.exitCode, 2) << bad;
    }
}

TEST(DriveTest, TheUiRecordListsTheVisibleTextsAndPromoTilesReportTheirClicks) {
    host::testing::TempDir dir;
    DriveRun run =
        drive(dir.path(),
              "wait 0.5\nui\nwait 9\ntap TestAdClose\nwait 3\nstats\npromo\nshow Promo/ListOtherGame\n"
              "wait 2\nui\n"
              "tap PromoGame\nwait 0.2\nstats\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json* splash = find(run, "ui", "ui");
    ASSERT_NE(splash, nullptr);
    bool logo = false;
    for (auto& t : (*splash)["data"]["texts"]) logo = logo || (t["name"] == "Logo" && t["text"] == "Muster");
    EXPECT_TRUE(logo) << (*splash)["data"]["texts"].dump();

    const nlohmann::json* list = nullptr;
    for (auto& r : run.records)
        if (r["kind"] == "ui") list = &r;
    int tiles = 0;
    for (auto& c : (*list)["data"]["controls"]) tiles += c["name"] == "PromoGame";
    EXPECT_EQ(tiles, 3);
    bool title = false;
    for (auto& t : (*list)["data"]["texts"]) title = title || t["text"] == "MORE GAMES";
    EXPECT_TRUE(title) << "the keyed title in its letter case";

    const nlohmann::json* click = find(run, "attribution", "cross_promotion_click");
    ASSERT_NE(click, nullptr) << run.out;
    EXPECT_EQ((*click)["data"]["campaign"], "cross_promo_campaign");
    EXPECT_EQ((*click)["data"]["af_promo_appid"], "com.muster.crowd");
    EXPECT_NE(find(run, "analytics", "click_promo"), nullptr);
    std::vector<int> textures;
    for (auto& r : run.records)
        if (r["kind"] == "stats") textures.push_back(r["data"]["textures"].get<int>());
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[1] - textures[0], 9) << "three tiles, three pictures each";
}

TEST(DriveTest, TheShippedNotificationScheduleIsHandedOverTenSecondsInOncePerVersion) {
    host::testing::TempDir dir;
    const std::string data = "--seed 7 --data-dir '" + (dir.path() / "data").string() + "'";
    DriveRun first =
        // Ten seconds of the game's time: the launch's test ad pauses it for 3.55 s.
        drive(dir.path(),
              "wait 9.5\ntap TestAdClose\nwait 3.9\nget mem_ver_data_noti\nwait 0.5\nget mem_ver_data_noti\n",
              data);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const nlohmann::json* environment = find(first, "plugin", "setupEnviromentNotify");
    ASSERT_NE(environment, nullptr) << first.out;
    EXPECT_EQ((*environment)["data"]["args"],
              nlohmann::json::array({"com.muster.engine.MusterActivity", "app_icon"}));
    const nlohmann::json* list = find(first, "plugin", "setupPushNotify");
    ASSERT_NE(list, nullptr);
    auto entries = nlohmann::json::parse((*list)["data"]["args"][0].get<std::string>());
    EXPECT_EQ(entries.size(), 3u);
    std::vector<nlohmann::json> versions;
    for (auto& r : first.records)
        if (r["kind"] == "setting") versions.push_back(r["data"]["value"]);
    EXPECT_EQ(versions, (std::vector<nlohmann::json>{nullptr, 1}));

    DriveRun second = drive(dir.path(), "wait 9.5\ntap TestAdClose\nwait 5\n", data);
    EXPECT_NE(find(second, "plugin", "setupEnviromentNotify"), nullptr);
    EXPECT_EQ(find(second, "plugin", "setupPushNotify"), nullptr)
        << "the same version is not handed over again";
}

// The back key (the desktop's Escape) closes the top popup or panel that has a close control,
// one a press: the settings, the wheel, the units panel, the rate popup; and does nothing where
// none is open.
TEST(DriveTest, TheBackKeyClosesTheTopPanelAndNothingElse) {
    host::testing::TempDir dir;
    DriveRun run =
        drive(dir.path(),
              "setting first_time 1\nsetting check_firstplay 1\nsetting mem_lv_showrate ,2,\nwait 9.5\n"
              "tap TestAdClose\nwait 0.5\n"                            // the launch's test ad
              "key Escape\nwait 0.5\nui\n"                             // the menu alone
              "tap settingButton\nwait 1\nui\nkey Back\nwait 1\nui\n"  // the settings
              "tap openLuckySpinBtn\nwait 1\nui\nkey Escape\nwait 1\nui\n"
              "tap startButton\nwait 25\ntap Units\nwait 1\nui\nkey Escape\nwait 1\nui\n"
              "key Escape\nwait 1\nui\n"
              // the rate prompt over the first win's result, then the result alone
              "play until attribution af_level_achieved\nwait 2\nui\nkey Escape\nwait 1\nui\n"
              "key Escape\nwait 1\nui\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<std::set<std::string>> shown;
    for (auto& r : run.records) {
        if (r.value("kind", "") != "ui") continue;
        std::set<std::string> names;
        for (auto& c : r["data"]["controls"])
            if (c.value("reachable", true)) names.insert(c["name"].get<std::string>());
        shown.push_back(names);
    }
    ASSERT_EQ(shown.size(), 11u) << run.out;
    auto on = [&](size_t i, const char* name) { return shown[i].count(name) > 0; };
    EXPECT_TRUE(on(0, "startButton")) << "the menu stays as it was";
    EXPECT_TRUE(on(1, "closeButton") && !on(1, "startButton")) << "the settings lie over the menu";
    EXPECT_TRUE(!on(2, "closeButton") && on(2, "startButton")) << "the key closed the settings";
    EXPECT_TRUE(on(3, "spinClose"));
    EXPECT_TRUE(!on(4, "spinClose") && on(4, "startButton")) << "the key closed the wheel";
    EXPECT_TRUE(on(5, "Close") && !on(5, "Fight")) << "the units panel lies over the board";
    EXPECT_TRUE(!on(6, "Close") && on(6, "Fight")) << "the key closed the units panel";
    EXPECT_TRUE(on(7, "Fight") && on(7, "Units")) << "with nothing open the key leaves the board alone";
    EXPECT_TRUE(on(8, "Star1") && !on(8, "continueBtn")) << "the rate popup lies over the result";
    EXPECT_TRUE(!on(9, "Star1") && on(9, "continueBtn")) << "the key closed the rate popup";
    EXPECT_TRUE(on(10, "continueBtn")) << "the result has no close control: it stays";
    EXPECT_EQ(find(run, "exception", ""), nullptr);
}

// The names of the records of `kind`, in order.
std::vector<std::string> namesOf(const DriveRun& run, const std::string& kind) {
    std::vector<std::string> names;
    for (auto& r : run.records)
        if (r.is_object() && r["kind"] == kind) names.push_back(r["name"]);
    return names;
}

bool loggedLine(const DriveRun& run, const std::string& text) {
    for (auto& r : run.records)
        if (r.is_object() && r["kind"] == "log" && r["data"]["text"] == text) return true;
    return false;
}

TEST(DriveTest, AFreshStartShowsTheAnalyticsAndAttributionStartAndAPaidImpressionItsRevenue) {
    host::testing::TempDir dir;
    // The launch's test ad holds the app paused, and its callbacks queued, until it closes.
    DriveRun run =
        drive(dir.path(), "wait 9.5\ntap TestAdClose\nwait 5.5\npaid admob 2500000\nwait 0.1\n", "--seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> channel = namesOf(run, "analytics");
    ASSERT_FALSE(channel.empty());
    EXPECT_EQ(channel.front(), "Login") << "the engine's channel hears the login at creation";
    EXPECT_EQ(std::count(channel.begin(), channel.end(), "login"), 0);
    // The service starts with its timing event and its login, then the events queued before.
    std::vector<std::string> service = namesOf(run, "analytics_service");
    ASSERT_GE(service.size(), 3u);
    EXPECT_EQ(service[0], "fir_init_1");
    EXPECT_EQ(service[1], "login");
    EXPECT_EQ(service[2], "check_isvna2us_0") << "queued before the service started";
    EXPECT_TRUE(loggedLine(run, "mysdk: fir InitializeFirebase"));
    EXPECT_NE(find(run, "sdk", "remote_config.fetch"), nullptr);
    EXPECT_TRUE(loggedLine(run, "mysdk: fir fetchRemote"));
    EXPECT_NE(find(run, "sdk", "remote_config.activate"), nullptr) << "the fetched values are activated";
    EXPECT_TRUE(loggedLine(run, "mysdk: fir parserConfig1")) << "and parsed to the end";
    std::vector<std::string> sdk = namesOf(run, "sdk");
    std::vector<std::string> attribution;
    for (const std::string& name : sdk)
        if (name.rfind("attribution.", 0) == 0) attribution.push_back(name);
    ASSERT_GE(attribution.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(attribution.begin(), attribution.begin() + 5),
              (std::vector<std::string>{"attribution.setDebug", "attribution.setHost",
                                        "attribution.initialise", "attribution.start", "attribution.log"}))
        << "no conversion data for a fresh sandbox install";
    const std::string devKey = nlohmann::json::parse(
        readFile(fs::path(MUSTER_ASSET_DIR) / "config/app.json"))["attribution_dev_key"];
    EXPECT_EQ(run.out.find(devKey), std::string::npos);
    // paid admob 2500000: the attribution record at once, "ad_impression" a moment later.
    const nlohmann::json* revenue = find(run, "sdk", "attribution.reportAdRevenue");
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ((*revenue)["data"]["revenue"], "0.0025");
    EXPECT_EQ((*revenue)["data"]["mediation_network"], "GoogleAdMob");
    const nlohmann::json* impression = find(run, "analytics_service", "ad_impression");
    ASSERT_NE(impression, nullptr);
    EXPECT_EQ((*impression)["data"]["value"], 0.0025);
    EXPECT_EQ((*impression)["data"]["ad_platform"], "admob");
    EXPECT_GT((*impression)["t"].get<double>(), (*revenue)["t"].get<double>());
    // The event log's first batch reaches the ingest service, after its probe.
    auto firstTo = [&](const std::string& method, const std::string& path) -> const nlohmann::json* {
        for (auto& r : run.records)
            if (r.is_object() && r["kind"] == "http" && r["name"] == method &&
                r["data"]["url"].get<std::string>().ends_with(path))
                return &r;
        return nullptr;
    };
    const nlohmann::json* probe = firstTo("GET", "/probe");
    const nlohmann::json* push = firstTo("POST", "/push");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ((*push)["data"]["status"], 200);
    EXPECT_LT((*probe)["t"].get<double>(), (*push)["t"].get<double>());
}
