// The app shell's popups: made once and reused, their texts and defaults, the tablet scale, the
// rate popup and its plan, the update popup's versions and links, the own open-ad popups and
// their record's text form.
#include "app/ShellFixture.h"
#include "app/popups/MyOpenAdsOb.h"
#include "app/popups/MyOpenAdsStaticCtrl.h"
#include "app/popups/PopupMyOpenAds.h"
#include "app/popups/PopupNoConnectionCtr.h"
#include "app/popups/PopupRateCtl.h"
#include "app/popups/UpdateGameController.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Screen.h"
#include "ui/PopupManager.h"

using namespace muster;

namespace {

// Shows the shell's popups in a launched services scene and presses their visible buttons by name,
// then checks what the popups, the link opener and the recorded device calls say. Most tests go
// through start(), which leaves the splash to the test, and then call the controller or its
// shellPopups(). A popup is kept between shows, so many checks show the same one twice and look
// for text, stars, buttons or pictures carried over from the first show. Hidden popups count as
// absent, because visible() and press() find only active objects.
class ShellPopupTest : public apptest::ShellFixture {};

TEST_F(ShellPopupTest, TheNoConnectionPopupReplacesShortTextsIsReusedAndClosesWithOk) {
    SDKManager& sdk = start();
    struct Case {
        std::string title, message, shownTitle, shownMessage;
    };
    const std::string fallback = PopupNoConnectionCtr::kDefaultMessage;
    // The rows fix where a text counts as too short: a title of five characters is replaced and
    // one of six is kept, while a message is replaced at five and kept at seven. Title and message
    // change together here, so no row shows one judged without the other.
    const Case cases[] = {
        {"", "", "Warning!", fallback},
        {"Hold on", "Offline", "Hold on", "Offline"},
        {"Oops!", "Gone.", "Warning!", fallback},
        // Length counts characters, not bytes: five Cyrillic letters are ten bytes.
        {"Ошибк", "Связь", "Warning!", fallback},
        {"Ошибка", "Связи нет", "Ошибка", "Связи нет"},
    };
    engine::GameObject* first = nullptr;
    for (const Case& c : cases) {
        SDKManager::showPopupNotConnection(c.title, c.message);
        PopupNoConnectionCtr* popup = sdk.PopupLoseConnection.get();
        ASSERT_NE(popup, nullptr);
        // The object of the first round is remembered and compared in every later one, so a second
        // popup built beside it would fail the test.
        if (!first) first = &popup->gameObject();
        EXPECT_EQ(&popup->gameObject(), first) << "made once";
        // As all rows share one popup, the third row also shows that the default is written again
        // over "Hold on" and not merely left from creation.
        EXPECT_EQ(popup->title->text, c.shownTitle);
        EXPECT_EQ(popup->msgtxt->text, c.shownMessage);
        ASSERT_TRUE(press("OK"));
        EXPECT_EQ(visible("PopupNotConnection"), nullptr);
    }
}

TEST_F(ShellPopupTest, ATabletShapedScreenDrawsThePanelsSmaller) {
    // The two shapes are 540/960 = 0.5625, drawn at full size, and 768/1024 = 0.75, drawn at 0.9.
    // Each round starts anew and sets the size before either popup is asked for.
    for (auto [width, height, scale] : {std::tuple{540, 960, 1.0f}, std::tuple{768, 1024, 0.9f}}) {
        SDKManager& sdk = start();
        engine::Screen::of(*app).setSize(width, height);
        sdk.showRate();
        SDKManager::showPopupNotConnection("", "");
        // The scale is read from the first child, the panel inside the popup, and not from the
        // popup's root object.
        for (engine::GameObject* popup :
             {&sdk.ratePopControl->gameObject(), &sdk.PopupLoseConnection->gameObject()})
            EXPECT_FLOAT_EQ(popup->children().front()->transform().localScale().x, scale) << width;
    }
}

TEST_F(ShellPopupTest, TheRatePlanMatchesWholeLevelsInAPaddedList) {
    struct Case {
        const char* plan;  // null: the default
        int level;
        bool planned;
    };
    // Level 2 is not planned by "4,22" although the digit occurs in it, and level 4 is not planned
    // by ",14,", so a plain substring search would fail. "4,22" also shows that the first and last
    // entries match without commas of their own around them.
    const Case cases[] = {{nullptr, 22, true}, {nullptr, 2, false}, {nullptr, 4, true}, {"4,22", 4, true},
                          {"4,22", 22, true},  {"4,22", 2, false},  {"", 4, false},     {",14,", 4, false}};
    for (const Case& c : cases) {
        // With a null plan the key is not stored at all, so the controller falls back to its
        // built-in list, which holds 4 and 22 but not 2.
        SDKManager& sdk =
            start(c.plan ? std::map<std::string, engine::SettingValue>{{"mem_lv_showrate", c.plan}}
                         : std::map<std::string, engine::SettingValue>{});
        EXPECT_EQ(sdk.isShowRate(c.level), c.planned) << (c.plan ? c.plan : "default") << " " << c.level;
    }
}

TEST_F(ShellPopupTest, RatingReportsTheStarsSendsHighRatingsToTheReviewAndEndsThePrompts) {
    for (int stars : {0, 3, 5}) {
        // The logs are emptied so that each round looks only at its own reports; the device calls
        // are cleared inside start().
        notices.clear();
        events.clear();
        SDKManager& sdk = start();
        ASSERT_TRUE(sdk.showRate());
        if (stars > 0) {
            ASSERT_TRUE(press("Star" + std::to_string(stars)));
        }
        PopupRateCtl& rate = *sdk.ratePopControl;
        // Button names count from 1 and this array from 0: after "Star3" the entries 0 to 2 are on
        // and the others off. The entries are not the buttons themselves, since press() could not
        // find a button that is switched off.
        for (int i = 0; i < PopupRateCtl::kStars; ++i)
            EXPECT_EQ(rate.stars[size_t(i)]->gameObject().activeSelf(), i < stars) << stars;
        ASSERT_TRUE(press("Rate"));
        // Rating without a chosen star sends no event, so there is no "game_rate_0".
        EXPECT_EQ(sent("game_rate_" + std::to_string(stars)), stars > 0);
        EXPECT_EQ(device.called("appReview()"), stars >= PopupRateCtl::kReviewFromStars) << stars;
        EXPECT_EQ(visible("PopupRate"), nullptr);
        // This holds in the round without stars too: pressing Rate is what ends the prompts,
        // whatever the number.
        EXPECT_FALSE(sdk.showRate()) << "rated: no more prompts";
    }
}

TEST_F(ShellPopupTest, ClosingTheRatePopupKeepsThePromptsAndAShowStartsWithoutStars) {
    SDKManager& sdk = start();
    ASSERT_TRUE(sdk.showRate());
    ASSERT_TRUE(press("Star2"));
    ASSERT_TRUE(press("Close"));
    EXPECT_EQ(visible("PopupRate"), nullptr);
    // Close does not count as rating, so the popup may come again, and the two stars chosen before
    // must be gone from both the count and the pictures.
    ASSERT_TRUE(sdk.showRate());
    EXPECT_EQ(sdk.ratePopControl->countStar, 0);
    EXPECT_FALSE(sdk.ratePopControl->stars[0]->gameObject().activeSelf());
}

TEST_F(ShellPopupTest, OldVersionsShowNothingAndAForcedUpdateHasNoClose) {
    SDKManager& sdk = start();
    // The first argument is the offered version and the second the kind of update: 2 hides the
    // close button and keeps the popup open after Update, 1 allows both ways out. Version 20 is
    // refused, 25 and 26 are shown.
    sdk.showUpdate(20, 1, "com.muster.crowd", "", "", "");
    EXPECT_EQ(visible("PopupUpdate"), nullptr);

    sdk.showUpdate(25, 2, "com.muster.crowd", "", "Big news", "Go");
    UpdateGameController* update = sdk.updateGameController.get();
    ASSERT_NE(update, nullptr);
    EXPECT_NE(visible("PopupUpdate"), nullptr);
    EXPECT_FALSE(update->btClose->activeSelf());
    EXPECT_EQ(update->txtTitle->text, "Big news");
    EXPECT_NE(update->txtDes->text, "Go") << "texts of 3 characters or fewer stay";
    sdk.showUpdate(25, 2, "com.muster.crowd", "", "Новое", "新版本");
    EXPECT_EQ(update->txtTitle->text, "Новое");
    EXPECT_NE(update->txtDes->text, "新版本") << "three characters of nine bytes are still three";
    ASSERT_TRUE(press("Update"));
    EXPECT_NE(visible("PopupUpdate"), nullptr) << "a forced update stays";

    // The popup that was just forced is reused for an optional update, so the close button must be
    // switched on again and not only off.
    sdk.showUpdate(26, 1, "com.muster.crowd", "https://example.test/new", "", "");
    EXPECT_TRUE(update->btClose->activeSelf());
    ASSERT_TRUE(press("Update"));
    EXPECT_EQ(visible("PopupUpdate"), nullptr);
    // The update popup has a canvas of its own. Switching off the shell's canvas instead would
    // hide everything else placed under it.
    EXPECT_FALSE(sdk.canvasUpdate->activeSelf()) << "its canvas goes with it";
    EXPECT_TRUE(sdk.PopupShowFirstAds->parent()->activeSelf()) << "the shell canvas stays";
}

TEST_F(ShellPopupTest, UpdateLinksGoThroughTheDevicesOpener) {
    SDKManager& sdk = start();
    std::vector<host::LinkOpened> opened;
    links->addListener([&](const host::LinkOpened& link) { opened.push_back(link); });
    sdk.showUpdate(25, 1, "com.other.game", "", "", "");
    ASSERT_TRUE(press("Update"));
    sdk.showUpdate(25, 1, "com.other.game", "javascript:alert(1)", "", "");
    ASSERT_TRUE(press("Update"));
    sdk.showUpdate(25, 1, "com.x&id=other game", "", "", "");
    ASSERT_TRUE(press("Update"));
    // The refused link is counted as well: the opener tells its listeners about it, marked as
    // rejected and not launched. The check must stop the test on failure, because the lines below
    // index the list.
    ASSERT_EQ(opened.size(), 3u);
    // The characters &, = and the space become %26, %3D and %20, so the text stays one id value
    // and cannot add a second parameter.
    EXPECT_EQ(opened[2].address, "market://details?id=com.x%26id%3Dother%20game")
        << "a remote package can name nothing but a package";
    EXPECT_EQ(opened[0].address, "market://details?id=com.other.game");
    EXPECT_EQ(opened[0].kind, host::LinkKind::Store);
    EXPECT_EQ(opened[1].kind, host::LinkKind::Rejected)
        << "a remote link that is no web or store link opens nothing";
    EXPECT_FALSE(opened[1].launched);
}

TEST_F(ShellPopupTest, AMissingTemplateIsLoggedAndTheCallReturns) {
    launch();
    content::registerShellTemplates(*app);
    content::registerServicesScene(*app);
    // Errors logged up to here are left out of the count below.
    const size_t before = errors.size();  // this bare app has no resources: the id table is unread
    app->loadScene(content::kServicesScene);
    SDKManager& sdk = *SDKManager::Instance();
    sdk.flagShowSplashLoading = 2;
    app->step();
    // Only this call is checked by its result; the next three are checked through the log alone.
    EXPECT_FALSE(sdk.showRate());
    SDKManager::showPopupNotConnection("", "");
    sdk.showUpdate(30, 1, "x", "", "", "");
    sdk.showNotSupportIAP();
    // The bare app has no plug-ins either: their bridges log that once each, apart from these.
    size_t missing = 0;
    for (size_t i = before; i < errors.size(); ++i)
        missing += errors[i].find("no popup at") != std::string::npos;
    // One line for each call: rate, no connection, update and purchases not supported.
    EXPECT_EQ(missing, 4u);
}

TEST_F(ShellPopupTest, TheNotSupportedPopupCanBeLeft) {
    SDKManager& sdk = start();
    sdk.showNotSupportIAP();
    EXPECT_NE(visible("PopupNotSupportIAP"), nullptr);
    ASSERT_TRUE(press("OK"));
    EXPECT_EQ(visible("PopupNotSupportIAP"), nullptr);
    // Leaving with OK only hides the popup for now, so a later request must bring it back.
    sdk.showNotSupportIAP();
    EXPECT_NE(visible("PopupNotSupportIAP"), nullptr) << "shown again";
}

TEST(MyOpenAdsOb, ReadsIdAndLinkWithAnOptionalGameId) {
    struct Case {
        const char* text;
        bool ok;
        int id;
        const char* link;
        const char* gid;
    };
    // The link has a colon of its own, so only the first colon after a key may part it from its
    // value. A failed read leaves the record at its defaults: "id:7,gid:com.b.c.d" has a readable
    // id, yet idOb stays 0 because the link is missing.
    const Case cases[] = {
        {"id:7,link:https://a.test,gid:com.b", true, 7, "https://a.test", "com.b"},
        {"id:7,link:https://a.test", true, 7, "https://a.test", ""},
        {"link:https://a.test,gid:com.b", false, 0, "", ""},
        {"id:x7,link:https://a.test", false, 0, "", ""},
        {"id:7,gid:com.b.c.d", false, 0, "", ""},
        {"id:7,link:", false, 0, "", ""},  // too short
    };
    for (const Case& c : cases) {
        MyOpenAdsOb ad;
        EXPECT_EQ(ad.fromString(c.text), c.ok) << c.text;
        EXPECT_EQ(ad.idOb, c.id) << c.text;
        EXPECT_EQ(ad.linkAds, c.link) << c.text;
        EXPECT_EQ(ad.gameId, c.gid) << c.text;
        if (c.ok) {
            // The written text is read into a fresh record and written again; the row without a
            // gid must survive this as well.
            MyOpenAdsOb back;
            EXPECT_TRUE(back.fromString(ad.ToString())) << "its own text form reads back";
            EXPECT_EQ(back.ToString(), ad.ToString());
        }
    }
}

TEST_F(ShellPopupTest, TheOwnOpenAdReportsShownAndHiddenOnceAndLocksItsCloseForThreeSeconds) {
    SDKManager& sdk = start();
    std::vector<int> heard;
    MyOpenAdsOb ad;
    ad.gameId = "com.other.game";
    ASSERT_TRUE(sdk.shellPopups().showMyOpenAds(ad, [&](int state) { heard.push_back(state); }));
    PopupMyOpenAds& popup = *sdk.shellPopups().myOpenAds;
    EXPECT_FALSE(popup.btClose->isInteractable());
    // 2.9 seconds and then 3.1 in total lie on either side of the three-second lock, with a tenth
    // to spare so that the length of a frame does not decide the result.
    app->runSeconds(2.9);
    EXPECT_FALSE(popup.btClose->isInteractable());
    app->runSeconds(0.2);
    EXPECT_TRUE(popup.btClose->isInteractable());
    // The object is switched off and on directly, without a new showMyOpenAds call. The lock
    // starts again, but the callback stays silent after its first 1 for shown and 2 for hidden.
    popup.gameObject().setActive(false);
    popup.gameObject().setActive(true);
    EXPECT_FALSE(popup.btClose->isInteractable()) << "locked again at each show";
    popup.gameObject().setActive(false);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST_F(ShellPopupTest, AReusedOwnOpenAdWithoutAPictureShowsTheDrawnOneNotThePreviousAds) {
    SDKManager& sdk = start();
    MyOpenAdsOb plain;
    plain.gameId = "com.other.game";
    ASSERT_TRUE(sdk.shellPopups().showMyOpenAds(plain, [](int) {}));
    PopupMyOpenAds& popup = *sdk.shellPopups().myOpenAds;
    const std::string drawnPath = popup.imgContent->sprite();
    // Holding the sprite here keeps it alive through the test, so a later sprite cannot take its
    // address and pass for it.
    const std::shared_ptr<engine::Sprite> drawn = popup.imgContent->spriteObject();
    popup.gameObject().setActive(false);

    MyOpenAdsOb pictured = plain;
    // Four by four pixels of four bytes each make the 64 bytes.
    pictured.texture = std::make_shared<engine::Texture2D>(4, 4, std::vector<uint8_t>(64, 200));
    ASSERT_TRUE(sdk.shellPopups().showMyOpenAds(pictured, [](int) {}));
    ASSERT_EQ(&popup, sdk.shellPopups().myOpenAds.get()) << "the popup is reused";
    // A missing sprite would also differ from the drawn one, so its presence is checked first.
    ASSERT_TRUE(popup.imgContent->spriteObject());
    EXPECT_NE(popup.imgContent->spriteObject(), drawn);
    popup.gameObject().setActive(false);

    ASSERT_TRUE(sdk.shellPopups().showMyOpenAds(plain, [](int) {}));
    EXPECT_EQ(popup.imgContent->spriteObject(), drawn) << "not the previous ad's picture";
    EXPECT_EQ(popup.imgContent->sprite(), drawnPath);
}

TEST_F(ShellPopupTest, TheOwnOpenAdOpensAWebAddressAsALinkAndAnAppIdAsItsStorePage) {
    SDKManager& sdk = start();
    std::vector<host::LinkOpened> opened;
    links->addListener([&](const host::LinkOpened& link) { opened.push_back(link); });
    for (const char* gameId : {"https://muster.test/promo", "com.other.game"}) {
        MyOpenAdsOb ad;
        ad.gameId = gameId;
        sdk.shellPopups().showMyOpenAds(ad);
        ASSERT_TRUE(press("Picture"));
        // The tap on the picture closes the popup as well as opening the link, which leaves
        // nothing visible for the next round.
        EXPECT_EQ(visible("PopupMyOpenAds"), nullptr);
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].address, "https://muster.test/promo");
    EXPECT_EQ(opened[0].kind, host::LinkKind::Web);
    EXPECT_EQ(opened[1].address, "market://details?id=com.other.game");
}

TEST_F(ShellPopupTest, TheFrameworksOwnOpenAdShowsItsCloseOnlyWhenClosable) {
    start();
    std::vector<host::LinkOpened> opened;
    links->addListener([&](const host::LinkOpened& link) { opened.push_back(link); });
    auto* manager = GamePlugins::PopupManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (bool closable : {false, true}) {
        auto* shown = manager->showPopup<MyOpenAdsStaticCtrl>();
        ASSERT_NE(shown, nullptr) << "the popup manager finds it by its class";
        // Not kept for reuse, the popup is destroyed once its hide ends: watch it by handle.
        engine::Handle<MyOpenAdsStaticCtrl> popup(shown);
        popup->initAds(closable, "http://sandbox.test/promo/poster.jpg",
                       "market://details?id=com.other.game");
        app->runSeconds(3.1);
        // The wait goes past three seconds so that a close which never comes can be told from one
        // that is only late.
        EXPECT_EQ(popup->btCclose->activeSelf(), closable);
        popup->onClickAds();
        app->runSeconds(0.1);
        // Either outcome passes: the popup may already be destroyed, which empties the handle, or
        // still be hiding with isShowed false.
        EXPECT_TRUE(!popup || !popup->isShowed) << "the tap closes it";
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].address, "market://details?id=com.other.game");
}

}  // namespace
