// Banners in play, as the driver sees them: the banner rotation of the policy from one level start
// to the next, "ErrShowBanner" when no network of the walk fills, and the collapsible native of the
// menu, hidden when the level starts and the normal banner takes its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using Json = nlohmann::json;

// The shipped configuration with every remote section (its menu's collapsible rule starts at
// level 2), its banner policy set to these steps
// and this switch of collapsible ads, written into `dir`.
void writeRemote(const std::filesystem::path& dir, const std::string& steps, int fullFlagFor2vscl) {
    std::ifstream in(std::string(MUSTER_ASSET_DIR) + "/config/remote_everything.json");
    Json remote = Json::parse(in);
    Json& policy = remote["ads_region_android"]["default"];
    policy["step_show_banner"] = steps;
    policy["fullFlagFor2vscl"] = fullFlagFor2vscl;
    std::ofstream(dir / "remote.json") << remote.dump();
}

// The network of a slot plug-in's banner call-out ("showBanner" loads and shows, "setBannerPos"
// moves one still loading), or empty for any other record. The plug-in is not told the placement.
std::string slotBannerNetwork(const Json& r) {
    if (r["kind"] != "plugin" || (r["name"] != "showBanner" && r["name"] != "setBannerPos")) return "";
    const std::string cls = r["data"]["class"];
    if (cls == "rozaro.plugin.myads.mytarget.AdsMyTarget") return "mytarget";
    if (cls == "rozaro.plugin.myads.myyandex.AdsMyYandex") return "yandex";
    return "";
}

// "network placement" of each banner request, in order: the walk's first load or show of it (a
// slot plug-in's requests by network alone, ironSource's first show).
std::vector<std::string> bannerRequests(const DriveRun& run) {
    std::vector<std::string> out;
    for (const Json& r : run.records) {
        if (!r.is_object()) continue;
        std::string request = slotBannerNetwork(r);
        if (request.empty()) {
            if (r["kind"] != "sdk") continue;
            const std::string name = r["name"];
            // ironSource's SDK names its banner calls itself; its shows carry the placement.
            if (name != "ironsource.banner_show" && r["data"].value("kind", "") != "banner") continue;
            request = name.substr(0, name.find('.')) + " " + std::string(r["data"]["placement"]);
        }
        if (out.empty() || out.back() != request) out.push_back(request);
    }
    return out;
}

size_t count(const DriveRun& run, const std::string& kind, const std::string& name) {
    size_t n = 0;
    for (const Json& r : run.records) n += r.is_object() && r["kind"] == kind && r["name"] == name;
    return n;
}

TEST(BannerDrive, EachRequestStartsAtTheNextNetworkOfTheRotationAndAnEmptyWalkSendsErrShowBanner) {
    host::testing::TempDir dir;
    writeRemote(dir.path(), "cir:3,8#re:9", 1);
    std::ofstream(dir.path() / "sandbox.json") << R"({"fill_by_kind": {"yandex": {"banner": false}}})";
    DriveRun run =
        drive(dir.path(), "play 2\n", "--seed 1 --remote-config remote.json --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err << (run.records.empty() ? "" : run.records.back().dump());
    // The menu and the level start ask in turn, and each request starts one network on.
    const std::vector<std::string> requests = bannerRequests(run);
    ASSERT_GE(requests.size(), 4u);
    for (size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i], i % 2 == 0 ? "ironsource bn_menu" : "mytarget") << "request " << i;
    EXPECT_EQ(count(run, "analytics", "ErrShowBanner"), 0u);

    host::testing::TempDir none;
    writeRemote(none.path(), "cir:3,8#re:9", 1);
    std::ofstream(none.path() / "sandbox.json")
        << R"({"fill_by_kind": {"ironsource": {"banner": false}, "mytarget": {"banner": false},
                                "yandex": {"banner": false}}})";
    DriveRun empty =
        drive(none.path(), "play 1\n", "--seed 1 --remote-config remote.json --sandbox sandbox.json");
    ASSERT_EQ(empty.exitCode, 0) << empty.err;
    for (const Json& r : empty.records)
        EXPECT_FALSE(drivetest::isStripAd(r)) << "nothing filled: " << r.dump();
    EXPECT_GE(count(empty, "analytics", "ErrShowBanner"), 2u) << "the menu's request and the level's";
}

TEST(BannerDrive, TheMenusCollapsibleNativeGoesWhenTheLevelStartsAndTheBannerTakesItsPlace) {
    host::testing::TempDir dir;
    writeRemote(dir.path(), "cir:3#re:9", 7);
    // Nothing asks for a collapsible native load: the plug-in reports one unasked for the menu's
    // collapsible name, which falls back to "cl_default".
    DriveRun run = drive(dir.path(),
                         "wait 1\nplugin-callback rozaro.plugin.myads.adsmob.IFAdsAdmobMy 1 onLoaded "
                         "[6, \"cl_default\", \"ca-app-pub-7100000000000000/1000000006\", \"AdMob\"]\n"
                         "play 2\nui\n",
                         "--seed 1 --remote-config remote.json");
    ASSERT_EQ(run.exitCode, 0) << run.err << (run.records.empty() ? "" : run.records.back().dump());
    std::vector<std::string> life;
    for (const Json& r : run.records)
        if (drivetest::isStripAd(r))
            life.push_back(std::string(r["name"]) + " " + std::string(r["data"]["network"]) + " " +
                           std::string(r["data"]["kind"]));
    // The menu's rule lets the collapsible native in from level 2.
    auto at = std::find(life.begin(), life.end(), "shown admob collapsible_native");
    ASSERT_NE(at, life.end()) << "the menu asks for a collapsible native";
    ASSERT_GE(life.end() - at, 3);
    EXPECT_EQ(at[1], "closed admob collapsible_native") << "the level start hides it";
    EXPECT_EQ(at[2], "shown ironsource banner");
    // While the level runs no strip ad lies over a control of the game.
    const Json* ui = nullptr;
    for (const Json& r : run.records)
        if (r.is_object() && r["kind"] == "ui") ui = &r;
    ASSERT_TRUE(ui);
    for (const Json& c : (*ui)["data"]["controls"]) EXPECT_TRUE(c["reachable"].get<bool>()) << c.dump();
}

}  // namespace
