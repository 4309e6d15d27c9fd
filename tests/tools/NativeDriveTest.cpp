// Native ad boxes in play, as the driver sees them: the language gate's band, the settings and lucky
// spin panels (each behind its "cf" switch) and the win display filled from the AdMob native
// library's stand-in, each load and destroy one `sdk` record; and, when the library cannot fill,
// the same places left without a test ad.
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

constexpr const char* kHeadline = "Test ad · admob · native";

// The language gate, the settings and spin panels and the win display, each followed by a `ui`
// record; the launch's native full-screen ad and the gate's and the menu's interstitials are
// closed on the way, and four more levels give back enough natives for the oldest to be destroyed.
constexpr const char* kScript = R"(setting cf_show_langage 3
until ad shown 30
wait 3.1
tap TestAdClose
wait 5
ui
tap Lang_fr
tap Close
wait 0.5
tap Right
tap Confirm
wait 3
tap TestAdClose
wait 1
tap DoneBtn
wait 2
tap ConfirmBtn
wait 2
tap TestAdClose
wait 1
tap settingButton
wait 2
ui
tap closeButton
wait 1
tap openLuckySpinBtn
wait 2
ui
tap spinClose
wait 1
play until analytics level_001_win
wait 3
ui
tap continueBtn
wait 3
play 4
)";

// The headlines each `ui` record shows, in order.
std::vector<int> headlinesPerUi(const DriveRun& run) {
    std::vector<int> out;
    for (const Json& r : run.records) {
        if (!r.is_object() || r["kind"] != "ui") continue;
        int n = 0;
        for (const Json& t : r["data"]["texts"]) n += t["name"] == "Headline" && t["text"] == kHeadline;
        out.push_back(n);
    }
    return out;
}

size_t count(const DriveRun& run, const std::string& kind, const std::string& name) {
    size_t n = 0;
    for (const Json& r : run.records) n += r.is_object() && r["kind"] == kind && r["name"] == name;
    return n;
}

TEST(NativeDrive, TheGateBandTheMenuPanelsAndTheWinDisplayShowATestNativeEachAndTheSwitchesHideTheirs) {
    struct Case {
        const char* what;
        const char* remote;  // written as remote.json when not empty
        std::vector<int> headlines;
    };
    const Case cases[] = {
        {"every holder on", "", {1, 1, 1, 1}},
        {"settings and spin switched off", R"({"cf_nt_setting": 0, "cf_nt_luckyspin": 0})", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        host::testing::TempDir dir;
        std::string options = "--seed 7";
        if (*c.remote) {
            std::ofstream(dir.path() / "remote.json") << c.remote;
            options += " --remote-config remote.json";
        }
        DriveRun run = drive(dir.path(), kScript, options);
        ASSERT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_EQ(headlinesPerUi(run), c.headlines) << c.what;
        // Each load names the unit; the oldest given-back natives are destroyed, none twice.
        std::vector<std::string> destroyed;
        size_t loads = 0;
        for (const Json& r : run.records) {
            if (!r.is_object() || r["kind"] != "sdk") continue;
            if (r["name"] == "admob_native.load") loads += !r["data"].value("unit", "").empty();
            if (r["name"] == "admob_native.destroy") destroyed.push_back(r["data"].value("ad", ""));
        }
        EXPECT_GE(loads, 4u) << c.what;
        EXPECT_FALSE(destroyed.empty()) << c.what;
        EXPECT_LT(destroyed.size(), loads) << c.what;
        std::sort(destroyed.begin(), destroyed.end());
        EXPECT_EQ(std::adjacent_find(destroyed.begin(), destroyed.end()), destroyed.end()) << c.what;
        for (const Json& r : run.records) EXPECT_NE(r["kind"], "exception") << c.what << r.dump();
    }
}

// AdMob natives that never fill leave every holder without a test ad, and the run goes on.
TEST(NativeDrive, WithoutFillTheHoldersShowNoTestAdAndTheGameGoesOn) {
    host::testing::TempDir dir;
    std::ofstream(dir.path() / "sandbox.json") << R"({"fill_by_kind": {"admob": {"native": false}}})";
    DriveRun run = drive(dir.path(), kScript, "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(headlinesPerUi(run), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_GE(count(run, "sdk", "admob_native.load"), 1u) << "the holders still asked";
    EXPECT_EQ(count(run, "sdk", "admob_native.destroy"), 0u) << "nothing loaded, nothing to destroy";
}

}  // namespace
