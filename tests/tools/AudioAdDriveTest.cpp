// Audio ads through the driver: the services start in order, the consent relay reaches Odeeo,
// the gate holds them back until the first interstitial, and then the running screen brings an
// Odeeo ad with its clip and the battle screen an Audiomob ad (the rotation), with the pacing off;
// with it on, the battle's request is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;
using nlohmann::json;

// The index of the first record of that kind and name at or after `from`; -1 when none.
int find(const std::vector<json>& records, const std::string& kind, const std::string& name, int from = 0) {
    for (int i = from; i < int(records.size()); ++i)
        if (records[i].is_object() && records[i]["kind"] == kind && records[i]["name"] == name) return i;
    return -1;
}

std::vector<std::string> audioShown(const std::vector<json>& records) {
    std::vector<std::string> out;
    for (const json& r : records)
        if (r.is_object() && r["kind"] == "ad" && r["name"] == "shown" && r["data"]["kind"] == "audio")
            out.push_back(r["data"]["network"]);
    return out;
}

TEST(AudioAdDrive, TheServicesStartInOrderAndNoAudioAdComesBeforeTheFirstInterstitial) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(), "wait 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int init = find(run.records, "sdk", "odeeo.initialize");
    const int callbacks = find(run.records, "sdk", "audiomob.addCallbacks");
    const int consent = find(run.records, "sdk", "odeeo.setPrivacyString");
    ASSERT_GE(init, 0);
    EXPECT_GT(callbacks, init);  // the networks' first steps in scene order
    EXPECT_GT(consent, init);    // the stored consent, handed over on the service's success
    EXPECT_EQ(run.records[size_t(init)]["data"]["app_key"], "<set>");
    EXPECT_TRUE(audioShown(run.records).empty());
}

TEST(AudioAdDrive, AfterAnInterstitialTheRunningScreenBringsOdeeoAndTheBattleAudiomob) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(),
                         "setting count_full_4_point 1\nsetting cf_adaudio_deltatime 0\nwait 2\n"
                         "message GameAdsHelperBridge AndroidCBCMP CONSENT-FROM-THE-FORM\nplay 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> shown = audioShown(run.records);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "odeeo");
    EXPECT_EQ(shown[1], "audiomob");
    EXPECT_GE(find(run.records, "audio", "audio_ad"), 0) << "the test clip sounds";
    // The relayed consent reached Odeeo, initialised by then, at once.
    bool relayed = false;
    for (const json& r : run.records)
        if (r.is_object() && r["kind"] == "sdk" && r["name"] == "odeeo.setPrivacyString")
            relayed = relayed || r["data"]["consent"] == "CONSENT-FROM-THE-FORM";
    EXPECT_TRUE(relayed);
}

TEST(AudioAdDrive, WithTheDefaultPacingTheBattleScreenBringsNoSecondAdSoSoon) {
    host::testing::TempDir dir;
    DriveRun run = drive(dir.path(), "setting count_full_4_point 1\nwait 2\nplay 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(audioShown(run.records), std::vector<std::string>{"odeeo"});
    bool paced = false;
    for (const json& r : run.records)
        paced = paced || (r.is_object() && r["kind"] == "log" &&
                          r["data"]["text"] == "mysdk: adau AdAudioHelper show cf time=False");
    EXPECT_TRUE(paced) << "the second request is held by the least time between audio ads";
}

}  // namespace
