// The AdMob adapter in the app as the driver sees it: the plug-in object is made as the services
// scene is built, before the first frame; the adapter's set-up sends the stored values once; and
// a plug-in that cannot be made leaves a game that plays on.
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

}  // namespace
