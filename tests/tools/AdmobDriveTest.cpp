// The AdMob adapter in the app as the driver sees it: the plug-in object is made as the services
// scene is built, before the first frame; the adapter's set-up sends the stored values once; and
// a plug-in that cannot be made leaves a game that plays on. The low floor's object is the second
// one made; it loads and shows the launch's first ad.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using Json = nlohmann::json;

constexpr const char* kPluginClass = "rozaro.plugin.myads.adsmob.AdsAdmobMy";

// The AdMob plug-in's call-outs as "method(args)", in order, with their times.
std::vector<std::pair<double, std::string>> admobCalls(const std::vector<Json>& records) {
    std::vector<std::pair<double, std::string>> calls;
    for (const Json& r : records)
        if (r.is_object() && r["kind"] == "plugin" && r["data"]["class"] == kPluginClass)
            calls.emplace_back(double(r["t"]), std::string(r["name"]) + r["data"]["args"].dump());
    return calls;
}

TEST(AdmobDrive, ThePluginIsMadeBeforeTheFirstFrameAndHearsTheSetUpOnce) {
    host::testing::TempDir dir;
    const auto run = drive(dir.path(), "wait 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto calls = admobCalls(run.records);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].second.substr(0, 6), "<init>");
    EXPECT_EQ(calls[0].first, 0) << "made as the scene is built";
    std::vector<std::string> setUp;
    for (const auto& [t, call] : calls)
        if (call.rfind("set", 0) == 0 || call.rfind("targeting", 0) == 0) setUp.push_back(call);
    EXPECT_THAT(setUp, ::testing::ElementsAre(
                           "setLog[false]", "targetingAdContent[false,false,3]", "setTypeBnnt[false]",
                           "setCfNtCl[20,85,2,50]", R"(setCfAreaExcluseFlicAscl[6,5,"0",2])",
                           "setCfNtFull[30,105,70,2,10,true]", R"(setCfAreaExcluseFlicAsFull[8,8,"7"])",
                           "setCfNtFull[30,105,70,2,10,true]", R"(setCfAreaExcluseFlicAsFull[8,8,"7"])"));
}

TEST(AdmobDrive, APluginThatCannotBeMadeLeavesAGameThatPlaysOn) {
    host::testing::TempDir dir;
    std::ofstream(dir.path() / "sandbox.json") << R"({"admob": {"create_fail": true}})";
    const auto run = drive(dir.path(), "setting first_time 1\nplay 2\n", "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto calls = admobCalls(run.records);
    // Both objects (AdMob's and the low floor's) are asked for, and nothing else.
    ASSERT_EQ(calls.size(), 2u) << "nothing is sent to a plug-in that is not there";
    EXPECT_EQ(calls[0].second.substr(0, 6), "<init>");
    EXPECT_EQ(calls[1].second.substr(0, 6), "<init>");
    bool secondLevel = false;
    for (const Json& r : run.records)
        secondLevel |= r.is_object() && r["kind"] == "analytics" && r["name"] == "level_002_play";
    EXPECT_TRUE(secondLevel) << "two levels played";
}

// The records of one plug-in object (its instance number) and of its callbacks: "name args".
std::vector<std::string> ofInstance(const std::vector<Json>& records, int instance) {
    std::vector<std::string> out;
    for (const Json& r : records)
        if (r.is_object() && (r["kind"] == "plugin" || r["kind"] == "plugin_callback") &&
            r["data"]["instance"] == instance &&
            std::string(r["data"]["class"]).starts_with("rozaro.plugin.myads"))
            out.push_back(std::string(r["kind"]) + " " + std::string(r["name"]) + " " +
                          r["data"]["args"].dump());
    return out;
}

TEST(AdmobDrive, TheLowFloorsOwnObjectLoadsAndShowsTheLaunchsInterstitial) {
    host::testing::TempDir dir;
    const auto run = drive(dir.path(), "until ad shown 30\nwait 1.5\ntap TestAdClose\nwait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto calls = admobCalls(run.records);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[1].second, R"(<init>["rozaro.plugin.myads.adsmob.IFAdsAdmobMy#2"])");
    EXPECT_EQ(calls[1].first, 0) << "made as the scene is built";
    const std::string unit = R"("ca-app-pub-7100000000000000/1000000010")";
    const std::string adnet = R"("com.google.ads.mediation.admob.AdMobAdapter")";
    EXPECT_THAT(
        ofInstance(run.records, 2),
        ::testing::ElementsAre(
            R"(plugin <init> ["rozaro.plugin.myads.adsmob.IFAdsAdmobMy#2"])",
            "plugin loadFull [\"full_default\"," + unit + "]",
            "plugin_callback onLoaded [4,\"full_default\"," + unit + "," + adnet + "]",
            "plugin showFull [\"full_default\",0]",
            "plugin_callback onShowed [4,\"full_default\"," + unit + "," + adnet + "]",
            "plugin_callback onImpresstion [4,\"full_default\"," + unit + "," + adnet + "]",
            "plugin_callback onPaidEvent [4,\"full_default\"," + unit + "," + adnet + R"(,1,"USD",2500000])",
            "plugin_callback onDismissed [4,\"full_default\"," + unit + "," + adnet + "]"));
    bool shown = false, counted = false;
    for (const Json& r : run.records) {
        shown |= r.is_object() && r["kind"] == "ad" && r["name"] == "shown" &&
                 r["data"] == Json::parse(R"({"network": "admob_low", "kind": "interstitial"})");
        counted |= r.is_object() && r["kind"] == "analytics" && r["name"] == "show_ads_full_imp_10";
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(counted) << "the low floor's own impression counter";
}

TEST(AdmobDrive, ALowFloorObjectThatCannotBeMadeLogsOnceAndTheLaunchGoesOnWithoutIt) {
    host::testing::TempDir dir;
    std::ofstream(dir.path() / "sandbox.json") << R"({"admob": {"create_fail": 2}})";
    const auto run = drive(dir.path(), "setting first_time 1\nplay 2\n", "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int errors = 0;
    bool lowShown = false, secondLevel = false;
    for (const Json& r : run.records) {
        if (!r.is_object()) continue;
        errors += r["kind"] == "log" && r["name"] == "error";
        lowShown |= r["kind"] == "ad" && r["data"]["network"] == "admob_low";
        secondLevel |= r["kind"] == "analytics" && r["name"] == "level_002_play";
    }
    EXPECT_EQ(errors, 1) << "one line for the object that could not be made";
    EXPECT_FALSE(lowShown);
    EXPECT_TRUE(secondLevel) << "two levels played";
}

}  // namespace
