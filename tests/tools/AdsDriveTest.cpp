// The ads orchestrator's start-up as the driver sees it on fresh data: the policy adopted and
// passed to the plug-in at the device facade's first frame, the plug-in's ad-error switch, the
// first loads on the orchestrator's timings, and the policy saved for the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using Json = nlohmann::json;

// The first record of this kind and name whose data passes `test`, if any.
template <class Test>
std::optional<Json> first(const std::vector<Json>& records, const std::string& kind, const std::string& name,
                          Test test) {
    for (auto& r : records)
        if (r.is_object() && r["kind"] == kind && r["name"] == name && test(r["data"])) return r;
    return std::nullopt;
}
std::optional<Json> first(const std::vector<Json>& records, const std::string& kind,
                          const std::string& name) {
    return first(records, kind, name, [](const Json&) { return true; });
}

TEST(AdsDrive, FreshDataAdoptsThePolicyAtTheFirstFrameAndLoadsOnTheOrchestratorsTimings) {
    host::testing::TempDir dir;
    // Without the launch's first ad (network 0's native full-screen ad, else the low floor's
    // interstitial), which would pause the app, and the orchestrator's timings with it, from its
    // coming up to its close.
    std::ofstream(dir.path() / "sandbox.json")
        << R"({"fill_by_kind": {"admob": {"native_icon_full": false}, "admob_low": {"interstitial": false}}})";
    auto run = drive(dir.path(), R"(wait 10
get cf_open_ad_showat
get cf_open_ad_show_firstopen
get cf_open_ad_level_show
get cf_step_full
get cf_fullDeltatime
)",
                     "--sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    auto config = first(run.records, "plugin", "configAppOpenAd");
    ASSERT_TRUE(config);
    const Json& args = (*config)["data"]["args"];
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], 3);
    EXPECT_EQ(args[1], 1);
    EXPECT_EQ(args[2], 1);
    EXPECT_EQ(args[3], 30);
    EXPECT_EQ(args[4], "sandbox-app-open-0001") << "the id table's app-open id for the plug-in";
    const double firstFrame = (*config)["t"];

    auto adErrors = first(run.records, "plugin", "cfCheckAdErr");
    ASSERT_TRUE(adErrors);
    EXPECT_EQ((*adErrors)["data"]["args"], Json::parse("[false]"));
    EXPECT_NEAR(double((*adErrors)["t"]), firstFrame, 0.02) << "the orchestrator's first frame";

    // The first loads show in the networks' own records, as their units are asked for; the
    // rewarded load at 8.3 s walks the rewarded networks, and its first load is a network's own:
    // ironSource's SDK load or a call of network 0's plug-in.
    std::optional<Json> rewarded;
    for (auto& r : run.records)
        if (r.is_object() && ((r["kind"] == "sdk" && r["name"] == "ironsource.rewarded_load") ||
                              (r["kind"] == "plugin" && r["name"] == "loadGift"))) {
            rewarded = r;
            break;
        }
    ASSERT_TRUE(rewarded);
    EXPECT_NEAR(double((*rewarded)["t"]) - firstFrame, 8.3, 0.04);

    const struct {
        const char* key;
        Json value;
    } saved[] = {{"cf_open_ad_showat", 1},
                 {"cf_open_ad_show_firstopen", 1},
                 {"cf_open_ad_level_show", 1},
                 {"cf_step_full", "cir:3#re:0,10,20"},
                 {"cf_fullDeltatime", 30000}};
    for (auto& s : saved) {
        auto record = first(run.records, "setting", s.key);
        ASSERT_TRUE(record) << s.key;
        EXPECT_EQ((*record)["data"]["value"], s.value) << s.key;
    }
}

}  // namespace
