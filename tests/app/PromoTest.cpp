// Cross-promotion: the records and their text forms, the more-games list in its setting, the
// selection's order, and the tiles, the list and the rotating button against the sandbox's
// pictures: the flip-book's timing, late pictures dropped, pictures freed, the 90 s rotation on
// the device clock, clicks and impressions.
#include "app/promo/PromoGame.h"

#include <gmock/gmock.h>

#include "app/MoreGameOb.h"
#include "app/promo/ListOtherGame.h"
#include "app/promo/MoreGames.h"
#include "app/promo/PromoGameOb.h"
#include "app/promo/WrapperBtOtherGame.h"
#include "content/Content.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "foundation/web/WebStackFixture.h"
#include "host/desktop/SdlImageCodec.h"
#include "host/sandbox/AttributionStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/analytics/FIRhelper.h"
#include "services/promotion/PromoSelection.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

using Game = std::shared_ptr<PromoGameOb>;

// Builds a record whose other fields follow from its name: "a" gets the application id id.a, which
// the impression counts look for. The pictures become one comma-separated text, in the form
// setImg() splits.
Game game(const std::string& name, const std::vector<std::string>& pictures) {
    auto record = std::make_shared<PromoGameOb>();
    record->name = name;
    record->pkg = "com.example." + name;
    record->appid = "id." + name;
    std::string icons;
    for (const std::string& p : pictures)
        icons += std::string(icons.empty() ? "" : ",") + "http://sandbox.test/promo/" + p;
    record->setImg(icons);
    return record;
}

// ---- records ----

TEST(PromoRecords, PicturesSplitWithEmptyPartsAndOutOfRangeIndexesGiveNothing) {
    PromoGameOb record;
    // The empty middle part keeps its place, so "b" stays at index 2 and the joined text is the
    // same as the one given.
    record.setImg("a,,b");
    EXPECT_THAT(record.listImgs, ElementsAre("a", "", "b"));
    EXPECT_EQ(record.getImg(2), "b");
    EXPECT_EQ(record.getImg(3), "");
    EXPECT_EQ(record.getImg(-1), "");
    EXPECT_EQ(record.getImgs(), "a,,b");
}

TEST(PromoRecords, AMoreGamesEntryReadsBackItsTextFormAndRefusesBadOnes) {
    MoreGameOb full{"Kite", "http://x/k.png", "com.k", 1, 0, "http://x/ad.txt", "market://details?id=com.k"};
    EXPECT_EQ(full.ToString(),
              "name:Kite,icon:http://x/k.png,gid:com.k,play:1,stic:0,ads:http://x/ad.txt,link:market://"
              "details?id=com.k");
    MoreGameOb read;
    // The addresses hold colons of their own, so this also shows that a part is split at its first
    // colon only.
    ASSERT_TRUE(read.fromString(full.ToString()));
    EXPECT_EQ(read.ToString(), full.ToString());
    MoreGameOb noLink{"Jelly", "i", "g", 0, 1, "a", ""};
    EXPECT_EQ(noLink.ToString(), "name:Jelly,icon:i,gid:g,play:0,stic:1,ads:a")
        << "no link part without a link";

    // An entry is refused for too few parts and for a play or stic value that is not a whole
    // number; "1.5" counts as bad, not as 1.
    for (const char* bad : {"", "name:short", "name:a,icon:b,gid:c,play:1",
                            "name:a,icon:b,gid:c,play:x,stic:0", "name:a,icon:b,gid:c,play:1,stic:1.5"}) {
        SCOPED_TRACE(bad);
        MoreGameOb entry;
        EXPECT_FALSE(entry.fromString(bad));
    }
}

class MoreGamesTest : public apptest::AppFixture {};

TEST_F(MoreGamesTest, TheListSkipsBadEntriesAndSavesWithoutATrailingSeparator) {
    // B is broken in the middle of the list, so its neighbours show that one bad entry costs only
    // itself. A has an empty ads part, which is valid.
    launch({{"my_more_game_data_mem", std::string("name:A,icon:i,gid:a,play:0,stic:0,ads:;"
                                                  "name:B,icon:i,gid:b,play:nope,stic:0,ads:;"
                                                  "name:C,icon:i,gid:c,play:0,stic:1,ads:x,link:l")}});
    std::vector<MoreGameOb> list;
    MoreGames::load(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].gameName, "A");
    EXPECT_EQ(list[1].linkStore, "l");
    MoreGames::save(list);
    // The separator stands between entries and not after the last. B is gone from the setting too,
    // since only the loaded entries are written back.
    EXPECT_EQ(settings->getString("my_more_game_data_mem", "?"),
              "name:A,icon:i,gid:a,play:0,stic:0,ads:;name:C,icon:i,gid:c,play:0,stic:1,ads:x,link:l");
    MoreGames::save({});
    // The default "?" tells an empty list that was stored from a setting that does not exist.
    EXPECT_EQ(settings->getString("my_more_game_data_mem", "?"), "");
    EXPECT_TRUE(logged("mysdk: Sdkmanager loadMoreGame"));
}

// ---- tiles, list and button against the sandbox's pictures ----

class PromoViewTest : public apptest::WebStackFixture {
  protected:
    // The base set-up comes first, as the copy and the launch build on it. The services that need
    // the running app follow the launch, and the texture count is taken last.
    void SetUp() override {
        WebStackFixture::SetUp();
        // The pictures go under the same promo/ path that game() puts into its addresses.
        std::filesystem::copy(
            std::filesystem::path(MUSTER_ASSET_DIR) / "promo", dir.path() / "promo",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        launchWeb({}, [](engine::GameObject& root) {
            engine::GameObject::create("FIRhelper", &root).addComponent<FIRhelper>();
            engine::GameObject::create("DownLoadUtil", &root).addComponent<DownLoadUtil>();
            engine::GameObject::create("ImageLoader", &root).addComponent<ImageLoader>();
        });
        app->provide<engine::ImageCodec>(std::make_shared<host::SdlImageCodec>());
        threads = std::make_unique<host::SandboxThreads>(app->wallClock());
        app->provide<engine::Attribution>(
            std::make_shared<host::AttributionStandIn>(host::AttributionStandIn::Behaviour{}, *threads));
        engine::AppValues::of(*app).set("package_id", kPackageId);
        // Keeps attribution reports alone, so clicks and impressions can be counted without those
        // of other services.
        engine::ServiceReports::of(*app).addListener([this](const engine::ServiceReport& r) {
            if (r.kind == engine::ServiceReportKind::Attribution) attribution.push_back(r);
        });
        content::registerPromoTemplates(*app);
        // Textures made during set-up are left out of texturesNow(), so 0 there means that the
        // tiles have freed all they loaded.
        texturesAtStart = engine::Texture2D::liveCount();
    }
    std::unique_ptr<host::SandboxThreads> threads;  // the attribution stand-in's thread
    // A new tile has no game yet: a test gives it one with intitGame() and then calls show(),
    // which starts loading the pictures.
    PromoGame& tile() {
        engine::GameObject* object = app->instantiate(content::kPromoTileResource);
        return *object->getComponent<PromoGame>();
    }
    // The size alone is not enough, because a place in the list can still be empty while its
    // picture is on its way.
    bool allPictures(PromoGame& t, size_t count) {
        return t.ListTT.size() == count &&
               std::all_of(t.ListTT.begin(), t.ListTT.end(), [](const auto& s) { return s != nullptr; });
    }
    std::shared_ptr<engine::Sprite> shown(PromoGame& t) { return t.uiImg->spriteObject(); }
    long texturesNow() const { return engine::Texture2D::liveCount() - texturesAtStart; }

    long texturesAtStart = 0;
    std::vector<engine::ServiceReport> attribution;
};

TEST_F(PromoViewTest, ThreePicturesShowEachForATenthOfASecondTimesThreeAndTheLastLonger) {
    PromoGame& t = tile();
    t.intitGame(game("towers", {"towers-1.svg", "towers-2.svg", "towers-3.svg"}));
    t.show(nullptr);
    EXPECT_EQ(t.uiImg->sprite(), "promo/placeholder.svg") << "the placeholder until the first arrives";
    ASSERT_TRUE(pumpUntilBackground([&] { return allPictures(t, 3); }));
    ASSERT_TRUE(t.isani);
    EXPECT_TRUE(t.isLoadOk);
    // From the moment the last picture arrived, in frames of 1/60 s: 0.3 s each, the last 3.8 s.
    struct Sample {
        int frame;
        size_t picture;
    };
    // At 60 frames a second 0.3 s is 18 frames, so the changes fall at frames 18 and 36. The last
    // picture holds for 3.8 s, or 228 frames, up to frame 264; the second returns at 282. The
    // samples stand one frame to either side of most changes.
    const Sample samples[] = {{1, 0},   {17, 0},  {19, 1},  {35, 1}, {37, 2},
                              {200, 2}, {263, 2}, {265, 0}, {283, 1}};
    int at = 0;
    for (const Sample& s : samples) {
        // `at` carries on from one sample to the next, so every frame number counts from the
        // arrival of the last picture.
        for (; at < s.frame; ++at) app->step();
        SCOPED_TRACE(s.frame);
        EXPECT_EQ(shown(t), t.ListTT[s.picture]);
    }
}

TEST_F(PromoViewTest, OnePictureShowsWithoutAFlipBook) {
    PromoGame& t = tile();
    t.intitGame(game("kite", {"kite-1.svg"}));
    t.show(nullptr);
    ASSERT_TRUE(pumpUntilBackground([&] { return t.isLoadOk; }));
    EXPECT_EQ(t.ListTT.size(), 1u);
    // A single picture is shown as it is, with no animation to step through.
    EXPECT_FALSE(t.isani);
    EXPECT_EQ(shown(t), t.ListTT[0]);
}

TEST_F(PromoViewTest, LatePicturesAreDroppedAndATileFreesWhatItLoaded) {
    Game jelly = game("jelly", {"jelly-1.svg", "jelly-2.svg", "jelly-3.svg"});
    PromoGame& t = tile();
    t.intitGame(jelly);
    t.show(nullptr);
    // The pictures asked for jelly are still loading. When they arrive they must not enter the
    // list of a tile that now has another game.
    t.intitGame(game("empty", {}));  // given another game before any picture arrived
    pump(5);
    // Waits until the loader has nothing queued or running. Without it the empty list below could
    // just mean that the pictures had not come yet.
    ASSERT_TRUE(pumpUntilBackground(
        [&] { return ImageLoader::Instance()->listLoad.empty() && !ImageLoader::Instance()->isloading; }));
    pump(5);
    EXPECT_TRUE(t.ListTT.empty());
    EXPECT_FALSE(t.isLoadOk);
    EXPECT_EQ(t.uiImg->sprite(), "promo/placeholder.svg");
    EXPECT_EQ(texturesNow(), 0) << "dropped pictures free themselves";

    t.intitGame(jelly);
    t.show(nullptr);
    ASSERT_TRUE(pumpUntilBackground([&] { return allPictures(t, 3); }));
    EXPECT_EQ(texturesNow(), 3);
    // The argument is one of the tile's own pictures, which this very call replaces. The count
    // must end at 3 again; 6 would mean that the first set was kept.
    t.show(t.ListTT[0]);  // shown again: the pictures of the first show go
    ASSERT_TRUE(pumpUntilBackground([&] { return allPictures(t, 3); }));
    EXPECT_EQ(texturesNow(), 3);
    // The tiles share this record through a shared pointer, so a tile that changed its picture
    // list would change it for the others as well.
    EXPECT_THAT(jelly->listImgs, testing::SizeIs(3)) << "the shared record is never written";

    PromoGame& other = tile();
    other.intitGame(jelly);
    other.show(nullptr);
    // The loads of this tile are still under way, so their results arrive for an object that is
    // gone. They must neither reach it nor leave a texture behind.
    engine::GameObject::destroy(&other.gameObject());  // destroyed with its pictures on their way
    engine::GameObject::destroy(&t.gameObject());
    pump(3);
    ASSERT_TRUE(pumpUntilBackground([&] { return !ImageLoader::Instance()->isloading; }));
    pump(3);
    EXPECT_EQ(texturesNow(), 0);
    EXPECT_THAT(jelly->listImgs, testing::SizeIs(3));
}

TEST_F(PromoViewTest, TheListShowsAsManyGamesAsItHasAndHidesTheRest) {
    // Stored before the list is created, because the list takes its games from the selection when
    // it starts. Two games for three tiles leave one tile to hide.
    PromoSelection::current().store({game("a", {"kite-1.svg"}), game("b", {"jelly-1.svg"})});
    engine::GameObject* listObject = app->instantiate(content::kPromoListResource);
    auto& list = *listObject->getComponent<ListOtherGame>();
    ASSERT_EQ(list.listGames.size(), 3u);
    pump(1);
    EXPECT_TRUE(list.isStart);
    EXPECT_TRUE(list.obList->activeSelf());
    EXPECT_TRUE(list.listGames[0]->gameObject().activeSelf());
    EXPECT_TRUE(list.listGames[1]->gameObject().activeSelf());
    EXPECT_FALSE(list.listGames[2]->gameObject().activeSelf());
    // Both pictures must be in before the impressions are counted, since each is reported with the
    // tile's picture.
    ASSERT_TRUE(pumpUntilBackground([&] { return list.listGames[1]->isLoadOk; }));
    ASSERT_TRUE(pumpUntilBackground([&] { return list.listGames[0]->isLoadOk; }));
    EXPECT_EQ(list.listGames[1]->gameOb->name, "b");
    // Each tile shown with its picture reports one impression, though it was already active.
    for (const char* appid : {"id.a", "id.b"})
        EXPECT_EQ(std::count_if(attribution.begin(), attribution.end(),
                                [&](const engine::ServiceReport& r) {
                                    // The application id is the first argument of the report, so
                                    // each game's impressions are counted apart.
                                    return r.name == "cross_promotion_impression" && !r.args.empty() &&
                                           r.args.front().second == appid;
                                }),
                  1)
            << appid;

    // Tapped: the click goes out, the store opens, and an impression follows each later showing.
    attribution.clear();
    // No frame runs between the two presses, so the tile itself has to ignore the second one.
    list.listGames[1]->uiBt->press();
    list.listGames[1]->uiBt->press();  // a double tap acts once
    EXPECT_EQ(std::count(events.begin(), events.end(), "click_promo"), 1);
    // Exactly one report: the second press adds no click, and no impression has followed yet.
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].name, "cross_promotion_click");
    EXPECT_EQ(attribution[0].args,
              (engine::ServiceArgs{
                  {"appid", "id.b"}, {"campaign", "cross_promo_campaign"}, {"af_promo_appid", kPackageId}}));
    EXPECT_FALSE(notices.empty()) << "the store page, shown as a notice in the sandbox";

    PromoSelection::current().store({});
    // Switching the object off and on makes the list read the selection again; storing an empty
    // selection does not by itself touch a list already on screen.
    listObject->setActive(false);
    listObject->setActive(true);
    EXPECT_FALSE(list.obList->activeSelf()) << "no game: the whole list hides";
}

TEST_F(PromoViewTest, TheRotatingButtonKeepsItsGameForNinetySecondsOfDeviceTime) {
    Game a = game("a", {"kite-1.svg"}), b = game("b", {"jelly-1.svg"});
    PromoSelection::current().store({a, b});
    // Fetches the pictures ahead of time, and the wait below lets them finish, so the button's
    // first pick already finds its picture in the cache.
    FIRhelper::getListGamePromo(2);  // both pictures into the cache
    ASSERT_TRUE(pumpUntilBackground([&] {
        return ImageLoader::Instance() && !ImageLoader::Instance()->isloading &&
               ImageLoader::Instance()->listLoad.empty();
    }));
    engine::GameObject* object = app->instantiate(content::kPromoButtonResource);
    auto& button = *object->getComponent<WrapperBtOtherGame>();
    PromoGame& shownTile = *button.gameOther;
    pump(1);
    ASSERT_TRUE(pumpUntilBackground([&] { return shownTile.isLoadOk; }));
    EXPECT_EQ(button.gameProCurr->name, "a");
    EXPECT_TRUE(shownTile.gameObject().activeSelf());
    EXPECT_TRUE(logged("mysdk: promo showPromoGame 100"));

    // Hides the button, moves the device clock and shows it again. No frame runs during the jump,
    // so only the clock can tell the button how long its game has been up.
    auto showAgainAfter = [&](int64_t millis) {
        object->setActive(false);
        clock->advanceMicros(millis * 1000);
        object->setActive(true);
        pump(1);
        return pumpUntilBackground([&] { return shownTile.isLoadOk; });
    };
    ASSERT_TRUE(showAgainAfter(60'000));
    EXPECT_EQ(button.gameProCurr->name, "a") << "60 s: kept";
    EXPECT_TRUE(logged("mysdk: promo showPromoGame 1103"));
    // The 90 s count from the pick, not from the last showing: 60 + 35 = 95 is past the limit. Had
    // the showing at 60 s restarted the count, 35 s would have kept "a".
    ASSERT_TRUE(showAgainAfter(35'000));
    EXPECT_EQ(button.gameProCurr->name, "b") << "95 s after the pick: the next game";
    EXPECT_TRUE(logged("mysdk: promo showPromoGame 1100"));
    EXPECT_EQ(shownTile.gameOb->name, "b");
}

TEST_F(PromoViewTest, TheRotatingButtonShowsItsPickOnceItsPictureArrives) {
    // Nothing is fetched beforehand here, so the button has to make its pick while the picture is
    // still missing from the cache.
    PromoSelection::current().store({game("a", {"towers-1.svg"})});
    engine::GameObject* object = app->instantiate(content::kPromoButtonResource);
    auto& button = *object->getComponent<WrapperBtOtherGame>();
    pump(1);
    EXPECT_TRUE(logged("mysdk: promo showPromoGame 2"));
    // The pick's time is set before anything is visible. The tile stays hidden until its picture
    // comes, and the arrival itself shows it.
    EXPECT_GT(button.timeShoPromogame, 0) << "the pick is made; its picture is on its way";
    EXPECT_FALSE(button.gameOther->gameObject().activeSelf()) << "nothing shows before its picture";
    ASSERT_TRUE(pumpUntilBackground([&] { return button.gameOther->isLoadOk; }));
    EXPECT_TRUE(button.gameOther->gameObject().activeSelf()) << "not left hidden until the next check";
    ASSERT_NE(button.gameProCurr, nullptr);
    EXPECT_EQ(button.gameProCurr->name, "a");
}

}  // namespace

namespace {

TEST_F(PromoViewTest, AClickOpensALongLinkOrElseTheStorePageAndNeverAnotherKindOfAddress) {
    struct Case {
        const char* link;
        const char* notice;
    };
    // A link counts only when it is longer than ten characters; the second row has exactly ten and
    // falls back to the package's store page. The last row is long enough to be used, so there is
    // no fallback, and the refusal leaves no notice at all.
    const Case cases[] = {
        {"", "Store page: market://details?id=com.example.k"},
        {"http://x.i", "Store page: market://details?id=com.example.k"},  // 10 characters or fewer
        {"https://example.com/kite", "Link: https://example.com/kite"},
        {"market://details?id=com.other", "Store page: market://details?id=com.other"},
        {"file:///etc/passwd", nullptr},  // refused by the opener
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Game kite = game("k", {"kite-1.svg"});
        kite->link = c.link;
        // Cleared for each row, so the single notice expected, or none, belongs to this click.
        notices.clear();
        FIRhelper::onClickPromoGame(kite);
        if (c.notice)
            EXPECT_THAT(notices, ElementsAre(c.notice));
        else
            EXPECT_TRUE(notices.empty());
    }
}

}  // namespace

namespace {

TEST_F(PromoViewTest, ARotatingButtonWhoseCachedPictureNoLongerReadsLoadsItAgain) {
    Game a = game("a", {"kite-1.svg"}), b = game("b", {"jelly-1.svg"});
    PromoSelection::current().store({a, b});
    FIRhelper::getListGamePromo(2);
    ASSERT_TRUE(pumpUntilBackground(
        [&] { return !ImageLoader::Instance()->isloading && ImageLoader::Instance()->listLoad.empty(); }));
    auto* files = app->service<engine::Files>();
    // The file stays in its place but is no longer a picture, so a check that it exists still
    // succeeds and only reading it fails.
    ASSERT_TRUE(files->write(PromoSelection::cachedIconPath(*a), "not a picture"));

    engine::GameObject* object = app->instantiate(content::kPromoButtonResource);
    auto& button = *object->getComponent<WrapperBtOtherGame>();
    pump(1);
    // The cache read fails; the game with a cached picture is the same one, whose read fails
    // too; so it is shown on its placeholder while its picture is fetched again.
    ASSERT_TRUE(pumpUntilBackground([&] { return button.gameOther->isLoadOk; }));
    EXPECT_EQ(button.gameProCurr->name, "a");
    // The failed read leaves no extra place in the list: the one picture is the one fetched again.
    EXPECT_EQ(button.gameOther->ListTT.size(), 1u);
    // The file is waited for separately, so the check does not depend on its being written before
    // the tile shows the picture.
    EXPECT_TRUE(pumpUntilBackground([&] {
        auto bytes = files->read(PromoSelection::cachedIconPath(*a));
        // These four bytes open every PNG file. The hex escape ends before the P, which is not a
        // hex digit, so the text is four characters long, as is the part compared.
        return bytes && bytes->substr(0, 4) == "\x89PNG";
    })) << "the broken file is replaced";
}

}  // namespace
