// The AdMob adapter in the app as the driver sees it: the plug-in object is made as the services
// scene is built, before the first frame; the adapter's set-up sends the stored values once; an
// interstitial and a rewarded ad of network 0 load, show and pay through the plug-in with their
// exact arguments; and a plug-in that cannot be made leaves a game that plays on. The low floor's
// object is the second one made; it loads and shows the launch's first ad.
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

// One full-screen ad's life through network 0, as the records tell it: the plug-in's load and
// show under the record's name, its callbacks in order, the ad on screen, and its revenue.
TEST(AdmobDrive, AnInterstitialAndARewardedAdLoadShowAndPayThroughThePlugin) {
    host::testing::TempDir dir;
    // ironSource, first in the step lists, has no ad to give: the walks come to network 0.
    std::ofstream(dir.path() / "sandbox.json") << R"({"fill": {"ironsource": false}})";
    const auto run = drive(dir.path(), "play 2\n", "--seed 1 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string adnet = "com.google.ads.mediation.admob.AdMobAdapter";
    struct Case {
        const char* kind;  // as the `ad` records and the revenue name it
        int typeAds;
        const char* load;
        const char* show;
        Json showArgs;
        const char* name;  // the record's, echoed by the plug-in
        const char* unit;
        std::vector<std::string> callbacks;  // from the show to the dismissal
    };
    const Case cases[] = {
        {"interstitial",
         4,
         "loadFull",
         "showFull",
         Json::parse(R"(["full_default", 0])"),
         "full_default",
         "ca-app-pub-7100000000000000/1000000011",
         {"onShowed", "onImpresstion", "onPaidEvent", "onDismissed"}},
        {"rewarded",
         5,
         "loadGift",
         "showGift",
         Json::parse(R"(["gift_default"])"),
         "gift_default",
         "ca-app-pub-7100000000000000/1000000016",
         {"onShowed", "onImpresstion", "onPaidEvent", "onRewarded", "onDismissed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto& records = run.records;
        auto at = [&](size_t from, auto test) {
            for (size_t i = from; i < records.size(); ++i)
                if (records[i].is_object() && test(records[i])) return i;
            return records.size();
        };
        // Network 0's plug-in object is the first made; the low floor's, of the same class, the second.
        auto ofNetwork0 = [](const Json& r) { return r["data"]["instance"] == 1; };
        auto pluginCall = [&](const char* method) {
            return [method, ofNetwork0](const Json& r) {
                return r["kind"] == "plugin" && r["name"] == method && r["data"]["class"] == kPluginClass &&
                       ofNetwork0(r);
            };
        };
        const size_t show = at(0, pluginCall(c.show));
        ASSERT_LT(show, records.size()) << "network 0 showed no " << c.kind;
        EXPECT_EQ(records[show]["data"]["args"], c.showArgs);
        // The load before it asked for the record's unit.
        size_t load = records.size();
        for (size_t i = at(0, pluginCall(c.load)); i < show; i = at(i + 1, pluginCall(c.load))) load = i;
        ASSERT_LT(load, show);
        EXPECT_EQ(records[load]["data"]["args"], Json::array({c.name, c.unit}));
        auto callbackOf = [&](const Json& r) {
            return r["kind"] == "plugin_callback" && ofNetwork0(r) && r["data"]["args"][0] == c.typeAds;
        };
        const size_t loaded =
            at(load, [&](const Json& r) { return callbackOf(r) && r["name"] == "onLoaded"; });
        EXPECT_LT(loaded, show);
        EXPECT_EQ(records[loaded]["data"]["args"], Json::array({c.typeAds, c.name, c.unit, adnet}));

        std::vector<std::string> heard;
        size_t dismissed = show;
        for (size_t i = show; i < records.size() && (heard.empty() || heard.back() != "onDismissed"); ++i) {
            const Json& r = records[i];
            if (!r.is_object() || !callbackOf(r)) continue;
            heard.push_back(r["name"]);
            dismissed = i;
            EXPECT_EQ(r["data"]["class"], "rozaro.plugin.myads.adsmob.IFAdsAdmobMy");
            Json args = Json::array({c.typeAds, c.name, c.unit, adnet});
            if (r["name"] == "onPaidEvent") args.insert(args.end(), {1, "USD", 2500000});
            EXPECT_EQ(r["data"]["args"], args) << r["name"];
        }
        EXPECT_EQ(heard, c.callbacks);

        // Network 0's ad on screen between the show and its dismissal.
        const Json onScreen = {{"network", "admob"}, {"kind", c.kind}};
        auto adRecord = [&](const char* what) {
            return [what, &onScreen](const Json& r) {
                return r["kind"] == "ad" && r["name"] == what && r["data"] == onScreen;
            };
        };
        const size_t shown = at(show, adRecord("shown"));
        ASSERT_LT(shown, dismissed);
        EXPECT_LE(at(shown, adRecord("closed")), dismissed);

        // The paid value, 2,500,000 billionths, reaches attribution and analytics as 0.0025.
        const size_t revenue = at(dismissed, [&](const Json& r) {
            return r["kind"] == "sdk" && r["name"] == "attribution.reportAdRevenue" &&
                   r["data"]["ad_unit"] == c.unit;
        });
        ASSERT_LT(revenue, records.size());
        EXPECT_EQ(records[revenue]["data"]["ad_type"], c.kind);
        EXPECT_EQ(records[revenue]["data"]["revenue"], "0.0025");
        EXPECT_EQ(records[revenue]["data"]["mediation_network"], "GoogleAdMob");
        const size_t impression = at(revenue, [&](const Json& r) {
            return r["kind"] == "analytics_service" && r["name"] == "ad_impression" &&
                   r["data"]["ad_unit_name"] == c.unit;
        });
        ASSERT_LT(impression, records.size());
        const Json& paid = records[impression]["data"];
        EXPECT_EQ(paid["ad_platform"], "admob");
        EXPECT_EQ(paid["ad_format"], c.kind);
        EXPECT_EQ(paid["value"], 0.0025);
        EXPECT_EQ(paid["currency"], "USD");
    }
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
