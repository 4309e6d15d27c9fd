// Billboards through the driver: the two services' start-up in order with the consent relayed,
// the network rotation with its video turn, the live count, and a tap on a board with the two
// ways its hold on app-open ads ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using nlohmann::json;

constexpr const char* kStarted = "until analytics finish_loading 30\nwait 2\n";

std::vector<json> named(const DriveRun& run, const std::string& kind) {
    std::vector<json> found;
    for (const json& r : run.records)
        if (r.is_object() && r["kind"] == kind) found.push_back(r);
    return found;
}

TEST(BillboardDrive, ServicesStartInOrderAndBoardsTakeTheRotationWithItsVideoTurn) {
    host::testing::TempDir dir;
    DriveRun run =
        drive(dir.path(), std::string(kStarted) + "billboard 3\nstats\nbillboard free\nstats\n", "--seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> calls;
    std::string consent;
    for (const json& r : named(run, "sdk")) {
        const std::string name = r["name"];
        if (name.rfind("gadsme.", 0) != 0 && name.rfind("adverty.", 0) != 0) continue;
        calls.push_back(name);
        if (name == "adverty.setApiKey") {
            EXPECT_EQ(r["data"]["key"], "<set>") << "never the key itself";
        }
        if (name == "gadsme.setConsent") consent = r["data"]["consent"];
        if (name == "adverty.setUserData") {
            EXPECT_EQ(r["data"]["consent"], consent) << "the same string relayed";
        }
    }
    const std::vector<std::string> startUp{
        "gadsme.setMainCamera",   "gadsme.init",         "gadsme.setInteractionHandling",
        "adverty.setSandboxMode", "adverty.setPlatform", "adverty.setRestrictUserData",
        "adverty.setApiKey",      "adverty.init",        "adverty.setMainCamera"};
    ASSERT_GE(calls.size(), startUp.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + long(startUp.size())), startUp);
    EXPECT_GE(consent.size(), 6u) << "the sandbox's consent reached Gadsme";

    std::vector<json> tries = named(run, "billboard");
    ASSERT_EQ(tries.size(), 3u);
    const char* networks[] = {"gadsme", "adverty", "gadsme"};
    const char* sizes[] = {"Size6x5", "Size6x5", "Size4x3Video"};  // "3,0,1" on a 4096 MB device
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tries[i]["data"]["network"], networks[i]) << i;
        EXPECT_EQ(tries[i]["data"]["size"], sizes[i]) << i;
        EXPECT_EQ(tries[i]["data"]["copy"], false) << "each the template of its size and network";
    }
    std::vector<json> stats = named(run, "stats");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0]["data"]["billboards"], 3);
    EXPECT_EQ(stats[1]["data"]["billboards"], 0);
}

// Past the launch's interstitial, the first-play gates and the start's interstitial, a Gadsme
// board before the camera; its face lies about the screen's top third (a fixed seed and size).
constexpr const char* kBoardBeforeTheMenu = R"(until analytics finish_loading 30
wait 9.5
tap TestAdClose
wait 1
tap DONE
wait 4
tap ConfirmBtn
until ad shown 10
wait 3.1
tap TestAdClose
wait 1
billboard 1
wait 2
)";

TEST(BillboardDrive, ATapOpensTheLinkAndHoldsAppOpenAdsUntilTheCheckOrJustAfterTheReturn) {
    host::testing::TempDir dir;
    DriveRun run = drive(
        dir.path(),
        std::string(kBoardBeforeTheMenu) + "tap 270 200\nwait 5\ntap 270 200\nwait 0.5\naway 2\nwait 5\n",
        "--seed 1 --size 540x960");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> tries = named(run, "billboard");
    ASSERT_EQ(tries.size(), 1u);
    ASSERT_EQ(tries[0]["data"]["network"], "gadsme");
    EXPECT_EQ(tries[0]["data"]["covered"], false);
    EXPECT_NEAR(tries[0]["data"]["screen"][0].get<double>(), 270, 60) << "the tap lands on the face";
    EXPECT_NEAR(tries[0]["data"]["screen"][1].get<double>(), 200, 40) << "the tap lands on the face";

    // From the board's try on: the clicks, the links and the holds, in order, with their times.
    double placed = tries[0]["t"];
    std::vector<double> clicks, links, held, released;
    for (const json& r : run.records) {
        if (!r.is_object() || r["t"].get<double>() < placed) continue;
        if (r["kind"] == "analytics" && r["name"] == "Gadsme_onclick") clicks.push_back(r["t"]);
        if (r["kind"] == "open") links.push_back(r["t"]);
        if (r["kind"] == "plugin" && r["name"] == "setAllowShowOpen")
            (r["data"]["args"][0] == true ? released : held).push_back(r["t"]);
    }
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(links.size(), 2u) << "each tap opens the advertiser's link";
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held, clicks) << "each tap holds app-open ads at once";
    // The first tap, the app staying in front: the 3.5 s check lets them go. The second, whose
    // link took the app away: let go 0.35 s after it came back, and the check does nothing.
    ASSERT_EQ(released.size(), 2u);
    EXPECT_NEAR(released[0] - held[0], 3.5, 0.05);
    EXPECT_NEAR(released[1] - (held[1] + 0.5), 0.35, 0.05);
}

}  // namespace
