// Stored records a player's device may hold that the game once could not live with, run through
// the driver as a person would meet them: a board record whose highest levels lie above the unit
// table, and a player record with levels beyond the int range or below the first.

#include <gtest/gtest.h>

#include <string>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::DriveRun;

DriveRun drive(const std::filesystem::path& dir, const std::string& script) {
    return drivetest::drive(dir, script, "--seed 3");
}

// The stored text of a setting, as `get` printed it last.
std::string stored(const DriveRun& run, const std::string& key) {
    std::string value;
    for (auto& r : run.records)
        if (r.is_object() && r.value("kind", "") == "setting" && r.value("name", "") == key)
            value = r["data"]["value"].is_string() ? r["data"]["value"].get<std::string>()
                                                   : r["data"]["value"].dump();
    return value;
}

bool has(const DriveRun& run, const std::string& kind, const std::string& name) {
    for (auto& r : run.records)
        if (r.is_object() && r.value("kind", "") == kind && r.value("name", "") == name) return true;
    return false;
}

}  // namespace

TEST(BadRecordDriveTest, AStoredHighestLevelAboveTheTableNoLongerLocksTheGame) {
    host::testing::TempDir dir;
    // A generated army's level; the board's highest levels far above the table's 11.
    DriveRun run = drive(dir.path(),
                         "setting check_firstplay 1\n"
                         "setting game_res_lv_normal 15\n"
                         "setting chess_info {\"chessPieces\":[{\"type\":0,\"level\":2,\"index\":0},"
                         "{\"type\":0,\"level\":40,\"index\":1}],\"reinforcement\":[],"
                         "\"highestMeleeLevel\":40,\"highestRangerLevel\":40}\n"
                         "play 2 300\n"
                         "get chess_info\nget chess_enemy_pref\n");
    ASSERT_EQ(run.exitCode, 0) << "every level ends";
    EXPECT_TRUE(has(run, "analytics", "level_015_win") || has(run, "analytics", "level_015_lose") ||
                has(run, "analytics", "level_015_over"));
    auto board = nlohmann::json::parse(stored(run, "chess_info"), nullptr, false);
    ASSERT_TRUE(board.is_object()) << stored(run, "chess_info");
    EXPECT_LE(board["highestMeleeLevel"].get<int>(), 11);
    EXPECT_LE(board["highestRangerLevel"].get<int>(), 11);
    auto army = nlohmann::json::parse(stored(run, "chess_enemy_pref"), nullptr, false);
    if (army.is_object()) {
        for (auto& piece : army["chessPieces"]) EXPECT_LE(piece["level"].get<int>(), 11) << army.dump();
    }
}

// A stored upgrade level beyond the int range or below the first level shows the level it is held
// to, and its upgrade costs what that level costs: never a negative cost that pays coins at a tap.
TEST(BadRecordDriveTest, APlayerRecordOutsideTheLevelsShowsTheHeldLevelAndCannotBeBoughtCheap) {
    struct Case {
        const char* power;
        const char* shown;
        int64_t kept;  // the stored level after the tap, when the held one is not stored
    };
    for (Case c : {Case{"3000000000", "LEVEL 2147483647", 3000000000}, Case{"-5", "LEVEL 1", -5}}) {
        SCOPED_TRACE(c.power);
        host::testing::TempDir dir;
        DriveRun run = drive(
            dir.path(),
            std::string("setting check_firstplay 1\n"
                        "setting qrn_user_data {\"levelPower\":") +
                c.power +
                "}\n"
                "until ad shown 30\nwait 3.1\ntap TestAdClose\nwait 3\nui\n"  // past the launch's test ad
                "tap upgradePowerButton\nwait 1\nget qrn_user_data\nget game_res_gold\n");
        ASSERT_EQ(run.exitCode, 0);
        bool held = false, wrapped = false;
        for (auto& r : run.records)
            if (r.is_object() && r.value("kind", "") == "ui")
                for (auto& t : r["data"]["texts"]) {
                    std::string text = t.value("text", "");
                    held = held || text == c.shown;
                    wrapped = wrapped || text.find("-1294967296") != std::string::npos ||
                              text.find("LEVEL -") != std::string::npos;
                }
        EXPECT_TRUE(held);
        EXPECT_FALSE(wrapped);
        auto data = nlohmann::json::parse(stored(run, "qrn_user_data"), nullptr, false);
        ASSERT_TRUE(data.is_object()) << stored(run, "qrn_user_data");
        int64_t power = data["levelPower"].get<int64_t>();
        EXPECT_TRUE(power == c.kept || std::to_string(power) == std::string(c.shown).substr(6))
            << power << ": no upgrade bought with a negative cost";
        std::string gold = stored(run, "game_res_gold");
        EXPECT_TRUE(gold == "null" || gold == "0") << "no coins paid out by a negative cost: " << gold;
    }
}
