// The plug-in's messages as the driver meets them: the trips away that the utility plug-in tells
// the receiver of, and the resume interstitial they ask for; the plug-in's own app-open ad on
// screen with its reports, and nothing told of a trip away behind it; the consent form's answer with the
// shipped text, a refusal and none; and messages injected by name, as the plug-in would send them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using Json = nlohmann::json;

// The shipped consent text consents to everything; this one refuses every purpose and vendor.
constexpr const char* kConsentToAll = "CRonQyARonQyAEsABBENCWEsAP_AAEPAACiQH0QAYAAgfQB9EAGAAIH0AAA";
constexpr const char* kRefusal = "CRonQyARonQyAEsABBENCWEgAAAAAAAAACiQAAAAAAAA";

std::vector<Json> named(const std::vector<Json>& records, const std::string& kind, const std::string& name) {
    std::vector<Json> found;
    for (const Json& r : records)
        if (r.is_object() && r["kind"] == kind && r["name"] == name) found.push_back(r);
    return found;
}

// The log lines, in order.
std::vector<std::string> logLines(const drivetest::DriveRun& run) {
    std::vector<std::string> lines;
    for (const Json& r : run.records)
        if (r.is_object() && r["kind"] == "log") lines.push_back(r["data"]["text"].get<std::string>());
    return lines;
}

size_t countLines(const drivetest::DriveRun& run, const std::string& text) {
    auto lines = logLines(run);
    return size_t(std::count(lines.begin(), lines.end(), text));
}

// The position of the first log line that begins with `prefix`, or -1.
long lineAt(const drivetest::DriveRun& run, const std::string& prefix) {
    auto lines = logLines(run);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return long(i);
    return -1;
}

std::string tail(const drivetest::DriveRun& run) {
    return run.err + run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
}

TEST(ReceiverDrive, ATripAwayTellsTheReceiverAndTheReturnAsksForTheResumeInterstitial) {
    host::testing::TempDir dir;
    // Past the launch's test ad, the return shows the resume interstitial, loaded by then, and
    // the game is held behind it.
    auto run = drive(dir.path(),
                     "until ad shown 30\nwait 3.1\ntap TestAdClose\nwait 16\n"
                     "away 30\nwait 1.5\nstats\ntap TestAdClose\nwait 1\nstats\n");
    ASSERT_EQ(run.exitCode, 0) << tail(run);
    EXPECT_EQ(countLines(run, "GameAdsHelperBridge gameIsResignActive"), 1u);
    EXPECT_EQ(countLines(run, "mysdk: ads GameAdsHelperBridge gameIsBecomeActive=0"), 1u);
    EXPECT_EQ(countLines(run, "mysdk: ads resume open ad allowed=true busy=false"), 1u);
    EXPECT_LT(lineAt(run, "GameAdsHelperBridge gameIsResignActive"),
              lineAt(run, "mysdk: ads GameAdsHelperBridge gameIsBecomeActive"));
    EXPECT_LT(lineAt(run, "mysdk: ads GameAdsHelperBridge gameIsBecomeActive"),
              lineAt(run, "mysdk: ads resume open ad"));

    const auto shown = named(run.records, "ad", "shown");
    ASSERT_EQ(shown.size(), 2u) << tail(run);
    EXPECT_EQ(shown[0]["data"], Json::parse(R"({"network": "admob_low", "kind": "interstitial"})"))
        << "the launch's";
    EXPECT_EQ(shown[1]["data"]["kind"], "interstitial");
    // The low floor's plug-in object shows the launch's; the resume interstitial comes through the
    // walk's first network with a loaded ad, ironSource's SDK or network 0's plug-in object, for the
    // resume placement.
    const auto iron = named(run.records, "sdk", "ironsource.interstitial_show");
    const auto calls = named(run.records, "plugin", "showFull");
    ASSERT_GE(calls.size(), 1u);
    EXPECT_EQ(calls[0]["data"]["instance"], 2);
    ASSERT_EQ(iron.size() + calls.size(), 2u);
    if (!iron.empty()) {
        EXPECT_EQ(iron[0]["data"]["placement"], "full_resume");
    } else {
        EXPECT_EQ(calls[1]["data"]["instance"], 1);
        EXPECT_EQ(calls[1]["data"]["args"], Json::parse(R"(["full_default", 0])"));
    }
    EXPECT_GE(lineAt(run, "mysdk: ads onAdShowStart pl=full_resume adformat=interstitial"), 0);
    const auto stats = named(run.records, "stats", "stats");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_TRUE(stats[0]["data"]["paused"]);
    EXPECT_FALSE(stats[1]["data"]["paused"]);
    EXPECT_EQ(named(run.records, "ad", "closed").size(), 2u);
    EXPECT_TRUE(named(run.records, "exception", "").empty());
}

TEST(ReceiverDrive, ThePluginsOwnAppOpenAdShowsThroughThePresenterAndReportsItsLife) {
    host::testing::TempDir dir;
    // Network 0's native full-screen ad and the low floor's interstitial, when they fill, go
    // before the app-open ad at the launch.
    std::ofstream(dir.path() / "sandbox.json") << R"({"plugin_open_ad_fill": true,
               "fill_by_kind": {"admob": {"native_full": false, "native_icon_full": false},
                                "admob_low": {"interstitial": false}}})";
    auto run =
        drive(dir.path(), "until ad shown 20\naway 5\nwait 1.5\ntap TestAdBody\ntap TestAdClose\nwait 1\n",
              "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << tail(run);
    const auto shown = named(run.records, "ad", "shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["data"]["kind"], "app_open");
    EXPECT_EQ(shown[0]["data"]["network"], "admob");
    EXPECT_EQ(named(run.records, "ad", "closed").size(), 1u);
    // The launch's first ad (flag 0), its paid impression, the click and the close. The app is
    // paused behind the ad, so the plug-in's messages arrive together after the close; the show's
    // and the paid impression's wait one frame more.
    const long start =
        lineAt(run, "mysdk: ads onAdShowStart pl=full_splash adformat=openad adplatform=admob");
    const long paid = lineAt(run,
                             "mysdk: ads onAdImpresstion pl=full_splash adformat=openad adplatform=admob "
                             "net=admob id=sandbox-app-open-0001 va=0.0015 originva=1500000");
    const long click = lineAt(run, "mysdk: ads onAdClickAd pl=full_splash adformat=openad");
    const long dismiss = lineAt(run,
                                "mysdk: ads onAdShowEnd pl=full_splash adformat=openad adplatform=admob "
                                "net=admob id=sandbox-app-open-0001-is=True");
    EXPECT_GE(start, 0) << tail(run);
    EXPECT_LT(start, paid);
    EXPECT_GE(click, 0);
    EXPECT_LT(click, dismiss);
    EXPECT_FALSE(named(run.records, "analytics", "show_ads_full_imp_0_oad").empty());
    // A trip away behind the ad is the ad's activity's, not the app's: the plug-in tells nothing.
    EXPECT_EQ(countLines(run, "GameAdsHelperBridge gameIsResignActive"), 0u);
    EXPECT_EQ(lineAt(run, "mysdk: ads GameAdsHelperBridge gameIsBecomeActive"), -1);
    // Closed, the plug-in loads its next ad.
    EXPECT_EQ(named(run.records, "sdk", "plugin_open_ad.load").size(), 2u);
}

TEST(ReceiverDrive, TheConsentFormAnswersWithTheShippedTextARefusalOrNothing) {
    host::testing::TempDir dir;
    const std::string script = "wait 2\nget mem_show_CMP\n";
    struct Case {
        const char* sandbox;  // empty: the shipped configuration
        const char* answer;   // null: no answer
    };
    const std::string refusal = std::string(R"({"consent": ")") + kRefusal + "\"}";
    const Case cases[] = {
        {"", kConsentToAll}, {refusal.c_str(), kRefusal}, {R"({"consent": null})", nullptr}};
    for (const Case& c : cases) {
        std::string options = "--seed 7";
        if (*c.sandbox) {
            std::ofstream(dir.path() / "sandbox.json") << c.sandbox;
            options += " --sandbox sandbox.json";
        }
        auto run = drive(dir.path(), script, options);
        ASSERT_EQ(run.exitCode, 0) << c.sandbox << tail(run);
        const size_t formShown = countLines(run, "mysdk: GameAdsHelperBridge AndroidCBOnShowCMP");
        const auto stored = named(run.records, "setting", "mem_show_CMP");
        ASSERT_EQ(stored.size(), 1u);
        if (c.answer) {
            EXPECT_EQ(formShown, 1u) << c.sandbox;
            EXPECT_EQ(countLines(run, std::string("mysdk: GameAdsHelperBridge AndroidCBCMP=") + c.answer), 1u)
                << c.sandbox;
            EXPECT_LT(lineAt(run, "mysdk: GameAdsHelperBridge AndroidCBOnShowCMP"),
                      lineAt(run, "mysdk: GameAdsHelperBridge AndroidCBCMP="));
            EXPECT_EQ(stored[0]["data"]["value"], 1) << c.sandbox;
        } else {
            EXPECT_EQ(formShown, 0u);
            EXPECT_EQ(lineAt(run, "mysdk: GameAdsHelperBridge AndroidCBCMP"), -1);
            EXPECT_TRUE(stored[0]["data"]["value"].is_null()) << "never written";
        }
    }

    std::ofstream(dir.path() / "bad.json") << R"({"consent": 1})";
    auto bad = drive(dir.path(), script, "--seed 7 --sandbox bad.json");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
    EXPECT_NE(bad.err.find("'consent'"), std::string::npos) << bad.err;
}

TEST(ReceiverDrive, InjectedMessagesReachTheReceiverByNameAndStrayOnesAreLogged) {
    host::testing::TempDir dir;
    auto run = drive(dir.path(), R"(wait 2
message GameAdsHelperBridge onOpenAdPaidEvent unit-x;pkg.AdMobAdapter;1;USD;2500000000
message GameAdsHelperBridge AndroidCBCMP CPinjected text
message GameAdsHelperBridge onOpenAdPaidEvent short
message GameAdsHelperBridge onOpenAdClicked
message GameAdsHelperBridge noSuchMethod 1
message NoSuchObject gameIsBecomeActive
wait 0.1
)");
    ASSERT_EQ(run.exitCode, 0) << tail(run);
    EXPECT_EQ(countLines(run, "mysdk: GameAdsHelperBridge AndroidCBCMP=CPinjected text"), 1u);
    EXPECT_EQ(named(run.records, "analytics", "show_ads_full_imp_0_oad").size(), 1u)
        << "the short one sends none";
    EXPECT_GE(lineAt(run,
                     "mysdk: ads onAdImpresstion pl=splash adformat=openad adplatform=admob net=admob "
                     "id=unit-x va=2.5 originva=2500000000"),
              0)
        << tail(run);
    EXPECT_GE(lineAt(run, "mysdk: ads onAdClickAd pl=splash adformat=openad adplatform=admob net= id="), 0);
    EXPECT_EQ(countLines(run, "Java message noSuchMethod to GameAdsHelperBridge: no receiver"), 1u);
    EXPECT_EQ(countLines(run, "Java message gameIsBecomeActive to NoSuchObject: no such object"), 1u);
    EXPECT_TRUE(named(run.records, "exception", "").empty());

    auto wrong = drive(dir.path(), "message GameAdsHelperBridge\n");
    EXPECT_EQ(wrong.exitCode, 2) << "a message needs its object and method";
}

}  // namespace
