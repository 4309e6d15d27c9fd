// myTarget and Yandex in the app as the driver sees them: their plug-ins' call-outs and
// callbacks as `plugin` and `plugin_callback` records, their ads on screen through the sandbox's
// presenter, a waterfall down the ids of the remote configuration, and a refused show that hands
// the turn to the next network.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using Json = nlohmann::json;

// Reverse-DNS class name as the `plugin` records carry it. The part after the last dot matters:
// traffic() builds the callback class from it.
constexpr const char* kMyTarget = "rozaro.plugin.myads.mytarget.AdsMyTarget";
constexpr const char* kYandex = "rozaro.plugin.myads.myyandex.AdsMyYandex";

// A remote configuration whose step lists name only these networks, with two ids per kind.
std::string remote(const std::string& full, const std::string& banner) {
    Json r;
    r["ads_region_android"]["default"] = {
        {"step_show_full", full}, {"step_show_gift", full}, {"step_show_banner", banner}};
    // Each list runs from the id tried first to the fallback, split by a semicolon:
    // `sandbox-mt-full-50` is loaded before `sandbox-mt-full-20`, an order the tests compare
    // literally.
    r["mytarget_ad_placement"]["default"] = {{"cf_banner", "sandbox-mt-bn-30;sandbox-mt-bn-10"},
                                             {"cf_full", "sandbox-mt-full-50;sandbox-mt-full-20"},
                                             {"cf_gift", "sandbox-mt-gift-40;sandbox-mt-gift-10"}};
    r["yandex_ad_placement"]["default"] = {{"cf_banner", "sandbox-ya-bn-30;sandbox-ya-bn-10"},
                                           {"cf_full", "sandbox-ya-full-50;sandbox-ya-full-20"},
                                           {"cf_gift", "sandbox-ya-gift-40;sandbox-ya-gift-10"}};
    return r.dump();
}

// Both files go into the run's own directory, where the options name them by bare file name. The
// fixed seed keeps the record order repeatable enough to compare.
DriveRun run(const host::testing::TempDir& dir, const std::string& remoteText, const std::string& sandbox,
             const std::string& script) {
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
    // closed before the driver starts.
    std::ofstream(dir.path() / "remote.json") << remoteText;
    std::ofstream(dir.path() / "sandbox.json") << sandbox;
    return drive(dir.path(), script, "--seed 1 --remote-config remote.json --sandbox sandbox.json");
}

// "method args" of one plug-in's call-outs, and "callback" of its callbacks, in order.
std::vector<std::string> traffic(const DriveRun& run, const std::string& cls, const std::string& prefix) {
    // Puts "IF" before the simple class name: `rozaro.plugin.myads.mytarget.AdsMyTarget` gives
    // `rozaro.plugin.myads.mytarget.IFAdsMyTarget`.
    const std::string callbacks = cls.substr(0, cls.rfind('.') + 1) + "IF" + cls.substr(cls.rfind('.') + 1);
    std::vector<std::string> out;
    for (const Json& r : run.records) {
        // The object check comes first because looking up a key in a const value that is no object
        // throws. An empty prefix lets every name through.
        if (!r.is_object() || !std::string(r["name"]).starts_with(prefix)) continue;
        // The kind is tested before the class, so `data` is not searched for a class in records of
        // other kinds.
        if (r["kind"] == "plugin" && r["data"]["class"] == cls)
            out.push_back(std::string(r["name"]) + " " + r["data"]["args"].dump());
        if (r["kind"] == "plugin_callback" && r["data"]["class"] == callbacks) out.push_back(r["name"]);
    }
    return out;
}

// "name network kind" of the ads on screen, in order.
std::vector<std::string> adLife(const DriveRun& run) {
    std::vector<std::string> out;
    for (const Json& r : run.records)
        if (r.is_object() && r["kind"] == "ad")
            out.push_back(std::string(r["name"]) + " " + std::string(r["data"]["network"]) + " " +
                          std::string(r["data"]["kind"]));
    return out;
}

// With the dearer id set to no fill, the load must fail once, move to the second id, and show what
// that one loaded.
TEST(SlotDrive, AnInterstitialWalksDownTheIdsThenPausesTheGameAndGivesItBack) {
    host::testing::TempDir dir;
    const DriveRun r = run(dir, remote("cir:8#re:8", "cir:9#re:9"),
                           R"({"fill_by_unit": {"sandbox-mt-full-50": false}})", "play 3\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << (r.records.empty() ? "" : r.records.back().dump());
    const auto full = traffic(r, kMyTarget, "");
    std::vector<std::string> fullOnly;
    // Case matters: "Full" is found in `loadFull` and `onFullLoaded` but not in a lower-case id,
    // so banner and gift traffic drops out.
    for (const std::string& t : full)
        if (t.find("Full") != std::string::npos) fullOnly.push_back(t);
    // Stops the test before `begin() + 6` could run past the end. Later loads may follow the six
    // and are not compared.
    ASSERT_GE(fullOnly.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(fullOnly.begin(), fullOnly.begin() + 6),
              (std::vector<std::string>{R"(loadFull ["sandbox-mt-full-50"])", "onFullLoadFail",
                                        R"(loadFull ["sandbox-mt-full-20"])", "onFullLoaded", "showFull []",
                                        "onFullShowed"}));
    const auto life = adLife(r);
    auto shown = std::find(life.begin(), life.end(), "shown mytarget interstitial");
    ASSERT_NE(shown, life.end());
    // The search starts at the show, so a close recorded earlier would not count.
    EXPECT_NE(std::find(shown, life.end(), "closed mytarget interstitial"), life.end());
    EXPECT_NE(std::find(life.begin(), life.end(), "shown yandex banner"), life.end())
        << "the banner steps name Yandex alone";
}

TEST(SlotDrive, YandexLoadsItsBannerByShowingItAndTheGameKeepsItAtTheFoot) {
    host::testing::TempDir dir;
    const DriveRun r = run(dir, remote("cir:8#re:8", "cir:9#re:9"), "{}", "play 1\nui\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto banner = traffic(r, kYandex, "");
    // Matched by prefix because the entry also holds the arguments, which are then compared whole.
    auto first = std::find_if(banner.begin(), banner.end(),
                              [](const std::string& t) { return t.starts_with("showBanner"); });
    ASSERT_NE(first, banner.end());
    EXPECT_EQ(*first, R"(showBanner ["sandbox-ya-bn-30",1,-2,0,false,0])") << "adaptive, at the bottom";
    EXPECT_NE(std::find(first, banner.end(), "onBannerLoaded"), banner.end());
    EXPECT_NE(std::find(first, banner.end(), "onBannerImpression"), banner.end());
    // No strip ad lies over a control of the game.
    const Json* ui = nullptr;
    // No break, so the last `ui` record wins. The pointer stays good because the records outlive
    // it unchanged.
    for (const Json& rec : r.records)
        if (rec.is_object() && rec["kind"] == "ui") ui = &rec;
    ASSERT_TRUE(ui);
    for (const Json& c : (*ui)["data"]["controls"]) EXPECT_TRUE(c["reachable"].get<bool>()) << c.dump();
}

TEST(SlotDrive, ARefusedShowSendsNothingSpendsItsAdAndTheGamePlaysOn) {
    host::testing::TempDir dir;
    // Network 0 stands after 8 in the full-screen steps, so a refused show has somewhere to go.
    const DriveRun r = run(dir, remote("cir:8,0#re:8,0", "cir:9#re:9"),
                           R"({"show_refusal": {"mytarget": true}})", "play 3\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto full = traffic(r, kMyTarget, "");
    size_t refused = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        EXPECT_NE(full[i], "onFullShowed") << "refused: nothing sent";
        if (full[i] != "showFull []") continue;
        ++refused;
        // A show as the very last entry would have no successor to read, so the test ends here.
        ASSERT_LT(i + 1, full.size());
        // The reload begins again at the top id, not at `sandbox-mt-full-20`, and must be the very
        // next entry of the unfiltered traffic.
        EXPECT_EQ(full[i + 1], R"(loadFull ["sandbox-mt-full-50"])") << "the refused ad is replaced";
    }
    // Without this, a run that never tried a show would pass the loop unchecked.
    EXPECT_GE(refused, 1u);
    const auto life = adLife(r);
    EXPECT_EQ(std::find(life.begin(), life.end(), "shown mytarget interstitial"), life.end());
    bool thirdEnded = false;
    // The whole `&&` chain is evaluated before `|=`, so one matching record anywhere keeps the
    // flag set.
    for (const Json& rec : r.records)
        thirdEnded |= rec.is_object() && rec["kind"] == "analytics" && rec["name"] == "level_003_win";
    EXPECT_TRUE(thirdEnded) << "no request was left hanging";
}

}  // namespace
