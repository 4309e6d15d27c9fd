// The result screen as the player meets it, by taps on its controls: what a result pays and
// changes, the multiplier bar with ads that answer at once or frames later, the key chest and
// its nine chests, the simpler loss screen, and the mended faults (a bar still live while
// Continue pays, a late ad reward, a chest prize still in its clip at Continue, a second result
// for a level already decided).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/support/ScriptedAdsInScene.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameFixture.h"
#include "game/chase/EndingDefend.h"
#include "game/flow/DataManager.h"
#include "game/rewards/ChestOpenButton.h"
#include "game/rewards/ChestRewardPanel.h"
#include "game/rewards/RewardedAds.h"
#include "game/rewards/UIBonus.h"
#include "game/screens/EndGame.h"
#include "game/screens/LoseUI.h"
#include "game/screens/ResultDisplay.h"
#include "game/screens/Screens.h"
#include "game/screens/UIManager.h"
#include "host/sandbox/AttributionStandIn.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/web/SilentWebBackend.h"
#include "platform/web/Web.h"

using namespace muster;
using gametest::GameFixture;

namespace {

// A fixture that plays the result screen without a battle: begin() starts a game with stored
// settings and one scripted ad network, result() shows an outcome directly, and tap() presses
// controls through the event system. Calls that ask for time run the game clock, so the order of
// taps and waits in a test is part of what it checks. begin() may run several times in one test,
// each time on a new game.
class ResultScreenTest : public GameFixture {
  protected:
    void TearDown() override {
        // The shower is set through a static call and holds a pointer to this fixture, so it is
        // taken out before the base class tears the game down.
        if (app) RewardedAds::setShower(nullptr);
        GameFixture::TearDown();
    }
    // A game past its first screens at normal level `level`, with `stored` on top.
    void begin(int level = 1, std::map<std::string, engine::SettingValue> stored = {}) {
        // emplace leaves a key that is already there, so a value the test passes in wins over
        // these defaults.
        stored.emplace("check_firstplay", 1);
        stored.emplace("game_res_lv_normal", level);
        // Offline counts as offline from the first launch on.
        stored.emplace("cf_count_open_checkcon", 0);
        start(std::move(stored));
        web = webtest::provideSilentWeb(*app);
        // Level milestones go to the attribution service; its stand-in reports them.
        app->provide<engine::Attribution>(
            std::make_shared<host::AttributionStandIn>(host::AttributionStandIn::Behaviour{}, *threads));
        engine::GameObject::create("AdsProcessCB").addComponent<AdsProcessCB>();
        AdsHelper& ads = engine::GameObject::create("AdsHelper").addComponent<AdsHelper>();
        engine::ServiceReports::of(*app).addListener([this](const engine::ServiceReport& r) {
            if (r.kind == engine::ServiceReportKind::Attribution) attributions.push_back(r.name);
        });
        // One test network with an interstitial loaded, shown briefly, for any placement.
        app->step();
        // emplace drops the scripted ads of an earlier begin() and builds new ones bound to the
        // present game.
        scripted.emplace(*app, *threads);
        scripted->network().script("ironsource", engine::AdKind::Interstitial).onScreenMillis = 100;
        adtest::ScriptedAdapter& network = scripted->add(ads, 3, "ironsource");
        ads.currConfig.fullStepShowCircle = {3};
        ads.currConfig.fullStepShowRe.clear();
        ads.currConfig.fullSessionStart = 0;
        scripted->ready(network, "full_default");
        // Looking up a placement leaves a rule behind, so the table is emptied last.
        // askedInterstitial then reports just the requests made after begin().
        forgetAsked();
    }
    // A rewarded ad that answers only when the test says so, as a network does frames later.
    void holdRewardedAds() {
        // Each request is stored with its placement and its answer under the same index in asked
        // and pending. The caller gets its return value at once, so the game goes on running with
        // the ad still open until the test calls answer().
        RewardedAds::setShower([this](const RewardedRequest& request, int, RewardedAds::Answer answer) {
            asked.push_back(request.placement);
            pending.push_back(std::move(answer));
            return 0;
        });
    }
    // The index counts held requests from the start of the test, and at() throws if no such
    // request was made. The callback stays in the list after the call, so a test can answer the
    // same ad twice. In these tests state 8 brings the reward and 9 closes the ad without one.
    void answer(size_t index, int state) {
        pending.at(index)(state);
        app->step();
    }

    EndGame& screen() { return *UIManager::Instance()->GetScreen<EndGame>(ScreenName::ENDGAME); }
    ChestRewardPanel& chest() { return *screen().chestRewardPanel; }
    UIBonus& bar(bool win = true) { return win ? *screen().winDisplay->bonus : *screen().loseDisplay->bonus; }
    int gold() { return GameRes::getRes(RES_type::GOLD, 0); }
    int level() { return GameRes::GetLevel(Level_type::Normal); }
    int levelsBuilt() { return game().levelsCreated(); }
    // For a loss at level 4 the tests expect 500 * (1 - healthLeft): 375 for 0.25, 250 for 0.5 and
    // nothing for 1. With road set the loss pays a flat 100 instead.
    void result(bool win, float healthLeft = 0, bool road = false) {
        EndGame::ShowResult(win, healthLeft, road);
        app->runSeconds(0.8);  // the panel has slid in
    }
    // A tap at the centre of the visible control of that name, through the event system.
    bool tap(const std::string& name) {
        // False means the control was missing or out of reach and no input was sent. True means
        // only that the press and release were delivered, not that the control acted on them. The
        // point is read once, so both land on the same spot even if the control moves, and a
        // delivered tap takes two frames.
        auto found = engine::EventSystem::of(*app).findControl(name);
        if (!found || !found->reachable) return false;
        engine::Input::of(*app).pushPointerDown(found->centre);
        app->step();
        engine::Input::of(*app).pushPointerUp(found->centre);
        app->step();
        return true;
    }
    bool visible(const std::string& name) {
        auto found = engine::EventSystem::of(*app).findControl(name);
        return found && found->reachable;
    }
    bool sentAttribution(const std::string& name) const {
        return std::find(attributions.begin(), attributions.end(), name) != attributions.end();
    }
    // Whether the game asked for an interstitial of the placement: its request looks the
    // placement's rule up first, which makes the rule (with the caller's default flag) when the
    // configuration names none. `forgetAsked` drops those rules again.
    bool askedInterstitial(const std::string& placement) const {
        return AdsHelper::Instance()->listAdCf.count("full_" + placement) > 0;
    }
    void forgetAsked() { AdsHelper::Instance()->listAdCf.clear(); }
    // Whether an interstitial of the placement came on screen.
    bool shownInterstitial(const std::string& placement) const {
        // The space at the end closes the placement's name, so a longer placement that starts the
        // same does not match. rfind with position 0 accepts the text only at the beginning of a
        // line.
        const std::string start = "mysdk: ads onAdShowStart pl=full_" + placement + " ";
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    // Waits out the chests' entrances.
    void chestsReady() { app->runSeconds(1.6); }

    // Kept so that a test can cut and restore the connection in the middle of a result.
    std::shared_ptr<engine::Web> web;
    // Both lists grow through the whole test, over every begin() in it, as nothing here empties
    // them.
    std::vector<std::string> attributions, asked;
    // Optional because it needs the running app, which exists only once begin() has started it.
    std::optional<adtest::ScriptedAdsInScene> scripted;
    std::vector<RewardedAds::Answer> pending;
};

}  // namespace

// Levels 1 and 10 send a level_success event and 2 and 9 do not. The number in the name is padded
// to five digits, so level 10 gives level_success_00010.
TEST_F(ResultScreenTest, AWinPaysOnContinueRaisesTheLevelAndSendsItsMilestones) {
    struct Case {
        int level;
        bool milestone;
    } cases[] = {{1, true}, {2, false}, {9, false}, {10, true}};
    for (const Case& c : cases) {
        begin(c.level, {{"checkKeyAte", 1}});
        result(true);
        // The amount follows the level that was played, not the raised one: level 1 shows X300 and
        // level 10 shows X2100.
        EXPECT_EQ(screen().winDisplay->coinTxt->text, "X" + std::to_string(200 * c.level + 100));
        EXPECT_TRUE(screen().winDisplay->gameObject().activeSelf());
        EXPECT_FALSE(screen().loseDisplay->gameObject().activeSelf());
        EXPECT_EQ(level(), c.level + 1) << "the level rises with the result";
        EXPECT_EQ(DataManager::checkKeyAte(), 0) << "a won level lets the road key show again";
        EXPECT_EQ(sentAttribution(fmt::format("level_success_{:05}", c.level)), c.milestone) << c.level;
        EXPECT_TRUE(sentAttribution("af_level_achieved"));
        EXPECT_EQ(gold(), 0) << "nothing is paid before Continue";

        int built = levelsBuilt();
        ASSERT_TRUE(tap("continueBtn"));
        EXPECT_EQ(gold(), 200 * c.level + 100);
        EXPECT_TRUE(askedInterstitial("continue_win"));
        EXPECT_TRUE(shownInterstitial("continue_win")) << "the loaded test ad, while the level is made";
        // The result of this tap is left unchecked, since the button may already be out of reach.
        // What counts is that the gold does not rise again.
        tap("continueBtn");
        EXPECT_EQ(gold(), 200 * c.level + 100) << "Continue takes one tap";
        // The two waits enclose the moment the level is built, 2.6 + 2.6 = 5.2 s after Continue:
        // not yet at 5 s, done by 5.5 s.
        app->runSeconds(5);
        EXPECT_EQ(levelsBuilt(), built);
        app->runSeconds(0.5);
        EXPECT_EQ(levelsBuilt(), built + 1) << "2.6 s of wait, 2.6 s of loading";
        EXPECT_EQ(gold(), 200 * c.level + 100) << "paid once";
    }
}

TEST_F(ResultScreenTest, EveryThirdNormalWinLeadsToABackwardLevelAndLossesChangeNothing) {
    begin(4);
    // Builds the next level without going through Continue. It has to come between results,
    // because a second result for a level already won would be ignored and the win not counted.
    auto next = [&] {
        game().CreateLevel();
        app->step();
    };
    for (bool win : {true, false, true}) {
        result(win, 0.5f);
        EXPECT_EQ(PlayerPrefsUtil::currentModeGame(), 0);
        next();
    }
    // Two wins and a loss take the level from 4 to 6. The third win makes it 7 and switches the
    // mode, and the backward win further down makes it 8.
    EXPECT_EQ(level(), 6);
    EXPECT_EQ(PlayerPrefsUtil::countPlayNormal(), 2);
    result(true);
    EXPECT_EQ(PlayerPrefsUtil::currentModeGame(), 1);
    EXPECT_EQ(PlayerPrefsUtil::countPlayNormal(), 0);
    next();
    EXPECT_EQ(GameManager::GameMode, GAMEMODE::BACKWARD);
    int backward = GameRes::GetLevel(Level_type::Backward);
    result(true);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Backward), backward + 1);
    EXPECT_EQ(level(), 8) << "a backward win raises the normal level too";
    EXPECT_EQ(PlayerPrefsUtil::currentModeGame(), 0);
}

TEST_F(ResultScreenTest, LossesPayTheBeatenShareAndAFullArmyLeftLeavesAtOnce) {
    begin(4);
    result(false, 0, true);
    EXPECT_TRUE(screen().loseDisplay->gameObject().activeSelf());
    EXPECT_EQ(screen().loseDisplay->coinTxt->text, "X100");
    EXPECT_EQ(level(), 4);
    game().CreateLevel();
    // A quarter of the health is left, so three quarters of 500 is paid.
    result(false, 0.25f);
    EXPECT_EQ(screen().rewardCoin, 375);
    game().CreateLevel();

    result(false, 1);
    EXPECT_EQ(screen().rewardCoin, 0);
    int built = levelsBuilt();
    ASSERT_TRUE(tap("continueBtn"));
    EXPECT_TRUE(askedInterstitial("continue_lose"));
    // Three frames are enough here, against the 5.2 s that a result with coins needs.
    app->runFrames(3);
    EXPECT_EQ(levelsBuilt(), built + 1) << "nothing to pay: single frames, no slider";
    EXPECT_EQ(gold(), 0) << "the earlier results were left without Continue";
}

TEST_F(ResultScreenTest, ContinueOfflineShowsThePopupAndPaysNothing) {
    begin(3);
    result(true);
    // The connection is cut only after the result is up, so it is the tap on Continue that meets
    // the missing network.
    web->setReachable(false);
    ASSERT_TRUE(tap("continueBtn"));
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(askedInterstitial("continue_win"));
    web->setReachable(true);
    app->runSeconds(0.2);
    ASSERT_TRUE(tap("continueBtn")) << "the result stays for another try";
    EXPECT_EQ(gold(), 700);
}

TEST_F(ResultScreenTest, TheMultiplierStopsWithTheRewardAndContinuePaysTheMultipliedAmount) {
    // With either stored value the reward arrives during the tap itself, so no held ad is needed
    // and the amounts can be read straight after it.
    for (int removed : {2, 4}) {
        begin(1, {{"key_mem_rm_ads", removed}});
        result(true);
        UIBonus& b = bar();
        ASSERT_TRUE(b.active);
        EXPECT_EQ(b.moneyBonusText->text, "+ " + std::to_string(b.currentCoin));
        ASSERT_TRUE(tap("bonusButton")) << "the reward comes inside the press";
        // Read after the tap, because the amount changes with the arrow until the reward stops it.
        int multiplied = b.currentCoin;
        // A win at level 1 is worth 300, so a multiple of 300 that is at least 600 means a whole
        // multiplier of two or more.
        EXPECT_EQ(multiplied % 300, 0);
        EXPECT_GE(multiplied, 600);
        EXPECT_EQ(screen().rewardCoin, multiplied);
        EXPECT_FALSE(b.active);
        EXPECT_FALSE(visible("bonusButton"));
        EXPECT_FLOAT_EQ(b.coinImage->colour.a, 0.5f);
        EXPECT_FLOAT_EQ(b.moneyBonusText->colour.a, 0.5f);
        float stopped = b.currentPoint;
        app->runSeconds(0.6);
        EXPECT_EQ(b.currentPoint, stopped) << "the arrow stands still";
        EXPECT_EQ(screen().winDisplay->coinTxt->text, "X" + std::to_string(multiplied)) << "the X stays";
        ASSERT_TRUE(tap("continueBtn"));
        EXPECT_EQ(gold(), multiplied);
    }
}

TEST_F(ResultScreenTest, TheZoneThatCountsIsTheOneUnderTheArrowWhenALateRewardArrives) {
    begin(1);
    holdRewardedAds();
    result(true);
    ASSERT_TRUE(tap("bonusButton"));
    ASSERT_EQ(asked, std::vector<std::string>{"GetCoin"});
    // The bar goes on running while the ad is open, so the zone under the arrow at the tap and the
    // one at the answer can differ.
    app->runSeconds(0.37);
    answer(0, 9);  // a close without a reward changes nothing
    EXPECT_TRUE(bar().active);
    EXPECT_EQ(screen().rewardCoin, 300);
    answer(0, 8);
    int atArrival = bar().currentCoin;
    EXPECT_EQ(screen().rewardCoin, atArrival);
    EXPECT_FALSE(bar().active);
}

TEST_F(ResultScreenTest, ARewardAfterContinuePaysOnlyTheDifferenceOnce) {
    begin(1);
    holdRewardedAds();
    result(true);
    ASSERT_TRUE(tap("bonusButton"));
    ASSERT_TRUE(tap("continueBtn"));
    EXPECT_EQ(gold(), 300);
    EXPECT_FALSE(bar().active) << "Continue stops the bars before it pays";
    // Continue has paid 300 and frozen the bar at this amount. If it stands at 900, say, the late
    // reward must add 600 to make 900 in all, not 900 on top of the 300.
    int stopped = bar().currentCoin;
    app->runSeconds(1);
    answer(0, 8);
    EXPECT_EQ(gold(), stopped) << "the multiplied amount in all";
    answer(0, 8);
    EXPECT_EQ(gold(), stopped) << "a second answer pays nothing";
    // Runs on past the point where the next level is built, to show that nothing more is paid on
    // the way.
    app->runSeconds(5);
    EXPECT_EQ(gold(), stopped);
}

TEST_F(ResultScreenTest, ALaterResultForADecidedLevelIsIgnored) {
    // The backward defence ends with the crowd's road death, then its own loss 2 s later.
    begin(4);
    result(false, 0, true);
    int built = levelsBuilt();
    ASSERT_TRUE(tap("continueBtn"));
    EXPECT_EQ(gold(), 100);
    result(false, 0.5f);
    EXPECT_EQ(screen().rewardCoin, 100) << "the paid result stays";
    // The 0.8 s inside result() counts as well, so about 5.8 s have passed since Continue and the
    // one new level must stand. That level is undecided, which is why the results below are
    // accepted again.
    app->runSeconds(5);
    EXPECT_EQ(levelsBuilt(), built + 1) << "the way back is not stopped";
    EXPECT_EQ(gold(), 100);

    // Before Continue the later result replaces the shown one.
    result(false, 0, true);
    result(false, 0.5f);
    // Half the health left gives 250. Only this amount is added to the 100 already paid, which
    // makes the 350 below.
    EXPECT_EQ(screen().rewardCoin, 250);
    ASSERT_TRUE(tap("continueBtn"));
    EXPECT_EQ(gold(), 350);

    // A win is final for its level: nothing replaces it or books it again.
    game().CreateLevel();
    app->step();
    result(true);
    // Read after the win has raised the level, so the comparison shows that the ignored loss
    // changed nothing.
    int after = level();
    result(false, 0, true);
    EXPECT_TRUE(screen().isWin);
    EXPECT_EQ(level(), after);
}

TEST_F(ResultScreenTest, ALaterResultChangesTheOpenCardInPlaceAndContinuePaysWhatItShows) {
    begin(4);
    // The first round taps Continue at once and the second waits 2 s. Both must pay the same,
    // whatever the card is still animating.
    for (bool tapEarly : {true, false}) {
        result(false, 0, true);
        ResultDisplay& card = *screen().loseDisplay;
        // These values are taken once the first slide has ended and serve as the rest position for
        // the checks below.
        engine::Vec3 rest = card.popup->transform().localPosition();
        float dim = card.bgImg->colour.a;
        float faded = screen().canvasGroup->alpha;
        // The lost defence's own result, about half a second after the road death.
        EndGame::ShowResult(false, 0.5f, false);
        // Only one frame is run, and result() is not used, because its 0.8 s would let a second
        // slide finish unnoticed.
        app->step();
        EXPECT_EQ(card.popup->transform().localPosition().y, rest.y) << "no second slide";
        EXPECT_FLOAT_EQ(card.bgImg->colour.a, dim) << "no second fade";
        EXPECT_GE(screen().canvasGroup->alpha, faded) << "the screen's fade is not started again";
        EXPECT_EQ(card.coinTxt->text, "X250");
        // The gold carries over from the first round, so the difference is checked and not the
        // total.
        int before = gold();
        if (!tapEarly) app->runSeconds(2);
        ASSERT_TRUE(tap("continueBtn"));
        EXPECT_EQ(gold() - before, 250) << "Continue pays what the card shows";
        // Long enough for the next level to be built, so the second round starts on an undecided
        // level.
        app->runSeconds(6);
    }
}

TEST_F(ResultScreenTest, ALostDefenceAfterTheRoadDeathWasContinuedLeavesTheChestOpen) {
    begin(4, {{"KeyGift", 3}});
    result(false, 0, true);
    ASSERT_TRUE(tap("continueBtn"));
    ASSERT_TRUE(chest().gameObject().activeSelf());
    // The loss comes from the defence's own ending here and not from result(), so the path between
    // the two is covered as well.
    engine::GameObject::create("Defence").addComponent<EndingDefend>().Finish(false);
    app->step();
    EXPECT_TRUE(chest().gameObject().activeSelf()) << "the chest panel stays";
    EXPECT_EQ(screen().rewardCoin, 100);
    EXPECT_EQ(gold(), 100);
}

TEST_F(ResultScreenTest, TheGlowTurnsOncePerEightSecondsHoweverOftenTheResultShows) {
    begin(2);
    // Four earlier showings come before the one that is measured. If each left its turn running,
    // the glow would move faster than a single turn allows.
    for (int i = 0; i < 4; ++i) {
        result(false, 0, true);
        game().CreateLevel();
    }
    result(false, 0, true);
    engine::Transform& glow = screen().loseDisplay->GlowRect->transform();
    float a = glow.localEulerAngles().z;
    app->runSeconds(2);
    // Adding 360 before the remainder keeps the angle positive when it wraps: from 350 to 80 gives
    // 80 - 350 + 360 = 90. One turn in 8 s is 45 degrees a second, so 2 s make 90.
    float turned = std::fmod(glow.localEulerAngles().z - a + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 2);
    // Hidden, the display's endless turn stops rather than piling up over the battles.
    int turning = engine::tweens::liveCount();
    screen().loseDisplay->gameObject().setActive(false);
    EXPECT_EQ(engine::tweens::liveCount(), turning - 1);
}

TEST_F(ResultScreenTest, ThreeKeysOpenTheChestWhosePrizesArePaidAtTheClipsReveal) {
    begin(10, {{"KeyGift", 3}});
    result(true);
    int built = levelsBuilt();
    ASSERT_TRUE(tap("continueBtn"));
    EXPECT_EQ(DataManager::KeyGift(), 0);
    EXPECT_TRUE(chest().gameObject().activeSelf());
    engine::Transform* title = chest().transform().find("Title");
    ASSERT_NE(title, nullptr) << "the panel says what it is";
    EXPECT_EQ(title->gameObject().getComponent<engine::Text>()->text, "LUCKY CHESTS");
    EXPECT_NE(chest().transform().find("Hint"), nullptr) << "and what to do";
    EXPECT_EQ(chest().highestPrizeTxt->text, "999") << "the first panel ever";
    EXPECT_EQ(ChestRewardPanel::firstOpenChest(), 1);
    int paid = gold();
    EXPECT_EQ(paid, 2100);
    EXPECT_FALSE(tap("Chest1")) << "chests take no tap while they enter";
    chestsReady();
    // currentChest counts the chests still closed, and it falls by one with each chest opened.
    EXPECT_EQ(chest().currentChest, 9);

    ASSERT_TRUE(tap("Chest1"));
    tap("Chest1");
    EXPECT_EQ(chest().currentkey, 2) << "an open chest takes no tap";
    EXPECT_EQ(gold(), paid) << "paid at the reveal, not at the tap";
    app->runSeconds(1.2);
    int first = gold() - paid;
    EXPECT_GE(first, 105) << "the level is 11 once the win is booked";
    EXPECT_LT(first, 420);
    EXPECT_EQ(chest().OpenButtons[0]->coinRewardText->text, std::to_string(first));
    ASSERT_TRUE(tap("Chest2"));
    app->runSeconds(1.2);
    // The same 999 that the panel showed as its highest prize.
    EXPECT_EQ(gold() - paid - first, 999) << "the first panel's second chest pays its high prize";
    EXPECT_FALSE(visible("continueButton"));
    ASSERT_TRUE(tap("Chest3"));
    EXPECT_EQ(chest().currentkey, 0);
    EXPECT_TRUE(visible("getMoreKeysButton"));
    EXPECT_TRUE(visible("continueButton"));
    EXPECT_TRUE(askedInterstitial("chestreward"));
    tap("Chest4");
    EXPECT_EQ(chest().currentChest, 6) << "no key, no chest";

    // Continue while the third chest is still in its clip: its prize is paid then, once.
    int before = gold();
    ASSERT_TRUE(tap("continueButton"));
    int third = gold() - before;
    EXPECT_GE(third, 105);
    EXPECT_LT(third, 420);
    EXPECT_EQ(levelsBuilt(), built + 1);
    EXPECT_TRUE(askedInterstitial("endgame"));
    // Runs past the moment of the third chest's reveal, which must not pay its prize a second
    // time.
    app->runSeconds(2);
    EXPECT_EQ(gold(), before + third);
    EXPECT_EQ(ChestRewardPanel::firstOpenChest(), 2);
}

TEST_F(ResultScreenTest, MoreKeysForAnAdOpenAllNineChestsAndSkipTheLeavingAd) {
    begin(10, {{"KeyGift", 3}, {"focrw", 2}, {"key_mem_rm_ads", 2}});
    result(true);
    ASSERT_TRUE(tap("continueBtn"));
    int high = chest().highestPrize;
    // The win has raised the level to 11, so the prize is 110 times a whole number from 99 to 109,
    // that is 10890 to 11990. The fixed 999 belongs to the first panel and does not apply with
    // this stored count.
    EXPECT_GE(high, 11 * 99 * 10);
    EXPECT_LE(high, 11 * 109 * 10);
    EXPECT_EQ(high % 110, 0);
    chestsReady();
    int opened = 0;
    auto open = [&](int n) {
        // opened keeps counting between calls, so the chests are taken in order: 1 to 3, then 4
        // and 5, and so on to 9. A failed ASSERT leaves only this lambda, not the test.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(tap("Chest" + std::to_string(++opened)));
    };
    open(3);
    // Three keys open three of the nine chests, and each of the three ads brings two more keys: 9
    // - 3 = 6, then 4, 2 and 0 chests left.
    for (int left : {6, 4, 2}) {
        EXPECT_EQ(chest().currentChest, left);
        ASSERT_TRUE(visible("getMoreKeysButton"));
        ASSERT_TRUE(tap("getMoreKeysButton"));
        EXPECT_EQ(chest().currentkey, 2);
        EXPECT_FALSE(visible("continueButton"));
        EXPECT_FALSE(visible("getMoreKeysButton"));
        open(2);
    }
    EXPECT_EQ(chest().currentChest, 0);
    EXPECT_TRUE(visible("continueButton"));
    EXPECT_FALSE(visible("getMoreKeysButton"));
    // Lets the clips of the last chests reach their reveal before the prizes are counted.
    app->runSeconds(1.2);
    int highs = 0;
    for (auto& c : chest().OpenButtons) highs += c->coinReward == high;
    EXPECT_LE(highs, 1) << "the high prize is won at most once per panel";
    // Drops the rules left by earlier requests, so the check below concerns this tap alone.
    forgetAsked();
    ASSERT_TRUE(tap("continueButton"));
    EXPECT_FALSE(askedInterstitial("endgame")) << "not after a rewarded ad";
}

TEST_F(ResultScreenTest, AMoreKeysRewardCountsOnceAndNotAfterThePanelIsLeft) {
    begin(3, {{"KeyGift", 3}, {"focrw", 2}});
    holdRewardedAds();
    // A loss leads to the chest too, as long as three keys are stored.
    result(false, 0, true);
    ASSERT_TRUE(tap("continueBtn"));
    chestsReady();
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(tap("Chest" + std::to_string(i)));
    ASSERT_TRUE(tap("getMoreKeysButton"));
    ASSERT_TRUE(sent("watch_ad_to_get_key"));
    answer(0, 8);
    EXPECT_EQ(chest().currentkey, 2);
    ASSERT_TRUE(tap("Chest4"));
    // One of the two keys has been spent on Chest4. A second grant would show as more than the one
    // key that is left.
    answer(0, 8);
    EXPECT_EQ(chest().currentkey, 1) << "the same ad's second answer gives nothing";
    ASSERT_TRUE(tap("Chest5"));
    ASSERT_TRUE(tap("getMoreKeysButton"));
    ASSERT_TRUE(tap("continueButton"));
    // Index 1 is the second ad, asked for just before Continue. Its reward arrives after the panel
    // was left, so the keys must stay at 0.
    answer(1, 8);
    EXPECT_EQ(chest().currentkey, 0) << "the panel is gone";
}

TEST_F(ResultScreenTest, SkipPaysEvenNothingAndChesttesOpensTheChest) {
    begin(2);
    result(false, 1);
    int built = levelsBuilt();
    screen().Skip();
    // The second call must neither pay nor build another level, which is why exactly one more
    // level is expected below.
    screen().Skip();
    EXPECT_EQ(gold(), 0);
    app->runSeconds(2.7);
    EXPECT_EQ(levelsBuilt(), built + 1);

    result(true);
    // Opens the panel with three keys although none were stored for this game.
    screen().chesttes();
    EXPECT_TRUE(chest().gameObject().activeSelf());
    EXPECT_EQ(chest().currentkey, 3);
    EXPECT_EQ(DataManager::KeyGift(), 0);
}

TEST_F(ResultScreenTest, TheSimplerLossScreenPaysAtOnceCountsUpAndBuildsOneLevel) {
    begin(4);
    EXPECT_EQ(UIManager::Instance()->ShowScreen<LoseUI>(ScreenName::ENDGAME, nullptr), nullptr)
        << "the full result screen wins the shared id";
    LoseUI* lose = nullptr;
    // The shared id leads to the full result screen, so the simpler one has to be found by its
    // component in the list of screens.
    for (auto& s : UIManager::Instance()->screens)
        if (auto* l = s->getComponent<LoseUI>()) lose = l;
    ASSERT_NE(lose, nullptr);
    lose->ActiveScreen();
    // The whole 230 is paid as soon as the screen is activated. The number on show only counts up
    // to it afterwards.
    EXPECT_EQ(gold(), 30 + 200);
    app->runSeconds(1);
    // Half of 230 after 1 s, so the count runs evenly over 2 s. The margin of 3 allows for the
    // length of a frame.
    EXPECT_NEAR(lose->havestCoin, 115, 3);
    app->runSeconds(1.2);
    EXPECT_EQ(lose->totalCoinsText->text, "+230");
    int built = levelsBuilt();
    ASSERT_TRUE(tap("continueButton"));
    // Called directly, past the button, to show that the screen itself refuses to continue twice.
    lose->Continue();
    EXPECT_EQ(levelsBuilt(), built + 1);
}

// The loading screen after a result says what comes: the next track after a win, the same
// level again after a loss.
TEST_F(ResultScreenTest, TheLoadingAfterALossSaysTheLevelIsTriedAgain) {
    for (bool win : {true, false}) {
        begin(4);
        result(win, 0.5f);
        ASSERT_TRUE(tap("continueBtn"));
        // 3 s lies between the end of the 2.6 s wait and the end of the loading at 5.2 s, so the
        // loading screen is up.
        app->runSeconds(3);
        auto* loading = UIManager::Instance()->GetScreen<LoadingScreen>(ScreenName::LOADING);
        ASSERT_NE(loading, nullptr);
        ASSERT_TRUE(loading->gameObject().activeSelf()) << win;
        // Checked first, because the loop over an empty list would pass without comparing a title.
        ASSERT_EQ(loading->titles.size(), 2u);
        for (auto& t : loading->titles)
            EXPECT_EQ(t->text, win ? LoadingScreen::kNextTitle : LoadingScreen::kRetryTitle) << win;
        // Ends this game so that the next pass begins from its own stored settings.
        quit();
    }
}
