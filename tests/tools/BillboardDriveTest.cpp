// Billboards through the driver: the two services' start-up in order with the consent relayed,
// the network rotation with its video turn, and the live count.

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

}  // namespace
