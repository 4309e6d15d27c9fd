// ironSource through the driver: its start waits for the consent answer (injected as the
// plug-in's message) or 30 s, a refusal's consent string refuses, and the ads of a level come
// through it: the banner at the level's start, the interstitial at its end, a rewarded ad that
// pays once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using Json = nlohmann::json;

constexpr const char* kConsentToAll = "CRonQyARonQyAEsABBENCWEsAP_AAEPAACiQH0QAYAAgfQB9EAGAAIH0AAA";
// The same string with Purpose 1 refused.
constexpr const char* kRefusal = "CRonQyARonQyAEsABBENCWEsAH_AAEPAACiQH0QAYAAgfQB9EAGAAIH0AAA";

// Matches keep the order of the run's records, so element 0 is the first one, and an empty result
// means that nothing of that kind and name was recorded. Lines that did not parse to an object are
// passed over before their fields are read.
std::vector<Json> named(const std::vector<Json>& records, const std::string& kind, const std::string& name) {
    std::vector<Json> out;
    for (const Json& r : records)
        if (r.is_object() && r["kind"] == kind && r["name"] == name) out.push_back(r);
    return out;
}

// The sandbox's consent form never answers here: the test answers for it. Without the launch's
// full-screen ad, which would pause the app and the game-time wait with it.
drivetest::DriveRun withoutForm(const host::testing::TempDir& dir, const std::string& script) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the driver starts.
    std::ofstream(dir.path() / "sandbox.json")
        << R"({"consent": null, "fill_by_kind": {"admob": {"native_full": false, "native_icon_full": false},
                                                  "admob_low": {"interstitial": false}}})";
    return drive(dir.path(), script, "--seed 7 --sandbox sandbox.json");
}

TEST(IronDrive, TheStartWaitsForTheConsentAnswerOrThirtySeconds) {
    struct Case {
        const char* name;
        std::string script;
        const char* consent;  // the consent passed before the start; null: none
        // The upper bound on the start's time; the check below also sets a lower bound, 1.5 s
        // earlier.
        double startsBy;      // seconds
        Json stored;          // "mem_ss_consent_ir": null when never stored
    };
    // An answer injected at 2 s must bring the start between 1.5 and 3 s. With no answer the
    // script lasts 29 + 2 = 31 s, and the start must fall between 29.5 and 31 s, around the 30 s
    // limit.
    const Case cases[] = {
        {"consent",
         std::string("wait 2\nmessage GameAdsHelperBridge AndroidCBCMP ") + kConsentToAll +
             "\nwait 1\nget mem_ss_consent_ir\n",
         "true", 3, 1},
        {"refusal",
         std::string("wait 2\nmessage GameAdsHelperBridge AndroidCBCMP ") + kRefusal +
             "\nwait 1\nget mem_ss_consent_ir\n",
         "false", 3, 0},
        {"no answer", "wait 29\nstats\nwait 2\nget mem_ss_consent_ir\n", nullptr, 31, nullptr},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so no file of an earlier case is there to affect the
        // next.
        host::testing::TempDir dir;
        auto run = withoutForm(dir, c.script);
        ASSERT_EQ(run.exitCode, 0) << c.name << run.err;
        const auto inits = named(run.records, "sdk", "ironsource.init");
        // Exactly one start: an answer must not cause a second one, and the checks below read
        // element 0.
        ASSERT_EQ(inits.size(), 1u) << c.name;
        EXPECT_LT(double(inits[0]["t"]), c.startsBy) << c.name;
        EXPECT_GT(double(inits[0]["t"]), c.startsBy - 1.5) << c.name << ": not before the answer";
        EXPECT_EQ(inits[0]["data"]["user_id"], "sandbox-device-4f7a19c2");
        EXPECT_EQ(inits[0]["data"]["app_key"], "***") << "the key is masked";
        const auto consents = named(run.records, "sdk", "ironsource.set_consent");
        if (c.consent) {
            ASSERT_EQ(consents.size(), 1u) << c.name;
            EXPECT_EQ(consents[0]["data"]["consent"], c.consent) << c.name;
            // Both records may carry the same time, since the start can follow the consent at
            // once; the small margin lets equal times pass.
            EXPECT_LT(double(consents[0]["t"]), double(inits[0]["t"]) + 1e-9) << "set before the start";
        } else {
            EXPECT_TRUE(consents.empty()) << c.name;
        }
        // The `get` yields a record even for a key never stored, with a null value, so one record
        // is expected in every case.
        const auto stored = named(run.records, "setting", "mem_ss_consent_ir");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]["data"]["value"], c.stored) << c.name;
        EXPECT_EQ(run.out.find("1f9c6e2ab7d4"), std::string::npos) << "no key in any record";
    }
}

TEST(IronDrive, ALevelsAdsComeThroughIronSourceAndAFullScreenAdEndsInAResume) {
    host::testing::TempDir dir;
    auto run = drive(dir.path(), "play 2\nstats\n", "--seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int fullShown = 0, fullClosed = 0, bannersShown = 0;
    for (const Json& r : run.records) {
        // The kind is tested first, because only ad records are relied on to have a network in
        // their data.
        if (!r.is_object() || r["kind"] != "ad" || r["data"]["network"] != "ironsource") continue;
        const std::string kind = r["data"]["kind"];
        if (kind == "banner" && r["name"] == "shown") ++bannersShown;
        // Any record of a full-screen ad not named "shown" counts as closed, so two shows need
        // exactly two other records to balance.
        if (kind == "interstitial" || kind == "rewarded") (r["name"] == "shown" ? fullShown : fullClosed)++;
    }
    EXPECT_GT(bannersShown, 0);
    EXPECT_GT(fullShown, 0);
    EXPECT_EQ(fullShown, fullClosed) << "every full-screen ad closed";
    const auto banners = named(run.records, "sdk", "ironsource.banner_create");
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners[0]["data"]["position"], "bottom");
    const auto stats = named(run.records, "stats", "stats");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_FALSE(stats[0]["data"]["paused"]) << "the game runs on after its ads";
}

TEST(IronDrive, ARefusedShowPassesTheRequestOnAndTheGameRunsOn) {
    host::testing::TempDir dir;
    // The sandbox refuses ironSource's shows here, so its ads can be asked for but not appear.
    std::ofstream(dir.path() / "sandbox.json") << R"({"show_refusal": {"ironsource": true}})";
    auto run = drive(dir.path(), "play 2\nstats\n", "--seed 7 --sandbox sandbox.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Proves that a show was really asked of ironSource; without this the loop below could pass on
    // a run that never tried.
    EXPECT_FALSE(named(run.records, "sdk", "ironsource.interstitial_show").empty());
    for (const Json& r : named(run.records, "ad", "shown"))
        EXPECT_TRUE(r["data"]["network"] != "ironsource" || r["data"]["kind"] == "banner") << r.dump();
    const auto stats = named(run.records, "stats", "stats");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_FALSE(stats[0]["data"]["paused"]);
}

}  // namespace
