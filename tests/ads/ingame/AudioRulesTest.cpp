// The audio-ad manager's pure rules: the gate, the pacing interval, the rotation list and the
// choice over it.
#include "ads/ingame/audio/AudioRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using muster::audioRotation;
using muster::chooseAudio;

const std::vector<int> kScene{0, 1};
bool bothRegistered(int type) {
    return type == 0 || type == 1;
}

TEST(AudioRules, TheRotationListKeepsRegisteredPiecesAndFallsBackOnlyWhenNothingIsGiven) {
    const struct {
        const char* text;
        std::vector<int> list;
    } cases[] = {
        {"0,1,0", {0, 1, 0}}, {" 1 , +0,,1", {1, 0, 1}},  // blanks, a sign and empty pieces
        {"", {0, 1}},                          // nothing given: one entry per scene network, in scene order
        {",,,", {0, 1}},      {"2,x,-1", {}},  // every piece skipped: empty, no fallback
        {"1,7,0", {1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(audioRotation(c.text, bothRegistered, kScene), c.list) << c.text;
}

TEST(AudioRules, TheChoiceRotatesAndUsesUpTheEntriesOfRefusingNetworks) {
    const std::vector<int> list{0, 1, 0};
    std::vector<int> chosen;
    int cursor = 0;
    for (int i = 0; i < 5; ++i) {
        auto choice = chooseAudio(list, cursor, [](int) { return true; });
        chosen.push_back(choice.type);
        cursor = choice.cursor;
    }
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 0, 0, 1}));

    // Audiomob refuses: its entry at the cursor is used up and the next one taken.
    auto skip = chooseAudio(list, 1, [](int type) { return type == 0; });
    EXPECT_EQ(skip.type, 0);
    EXPECT_EQ(skip.cursor, 0);
    // Nobody accepts: none, after one try per entry.
    auto none = chooseAudio(list, 2, [](int) { return false; });
    EXPECT_EQ(none.type, -1);
    EXPECT_EQ(none.cursor, 2);
    EXPECT_EQ(chooseAudio({}, 0, [](int) { return true; }).type, -1);
}

TEST(AudioRules, TheGateIsStrictlyAboveTheNeedWithTheSwitchOnAndThePacingCountsWholeMilliseconds) {
    EXPECT_FALSE(muster::audioGateOpen(0, 0, 1));  // no interstitial seen yet
    EXPECT_TRUE(muster::audioGateOpen(1, 0, 1));
    EXPECT_FALSE(muster::audioGateOpen(3, 3, 1));
    EXPECT_FALSE(muster::audioGateOpen(5, 0, 2));  // on only at exactly 1
    const int64_t t = 1'893'499'200'000;
    EXPECT_TRUE(muster::audioIntervalPassed(t, 0, 90));  // the first request of a run
    EXPECT_FALSE(muster::audioIntervalPassed(t + 89'999, t, 90));
    EXPECT_TRUE(muster::audioIntervalPassed(t + 90'000, t, 90));
    // Seconds × 1000 in 64 bits: a huge interval does not wrap into a short one.
    EXPECT_FALSE(muster::audioIntervalPassed(t + 90'000, t, 2'147'483));
}

}  // namespace
