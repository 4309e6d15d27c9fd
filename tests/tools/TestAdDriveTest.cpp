// Test ads through the driver, as the bot meets them in play: every ad put up goes again, an
// interstitial or a native full-screen ad after its close has gone live, a rewarded ad after its
// countdown, and the bot never clicks one; a second ad shown with an interstitial lies beneath it
// on screen.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using nlohmann::json;

TEST(TestAdDrive, TheBotSitsThroughEachAdUntilItsCloseTakesTapsAndClicksNone) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(), "play 2\nstats\n", "--seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The shortest stay on screen of each kind: the close's dead time, or the countdown; a
    // native full-screen ad's close waits the time its show passes (5 s).
    const std::map<std::string, double> shortest{
        {"interstitial", 1.0}, {"rewarded", 5.0}, {"native_icon_full", 3.0}, {"native_full", 3.0}};
    std::map<std::string, int> closedByKind;
    const json* up = nullptr;
    for (const json& r : run.records) {
        if (!r.is_object()) continue;
        if (r["kind"] == "log") {
            const std::string text = r["data"].value("text", "");
            EXPECT_EQ(text.find("Test ad clicked"), std::string::npos) << text;
        }
        if (r["kind"] != "ad" || drivetest::playsBesideTheGame(r)) continue;
        if (r["name"] == "shown") {
            EXPECT_FALSE(up) << "one ad at a time in plain play: " << r.dump();
            up = &r;
            continue;
        }
        ASSERT_TRUE(up) << "closed without a show: " << r.dump();
        EXPECT_EQ(r["data"], (*up)["data"]);
        const std::string kind = r["data"]["kind"];
        ASSERT_TRUE(shortest.contains(kind)) << kind;
        EXPECT_GE(double(r["t"]) - double((*up)["t"]), shortest.at(kind)) << kind << " at " << (*up)["t"];
        ++closedByKind[kind];
        up = nullptr;
    }
    EXPECT_FALSE(up) << "an ad was left up";
    EXPECT_GE(closedByKind["interstitial"], 1);
    EXPECT_GE(closedByKind["rewarded"], 1);
    // The launch's first ad is the low floor's interstitial.
    const auto launch = std::find_if(run.records.begin(), run.records.end(), [](const json& r) {
        return r.is_object() && r["kind"] == "ad" && r["name"] == "shown" && !drivetest::isStripAd(r);
    });
    ASSERT_NE(launch, run.records.end());
    EXPECT_EQ((*launch)["data"], json::parse(R"({"network": "admob_low", "kind": "interstitial"})"));
}

// With every remote section on, a popup (the update notice) comes up over a screen whose own close
// it covers: the bot closes the popup and plays on, sitting through each ad to its close.
TEST(TestAdDrive, WithEveryRemoteSectionTheBotClosesThePopupOnTopAndPlaysOn) {
    host::testing::TempDir dir;
    const std::string remote = std::string(MUSTER_ASSET_DIR) + "/config/remote_everything.json";
    DriveRun run = drive(dir.path(), "play 3\nstats\n", "--seed 1 --remote-config '" + remote + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err << (run.records.empty() ? "" : run.records.back().dump());
    int up = 0, shown = 0;
    for (const json& r : run.records) {
        if (!r.is_object() || r["kind"] != "ad" || drivetest::playsBesideTheGame(r)) continue;
        r["name"] == "shown" ? (++up, ++shown) : --up;
        EXPECT_GE(up, 0) << "closed without a show: " << r.dump();
    }
    EXPECT_EQ(up, 0) << "an ad was left up";
    EXPECT_GE(shown, 1);
}

// A second ad after every interstitial, from the low-floor network, while the interstitial comes
// from myTarget; rewarded ads find no fill, so the first full-screen ads are these two.
constexpr const char* kSecondAdsRemote = R"({
  "ads_region_android": {"default": {"step_show_full": "cir:8#re:8", "fullFlagFor2vscl": 1}},
  "ads_region2_android": {"default": {"full2LevelStartn": 0, "full2StartTime": 0, "full2SessionTime": 0,
    "full2CountFull": 0, "full2Deltatime": 0, "full2TypeShow": 1, "full2Numover": 0,
    "full2Step": "cir:10#re:10"}}
})";
constexpr const char* kNoRewardedFill = R"({"fill_by_kind": {"admob": {"rewarded": false},
  "admob_low": {"rewarded": false}, "ironsource": {"rewarded": false}, "mytarget": {"rewarded": false},
  "yandex": {"rewarded": false}}})";

std::vector<json> recordsOf(const DriveRun& run, const std::string& kind) {
    std::vector<json> found;
    for (const json& r : run.records)
        if (r.is_object() && r["kind"] == kind) found.push_back(r);
    return found;
}

// The second ad is shown at once and the interstitial a moment later: both are on screen
// together, the interstitial on top, and the app stays paused until the last of them is closed.
TEST(TestAdDrive, ASecondAdLiesBeneathItsInterstitialAndTheAppRunsAgainAfterBothClose) {
    host::testing::TempDir dir;
    std::ofstream(dir.path() / "remote.json") << kSecondAdsRemote;
    std::ofstream(dir.path() / "sandbox.json") << kNoRewardedFill;
    DriveRun run = drive(dir.path(), R"(play until plugin showFull
wait 0.5
ui
wait 1.5
tap TestAdClose
wait 0.1
stats
ui
tap TestAdClose
wait 0.2
stats
play 1
)",
                         "--seed 1 --remote-config remote.json --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The low floor's show is a call of its own plug-in object (instance 2), for its record;
    // myTarget's plug-in is not told the placement.
    std::vector<json> shows;
    for (const json& r : run.records) {
        if (!r.is_object()) continue;
        const bool pluginShow = r["kind"] == "plugin" && r["name"] == "showFull";
        if (pluginShow && r["data"]["class"] == "rozaro.plugin.myads.mytarget.AdsMyTarget")
            shows.push_back({{"name", "mytarget.show"}, {"t", r["t"]}});
        else if (pluginShow)
            shows.push_back(r);
    }
    ASSERT_GE(shows.size(), 2u);
    EXPECT_EQ(shows[0]["name"], "showFull");
    EXPECT_EQ(shows[0]["data"]["instance"], 2);
    EXPECT_EQ(shows[0]["data"]["args"], json::parse(R"(["full_2_default", 0])"));
    EXPECT_EQ(shows[1]["name"], "mytarget.show");
    EXPECT_NEAR(double(shows[1]["t"]) - double(shows[0]["t"]), 0.1, 0.02)
        << "the interstitial a moment later";

    // Both come up before either goes, the interstitial last, and the top one goes first.
    std::vector<std::string> life;
    for (const json& r : recordsOf(run, "ad"))
        if (r["data"]["kind"] == "interstitial")
            life.push_back(std::string(r["name"]) + " " + std::string(r["data"]["network"]));
    ASSERT_GE(life.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(life.begin(), life.begin() + 4),
              (std::vector<std::string>{"shown admob_low", "shown mytarget", "closed mytarget",
                                        "closed admob_low"}));

    const std::vector<json> uis = recordsOf(run, "ui");
    ASSERT_EQ(uis.size(), 2u);
    std::map<std::string, std::string> texts;
    for (const json& t : uis[0]["data"]["texts"]) texts.emplace(t["name"], t["text"]);
    EXPECT_EQ(texts["TestAdTag"], "Test ad 2 of 2");
    EXPECT_EQ(texts["TestAdNetwork"], "mytarget") << "only the top ad can be read";
    std::vector<bool> closesReachable;
    for (const json& c : uis[0]["data"]["controls"]) {
        if (c["name"] == "TestAdClose") closesReachable.push_back(c["reachable"]);
        if (!std::string(c["name"]).starts_with("TestAd")) {
            EXPECT_FALSE(c["reachable"]) << c.dump();
        }
    }
    EXPECT_EQ(closesReachable, (std::vector<bool>{true, false})) << "the top ad's close alone";
    // Once the top one is gone, the second ad is there with its close live.
    const json& under = uis[1]["data"]["controls"];
    ASSERT_GE(under.size(), 2u);
    EXPECT_EQ(under[0]["name"], "TestAdClose");
    EXPECT_TRUE(under[0]["interactable"]);
    EXPECT_EQ(under[1]["label"], "Test ad admob_low interstitial");

    const std::vector<json> stats = recordsOf(run, "stats");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_TRUE(stats[0]["data"]["paused"]) << "the second ad still holds the app";
    EXPECT_FALSE(stats[1]["data"]["paused"]);
}

// The memory figure's baseline: without the live networks (the app configuration's
// "live_networks": "false") the scene holds none of their adapters and the host none of their
// stand-ins, nothing of theirs is called or served, and play goes on.
TEST(TestAdDrive, WithoutTheLiveNetworksNothingOfTheirsIsCalledOrServedAndPlayGoesOn) {
    host::testing::TempDir dir;
    std::ofstream(dir.path() / "config.json") << R"({"live_networks": "false"})";
    DriveRun run = drive(dir.path(), "play 2\nstats\n", "--seed 1 --config config.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::set<std::string> live{"admob", "admob_low", "ironsource", "mytarget", "yandex"};
    std::set<long> networks;
    for (const json& r : run.records) {
        if (!r.is_object()) continue;
        const bool theirs =
            (r["kind"] == "ad" && live.contains(r["data"]["network"])) ||
            (r["kind"] == "sdk" && std::string(r["name"]).starts_with("ironsource.")) ||
            (r["kind"] == "plugin" && std::string(r["data"]["class"]).starts_with("rozaro.plugin.myads."));
        EXPECT_FALSE(theirs) << r.dump();
        if (r["kind"] == "log" && r["name"] == "error") ADD_FAILURE() << r.dump();
        if (r["kind"] == "stats" && r["data"].contains("ad_networks"))
            for (const json& id : r["data"]["ad_networks"]) networks.insert(id.get<long>());
    }
    for (long id : {0, 3, 8, 9, 10}) EXPECT_FALSE(networks.contains(id)) << "network " << id;
    EXPECT_FALSE(networks.empty()) << "the switched-off networks are still registered";
}

}  // namespace
