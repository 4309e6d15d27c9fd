// Network 0's banner in play, as the driver sees it: the AdMob adapter's first banner show asks
// the plug-in (instance 1) to show and then to load, with their exact Java arguments, the plug-in
// answers loaded, and the stand-in puts a marked AdMob banner under the menu that covers no
// control of the game.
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

constexpr const char* kClass = "rozaro.plugin.myads.adsmob.AdsAdmobMy";

TEST(AdmobBannerDrive, TheFirstBannerIsShownThenLoadedThroughThePluginAndLiesUnderTheMenu) {
    host::testing::TempDir dir;
    // ironSource, first in the banner list, has no banner to give: the walk comes to network 0.
    std::ofstream(dir.path() / "sandbox.json") << R"({"fill_by_kind": {"ironsource": {"banner": false}}})";
    DriveRun run = drive(dir.path(), "until analytics finish_loading 30\nplay 1\nui\n",
                         "--seed 1 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> calls;  // the banner's plug-in calls and callbacks, in order
    bool shown = false;
    const Json* ui = nullptr;
    for (const Json& r : run.records) {
        if (!r.is_object()) continue;
        const std::string kind = r["kind"];
        if (kind == "ui") ui = &r;
        if (kind == "ad" && r["name"] == "shown" && r["data"]["network"] == "admob" &&
            r["data"]["kind"] == "banner")
            shown = true;
        if (kind != "plugin" && kind != "plugin_callback") continue;
        const std::string name = r["name"];
        const Json& args = r["data"]["args"];
        const bool bannerCall = kind == "plugin" && (name == "showBanner" || name == "loadBanner");
        const bool bannerAnswer =
            kind == "plugin_callback" && name == "onLoaded" && args.size() > 1 && args[0] == 0;
        if (!bannerCall && !bannerAnswer) continue;
        if (kind == "plugin") {
            EXPECT_EQ(r["data"]["class"], kClass);
        }
        EXPECT_EQ(r["data"]["instance"], 1) << r.dump();
        calls.push_back(name + " " + args.dump());
    }
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "showBanner [\"bn_default\",1,-2,0,0,false,0]")
        << "bottom, the core's width and height";
    EXPECT_EQ(calls[1], "loadBanner [\"bn_default\",\"ca-app-pub-7100000000000000/1000000002\",false]");
    const std::string loaded = "onLoaded [0,\"bn_default\",\"ca-app-pub-7100000000000000/1000000002\",";
    EXPECT_EQ(calls[2].rfind(loaded, 0), 0u) << calls[2];
    EXPECT_TRUE(shown) << "an AdMob banner goes up";
    ASSERT_TRUE(ui);
    for (const Json& c : (*ui)["data"]["controls"]) EXPECT_TRUE(c["reachable"].get<bool>()) << c.dump();
}

}  // namespace
