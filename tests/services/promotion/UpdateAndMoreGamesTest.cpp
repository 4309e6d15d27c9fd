// The update prompt's dues at the first frame and after each remote configuration, and the
// more-games list that remote configuration replaces.
#include <gmock/gmock.h>

#include "app/ShellFixture.h"
#include "app/popups/UpdateGameController.h"
#include "foundation/DateTime.h"
#include "platform/device/AppValues.h"
#include "services/analytics/FIRhelper.h"
#include "services/remote_config/RemoteValues.h"

using namespace muster;

namespace {

// The tests share one pattern: put settings in the store, trigger a check, and read the result off
// the popup's visibility and the settings. The popup stays up until something hides it, so a test
// that expects a second show has to call hide() in between, or the earlier popup would satisfy the
// expectation.
class UpdatePromptTest : public apptest::ShellFixture {
  protected:
    bool shown() { return visible("PopupUpdate") != nullptr; }
    // Hides the popup, as leaving it would, so that the next show can be seen.
    void hide() {
        // The controller handle is empty until a prompt has been created, so hiding before any
        // show does nothing.
        if (UpdateGameController* update = SDKManager::Instance()->updateGameController.get())
            update->gameObject().setActive(false);
    }
    // Day number in the form `update_day_install` holds: year * 365 + day of year. It is taken
    // from the fixture's start time, so advancing the test clock does not move it. Leap days are
    // not counted, so 31 December of a leap year and the next 1 January share a number.
    static int today() {
        DateTime now = DateTime::fromUnixMillis(apptest::kStartUtcMillis);
        return now.year() * 365 + now.dayOfYear();
    }
    // Whole minutes since the Unix epoch, the unit of `update_memtime_show`; in minutes the value
    // fits an int, in milliseconds it would not.
    static int minutesNow() { return int(apptest::kStartUtcMillis / 60'000); }
};

TEST_F(UpdatePromptTest, TheFirstFrameShowsThePromptOnlyWhenItIsDue) {
    const std::string link = "https://u.t/";  // 11 characters
    struct Case {
        const char* what;
        std::map<std::string, engine::SettingValue> stored;
        bool shown;
    };
    // Each limit has a row on either side of it. Stored version 25 can prompt and 20 cannot. An
    // optional prompt last shown 1800 minutes ago still waits, 1801 is enough. With
    // `update_day_cf` 3, an install 2 days back blocks even a forced prompt and 3 days back lets
    // it through. Status 7 shows as the forced status does. In the "nothing to open" row both the
    // game id and the link are set, but neither is enough to open.
    const std::vector<Case> cases = {
        {"nothing stored", {}, false},
        {"status 0", {{"update_ver", 25}, {"update_status", 0}, {"update_link", link}}, false},
        {"forced", {{"update_ver", 25}, {"update_status", 2}, {"update_link", link}}, true},
        {"forced, version 20", {{"update_ver", 20}, {"update_status", 2}, {"update_link", link}}, false},
        {"forced, nothing to open",
         {{"update_ver", 25},
          {"update_status", 2},
          {"update_gameid", std::string("a.b")},
          {"update_link", std::string("http://a.b")}},
         false},
        {"other status", {{"update_ver", 25}, {"update_status", 7}, {"update_link", link}}, true},
        {"optional, never shown", {{"update_ver", 25}, {"update_status", 1}, {"update_link", link}}, true},
        {"optional, 1800 minutes ago",
         {{"update_ver", 25},
          {"update_status", 1},
          {"update_ver_show", 21},
          {"update_memtime_show", minutesNow() - 1800},
          {"update_link", link}},
         false},
        {"optional, 1801 minutes ago",
         {{"update_ver", 25},
          {"update_status", 1},
          {"update_ver_show", 21},
          {"update_memtime_show", minutesNow() - 1801},
          {"update_link", link}},
         true},
        {"2 of 3 days after install",
         {{"update_ver", 25},
          {"update_status", 2},
          {"update_day_cf", 3},
          {"update_day_install", today() - 2},
          {"update_link", link}},
         false},
        {"3 of 3 days after install",
         {{"update_ver", 25},
          {"update_status", 2},
          {"update_day_cf", 3},
          {"update_day_install", today() - 3},
          {"update_link", link}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is a fresh launch, so neither the popup nor the settings of the previous row
        // can leak into this one.
        start(c.stored);
        EXPECT_EQ(shown(), c.shown);
        // The install day is written at launch when it is absent, even if no prompt is due, and a
        // stored one is kept: today() - 2 stays today() - 2. The default -9 can match neither, so
        // a missing write fails here.
        EXPECT_EQ(settings->getInt("update_day_install", -9),
                  c.stored.count("update_day_install") ? std::get<int>(c.stored.at("update_day_install"))
                                                       : today());
    }
}

TEST_F(UpdatePromptTest, AForcedPromptShowsAtEveryCheckAndAnOptionalOneOncePerConfiguration) {
    start();
    const char* forced =
        R"({"status":2,"version":25,"link":"https://example.test/new","title":"Fresh levels"})";
    // The parser stores the section and runs the check itself; no frame has to pass before the
    // popup is up.
    FIRhelper::parserUpdateGame(forced);
    ASSERT_TRUE(shown());
    EXPECT_EQ(SDKManager::Instance()->updateGameController->txtTitle->text, "Fresh levels");
    // A forced prompt has no close button to show, so the player cannot dismiss it.
    EXPECT_FALSE(SDKManager::Instance()->updateGameController->btClose->activeSelf());
    hide();
    FIRhelper::checkUpdate();
    EXPECT_TRUE(shown()) << "again at the next check";

    hide();
    // The next section names neither a game id nor a link. The id then falls back to this
    // application value, which therefore has to be set before the parse.
    engine::AppValues::of(*app).set("package_id", kPackageId);
    const char* optional = R"({"status":1,"version":25})";
    FIRhelper::parserUpdateGame(optional);
    EXPECT_TRUE(shown());
    // Showing an optional prompt uses it up: the status drops from 1 to 0, and the version and
    // time of the show are recorded for the 1800-minute wait.
    EXPECT_EQ(settings->getInt("update_status", -1), 0);
    EXPECT_EQ(settings->getInt("update_ver_show", -1), 21);
    EXPECT_EQ(settings->getString("update_gameid", "?"), kPackageId) << "the own package by default";
    // The absent link overwrites the one stored by the forced section, so no old link survives a
    // new configuration.
    EXPECT_EQ(settings->getString("update_link", "?"), "");
    hide();
    // Parsing sets the status back to 1, but the show recorded a moment ago holds the prompt back.
    // As nothing was shown, the 1 is not used up and a later check can still act on it.
    FIRhelper::parserUpdateGame(optional);
    EXPECT_FALSE(shown()) << "shown within 1800 minutes";
    EXPECT_EQ(settings->getInt("update_status", -1), 1) << "the configuration's ask stays";
    // 1801 * 60,000,000 microseconds is about 108 billion, beyond a 32-bit int, hence the 64-bit
    // first factor.
    clock->advanceMicros(int64_t(1801) * 60'000'000);
    FIRhelper::checkUpdate();
    EXPECT_TRUE(shown()) << "more than 1800 minutes later";
    hide();
    FIRhelper::checkUpdate();
    EXPECT_FALSE(shown()) << "once: the stored status is 0 until a configuration sets 1 again";
}

TEST_F(UpdatePromptTest, AMalformedUpdateSectionThrowsBeforeWritingAnything) {
    start();
    // Status and version are both required and must be numbers, a link may be missing but must be
    // text when present, and the section must be an object.
    for (const char* bad : {R"({"version":25})", R"({"status":1})", R"({"status":"one","version":25})",
                            R"({"status":1,"version":25,"link":5})", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FIRhelper::parserUpdateGame(bad), RemoteValueError);
        // All cases run in one launch, so a version written by any of them would also show up in
        // those after it.
        EXPECT_EQ(settings->getInt("update_ver", -1), -1);
    }
}

class MoreGamesConfigTest : public apptest::ShellFixture {};

TEST_F(MoreGamesConfigTest, ANewerListReplacesTheControllersListAndAnOlderOneChangesNothing) {
    // The stored text is read into the list at launch, which gives the single entry "Old" under id
    // 5.
    SDKManager& sdk =
        start({{"my_more_game_id_mem", 5},
               {"my_more_game_data_mem", std::string("name:Old,icon:i,gid:g,play:0,stic:0,ads:a")}});
    ASSERT_EQ(sdk.listMoreGame.size(), 1u);
    // Id 5 equals the stored id, and only a greater one counts as newer. The empty `games` would
    // have cleared the list, so the remaining entry proves that the section was skipped.
    FIRhelper::parserMoregame(R"({"id":5,"games":[]})");
    EXPECT_TRUE(logged("mysdk: fir parserMoregame idcf=5, idmem=5"));
    EXPECT_EQ(sdk.listMoreGame.size(), 1u) << "not newer";

    FIRhelper::parserMoregame(
        R"({"id":7,"btMore":"http://sandbox.test/promo/banner.png","games":[)"
        R"({"name":"Kite","icon":"k.png","gameId":"com.k","playAbleAds":"ad.txt","linkStore":"",)"
        R"("isStatic":1},{"name":"Jelly","icon":"j.png","gameId":"com.j","playAbleAds":"",)"
        R"("linkStore":"market://details?id=com.j","isStatic":0}]})");
    ASSERT_EQ(sdk.listMoreGame.size(), 2u);
    // Entries are joined by ";" and their fields by ",". An empty store link leaves its field out,
    // as for Kite, while an empty `ads` field is still written, as for Jelly.
    EXPECT_EQ(settings->getString("my_more_game_data_mem", "?"),
              "name:Kite,icon:k.png,gid:com.k,play:0,stic:1,ads:ad.txt;"
              "name:Jelly,icon:j.png,gid:com.j,play:0,stic:0,ads:,link:market://details?id=com.j");
    EXPECT_EQ(settings->getString("my_more_game_btmore_mem", "?"), "http://sandbox.test/promo/banner.png");
    EXPECT_EQ(settings->getInt("my_more_game_id_mem", 0), 7);

    const std::string saved = settings->getString("my_more_game_data_mem", "?");
    // The second game lacks its required fields. The list in memory is changed while reading, but
    // the settings are written only after all games are read, so the two differ after this error.
    // With the id still 7, a corrected section with id 8 would count as newer.
    EXPECT_THROW(FIRhelper::parserMoregame(R"({"id":8,"games":[{"name":"A","icon":"a","gameId":"g",)"
                                           R"("playAbleAds":"","linkStore":"","isStatic":0},{"name":"B"}]})"),
                 RemoteValueError);
    ASSERT_EQ(sdk.listMoreGame.size(), 2u) << "the entries read before the error stay in memory";
    EXPECT_EQ(sdk.listMoreGame[0].gameName, "A");
    EXPECT_EQ(settings->getString("my_more_game_data_mem", "?"), saved) << "unsaved";
    EXPECT_EQ(settings->getInt("my_more_game_id_mem", 0), 7) << "the id is not stored";

    // Here the id moves on to 9 while the stored list text stays, so the empty list holds only in
    // memory.
    FIRhelper::parserMoregame(R"({"id":9})");
    EXPECT_TRUE(sdk.listMoreGame.empty()) << "a newer id without games empties the list in memory";
    EXPECT_EQ(settings->getString("my_more_game_data_mem", "?"), saved);
    EXPECT_EQ(settings->getInt("my_more_game_id_mem", 0), 9);
}

}  // namespace
