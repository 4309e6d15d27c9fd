// Test ads through the driver, as the bot meets them in play: every ad put up goes again, an
// interstitial after its close has gone live, a rewarded ad after its countdown, and the bot
// never clicks one.

#include <gtest/gtest.h>

#include <map>
#include <string>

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
    // The shortest stay on screen of each kind: the close's dead time, or the countdown.
    const std::map<std::string, double> shortest{{"interstitial", 1.0}, {"rewarded", 5.0}};
    std::map<std::string, int> closedByKind;
    const json* up = nullptr;
    for (const json& r : run.records) {
        if (!r.is_object()) continue;
        if (r["kind"] == "log") {
            const std::string text = r["data"].value("text", "");
            EXPECT_EQ(text.find("Test ad clicked"), std::string::npos) << text;
        }
        if (r["kind"] != "ad" || drivetest::isStripAd(r)) continue;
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
        if (!r.is_object() || r["kind"] != "ad" || drivetest::isStripAd(r)) continue;
        r["name"] == "shown" ? (++up, ++shown) : --up;
        EXPECT_GE(up, 0) << "closed without a show: " << r.dump();
    }
    EXPECT_EQ(up, 0) << "an ad was left up";
    EXPECT_GE(shown, 1);
}

}  // namespace
