// The switched-off networks in a whole launch, as the driver sees it: MAX, its in-house adapter,
// Facebook and TopOn registered beside the live networks, the Facebook set-up's log lines, no
// call to any of their plug-in classes (a creation would leave a `plugin` "<init>" record, even a
// failed one), and five played levels serving the very ads of the same seed without them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using Json = nlohmann::json;

const char* const kScript = R"(wait 10
stats
play 5
)";

// The `ad` records with their times, one line each.
std::vector<std::string> adRecords(const std::vector<Json>& records) {
    std::vector<std::string> ads;
    for (const Json& r : records)
        if (r.is_object() && r["kind"] == "ad") ads.push_back(r.dump());
    return ads;
}

TEST(SwitchedOffDrive, TheFourRegisterStartAndCallNoPluginWhileTheAdsStayTheSame) {
    host::testing::TempDir dir;
    auto run = drive(dir.path(), kScript);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::set<int> networks;
    std::vector<std::string> setUpLines;
    for (const Json& r : run.records) {
        if (!r.is_object()) continue;
        if (r["kind"] == "stats" && r["data"].contains("ad_networks"))
            for (const Json& id : r["data"]["ad_networks"]) networks.insert(id.get<int>());
        if (r["kind"] == "log" && r["data"]["text"].get<std::string>().starts_with("mysdk: ads full nt fbmy"))
            setUpLines.push_back(r["data"]["text"]);
        if (r["kind"] == "plugin" || r["kind"] == "plugin_callback") {
            const std::string cls = r["data"]["class"];
            EXPECT_FALSE(cls.starts_with("rozaro.plugin.myads.adsmax.") ||
                         cls.starts_with("rozaro.plugin.myads.adsfb.") ||
                         cls.starts_with("rozaro.plugin.myopenads.") ||
                         cls.starts_with("rozaro.plugin.util.MyAdsFb") ||
                         cls.starts_with("rozaro.plugin.util.IFMyAdsFb"))
                << r.dump();
        }
        if (r["kind"] == "log" && r["name"] == "error") ADD_FAILURE() << r.dump();
    }
    for (int id : {1, 6, 60, 12}) EXPECT_TRUE(networks.count(id)) << "network " << id;
    EXPECT_TRUE(networks.count(0)) << "beside AdMob";
    // Once, although the orchestrator starts every registered adapter.
    EXPECT_EQ(setUpLines, (std::vector<std::string>{"mysdk: ads full nt fbmy init adCfPlacementNtFull=",
                                                    "mysdk: ads full nt fbmy init adCfPlacementNtIcFull="}));

    host::testing::TempDir without;
    std::ofstream(without.path() / "config.json") << R"({"switched_off_networks": "false"})";
    auto plain = drive(without.path(), kScript, "--seed 7 --config config.json");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::set<int> plainNetworks;
    for (const Json& r : plain.records)
        if (r.is_object() && r["kind"] == "stats" && r["data"].contains("ad_networks"))
            for (const Json& id : r["data"]["ad_networks"]) plainNetworks.insert(id.get<int>());
    for (int id : {1, 6, 60, 12}) EXPECT_FALSE(plainNetworks.count(id)) << "network " << id;
    EXPECT_TRUE(plainNetworks.count(0));

    const auto ads = adRecords(run.records);
    EXPECT_GT(ads.size(), 5u) << "five levels serve ads";
    EXPECT_EQ(ads, adRecords(plain.records));
}

}  // namespace
