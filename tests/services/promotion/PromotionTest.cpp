// Cross-promotion over the stored list: the list as remote configuration writes it, the
// button's and the panel's picks, the native slots' card, clicks and their expiry, and what a
// malformed remote list does.
#include "services/promotion/PromoSelection.h"

#include <gmock/gmock.h>

#include "app/AppFixture.h"
#include "app/promo/PromoGameOb.h"
#include "foundation/PlayerPrefsBase.h"
#include "services/analytics/FIRhelper.h"
#include "services/remote_config/RemoteValues.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

using Game = std::shared_ptr<PromoGameOb>;

// A remote list of games named after their packages' last part.
std::string remoteList(const std::vector<std::string>& names, int ver = 0, const std::string& extra = "") {
    // For the name "b" this gives the package com.x.b, the appid idb and two icon addresses in one
    // comma-separated text. `extra` is placed right before the closing brace of each game, so it
    // has to begin with a comma.
    std::string games;
    for (const std::string& n : names)
        games += std::string(games.empty() ? "" : ",") + R"({"name":")" + n + R"(","pkg":"com.x.)" + n +
                 R"(","appid":"id)" + n + R"(","icon":"http://sandbox.test/promo/)" + n +
                 R"(-1.svg,http://sandbox.test/promo/)" + n + R"(-2.svg","link":"","des":"d")" + extra + "}";
    return R"({"ver":)" + std::to_string(ver) + R"(,"games":[)" + games + "]}";
}

std::vector<std::string> names(const std::vector<Game>& games) {
    std::vector<std::string> out;
    // A null entry becomes "-", so a wrong list shows up as a failed match and not as a crash.
    for (const Game& g : games) out.push_back(g ? g->name : "-");
    return out;
}

class PromotionTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The launch comes after the base set-up, and every test body starts with a running app.
        launch();
    }
    PromoSelection& selection() { return PromoSelection::current(); }
    // The default "?" tells a setting that was never written from one that was cleared to an empty
    // text.
    std::string text(std::string_view key) { return settings->getString(std::string(key), "?"); }
    void click(const std::string& pkg, bool native = false) {
        const std::string key = native ? "mem_game_ntpromo_click" : "mem_game_promo_click";
        // Adds a click in the stored form, a semicolon, the package, a comma and the time, without
        // the event and the new pick that a real click brings. The time 1 is long past, but
        // picking does not look at a click's age; only the expiry check does.
        settings->setString(key, settings->getString(key, "") + ";com.x." + pkg + ",1");
    }
    std::string pick() {
        // Moves on to another game at each call, whereas getGamePromo() keeps its pick until
        // something replaces it.
        Game g = selection().nextGamePromo();
        return g ? g->name : "-";
    }
};

TEST_F(PromotionTest, TheStoredListHasItsExactFormAndNewGamesAloneReplaceIt) {
    FIRhelper::parserPromo(
        R"({"games":[{"name":"A","pkg":"com.x.a","appid":"1","icon":"i1,i2","link":"l","des":"say \"hi\"",)"
        R"("ad_h":"h.png","ad_v":"v"}]})");
    EXPECT_EQ(text("cf_game_promo"),
              R"({"games":[{"name":"A","pkg":"com.x.a","appid":"1","icon":"i1,i2","link":"l","ad_h":"h.png",)"
              R"("des":"say \"hi\""}]})")
        << "members in order, \"ad_v\" of 3 characters left out, escapes only where needed";
    EXPECT_TRUE(logged("mysdk: fir cf_game_promo"));

    // Neither b nor c is in the stored list, so the remote list replaces it. The list with c alone
    // then brings nothing new and is ignored, while in {c, d} the new d is enough to replace
    // everything, and b is gone.
    FIRhelper::parserPromo(remoteList({"b", "c"}));
    const std::string twoGames = text("cf_game_promo");
    FIRhelper::parserPromo(remoteList({"c"}));
    EXPECT_EQ(text("cf_game_promo"), twoGames) << "no new game: nothing written, also with fewer games";
    FIRhelper::parserPromo(remoteList({"c", "d"}));
    EXPECT_THAT(names(FIRhelper::getListGamePromo(5)), ElementsAre("c", "d"))
        << "one new game: the remote list";

    // Both preferences point at d, the second game, so that the picks after the rewrite show
    // whether they were cleared.
    settings->setString("mem_game_will_promo", "com.x.d");
    settings->setString("mem_game_will_ntpromo", "com.x.d");
    // The same two games as stored, so only the version, 3 against the stored 0, can cause this
    // rewrite.
    FIRhelper::parserPromo(remoteList({"c", "d"}, 3));
    EXPECT_EQ(settings->getInt("mem_ver_gamepromo", 0), 3);
    EXPECT_THAT(names(FIRhelper::getListGamePromo(5)), ElementsAre("c", "d")) << "a higher version rewrites";
    EXPECT_EQ(text("mem_game_will_ntpromo"), "");
    EXPECT_EQ(FIRhelper::getGamePromo()->name, "c") << "the preference was cleared with the list";
}

TEST_F(PromotionTest, AMalformedRemoteListThrowsTheParseErrorAndKeepsTheStoredOne) {
    FIRhelper::parserPromo(remoteList({"a"}));
    const std::string stored = text("cf_game_promo");
    // The cases are a root that is not an object, text that is not JSON, a version that is a text,
    // games that are not a list, a game without a package, a package that is a number, and a null
    // game.
    for (const char* bad : {"[1]", "{not json", R"({"ver":"x","games":[]})", R"({"games":{}})",
                            R"({"games":[{"name":"n","appid":"i","icon":"c","link":"l","des":"d"}]})",
                            R"({"games":[{"name":"n","pkg":7,"appid":"i","icon":"c","link":"l","des":"d"}]})",
                            R"({"games":[null]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FIRhelper::parserPromo(bad), RemoteValueError);
        // The stored text must be untouched after each throw, so a list has to be read completely
        // before anything is written.
        EXPECT_EQ(text("cf_game_promo"), stored);
    }
    FIRhelper::parserPromo("");  // absent: nothing at all
    EXPECT_EQ(text("cf_game_promo"), stored);
}

TEST_F(PromotionTest, TheButtonMovesOnThroughUnclickedGamesAndRemembersTheNext) {
    FIRhelper::parserPromo(remoteList({"a", "b", "c"}));
    EXPECT_EQ(FIRhelper::getGamePromo()->name, "a");
    // Picking a also stores the next unclicked game, b, as the one to prefer at the next pick.
    EXPECT_EQ(text("mem_game_will_promo"), "com.x.b");
    EXPECT_EQ(FIRhelper::getGamePromo()->name, "a") << "kept between calls";
    click("b");
    EXPECT_EQ(pick(), "a") << "the preferred game was clicked: the first unclicked one";
    EXPECT_EQ(text("mem_game_will_promo"), "com.x.b") << "a fallback pick leaves the preference";
    settings->setString("mem_game_will_promo", "com.x.c");
    EXPECT_EQ(pick(), "c");
    // The search goes on from c, wraps to the start of the list and finds a; b would be skipped,
    // as it was clicked.
    EXPECT_EQ(text("mem_game_will_promo"), "com.x.a") << "the next unclicked one, wrapping";

    // The current pick is c. Its click is stored and a new pick is made in the same call, so the
    // button does not go on showing a game that was just clicked.
    FIRhelper::onClickPromoGame(FIRhelper::getGamePromo());
    EXPECT_TRUE(sent("click_promo"));
    EXPECT_EQ(FIRhelper::getGamePromo()->name, "a") << "the clicked pick is replaced at once";
    // With b and c clicked, the search for a next game comes round to a itself.
    EXPECT_EQ(text("mem_game_will_promo"), "com.x.a") << "only the pick itself is left unclicked";
    EXPECT_THAT(text("mem_game_promo_click"), testing::StartsWith(";com.x.b,1;com.x.c,"));

    // Clicks and preference are emptied so that only the list's length can decide the outcome.
    settings->setString("mem_game_will_promo", "");
    settings->setString("mem_game_promo_click", "");
    FIRhelper::parserPromo(remoteList({"z"}, 9));
    EXPECT_EQ(FIRhelper::getGamePromo()->name, "z");
    EXPECT_EQ(text("mem_game_will_promo"), "") << "one game: no next is searched";
}

TEST_F(PromotionTest, AClickMarksOnlyItsOwnPackage) {
    FIRhelper::parserPromo(remoteList({"run", "run2"}));
    click("run2");
    EXPECT_EQ(FIRhelper::getGamePromo()->name, "run") << "com.x.run2 does not mark com.x.run";
    // A click counts only for a whole entry, from the semicolon to the comma. The rows try a
    // longer name, a longer prefix, and a real match that stands behind a similar one.
    for (auto [clicks, pkg, clicked] : std::vector<std::tuple<const char*, const char*, bool>>{
             {";com.x.run2,5", "com.x.run", false},
             {";com.x.run,5", "com.x.run", true},
             {";a.com.x.run,5", "com.x.run", false},
             {";com.x.run2,5;com.x.run,6", "com.x.run", true},
             {"", "com.x.run", false}}) {
        EXPECT_EQ(PromoSelection::wasClicked(clicks, pkg), clicked) << clicks;
    }
}

TEST_F(PromotionTest, PanelListsFillWithUnclickedGamesFirstAndStartWhereTheLastEnded) {
    FIRhelper::parserPromo(remoteList({"a", "b", "c", "d", "e"}));
    click("b");
    click("d");
    // The list is walked from the start, passing over b and d. The walk ends behind e at index 5,
    // which wraps to 0 and is stored as the next start.
    EXPECT_THAT(names(FIRhelper::getListGamePromo(3)), ElementsAre("a", "c", "e"));
    EXPECT_EQ(settings->getInt("mem_idx_promo_ed", -9), 0) << "after e, wrapped";
    EXPECT_TRUE(logged("mysdk: fir getListGamePromo idxproed=0"));
    click("a");
    click("e");
    // Only c is unclicked now, so it comes first, and the clicked a and b fill the remaining two
    // places.
    EXPECT_THAT(names(FIRhelper::getListGamePromo(3)), ElementsAre("c", "a", "b"))
        << "one unclicked: clicked ones fill in list order from the start";
    // A stored start of 2 is the index of c; after taking that one game the next start is 3.
    settings->setInt("mem_idx_promo_ed", 2);
    EXPECT_THAT(names(FIRhelper::getListGamePromo(1)), ElementsAre("c"));
    EXPECT_EQ(settings->getInt("mem_idx_promo_ed", -9), 3);
    // An index beyond the list, as a shorter new list could leave behind, must not be used for
    // access.
    settings->setInt("mem_idx_promo_ed", 99);
    EXPECT_THAT(names(FIRhelper::getListGamePromo(1)), ElementsAre("c")) << "out of range: from 0";
}

TEST_F(PromotionTest, WithoutAStoredListEveryAnswerIsNone) {
    for (const char* stored : {"", "{\"games\":}", "{\"other\":[1,2,3]}"}) {
        SCOPED_TRACE(stored);
        settings->setString("cf_game_promo", stored);
        // getGamePromo() keeps its pick between calls, so a new pick is forced to make the answer
        // come from the text stored just now.
        selection().nextGamePromo();
        EXPECT_TRUE(FIRhelper::getListGamePromo(3).empty());
        EXPECT_EQ(FIRhelper::getGamePromo(), nullptr);
        EXPECT_EQ(FIRhelper::getGameHasIcon(), nullptr);
        EXPECT_EQ(FIRhelper::getGame4Native(FIRhelper::MyAdNativeOrient::Horizontal), nullptr);
    }
}

TEST_F(PromotionTest, ButtonClicksExpireAfterADayOfDeviceTime) {
    FIRhelper::parserPromo(remoteList({"a", "b"}));
    // Clicking a makes b the pick, so the second click, an hour later, belongs to b.
    FIRhelper::onClickPromoGame(FIRhelper::getGamePromo());
    const std::string once = text("mem_game_promo_click");
    EXPECT_THAT(once, testing::MatchesRegex(";com\\.x\\.a,[0-9]+"));
    clock->advanceMicros(int64_t(3'600'000) * 1000);
    FIRhelper::onClickPromoGame(FIRhelper::getGamePromo());
    const std::string twice = text("mem_game_promo_click");
    FIRhelper::checkOvertimePromoClick();
    EXPECT_EQ(text("mem_game_promo_click"), twice) << "nothing expired: unchanged";

    // 3,600,000 and 82,800,001 ms add up to 86,400,001 for the click on a, while the click on b is
    // only 82,800,001 ms old and stays.
    clock->advanceMicros(int64_t(82'800'001) * 1000);  // the first click is a day and 1 ms old
    settings->setString("mem_game_promo_click", text("mem_game_promo_click") + ";junk");
    FIRhelper::checkOvertimePromoClick();
    // The entry that is kept must keep its leading semicolon, because the search for a clicked
    // package relies on it.
    EXPECT_THAT(text("mem_game_promo_click"), testing::MatchesRegex(";com\\.x\\.b,[0-9]+"))
        << "the expired click and the junk dropped; the kept click stays findable";
    EXPECT_EQ(pick(), "a");
    clock->advanceMicros(int64_t(86'400'000) * 1000);
    FIRhelper::checkOvertimePromoClick();
    EXPECT_EQ(text("mem_game_promo_click"), "");
}

TEST_F(PromotionTest, NativeCardsKeepTheirPickTenSecondsThenTakeTurnsAmongGamesWithThePicture) {
    const std::string card = R"(,"ad_h":"http://sandbox.test/promo/ownad.svg")";
    // Gives all three games a horizontal picture and no vertical one, so the orientation alone
    // decides whether there is a card.
    FIRhelper::parserPromo(remoteList({"a", "b", "c"}, 0, card));
    using O = FIRhelper::MyAdNativeOrient;
    EXPECT_EQ(FIRhelper::getGame4Native(O::Vertical), nullptr) << "no game has the vertical picture";
    Game first = FIRhelper::getGame4Native(O::Horizontal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "a");
    EXPECT_EQ(first->imgH, "http://sandbox.test/promo/ownad.svg");
    clock->advanceMicros(9'000'000);
    // Compares the pointers: within the ten seconds it is the same object and not merely an equal
    // game.
    EXPECT_EQ(FIRhelper::getGame4Native(O::Horizontal), first) << "within 10 s of the first call";
    // Now exactly 10 s have passed, which is enough to end the hold. The next two calls come at
    // the same moment and still give b and then c, so a new pick does not start another ten
    // seconds.
    clock->advanceMicros(1'000'000);
    EXPECT_EQ(FIRhelper::getGame4Native(O::Horizontal)->name, "b");
    EXPECT_EQ(FIRhelper::getGame4Native(O::Horizontal)->name, "c");
    EXPECT_EQ(text("mem_game_will_ntpromo"), "com.x.a");

    FIRhelper::onclickNativePromo(FIRhelper::getGame4Native(O::Horizontal));  // a, then re-picks b
    EXPECT_TRUE(sent("click_promont"));
    click("b", true);
    click("c", true);
    // a was clicked through onclickNativePromo(), b and c by hand. With no unclicked game left the
    // slot still gets a card, and clearing the clicks lets the turns begin again.
    EXPECT_EQ(FIRhelper::getGame4Native(O::Horizontal)->name, "a") << "all clicked: the first clicked one";
    EXPECT_EQ(text("mem_game_ntpromo_click"), "") << "and the native clicks start over";
    EXPECT_EQ(text("mem_game_promo_click"), "?") << "the button's clicks are apart";
}

}  // namespace
