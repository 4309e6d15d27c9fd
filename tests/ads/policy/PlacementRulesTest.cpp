// Placement rules: merging a rules text into the map, the rule made on demand, which text is
// merged, and a text that breaks off half-way.
#include "ads/core/policy/PlacementRules.h"

#include <gtest/gtest.h>

using namespace muster;
using namespace muster::policy;

namespace {

// Feeds short JSON texts to mergePlacementRules and reads the map back to see what was written,
// kept or left out. The merge changes the map in place and returns true when it fails, so the good
// texts are asserted false. The last two tests turn to the lookup, which can add a rule by itself,
// and to the choice between a stored and a built-in text. Each test builds its own map, so their
// order does not matter.
TEST(PlacementRules, LaterNamesOfAMemberCopyTheFirstOnlyWhenTheyHadNoRule) {
    PlacementRules rules;
    ASSERT_FALSE(mergePlacementRules(rules, R"({"full_a,full_b": {"flag": 0, "type_ad": 3}})"));
    EXPECT_EQ(rules.at("full_a").flagShow, 0);
    EXPECT_EQ(rules.at("full_b").flagShow, 0);
    EXPECT_EQ(rules.at("full_a").typeAd, 3);
    EXPECT_EQ(rules.at("full_b").typeAd, 0);  // a copy starts at type 0
    EXPECT_EQ(rules.at("full_b").placement, "full_b");

    PlacementRules held;
    held["full_b"].maxShow = 7;
    // The list starts with a comma, yet full_a still gets the member's own keys: the empty piece
    // before it does not count as the first name. The quoted "0" is read as the number 0.
    ASSERT_FALSE(mergePlacementRules(held, R"({",full_a,,full_b,": {"flag": "0"}})"));
    EXPECT_EQ(held.at("full_a").flagShow, 0);
    EXPECT_EQ(held.at("full_b").flagShow, 2);  // kept as it was
    EXPECT_EQ(held.at("full_b").maxShow, 7);
}

TEST(PlacementRules, ANewRuleTakesItsKeysOverTheDefaultsAndAMergeAgainKeepsTheCounters) {
    PlacementRules rules;
    // Neither the unknown key nor the member with an empty name fails the merge, and the empty
    // name leaves no rule behind: the size below is 1.
    const char* text = R"({"cl_menu": {"lv": 5, "num": 2, "unknown": "x"}, "": {"flag": 9}})";
    ASSERT_FALSE(mergePlacementRules(rules, text));
    const AdCfPlacement& rule = rules.at("cl_menu");
    EXPECT_EQ(rule.lvStart, 5);
    EXPECT_EQ(rule.maxShow, 2);
    // The text has no key for these two fields, so 2 and 5 are the defaults of a new rule.
    EXPECT_EQ(rule.flagShow, 2);
    EXPECT_EQ(rule.delTime, 5);
    EXPECT_EQ(rules.size(), 1u);
    rules.at("cl_menu").countshow = 4;
    rules.at("cl_menu").lv4countShow = 12;
    // Setting the level to 1 proves that the second merge really writes: it must return to 5 while
    // both counters stay.
    rules.at("cl_menu").lvStart = 1;
    ASSERT_FALSE(mergePlacementRules(rules, text));
    EXPECT_EQ(rules.at("cl_menu").lvStart, 5);
    EXPECT_EQ(rules.at("cl_menu").countshow, 4);
    EXPECT_EQ(rules.at("cl_menu").lv4countShow, 12);
    resetPlacementCounts(rules);
    EXPECT_EQ(rules.at("cl_menu").countshow, 0);
}

TEST(PlacementRules, AMergeStopsAtTheFirstBadMemberAndKeepsWhatCameBefore) {
    const struct {
        const char* text;
        // Rules in the map after the failure. A bad full_b still counts, because its rule is made
        // before its value is read, so full_a and full_b give 2 and full_c is not reached. The
        // value 3000000000 fails because it is above the 32-bit maximum of 2147483647.
        size_t kept;
    } cases[] = {
        {R"({"full_a": {"flag": 1}, "full_b": 3, "full_c": {}})", 2},  // full_b's rule was made first
        {R"({"full_a": {"flag": 1}, "full_b": null})", 2},
        {R"({"full_a": {"flag": 1}, "full_b": {"lv": "five"}})", 2},
        {R"({"full_a": {"flag": 1}, "full_b": {"lv": 3000000000}})", 2},
        {R"([{"full_a": {}}])", 0},
        {"not json", 0},
    };
    for (const auto& c : cases) {
        PlacementRules rules;
        EXPECT_TRUE(mergePlacementRules(rules, c.text)) << c.text;
        EXPECT_EQ(rules.size(), c.kept) << c.text;
        if (c.kept) {
            EXPECT_EQ(rules.at("full_a").flagShow, 1) << c.text;
        }
    }
}

TEST(PlacementRules, TheLookupMakesARuleOnlyForANonNegativeDefault) {
    PlacementRules rules;
    EXPECT_EQ(placementRule(rules, "full_x", -1), nullptr);
    EXPECT_TRUE(rules.empty());
    AdCfPlacement* made = placementRule(rules, "full_x", 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->flagShow, 1);
    EXPECT_EQ(made->maxShow, 100);
    // A rule that exists is returned as it is, at the same address, and the default is ignored:
    // passing 0 leaves the flag at 1.
    EXPECT_EQ(placementRule(rules, "full_x", -1), made);
    EXPECT_EQ(placementRule(rules, "full_x", 0)->flagShow, 1);
}

TEST(PlacementRules, TheStoredTextWinsUnlessEmptyAndAShortTextIsNotMerged) {
    const std::string_view builtIn = R"({"full_default": {"flag": 1}})";
    EXPECT_EQ(placementRulesText("", builtIn), builtIn);
    EXPECT_EQ(placementRulesText(R"({"a":{}})", builtIn), R"({"a":{}})");
    // A stored text that is not empty is chosen before its length is judged, so the three
    // characters of "{ }" give no text at all rather than falling back to the built-in one.
    EXPECT_EQ(placementRulesText("{ }", builtIn), std::nullopt);
    EXPECT_EQ(placementRulesText("", "{}"), std::nullopt);
}

}  // namespace
