// Seeded launches through the driver: a remove-ads mask left by an earlier run reaches the
// plug-in's own app-open ads at creation and, for a time-limited removal, ends once its hours
// have passed on the device clock; the day's allowance left by an earlier run holds for the rest
// of that day and starts again from the policy's total on the next.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;

// The stored value of each `get` in the run, in order (null when absent).
std::vector<nlohmann::json> gotten(const DriveRun& run, const std::string& key) {
    std::vector<nlohmann::json> values;
    for (const auto& r : run.records)
        if (r.is_object() && r["kind"] == "setting" && r["name"] == key) values.push_back(r["data"]["value"]);
    return values;
}

// The arguments of each call of the plug-in method, with the time it was made.
std::vector<std::pair<double, nlohmann::json>> pluginCalls(const DriveRun& run, const std::string& method) {
    std::vector<std::pair<double, nlohmann::json>> calls;
    for (const auto& r : run.records)
        if (r.is_object() && r["kind"] == "plugin" && r["name"] == method)
            calls.emplace_back(r["t"].get<double>(), r["data"]["args"]);
    return calls;
}

TEST(AdStateDrive, ASeededTimedRemovalHoldsAtLaunchAndEndsWithinFiveSecondsOfItsHour) {
    host::testing::TempDir dir;
    const std::string data = "--seed 7 --data-dir '" + (dir.path() / "data").string() + "'";
    // One hour of removal bought at the launch's own start (2030-01-01T12:00:00Z).
    DriveRun seed = drive(dir.path(),
                          "wait 1\nsetting key_mem_rm_ads 8\nsetting key_mem_rm_time_ads 1\n"
                          "setting key_mem_rm_timebuy_ads 1893499200\nwait 0.1\n",
                          data);
    ASSERT_EQ(seed.exitCode, 0) << seed.err;
    EXPECT_TRUE(pluginCalls(seed, "setRemoveAds4OpenAds").empty()) << "nothing removed at that launch";

    DriveRun run = drive(dir.path(),
                         "wait 10\nget key_mem_rm_ads\naway 3600\nwait 5.5\nget key_mem_rm_ads\n"
                         "get key_mem_rm_time_ads\nget key_mem_rm_timebuy_ads\n",
                         data);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto calls = pluginCalls(run, "setRemoveAds4OpenAds");
    ASSERT_EQ(calls.size(), 2u) << run.out;
    EXPECT_EQ(calls[0].second, nlohmann::json::array({1})) << "at creation";
    EXPECT_LT(calls[0].first, 0.1);
    EXPECT_EQ(calls[1].second, nlohmann::json::array({0}))
        << "the hour is over: the plug-in shows its ads again";
    EXPECT_GT(calls[1].first, 10);
    EXPECT_EQ(gotten(run, "key_mem_rm_ads"), (std::vector<nlohmann::json>{8, 0}));
    EXPECT_EQ(gotten(run, "key_mem_rm_time_ads"), (std::vector<nlohmann::json>{0}));
    EXPECT_EQ(gotten(run, "key_mem_rm_timebuy_ads"), (std::vector<nlohmann::json>{0}));

    // A lasting removal stays through the same time away.
    DriveRun lasting = drive(dir.path(), "setting key_mem_rm_ads 1\nwait 0.1\n", data);
    ASSERT_EQ(lasting.exitCode, 0);
    DriveRun again = drive(dir.path(), "wait 1\naway 7200\nwait 6\nget key_mem_rm_ads\n", data);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    auto kept = pluginCalls(again, "setRemoveAds4OpenAds");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].second, nlohmann::json::array({1}));
    EXPECT_EQ(gotten(again, "key_mem_rm_ads"), (std::vector<nlohmann::json>{1}));
}

TEST(AdStateDrive, ASeededAllowanceHoldsForTheDayAndTheNextDayStartsFromThePolicysTotal) {
    host::testing::TempDir dir;
    const std::string data = "--seed 7 --data-dir '" + (dir.path() / "data").string() + "'";
    std::ofstream(dir.path() / "nextday.json") << R"({"start_time": "2030-01-02T09:00:00Z"})";
    DriveRun fresh = drive(dir.path(),
                           "wait 1\nget mem_ads_count_showFull\nget mem_ads_count_showGift\n"
                           "setting mem_ads_count_showFull 3\nsetting mem_ads_count_showGift 0\nwait 0.1\n",
                           data);
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    // The `get` first, then the `setting` that seeds the next launch.
    const auto full = gotten(fresh, "mem_ads_count_showFull");
    const auto gift = gotten(fresh, "mem_ads_count_showGift");
    ASSERT_EQ(full.size(), 2u);
    ASSERT_EQ(gift.size(), 2u);
    ASSERT_TRUE(full[0].is_number()) << "the first start of a day stores the day's totals";
    ASSERT_TRUE(gift[0].is_number());

    DriveRun sameDay =
        drive(dir.path(), "wait 1\nget mem_ads_count_showFull\nget mem_ads_count_showGift\n", data);
    ASSERT_EQ(sameDay.exitCode, 0) << sameDay.err;
    EXPECT_EQ(gotten(sameDay, "mem_ads_count_showFull"), (std::vector<nlohmann::json>{3}));
    EXPECT_EQ(gotten(sameDay, "mem_ads_count_showGift"), (std::vector<nlohmann::json>{0}));

    DriveRun nextDay = drive(dir.path(), "wait 1\nget mem_ads_count_showFull\nget mem_ads_count_showGift\n",
                             data + " --sandbox '" + (dir.path() / "nextday.json").string() + "'");
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.err;
    EXPECT_EQ(gotten(nextDay, "mem_ads_count_showFull"), (std::vector<nlohmann::json>{full[0]}));
    EXPECT_EQ(gotten(nextDay, "mem_ads_count_showGift"), (std::vector<nlohmann::json>{gift[0]}));
}

}  // namespace
