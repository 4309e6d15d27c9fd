// Network 0's strip kinds that a banner policy can ask for, as the driver sees them: a banner list
// whose circle is the AdMob banner-native step gives an AdMob banner-native that the plug-in
// refreshes by itself, and with collapsible natives switched off the menu's collapsible rule
// gives an AdMob collapsible banner; each shows as an `ad` record of its kind, and none lies over
// a control of the game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using Json = nlohmann::json;

TEST(AdmobStripKindsDrive, TheBannerNativeStepAndTheCollapsibleRuleShowTheirAdmobKinds) {
    host::testing::TempDir dir;
    std::ifstream in(std::string(MUSTER_ASSET_DIR) + "/config/remote_everything.json");
    Json remote = Json::parse(in);
    Json& policy = remote["ads_region_android"]["default"];
    policy["step_show_banner"] = "cir:10#re:0";  // the banner-native step, then AdMob's banner
    policy["fullFlagFor2vscl"] = 7;              // the menu's collapsible rule from level 2
    remote["cf_use_native_cl"] = 0;              // collapsible banners, not collapsible natives
    std::ofstream(dir.path() / "remote.json") << remote.dump();
    DriveRun run = drive(dir.path(), "play 2\nwait 1\nui\ntap PLAY\nwait 2\nui\n",
                         "--seed 1 --remote-config remote.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<double> nativeShows;
    bool collapsible = false;
    for (const Json& r : run.records) {
        if (!drivetest::isStripAd(r) || r["name"] != "shown") continue;
        EXPECT_EQ(r["data"]["network"], "admob") << r.dump();
        if (r["data"]["kind"] == "banner_native") nativeShows.push_back(double(r["t"]));
        collapsible |= r["data"]["kind"] == "collapsible_banner";
    }
    ASSERT_GE(nativeShows.size(), 3u) << "shown, then refreshed by the plug-in";
    for (size_t i = 1; i < nativeShows.size(); ++i)
        EXPECT_GT(nativeShows[i], nativeShows[i - 1]) << "one show at a time";
    EXPECT_TRUE(collapsible) << "the menu after level 2 asks for a collapsible banner";

    // At the menu (collapsible banner) and in the level (banner-native) every control is reachable.
    int uis = 0;
    for (const Json& r : run.records) {
        if (!r.is_object() || r["kind"] != "ui") continue;
        ++uis;
        for (const Json& c : r["data"]["controls"]) EXPECT_TRUE(c["reachable"].get<bool>()) << c.dump();
    }
    EXPECT_EQ(uis, 2);
    for (const Json& r : run.records) EXPECT_NE(r["kind"], "exception") << r.dump();
}

}  // namespace
