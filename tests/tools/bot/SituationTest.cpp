// Which situation the bot takes a look for, by the controls it shows: the screens as they name
// their controls, each with what may lie over it. And which analytics events end a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/Policy.h"
#include "bot/Progress.h"
#include "bot/Referee.h"

namespace muster::bot {
namespace {

// Most cases list only a name and a label, so a control takes taps unless its entry ends in false.
struct Shown {
    std::string name;
    std::string label;
    bool live = true;  // takes taps; else it shows and waits
};

// Controls keep the order of the list, and each starts out reachable. A test that covers one
// clears its reachable flag by index afterwards.
Look lookOf(const std::vector<Shown>& shown, int runners = 0) {
    Look look;
    look.t = 10;
    look.screen = {540, 960};
    // Each button is 80 high and the next starts 90 lower, so no two overlap: the first spans 100
    // to 180, the second starts at 190.
    float y = 100;
    for (auto& s : shown) {
        engine::VisibleControl c;
        c.name = s.name;
        c.label = s.label;
        c.kind = "button";
        c.rect = {100, y, 200, 80};
        c.centre = {200, y + 40};
        c.interactable = s.live;
        c.reachable = true;
        look.controls.push_back(c);
        y += 90;
    }
    // The entries of spent run parallel to the controls, so this has to come after the loop that
    // fills them. Zero stands for a control that hasn't been used up.
    look.spent.assign(look.controls.size(), 0);
    for (int i = 0; i < runners; ++i) {
        engine::Sighting m;
        // Ids start at 1 and differ, so the runners count as separate marks.
        m.id = uint64_t(i + 1);
        m.kind = "runner";
        look.sight.marks.push_back(m);
    }
    look.sight.camera = true;
    return look;
}

// Asks the policies in the order allPolicies() gives and takes the first that wants the look, so
// that order is the priority: with a popup over the menu, the popup's policy has to come before
// the menu's. The list is built once and shared by later calls, so an answer should depend on the
// look alone.
std::string chosen(const Look& look) {
    static const std::vector<std::unique_ptr<Policy>> policies = allPolicies();
    for (auto& p : policies)
        if (p->wants(look)) return std::string(p->name());
    // The table uses this word for looks that no policy may answer, such as a rewarded ad still
    // counting down.
    return "none";
}

TEST(SituationTest, EachScreenIsAnsweredByItsPolicyAndWhatLiesOverItComesFirst) {
    std::vector<Shown> chests;
    for (int i = 1; i <= 9; ++i) chests.push_back({"Chest" + std::to_string(i), ""});
    // The panel holds the nine chests along with a waiting continueBtn and a live continueButton.
    // Other cases show each of those two names leading to the result policy, so this look proves
    // that the chests win over both.
    std::vector<Shown> chestPanel = chests;
    chestPanel.push_back({"continueBtn", "CONTINUE", false});
    chestPanel.push_back({"getMoreKeysButton", "MORE KEYS"});
    chestPanel.push_back({"continueButton", "CONTINUE"});
    struct Case {
        const char* what;
        std::vector<Shown> shown;
        int runners;
        const char* policy;
    } cases[] = {
        {"language", {{"DoneBtn", "DONE"}, {"ContinueBtn", "Continue"}}, 0, "language"},
        {"the start-up language gate",
         {{"Close", "X"}, {"Lang_en", "English"}, {"Done", "Done"}},
         0,
         "language"},
        {"the start-up age gate", {{"Close", "X"}, {"Confirm", "Confirm"}}, 0, "age"},
        {"age, counting down",
         {{"LeftBtn", "-"}, {"RightBtn", "+"}, {"ConfirmBtn", "DONE", false}},
         0,
         "age"},
        {"menu",
         {{"startButton", "PLAY"}, {"upgradePowerButton", "200"}, {"openLuckySpinBtn", ""}},
         0,
         "menu"},
        {"offline coins over the menu",
         {{"startButton", "PLAY"}, {"claimBtn", "CLAIM"}, {"claimDoubleBtn", "X2"}},
         0,
         "offline"},
        {"wheel over the menu",
         {{"startButton", "PLAY"}, {"spinFree", "SPIN"}, {"spinClose", "X"}},
         0,
         "spin"},
        {"a popup over the menu", {{"startButton", "PLAY"}, {"Close", "X"}}, 0, "popup"},
        {"an ad whose close waits", {{"startButton", "PLAY"}, {"Close", "X", false}}, 0, "popup"},
        {"a test ad whose close waits",
         {{"TestAdClose", "1", false}, {"TestAdBody", "Test ad admob interstitial"}},
         0,
         "popup"},
        {"a rewarded test ad counting down",
         {{"TestAdSkip", "Skip"}, {"TestAdBody", "Test ad admob rewarded"}},
         0,
         "none"},
        {"a native test ad without a close", {{"TestAdBody", "Test ad admob native_full"}}, 0, "none"},
        {"a gate's lone button beside a banner",
         {{"AcceptBtn", "OK"},
          {"TestAdCollapse", "\u00D7"},
          {"TestAdBody", "Test ad admob collapsible_banner"}},
         0,
         "lone"},
        {"result sliding in", {{"continueBtn", "CONTINUE", false}, {"bonusButton", ""}}, 0, "result"},
        {"the simpler loss screen", {{"continueButton", "CONTINUE"}}, 0, "result"},
        {"chest over the result", chestPanel, 0, "chest"},
        {"subscribe over the result",
         {{"continueBtn", "CONTINUE"}, {"ClaimBtn", "CLAIM"}, {"NoThankBtn", "NO"}},
         0,
         "popup"},
        {"board", {{"Fight", "FIGHT"}}, 0, "battle"},
        {"run", {}, 3, "run"},
        {"an unknown gate with one button", {{"AcceptBtn", "OK"}}, 0, "lone"},
        {"an unknown screen with two", {{"AcceptBtn", "OK"}, {"DeclineBtn", "NO"}}, 0, "none"},
        {"older names: menu", {{"Play", "PLAY"}}, 0, "menu"},
        {"older names: result", {{"Continue", "CONTINUE"}}, 0, "result"},
        {"older names: age", {{"Minus", "-"}, {"Plus", "+"}}, 0, "age"},
    };
    // The whole table runs even if one case fails, and the message names the screen.
    for (const Case& c : cases) EXPECT_EQ(chosen(lookOf(c.shown, c.runners)), c.policy) << c.what;

    // An ad over the age screen covers its controls: the ad's close comes first.
    Look covered = lookOf({{"LeftBtn", "-"}, {"RightBtn", "+"}, {"ConfirmBtn", "DONE"}, {"Close", "X"}});
    // Indices 0 to 2 are the age controls; Close at index 3 stays reachable.
    for (size_t i = 0; i < 3; ++i) covered.controls[i].reachable = false;
    EXPECT_EQ(chosen(covered), "popup");

    // A collapsible ad unfolded over the menu's Play: the bot folds it first.
    Look underAd = lookOf({{"startButton", "PLAY"},
                           {"TestAdCollapse", "\u00D7"},
                           {"TestAdBody", "Test ad admob collapsible_native"}});
    // Only Play is covered, while the collapse control can still be tapped. In the table's banner
    // case the screen's own button stays reachable, and there the lone policy answers instead of
    // the fold.
    underAd.controls[0].reachable = false;
    EXPECT_EQ(chosen(underAd), "fold");
}

// The age screen counts as up even while its ConfirmBtn waits, but the menu does not until its
// start button takes taps.
TEST(SituationTest, TheFirstScreenOfALevelIsTheMenuReadyOrAFirstPlayScreen) {
    EXPECT_TRUE(firstScreenUp(lookOf({{"startButton", "PLAY"}})));
    EXPECT_TRUE(firstScreenUp(lookOf({{"DoneBtn", "DONE"}})));
    EXPECT_TRUE(firstScreenUp(lookOf({{"LeftBtn", "-"}, {"RightBtn", "+"}, {"ConfirmBtn", "DONE", false}})));
    EXPECT_FALSE(firstScreenUp(lookOf({{"startButton", "PLAY", false}}))) << "the menu under the loading bar";
    EXPECT_FALSE(firstScreenUp(lookOf({{"continueBtn", "CONTINUE"}})));
    Look spent = lookOf({{"startButton", "PLAY"}});
    // This look equals the first one accepted above except for this entry, so the spent count
    // alone turns the answer.
    spent.spent[0] = 1;
    EXPECT_FALSE(firstScreenUp(spent)) << "a start control that did nothing is no way on";
}

// The whole name has to fit: "level_", a number, then one of the three endings. Three and four
// digits both pass. The rejected names break one part each, such as a missing number, a letter in
// its place, or extra text before or after.
TEST(SituationTest, OnlyAWinALossOrADeathOnTheRoadEndsALevel) {
    for (const char* ends : {"level_001_win", "level_012_lose", "level_1234_over"})
        EXPECT_TRUE(Referee::endsLevel(ends)) << ends;
    // The underscore is needed because plain "not" is an operator word in C++ and can't name a
    // variable.
    for (const char* not_ : {"level_001_play", "level__win", "level_001_winner", "level_x_over",
                             "elevel_001_win", "upgrade_power"})
        EXPECT_FALSE(Referee::endsLevel(not_)) << not_;
}

}  // namespace
}  // namespace muster::bot
