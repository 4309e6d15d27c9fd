// The ad policy's condition texts as pure functions: step lists and their "ru" rewrite, call-count
// intervals, level-range step lists, the rewarded-interstitial numbers, day rules in both forms,
// and special conditions with their stored JSON.
#include "ads/core/policy/ConditionTexts.h"

#include <gmock/gmock.h>

#include <vector>

using namespace muster;
using namespace muster::policy;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Feeds literal condition texts to the policy's parsers and writers and compares the results, with
// no app, store or adapter running. The parsers return their records or write into lists and
// numbers the caller owns, and put complaints into PolicyNotes instead of logging them. Malformed
// fields are mostly skipped or end one record, while JSON of the wrong shape throws
// PolicyShapeError and leaves what was read before it in the caller's list. The small helper L
// only lets a braced list stand where a vector is needed.
std::vector<int> L(std::initializer_list<int> v) {
    return v;
}

TEST(StepText, OnlyAPresentGroupReplacesItsListAndBadCodesAreSkipped) {
    // Each row gives both lists before and after. A group that is named but empty clears its list,
    // as "re:" turns {9} into {}, while a group that is not named leaves its list alone. Of two
    // "cir" groups the later wins, and " 5 ,,-2" reads as 5 and -2: spaces and empty codes are
    // passed over and a negative code is kept.
    const struct {
        const char* text;
        std::vector<int> circle, re;          // before
        std::vector<int> wantCircle, wantRe;  // after
    } cases[] = {
        {"cir:3,x,10#re:0", {}, {}, L({3, 10}), L({0})},
        {"re:0,10", L({3}), L({1}), L({3}), L({0, 10})},
        {"cir:3#cir:6", {}, {}, L({6}), {}},
        {"cir: 5 ,,-2#re:", L({1}), L({9}), L({5, -2}), {}},
        {"no groups#at all", L({1}), L({2}), L({1}), L({2})},
        {"", L({1}), L({2}), L({1}), L({2})},
    };
    for (const auto& c : cases) {
        // Copies, because applyStepText() edits the lists in place.
        std::vector<int> circle = c.circle, re = c.re;
        applyStepText(c.text, circle, re);
        EXPECT_EQ(circle, c.wantCircle) << c.text;
        EXPECT_EQ(re, c.wantRe) << c.text;
    }
}

TEST(StepText, TheRuRewriteNeedsIronLogicOneTheRuCountryAndALeadingMyTarget) {
    // The 8 gives its place to 3 and moves to the end of the "re" group. The next text shows that
    // the test for a remaining 8 looks at characters, not codes: the 8 inside 18 is enough to stop
    // the appending.
    EXPECT_EQ(ironFirstRewrite("cir:8#re:0"), "cir:3#re:0,8");
    EXPECT_EQ(ironFirstRewrite("cir:8,18#re:0"), "cir:3,18#re:0");  // an 8 is left: nothing appended
    // Each row after the first changes one condition: no logic value, logic 2, another country, or
    // a text that does not begin with the 8.
    const struct {
        std::optional<int> logic;
        const char* country;
        const char* text;
        bool applies;
    } cases[] = {
        {1, "ru", "cir:8#re:0", true},  {std::nullopt, "ru", "cir:8#re:0", false},
        {2, "ru", "cir:8#re:0", false}, {1, "default", "cir:8#re:0", false},
        {1, "ru", "re:0#cir:8", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ironFirstApplies(c.logic, c.country, c.text), c.applies) << c.country << " " << c.text;
}

TEST(Intervals, ARecordNeedsThreeIntegersAndAStartBelowItsEnd) {
    PolicyNotes notes;
    // Only "1,10,0" and "12,99,4" survive. "5,5,2" has no start below its end, "1,10" lacks a
    // field, and the empty part and "11,x,3" fall out too.
    const std::vector<IntervalLevelShowfull> list =
        parseIntervals("5,5,2;1,10,0;1,10;;11,x,3;12,99,4", notes);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].startlevel, 1);
    EXPECT_EQ(list[0].endLevel, 10);
    EXPECT_EQ(list[0].deltal4Show, 0);
    EXPECT_EQ(list[1].deltal4Show, 4);
    ASSERT_EQ(notes.size(), 1u);  // only the field that is no integer is noted
    EXPECT_EQ(notes[0].text, "mysdk: fromStringData ex=\"x\" is not an integer");
    EXPECT_EQ(intervalsToText(list), "1,10,0;12,99,4");
    EXPECT_EQ(intervalsToText({}), "");
}

TEST(StepLevels, RecordsWithoutAStepCodeAreSkippedAndTheFirstRangeHoldingALevelWins) {
    PolicyNotes notes;
    // Records are split at "&" and their fields at ";". The first and the last are kept; the
    // others have no group, no step field, or a start that is no number.
    const std::vector<StepLevelShowfull> list =
        parseStepLevels("1;5;cir:20&1;5;abc&1;5&x;5;cir:3&3;8;cir:3#re:0,10", notes);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_THAT(list[0].fullStepShowCircle, ElementsAre(20));
    EXPECT_THAT(list[0].fullStepShowRe, IsEmpty());
    // Level 4 lies in both 1 to 5 and 3 to 8, so the earlier record answers. Ends are inclusive
    // here, so 8 still matches and 9 gives null. The result points into the list, which must
    // outlive it.
    EXPECT_EQ(stepLevelFor(list, 4), &list[0]);
    EXPECT_EQ(stepLevelFor(list, 8), &list[1]);
    EXPECT_EQ(stepLevelFor(list, 9), nullptr);
    EXPECT_EQ(notes.front().text, "mysdk: StepLevelShowfull fromStringData data=cir:20");
    EXPECT_EQ(notes.back().text, "mysdk: StepLevelShowfull fromStringData data=cir:3#re:0,10");
}

TEST(FullRw, AShortTextChangesNothingAndABadNumberStopsTheReadingThere) {
    // Six numbers are required, so "-1,2,5" leaves all of them untouched. In the second text 1 and
    // 2 are already written when "x" stops the reading, and 4, 5 and 6 are never reached. A
    // seventh number is ignored.
    const struct {
        const char* text;
        std::vector<int> want;
    } cases[] = {
        {"-1,2,5", {0, 0, 0, 0, 0, 0}},
        {"1,2,x,4,5,6", {1, 2, 0, 0, 0, 0}},
        {"-1,2,5,90,90,240,7", {-1, 2, 5, 90, 90, 240}},
    };
    for (const auto& c : cases) {
        int n[6] = {};
        int* const numbers[6] = {&n[0], &n[1], &n[2], &n[3], &n[4], &n[5]};
        PolicyNotes notes;
        applyFullRw(c.text, numbers, notes);
        EXPECT_EQ(std::vector<int>(n, n + 6), c.want) << c.text;
    }
}

TEST(DayRules, TheTextFormKeepsMalformedElementsAsEmptyRulesAndTheLastMatchWins) {
    // Day 2 lies in the first rule (1 to 3) and the fourth (2 to 9), so parsing reports index 3
    // and firstDayRule() index 0. The empty rules in between hold their places, which keeps these
    // indexes true to the list.
    DayRulesParse parsed = parseDayRulesText("1,3,60,2;abcd;abc;1,3,60;2,9,30,1", 2);
    ASSERT_EQ(parsed.rules.size(), 4u);  // "abc" is too short to count
    EXPECT_EQ(parsed.rules[0]->dayEnd, 3);
    // Texts hold seconds and rules hold milliseconds: 60 becomes 60000.
    EXPECT_EQ(parsed.rules[0]->deltaTime, 60000);
    EXPECT_EQ(parsed.rules[0]->deltaCall, 2);
    EXPECT_EQ(parsed.rules[1]->dayEnd, 0);  // abcd
    EXPECT_EQ(parsed.rules[2]->dayEnd, 0);  // three fields
    EXPECT_EQ(parsed.lastMatch, 3);
    EXPECT_EQ(firstDayRule(parsed.rules, 2), 0);
    EXPECT_EQ(firstDayRule(parsed.rules, 10), std::nullopt);
    // Without a known day the rules are still parsed but none is marked as matching.
    EXPECT_EQ(parseDayRulesText("1,3,60,2", std::nullopt).lastMatch, std::nullopt);
    // A rule without days writes an empty part, keeping its separator.
    EXPECT_EQ(dayRulesToText(parsed.rules), "1,3,60,2;;;2,9,30,1");
}

TEST(DayRules, SavingASubSecondTimeWritesZeroAndChangesTheRule) {
    DayActiveCondition rule{.dayStart = 1, .dayEnd = 4, .deltaTime = 500, .deltaCall = 3};
    // Writing divides by 1000, so 500 becomes 0, and the rounded value is put back into the rule.
    // Calling toString() is therefore not free of side effects.
    EXPECT_EQ(rule.toString(), "1,4,0,3");
    EXPECT_EQ(rule.deltaTime, 0);
    // 3,000,000 seconds are 3,000,000,000 milliseconds, above the 32-bit limit of 2,147,483,647.
    rule.setDeltaTime(3'000'000);  // wraps at 32 bits, never overflowing
    EXPECT_EQ(rule.deltaTime, int(int64_t(3'000'000) * 1000));
}

TEST(DayRules, TheObjectFormSharesAValueAmongItsPairsAndStopsAtAValueThatIsNoObject) {
    const engine::Json rules = engine::Json::parseOr(
        R"({"1,3;10,12": {"dtShow": 60, "dCall": 2}, "5,2": {}, "0,0": {}, "4,4": {"dCall": "7"}, "20,30": 5, "40,50": {}})");
    // Passed in rather than returned, so the rules read before the exception remain available.
    DayRulesParse parsed;
    EXPECT_THROW(parseDayRulesObject(rules, 11, parsed), PolicyShapeError);
    // The pairs "5,2" and "0,0" add no rule, and "40,50" is never reached. Day 11 falls in 10 to
    // 12, hence the last match at index 1. A number given as text, like "7", is accepted.
    ASSERT_EQ(parsed.rules.size(), 4u);  // 1-3, 10-12, 4-4, and 20-30 before its value was read
    EXPECT_EQ(parsed.rules[1]->dayStart, 10);
    EXPECT_EQ(parsed.rules[1]->deltaTime, 60000);
    EXPECT_EQ(parsed.rules[1]->deltaCall, 2);
    EXPECT_EQ(parsed.rules[2]->deltaTime, 0);
    EXPECT_EQ(parsed.rules[2]->deltaCall, 7);
    EXPECT_EQ(parsed.lastMatch, 1);
}

TEST(Specials, AStoredRecordNamesItsStepTextsOnlyWhenLongerThanThreeAndEscapesThem) {
    const struct {
        SpecialConditionShow record;
        const char* json;
    } cases[] = {
        {{1, 5, 30000, "cir:20", ""}, R"({"start":1,"end":5,"delta":30000,"full":"cir:20"})"},
        {{1, 5, 30000, "re:", "cir"}, R"({"start":1,"end":5,"delta":30000})"},
        {{-2, 7, 0, "cir:3#re:0,10", "cir:3#re:0"},
         R"({"start":-2,"end":7,"delta":0,"full":"cir:3#re:0,10","gift":"cir:3#re:0"})"},
        // A quote or backslash in a step text stays inside its member.
        {{0, 1, 0, "cir:\"3\\", ""}, R"({"start":0,"end":1,"delta":0,"full":"cir:\"3\\"})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record.toJsonOb(), c.json);
        PolicyNotes notes;
        std::vector<SpecialConditionShow> back;
        // Reads the written record back, so writer and parser must agree on escaping. A step text
        // of three characters or fewer was never written and returns empty.
        parseSpecialList(specialsToText({c.record}), back, notes);
        ASSERT_EQ(back.size(), 1u) << c.json;
        EXPECT_EQ(back[0].stepFull, c.record.stepFull.size() > 3 ? c.record.stepFull : "");
        EXPECT_EQ(back[0].endCon, c.record.endCon);
    }
}

TEST(Specials, AMemberOfTheWrongKindEndsTheRecordAndAnElementThatIsNoObjectStopsTheList) {
    PolicyNotes notes;
    // Members are read in order: start is kept as 2, end fails, and delta and full keep their
    // defaults although the JSON has them.
    SpecialConditionShow r =
        parseSpecial(engine::Json::parseOr(R"({"start":2,"end":"x","delta":9,"full":"cir:3"})"), notes);
    EXPECT_EQ(r.startCon, 2);
    EXPECT_EQ(r.deltal4Show, 0);
    EXPECT_EQ(r.stepFull, "");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "mysdk: fromStringData ex=\"end\" is not an integer");

    std::vector<SpecialConditionShow> list;
    // The record before the 7 stays in the list and the one after it is never read.
    EXPECT_THROW(parseSpecialList(R"([{"start":1,"end":3},7,{"start":4}])", list, notes), PolicyShapeError);
    EXPECT_EQ(list.size(), 1u);
    list.clear();
    notes.clear();
    // Text that is no JSON at all is milder than a wrong element: it leaves a note and an empty
    // list and does not throw.
    parseSpecialList("{not json", list, notes);
    EXPECT_THAT(list, IsEmpty());
    EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
