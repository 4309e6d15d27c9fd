// The interstitial rules on their own: the call-count threshold, the loss rule, the timing gate,
// the show list a format type picks (with the rotating position and level ranges) and the load
// walk's order.
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "ads/core/full/FullGates.h"
#include "ads/core/full/FullLoadWalk.h"
#include "ads/core/full/FullWaterfall.h"
#include "ads/core/orchestrator/AdsRegistry.h"
#include "ads/core/orchestrator/ShowWalkState.h"
#include "ads/core/orchestrator/StepWalk.h"
#include "ads/core/policy/ObjectAdsCf.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A policy without start rules whose active-day rule is in force.
ObjectAdsCf policyWithDayRule(int deltaCall, int deltaTime) {
    // The start rules are set to 0 so that they never refuse, which leaves the day rule and the
    // intervals to decide. fullDayActiveIdx has to point at the rule just added; it is the index
    // that puts the rule in force.
    ObjectAdsCf p;
    p.fullSessionStart = p.fullLevelStart = p.fullTimeStart = 0;
    p.fullImgDeltatime = 20'000;
    auto rule = std::make_shared<DayActiveCondition>();
    rule->deltaCall = deltaCall;
    rule->deltaTime = deltaTime;
    p.fullDayActiveCon.push_back(rule);
    p.fullDayActiveIdx = 0;
    return p;
}

TEST(FullRules, TheCallThresholdComesFromTheDayRuleTheLevelsIntervalOrTheDefault) {
    ObjectAdsCf p;
    p.fullDefaultNumover = 2;
    p.fullListIntervalShow = {{.startlevel = 3, .endLevel = 5, .deltal4Show = 4}};
    // Level 1 lies outside the interval 3 to 5 and gets the default 2; level 4 lies inside and
    // gets 4. With a day rule of 6 a show takes 6 before either of them, while a load, asked with
    // false, still gets 4.
    EXPECT_EQ(fullCallThreshold(p, 1, true), 2);
    EXPECT_EQ(fullCallThreshold(p, 4, true), 4);
    ObjectAdsCf day = policyWithDayRule(6, 0);
    day.fullListIntervalShow = p.fullListIntervalShow;
    EXPECT_EQ(fullCallThreshold(day, 4, true), 6);
    EXPECT_EQ(fullCallThreshold(day, 4, false), 4) << "loads read no day rule";
    // nullopt is not a threshold of 0: it means that no number of calls is enough. A day rule of 0
    // calls, in contrast, steps aside and the default applies.
    EXPECT_EQ(fullCallThreshold(policyWithDayRule(1'000'000, 0), 4, true), std::nullopt) << "switched off";
    const ObjectAdsCf noCalls = policyWithDayRule(0, 0);
    EXPECT_EQ(fullCallThreshold(noCalls, 1, true), noCalls.fullDefaultNumover) << "a rule without calls";
}

TEST(FullRules, TheLossRulePassesEveryThirdLossAndStaysDueUntilAnAdShows) {
    LossRule rule;
    std::vector<bool> passes;
    // Loss 3 makes an ad due. Loss 4 passes as well, because shown() has not been called. Once it
    // has, 5 is refused and 6 passes, only two losses after the ad, so showing an ad does not
    // start the count of three again.
    for (int loss : {1, 2, 3, 4}) passes.push_back(rule.pass(7, loss, 3));
    EXPECT_THAT(passes, ElementsAre(false, false, true, true)) << "no ad showed at loss 3";
    rule.shown();
    passes.clear();
    for (int loss : {5, 6}) passes.push_back(rule.pass(7, loss, 3));
    EXPECT_THAT(passes, ElementsAre(false, true));
    EXPECT_FALSE(rule.pass(8, 1, 3)) << "a new level counts afresh";
    EXPECT_TRUE(rule.pass(8, 0, 3)) << "no loss";
    EXPECT_TRUE(rule.pass(8, 5, 1)) << "a loss step below 2 never refuses";
}

TEST(FullRules, TheTimingGateAnswersByStartRulesAllowanceIntervalsAndDayRules) {
    constexpr int64_t now = 10'000'000;
    ObjectAdsCf p;
    p.fullSessionStart = 2;
    p.fullLevelStart = 3;
    p.fullTimeStart = 60'000;
    p.fullImgDeltatime = 20'000;
    // The base sits exactly on its bounds: level 3 of 3, 2 sessions of 2, 60,000 ms of 60,000,
    // 30,000 ms since the last ad of 30,000. It passes, so these bounds are inclusive, and the
    // cases below can go one unit under a single bound to see it refuse.
    const FullTimingInputs base{.level = 3,
                                .now = now,
                                .sinceFirstOpen = 60'000,
                                .sessions = 2,
                                .tFullShow = now - 30'000,
                                .tFullImgShow = now - 30'000,
                                .leftToday = 1,
                                .interval = 30'000};
    struct Case {
        const char* what;
        FullTimingInputs in;
        ObjectAdsCf policy;
        FullTiming answer;
    };
    auto with = [&](auto change) {
        FullTimingInputs in = base;
        change(in);
        return in;
    };
    // A splash has its own rule: more than 5,000 ms since the last ad, exactly 5,000 being too
    // few, with sessions and allowance left unasked. Otherwise a missed interval falls back in two
    // stages: 29,999 ms is short of 30,000 but the image clock has its 20,000, so an image; 19,999
    // ms on both clocks only loads.
    const Case cases[] = {
        {"all passed", base, p, FullTiming::Show},
        {"splash at exactly 5 s", with([](auto& in) { in.isSplash = true, in.tFullShow = now - 5'000; }), p,
         FullTiming::NotYet},
        {"splash past 5 s, no start rules", with([](auto& in) {
             in.isSplash = true, in.tFullShow = now - 5'001, in.sessions = 0, in.leftToday = 0;
         }),
         p, FullTiming::Show},
        {"sessions", with([](auto& in) { in.sessions = 1; }), p, FullTiming::NotYet},
        {"level", with([](auto& in) { in.level = 2; }), p, FullTiming::NotYet},
        {"time since the first open", with([](auto& in) { in.sinceFirstOpen = 59'999; }), p,
         FullTiming::NotYet},
        {"nothing left today", with([](auto& in) { in.leftToday = 0; }), p, FullTiming::NotToday},
        {"no interval check", with([](auto& in) { in.tFullShow = now, in.isCheckDeltaTime = false; }), p,
         FullTiming::Show},
        {"interval not passed, image interval passed", with([](auto& in) { in.tFullShow = now - 29'999; }), p,
         FullTiming::Image},
        {"neither passed", with([](auto& in) { in.tFullShow = in.tFullImgShow = now - 19'999; }), p,
         FullTiming::LoadOnly},
    };
    for (const Case& c : cases) EXPECT_EQ(fullTiming(c.policy, c.in), c.answer) << c.what;

    // A day rule's interval applies above one second, and above 99,999,999 ms means not today.
    for (auto [deltaTime, answer] :
         {std::pair{1'000, FullTiming::Show}, std::pair{1'001, FullTiming::Show},
          std::pair{40'000, FullTiming::Image}, std::pair{100'000'000, FullTiming::NotToday}}) {
        // The base is 30,000 ms after the last ad. A rule of 1,001 or less lets it through, 40,000
        // leaves only the image, and 100,000,000 ends the day.
        EXPECT_EQ(fullTiming(policyWithDayRule(0, deltaTime), base), answer) << deltaTime;
    }
    // The loop cannot tell whether a rule of exactly 1,000 counts, as Show comes out either way.
    // Here 1,000 ms have passed and the interval is 1,001: had the rule replaced the interval, the
    // answer would be Show.
    ObjectAdsCf tight = policyWithDayRule(0, 1'000);
    EXPECT_EQ(fullTiming(tight, with([](auto& i) { i.tFullShow = now - 1'000, i.interval = 1'001; })),
              FullTiming::Image)
        << "exactly a second is ignored: the interval in force stays";
}

TEST(FullRules, AFormatTypePicksItsListAndTheConfiguredListsRotate) {
    AdsRegistry none;
    ObjectAdsCf p;
    p.fullStepShowCircle = {3, 0, 8};
    p.fullStepShowRe = {9};
    const struct {
        int type;
        std::vector<int> codes;
        int rotationLength;
    } cases[] = {
        {1, {20}, -1},
        {2, {10}, -1},
        {4, {20, 70, 10, 60}, -1},
        {5, {0, 20, 70, 10, 60}, -1},
        {7, {70, 20}, -1},
        {0, {0, 8, 3, 9}, 3},
        {10, {24, 0, 8, 3, 9}, 3},
        {13, {25, 24, 0, 8, 3, 9}, 3},
        {14, {25, 24, 0, 8, 3, 9}, 3},  // no ironSource or MAX registered
    };
    for (const auto& c : cases) {
        KindWalk walk;
        // Position 1 in {3, 0, 8} gives 0, 8, 3, and the fallback 9 follows unrotated.
        // rotationLength counts the rotating codes alone, so 24 and 25 in front and 9 behind are
        // not part of its 3; lists that do not rotate report -1.
        walk.rotation = 1;
        LevelRangeMemory range;
        FullShowList list = fullShowList(c.type, p, nullptr, none, walk, range);
        EXPECT_THAT(list.codes, ElementsAreArray(c.codes)) << c.type;
        EXPECT_EQ(list.rotationLength, c.rotationLength) << c.type;
        EXPECT_EQ(walk.rotation, 1) << "building moves nothing";
    }
}

TEST(FullRules, LevelRangesRestartTheRotationOnlyWhenBothBoundsDifferAndNeverReadPastTheirList) {
    AdsRegistry none;
    ObjectAdsCf p;
    p.fullStepShowCircle = {3, 0, 8};
    const StepLevelShowfull first{
        .startlevel = 1, .endLevel = 5, .fullStepShowCircle = {9, 8}, .fullStepShowRe = {}};
    const StepLevelShowfull sharesStart{
        .startlevel = 1, .endLevel = 9, .fullStepShowCircle = {9, 8, 0}, .fullStepShowRe = {}};
    const StepLevelShowfull other{
        .startlevel = 10, .endLevel = 20, .fullStepShowCircle = {8, 9, 3}, .fullStepShowRe = {}};
    KindWalk walk;
    LevelRangeMemory range;
    walk.rotation = 2;  // kept from the general list of three
    EXPECT_THAT(fullShowList(0, p, &first, none, walk, range).codes, ElementsAre(9, 8))
        << "entered: restarted";
    // The position is set by hand before each build to play a rotation that has moved on. Going
    // from range 1 to 5 into 1 to 9 changes only the end, so position 2 of {9, 8, 0} is kept and 0
    // comes first.
    walk.rotation = 2;
    EXPECT_THAT(fullShowList(0, p, &sharesStart, none, walk, range).codes, ElementsAre(0, 9, 8))
        << "a shared start keeps the position";
    walk.rotation = 2;
    EXPECT_THAT(fullShowList(0, p, &first, none, walk, range).codes, ElementsAre(9, 8))
        << "a position past the shorter list starts it again instead of reading past its end";
    EXPECT_EQ(walk.rotation, 0);
    // Range 10 to 20 shares neither bound with 1 to 5, so position 1 is dropped although it would
    // fit the list of three, and the memory takes over the new bounds.
    walk.rotation = 1;
    EXPECT_THAT(fullShowList(0, p, &other, none, walk, range).codes, ElementsAre(8, 9, 3));
    EXPECT_EQ(range.lvFullStepStart, 10);
}

TEST(FullRules, TheLoadWalkTriesTheRotationFromTheShowPositionThenTheFallback) {
    KindWalk walk;
    walk.rotation = 1;
    const std::vector<int> circle{3, 0}, fallback{10};
    // The load walk takes its start from the show position: 1 in {3, 0} gives 0, then wraps round
    // to 3. Each rotation code is tried once before the fallback 10.
    beginLoadWalk(walk, circle, fallback);
    std::vector<int> tried;
    while (std::optional<int> code = nextLoadCode(walk, circle, fallback)) tried.push_back(*code);
    EXPECT_THAT(tried, ElementsAre(0, 3, 10));

    // Positions set up from the general lists, read in a shorter range list: the walk ends there.
    walk = KindWalk{};
    walk.rotation = 2;
    const std::vector<int> general{3, 0, 8};
    // The walk is set up over three codes but read over one. Nothing is tried, not even the
    // fallback 10: an out-of-range position ends the whole walk and does not skip ahead to the
    // second list.
    beginLoadWalk(walk, general, fallback);
    const std::vector<int> shorter{9};
    tried.clear();
    while (std::optional<int> code = nextLoadCode(walk, shorter, fallback)) tried.push_back(*code);
    EXPECT_THAT(tried, ElementsAre()) << "position 2 lies beyond the range's list";
}

}  // namespace
