// Which held campaign policies apply to a campaign, and how often.
#include "ads/core/orchestrator/CampaignMatch.h"

#include <gtest/gtest.h>

#include <string>

using namespace muster;

TEST(CampaignMatch, SelectorsMatchByPrefixAndSource) {
    struct Case {
        const char* key;
        const char* campaign;
        const char* mediaSource;  // the attribution's; "" for none
        int applications;
    } cases[] = {
        {"abc_any_ir", "abc_xyz_ir_d7", "ir", 1},  // "any" widens the prefix; the source matches
        {"abc", "abc_xyz_ir_d7", "", 1},
        {"abc_xyz", "abc_xyz_ir_d7", "", 1},
        {"abc_xyw", "abc_xyz_ir_d7", "", 0},
        {"ab", "abc_xyz", "", 0},     // a prefix must end at "_"
        {"ABC_Any", "abc_q", "", 1},  // keys are compared in lower case
        {"cany", "whatever", "", 1},
        {"cany_any_ir", "whatever", "", 0},                   // a source that matches nothing
        {"abc_any_ir", "abc_xyz_ir_d7", "fb", 1},             // the campaign's own third piece is the source
        {"abc_any_ir,abc_xyz_ir", "abc_xyz_ir_d7", "fb", 2},  // ... and the walk goes on
        {"abc_any_ir,abc", "abc_xyz_ir_d7", "fb", 2},
        {"abc_any_ir,abc", "abc_xyz_ir_d7", "ir", 1},  // a media-source match ends the key
        {"abc_any_i", "abc_xyz_i", "", 1},             // a source under 2 characters counts as none
        {",,abc,", "abc_x", "", 1},
        {"zzz,abc", "abc_x", "", 1},
    };
    for (const auto& c : cases) {
        const std::string source = c.mediaSource;
        const int applied = campaignApplications(
            c.key, c.campaign, [&](std::string_view s) { return !source.empty() && s == source; });
        EXPECT_EQ(applied, c.applications) << c.key << " against " << c.campaign << " from " << source;
    }
}
