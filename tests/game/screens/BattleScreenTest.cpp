// The battle screen as the game scene lays it out: the buy buttons' modes, the buy tutorial's
// top-up, the reserve, the two offers with the network checked before their ads, the unlock
// card and the catalogue, the tutorial hands and the health bars.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "foundation/LogEventApi.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameFixture.h"
#include "game/board/BattleController.h"
#include "game/board/Tiled.h"
#include "game/flow/CameraController.h"
#include "game/flow/DataManager.h"
#include "game/screens/AllyInventory.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/BuyAllyButton.h"
#include "game/screens/ChessInfoCtrl.h"
#include "game/screens/FillBar.h"
#include "game/screens/Reinforcements.h"
#include "game/screens/TutorialHands.h"
#include "game/screens/UnlockCard.h"
#include "game/track/LevelController.h"
#include "game/units/AICharacter.h"
#include "platform/graphics/Camera.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/web/SilentWebBackend.h"
#include "platform/web/Web.h"

using namespace muster;
using gametest::GameFixture;

namespace {

// Runs the battle screen inside the whole game: each test starts the app with stored settings,
// lets the board reach its preparation, then presses buttons or calls the board and reads back the
// panel, the units and the coins. toBoard has to run first, because the accessors below reach
// through the live level. The web backend stays in a member so that a test can cut the network
// halfway. Anything that is delayed or animated needs app time to pass before its result can be
// read.
class BattleScreenTest : public GameFixture {
  protected:
    // A fresh game at the preparation of level 1, merge tutorial done; ads removed unless asked.
    void toBoard(std::map<std::string, engine::SettingValue> stored = {}, bool adsRemoved = true) {
        // emplace keeps a key that is already there, so a value handed in by a test wins over
        // these defaults.
        stored.emplace("check_firstplay", 1);
        stored.emplace("first_time", 1);
        if (adsRemoved) stored.emplace("key_mem_rm_ads", 6);
        // Offline counts as offline from the first launch on.
        stored.emplace("cf_count_open_checkcon", 0);
        start(std::move(stored));
        // The app must have been started, since the backend is attached to it; the ad helper then
        // exists before play begins.
        web = webtest::provideSilentWeb(*app);
        engine::GameObject::create("AdsHelper").addComponent<AdsHelper>();
        play();
        board().PrepareBattle();
        // Gives the preparation time to open, so that tests begin on a settled board.
        app->runSeconds(2);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(GameManager::BattleState, BattleState::PREPARE);
    }
    BattleController& board() { return *LevelController::Instance()->currentBattleController; }
    BattlePanel& panel() { return *board().BattlePanel(); }
    int gold() { return GameRes::getRes(RES_type::GOLD, 0); }
    // Adds the difference to the current amount, which is negative when the purse has to shrink.
    void setGold(int value) { GameRes::AddRes(RES_type::GOLD, value - gold(), "test", false, 0, nullptr); }
    Tiled& tile(int index) { return *board().gridAlly[size_t(index)]; }
    void clearBoard() {
        // Walks a copy, because RemoveAlly takes units out of the very list being read. A handle
        // whose unit is gone gives null and is skipped.
        for (auto& h : std::vector(board().allyCrowd))
            if (AICharacter* u = h.get()) {
                board().RemoveAlly(u);
                engine::PoolManager::current().pool("Character").despawn(&u->gameObject());
            }
        // The tiles keep their own reference to a unit, so they are emptied separately; otherwise
        // they would still count as taken.
        for (auto& t : board().gridAlly) t->RemoveCharacter();
    }
    // Places a unit as the board does: spawn it, move it to the tile, then register it with both
    // tile and crowd. The index must lie within the grid, as it is not checked.
    AICharacter* put(int level, ChessType type, int index) {
        AICharacter* unit = board().SpawnUnit(board().allyContainer.get(), level, type);
        unit->transform().setPosition(tile(index).transform().position());
        board().AddAlly(&tile(index), unit);
        return unit;
    }
    int units() { return int(board().allyCrowd.size()); }
    std::shared_ptr<engine::Web> web;
};

TEST_F(BattleScreenTest, TheBuyButtonBuysFadesWhenFullAndOffersAFreeUnitWhenCoinsAreShort) {
    toBoard();
    BuyAllyButton& melee = *panel().buyMeleeBtn.front();
    engine::Button& button = *melee.button;
    // Read before the purchase, because buying changes the price.
    int price = DataManager::Instance()->GetPriceChess(ChessType::MELEE);

    // Exactly one price, so the purchase leaves 0 coins and the same button must then turn to its
    // ad mode.
    setGold(price);
    panel().UpdateDisplay();
    EXPECT_EQ(melee.mode(), BuyAllyButton::Mode::Buy);
    EXPECT_FALSE(melee.adsDisplay->activeSelf());
    int before = units();
    button.press();
    EXPECT_EQ(units(), before + 1);
    EXPECT_EQ(gold(), 0);
    EXPECT_NE(melee.textPrice->text, std::to_string(price)) << "the next price shows";
    // The coin log names what the coins went on by the kind's name.
    const auto& logged = Myapi::LogEventApi::Instance().listQueueLog();
    // Searches the whole queue, since other events may have been logged before this one.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const auto& r) {
        return r->jsonData.find(R"("dictionaryDetail":"buy_MELEE_ally")") != std::string::npos;
    }));

    // Short of coins and online: the ad gives a free unit, the price half shown.
    panel().UpdateDisplay();
    EXPECT_EQ(melee.mode(), BuyAllyButton::Mode::Ad);
    EXPECT_TRUE(melee.adsDisplay->activeSelf());
    EXPECT_FLOAT_EQ(melee.buyDisplay->alpha, BuyAllyButton::kFaded);
    // No coins are left, so a unit gained by this press can only come from the ad's reward.
    before = units();
    button.press();
    EXPECT_EQ(units(), before + 1) << "ads removed: the reward comes at once";
    EXPECT_EQ(gold(), 0);

    // Offline the press stays as it was, and still costs nothing.
    clearBoard();
    // A single ranger leaves plenty of free tiles, so a refused press cannot be put down to a full
    // board.
    put(1, ChessType::RANGER, 0);
    web->setReachable(false);
    panel().UpdateDisplay();
    before = units();
    button.press();
    EXPECT_EQ(units(), before) << "the network is checked before the ad";
    // Back online, and with ample coins below, so that the full board is the one thing left to
    // refuse a unit.
    web->setReachable(true);

    // A full board fades every picture and text of the button and switches it off.
    setGold(100000);
    clearBoard();
    for (int i = 0; i < int(board().gridAlly.size()); ++i) put(1, ChessType::MELEE, i);
    panel().UpdateDisplay();
    EXPECT_FALSE(button.interactable());
    EXPECT_FLOAT_EQ(melee.textPrice->colour.a, BuyAllyButton::kFaded);
    EXPECT_FLOAT_EQ(melee.unitView->colour.a, BuyAllyButton::kFaded);
    // Fading covers the pictures and texts on the button but leaves the background image on the
    // button's own object at full strength.
    EXPECT_FLOAT_EQ(melee.gameObject().getComponent<engine::Image>()->colour.a, 1) << "its own picture";
    before = gold();
    // Calls the handlers directly, past the button that is switched off. Both have to check for a
    // free tile themselves, or coins would go without a unit to show for them.
    melee.BuyChessOnClick();
    melee.WatchAdsOnClick();
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(units(), int(board().gridAlly.size()));
}

TEST_F(BattleScreenTest, CoinsThatArriveLaterRedrawTheBuyButtons) {
    toBoard();
    BuyAllyButton& melee = *panel().buyMeleeBtn.front();
    setGold(0);
    panel().UpdateDisplay();
    ASSERT_EQ(melee.mode(), BuyAllyButton::Mode::Ad);
    // The supply's coins are counted in half a second after its reward.
    DataManager::Instance()->AddCoin(DataManager::Instance()->GetPriceChess(ChessType::MELEE), 0.5f,
                                     "supply_coin");
    app->runSeconds(1);
    EXPECT_EQ(melee.mode(), BuyAllyButton::Mode::Buy) << "affordable once the coins are in";
}

TEST_F(BattleScreenTest, TheFirstBattleAfterTheFirstLossShowsTheBuyHandOnceAndTopsUpTheCoins) {
    struct Case {
        int counter, gold;
        bool shown;
        int counterAfter, goldAfter;  // -1: one melee price
    };
    // A counter of 1 shows the hand and moves on to 2; 99 shows nothing and adds nothing. The
    // coins are raised only as far as one melee price, so a purse of 5000 stays untouched.
    for (Case c : {Case{1, 0, true, 2, -1}, Case{1, 5000, true, 2, 5000}, Case{99, 0, false, 99, 0}}) {
        toBoard({{"count_show_tutorial", c.counter}, {"game_res_gold", c.gold}});
        int price = DataManager::Instance()->GetPriceChess(ChessType::MELEE);
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(panel().buyAllyTutorial->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(PlayerPrefsUtil::countShowTutorial(), c.counterAfter);
        // The price is known only once the game runs, so -1 in the table stands for it.
        EXPECT_EQ(gold(), c.goldAfter < 0 ? price : c.goldAfter);
        // Ends this game before the next row starts a new one with other stored values.
        quit();
    }
}

TEST_F(BattleScreenTest, TheReserveShowsOneButtonPerKindAndLevelAndSummonsOnlyOntoAFreeTile) {
    toBoard();
    clearBoard();
    // Two of the three entries share kind and level, so two buttons are expected, with the pair
    // counted on one of them.
    board().chessManager.reinforcement = {
        {ChessType::MELEE, 2, 0}, {ChessType::RANGER, 1, 0}, {ChessType::MELEE, 2, 0}};
    panel().UpdateDisplay();
    AllyInventory& reserve = *panel().allyInventory;
    auto shown = [&] {
        std::vector<SummonAllyButton*> out;
        // Hidden buttons stay in the list for reuse, so only the active ones are collected.
        for (auto& h : reserve.listButton)
            if (h && h->gameObject().activeSelf()) out.push_back(h.get());
        return out;
    };
    ASSERT_EQ(shown().size(), 2u);
    SummonAllyButton& twins = *shown()[0];
    EXPECT_EQ(twins.amount, 2);
    EXPECT_EQ(twins.amountText->text, "x2");
    EXPECT_TRUE(twins.icon->model()) << "the unit's own model";
    // Remembers how many buttons exist, so that a later redraw can be shown to add none.
    size_t made = reserve.listButton.size();

    twins.button->press();
    // The board was cleared before, so this one unit is the summoned one.
    EXPECT_EQ(units(), 1);
    EXPECT_EQ(board().allyCrowd.front()->level, 2);
    EXPECT_EQ(twins.amount, 1);
    panel().UpdateDisplay();
    EXPECT_EQ(reserve.listButton.size(), made) << "buttons are reused, never made twice";

    // Starts at 1 because the summoned unit stands on tile 0; together they fill the grid.
    for (int i = 1; i < int(board().gridAlly.size()); ++i) put(1, ChessType::MELEE, i);
    twins.button->press();
    EXPECT_EQ(twins.amount, 1) << "a full board takes nothing";
    // Three entries less the one summoned; the refused press must not have used up another.
    EXPECT_EQ(board().chessManager.reinforcement.size(), 2u);
    // Frees one tile, which takes both calls: one for the crowd, one for the tile.
    board().RemoveAlly(tile(5).character.get());
    tile(5).RemoveCharacter();
    twins.button->press();
    EXPECT_FALSE(twins.gameObject().activeSelf()) << "the last one hides its button";

    // A kind the reserve never held takes the hidden button, so that the buttons do not grow
    // with every kind and level the army passes through.
    made = reserve.listButton.size();
    // Only the ranger's entry was left, so the shown buttons must again be two, the second being
    // the hidden one put to a new use.
    board().chessManager.reinforcement.push_back({ChessType::MELEE, 3, 0});
    panel().UpdateDisplay();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(reserve.listButton.size(), made);
    EXPECT_TRUE(twins.gameObject().activeSelf());
    EXPECT_EQ(twins.chessInfo.level, 3);
    EXPECT_EQ(twins.amountText->text, "x1");
    board().RemoveAlly(tile(5).character.get());
    tile(5).RemoveCharacter();
    // Tile 5 is the single free tile, so the unit is bound to land there and can be checked by
    // position.
    twins.button->press();
    ASSERT_TRUE(tile(5).character);
    EXPECT_EQ(tile(5).character->level, 3) << "and summons its new kind";
}

// The reserve fills the free tiles by itself, the highest levels first, when the preparation
// opens and again when the fight starts; a stored entry without a unit template stays put.
TEST_F(BattleScreenTest, TheReserveFillsFreeTilesHighestFirstAtTheOpeningAndAtTheFight) {
    // Type 0 is melee and 1 is ranger. Level 99 has no template, yet as the highest level it comes
    // up first, so it must be passed over without stopping the rest.
    std::string reserve = R"({"type":0,"level":99,"index":0},{"type":1,"level":3,"index":0},)"
                          R"({"type":0,"level":2,"index":0})";
    // Thirty more units of level 1 are meant to outnumber the free tiles, so that some stay behind
    // and the order of filling shows.
    for (int i = 0; i < 30; ++i) reserve += R"(,{"type":0,"level":1,"index":0})";
    toBoard({{"chess_info", R"({"chessPieces":[],"reinforcement":[)" + reserve +
                                R"(],"highestMeleeLevel":2,"highestRangerLevel":3})"}});
    // A reference to the live list, so the sizes read further down follow what the board does to
    // it.
    auto& kept = board().chessManager.reinforcement;
    EXPECT_EQ(units(), int(board().gridAlly.size())) << "no tile left free";
    auto onBoard = [&](int level, ChessType type) {
        return std::any_of(board().allyCrowd.begin(), board().allyCrowd.end(),
                           [&](auto& h) { return h->level == level && h->chessType == type; });
    };
    EXPECT_TRUE(onBoard(3, ChessType::RANGER));
    EXPECT_TRUE(onBoard(2, ChessType::MELEE));
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const ChessStats& s) { return s.level == 99; }))
        << "no template, kept";
    // With the higher levels placed first, what remains can only be level 1 or the entry without a
    // template.
    EXPECT_TRUE(std::all_of(kept.begin(), kept.end(),
                            [](const ChessStats& s) { return s.level == 1 || s.level == 99; }));
    // Reads the stored text back through the parser, to show that the smaller reserve was written
    // and not just changed in memory.
    EXPECT_EQ(parseChessManager(PlayerPrefsUtil::chessInfo(), [](const std::string&) {}).reinforcement.size(),
              kept.size())
        << "saved";

    // A tile freed during the preparation is filled when the fight starts.
    size_t before = kept.size();
    // Keeps the pointer, because the unit is still needed for the despawn after it has left the
    // crowd.
    AICharacter* gone = tile(7).character.get();
    board().RemoveAlly(gone);
    engine::PoolManager::current().pool("Character").despawn(&gone->gameObject());
    tile(7).RemoveCharacter();
    // The gap stays open during the preparation; only the start of the fight below may close it.
    ASSERT_EQ(units(), int(board().gridAlly.size()) - 1);
    board().StartBattle();
    EXPECT_EQ(units(), int(board().gridAlly.size()));
    EXPECT_TRUE(tile(7).character);
    // Exactly one entry was spent on the one free tile.
    EXPECT_EQ(kept.size(), before - 1);
}

TEST_F(BattleScreenTest, TheOffersCheckTheNetworkBeforeTheirAdsAndPayOnlyOnTheReward) {
    toBoard({{"count_lose", 2}});
    // The remaining steps press the offer's button, so the test stops here if no support unit was
    // set up.
    ASSERT_TRUE(board().characterSupport);
    Reinforcements& offer = *panel().reinforcements;
    // Opens the offer directly at the level where the second picture takes over, then closes it,
    // so that the real call below starts from a closed offer.
    offer.Active(&board(), Reinforcements::kSecondAvatarLevel);
    EXPECT_EQ(offer.icon->sprite(), offer.avatar[1]);
    offer.Close();
    board().CallSuport();
    ASSERT_TRUE(panel().isSupportOfferOpen());
    // The game is at level 1, which still shows the first picture.
    EXPECT_EQ(offer.icon->sprite(), offer.avatar[0]);
    web->setReachable(false);
    offer.callHelp->press();
    EXPECT_TRUE(panel().isSupportOfferOpen());
    EXPECT_FALSE(board().hasCallSupport) << "offline: no ad, no unit";
    web->setReachable(true);
    offer.callHelp->press();
    EXPECT_FALSE(panel().isSupportOfferOpen());
    EXPECT_TRUE(board().hasCallSupport);

    // The supply pays the dearer price and one to three times it again.
    DataManager& data = *DataManager::Instance();
    // The reward is built on the higher of the two prices: at a price of 100 it lies between 200
    // and 400.
    int dearer = std::max(data.GetPriceChess(ChessType::MELEE), data.GetPriceChess(ChessType::RANGER));
    // The multiple is drawn anew at each opening, so forty openings give the bounds a fair trial.
    for (int i = 0; i < 40; ++i) {
        panel().OpenSupply();
        EXPECT_GE(panel().rewardSupplyCoin, 2 * dearer);
        EXPECT_LE(panel().rewardSupplyCoin, 4 * dearer);
    }
    EXPECT_TRUE(panel().supplyPanel->activeSelf());
    int coins = gold();
    web->setReachable(false);
    panel().collectSupplyBtn->press();
    // Waits as long as the paying case below, so that a late payment would be noticed.
    app->runSeconds(1);
    EXPECT_EQ(gold(), coins);
    EXPECT_TRUE(panel().supplyPanel->activeSelf());
    web->setReachable(true);
    panel().collectSupplyBtn->press();
    EXPECT_FALSE(panel().supplyPanel->activeSelf());
    // The panel closes at once, but the coins are counted in over time, so the purse is read a
    // second later.
    app->runSeconds(1);
    EXPECT_EQ(gold(), coins + panel().rewardSupplyCoin);
}

TEST_F(BattleScreenTest, AnAdThatIsNotWatchedChangesNothing) {
    // Ads are not removed here and the network is up, so each reward depends on the ad itself
    // being watched.
    toBoard({{"count_lose", 2}}, false);
    setGold(0);
    panel().UpdateDisplay();
    int before = units();
    // All three ad buttons of the screen are pressed in turn: the free unit, the support call and
    // the supply. Both offers must stay open so that the player can try again.
    panel().buyMeleeBtn.front()->button->press();
    board().CallSuport();
    panel().reinforcements->callHelp->press();
    panel().OpenSupply();
    panel().collectSupplyBtn->press();
    app->runSeconds(1);
    EXPECT_EQ(units(), before);
    EXPECT_FALSE(board().hasCallSupport);
    EXPECT_TRUE(panel().isSupportOfferOpen());
    EXPECT_TRUE(panel().supplyPanel->activeSelf());
    EXPECT_EQ(gold(), 0);
}

TEST_F(BattleScreenTest, ANewUnitLevelPopsTheUnlockCardWhichCollectsOnlyOnceGrownAndUnlocksItsCard) {
    toBoard();
    clearBoard();
    // Two twins of level 2; dropping one onto the other makes level 3, a level this game has not
    // had yet.
    AICharacter* a = put(2, ChessType::MELEE, 0);
    put(2, ChessType::MELEE, 1);
    ChessInfoCtrl& catalogue = *panel().chessInfoCtrl;
    // Cards are ordered by level from 1, so index 2 is level 3.
    Card& third = *catalogue.cards[2];
    EXPECT_EQ(third.statusTxt->text, "LOCKED");
    EXPECT_FALSE(third.unlockDisplay->activeSelf());
    ASSERT_TRUE(board().DropOnTile(tile(1), a));
    UnlockCard& card = *panel().unlockCard;
    EXPECT_FALSE(card.gameObject().activeSelf()) << "half a second later";
    // Just past the half second of delay: the card is on screen but has only begun to grow.
    app->runSeconds(0.55f);
    ASSERT_TRUE(card.gameObject().activeSelf());
    EXPECT_EQ(card.statusTxt->text, "Level 3");
    // The catalogue entry is unlocked as soon as the card appears, before it is collected.
    EXPECT_EQ(third.statusTxt->text, "Level 3");
    EXPECT_TRUE(third.unlockDisplay->activeSelf());
    EXPECT_TRUE(third.iconImg->model());
    card.Close();
    EXPECT_TRUE(card.gameObject().activeSelf()) << "still growing: the press is ignored";
    // About one second after the merge the button is still hidden; another second later it must be
    // there.
    app->runSeconds(0.5f);
    EXPECT_FALSE(card.collectButton->gameObject().activeSelf());
    app->runSeconds(1);
    ASSERT_TRUE(card.collectButton->gameObject().activeSelf());
    panel().OpenChessInfo();
    EXPECT_FALSE(panel().isOpenChessInfo) << "the catalogue waits for the card";
    card.collectButton->press();
    // Closing is animated too, so the card is gone only after a moment.
    app->runSeconds(0.6f);
    EXPECT_FALSE(card.gameObject().activeSelf());

    // The catalogue opens on the melee tab, and not during the fight.
    panel().OpenChessInfo();
    ASSERT_TRUE(panel().isOpenChessInfo);
    EXPECT_TRUE(catalogue.meleeDisplay->activeSelf());
    EXPECT_FALSE(catalogue.rangerDisplay->activeSelf());
    catalogue.rangerButton->press();
    EXPECT_TRUE(catalogue.rangerDisplay->activeSelf());
    catalogue.closeButton->press();
    EXPECT_FALSE(panel().isOpenChessInfo);
    // Sets the state by hand instead of running a fight, and puts it back at the end because it is
    // static and not tied to this board.
    GameManager::BattleState = BattleState::FIGHT;
    panel().OpenChessInfo();
    EXPECT_FALSE(panel().isOpenChessInfo);
    GameManager::BattleState = BattleState::PREPARE;
}

// The unlock card's COLLECT stands clear of FIGHT under it, at 9:16, 9:20 and 3:4.
TEST_F(BattleScreenTest, TheUnlockCardsCollectButtonStandsClearOfFight) {
    // Starts a fresh game for each shape, since the merge that brings up the card must be a new
    // level each time.
    atEveryScreenShape([&](int w, int h) {
        toBoard();
        engine::Screen::of(*app).setSize(w, h);
        clearBoard();
        AICharacter* a = put(2, ChessType::MELEE, 0);
        put(2, ChessType::MELEE, 1);
        ASSERT_TRUE(board().DropOnTile(tile(1), a));
        // Covers the half second before the card comes and the time it needs to grow and show its
        // button.
        app->runSeconds(2.1f);
        UnlockCard& card = *panel().unlockCard;
        ASSERT_TRUE(card.collectButton->gameObject().activeInHierarchy());
        engine::UiRect collect = card.collectButton->getComponent<engine::RectTransform>()->screenRect();
        engine::UiRect fight = panel().startButton->getComponent<engine::RectTransform>()->screenRect();
        // Screen y grows downwards, so the lower edge of COLLECT is y + h and must be smaller than
        // the top of FIGHT.
        EXPECT_LT(collect.y + collect.h, fight.y) << "COLLECT ends above FIGHT";
    });
}

TEST_F(BattleScreenTest, AnUnlockCardDueAfterTheFightStartedWaitsForItsEnd) {
    toBoard();
    clearBoard();
    AICharacter* a = put(2, ChessType::MELEE, 0);
    put(2, ChessType::MELEE, 1);
    // The card is now due in half a second, and the fight starts before that time is up.
    ASSERT_TRUE(board().DropOnTile(tile(1), a));
    GameManager::Instance()->StartBattle();
    ASSERT_EQ(GameManager::BattleState, BattleState::FIGHT);
    UnlockCard& card = *panel().unlockCard;
    // Well past the moment the card was due, so it is being held back and is not merely late.
    app->runSeconds(1);
    EXPECT_FALSE(card.gameObject().activeSelf()) << "the fight stays in view";
    // Runs frame by frame until the fight is decided, for at most 3600 frames, one minute at 60 a
    // second, so that a fight without an end fails the test and does not hang it.
    for (int i = 0; i < 60 * 60 && GameManager::BattleState == BattleState::FIGHT; ++i) app->runFrames(1);
    ASSERT_EQ(GameManager::BattleState, BattleState::FINISH);
    // One more step lets the waiting card notice the new state.
    app->step();
    EXPECT_TRUE(card.gameObject().activeSelf()) << "the card comes once the fight is decided";
}

TEST_F(BattleScreenTest, TheMergeHandGlidesOneLoopAtATimeAndWaitsBehindTheUnlockCard) {
    toBoard();
    BattleTutorial& hand = *panel().battleTutorial;
    engine::Vec3 a = tile(0).transform().position(), b = tile(4).transform().position();
    panel().OnTutorial(a, b);
    // The hand lies over the board while the control panel is put away; OffTutorial brings the
    // panel back.
    EXPECT_TRUE(hand.gameObject().activeSelf());
    EXPECT_FALSE(panel().controlPanel->activeSelf());
    EXPECT_TRUE(hand.arrowR->gameObject().activeSelf());
    EXPECT_FALSE(hand.arrowT->gameObject().activeSelf());
    engine::Vec2 start = hand.hand->anchoredPosition();
    EXPECT_NEAR(start.x, hand.pos2.x, 0.01f) << "it starts on the second unit";
    // Taken with one loop running, so two further shows may neither add nor leave behind a tween.
    int tweens = engine::tweens::liveCount();
    hand.Show(1, a, b);
    hand.Show(1, a, b);
    EXPECT_EQ(engine::tweens::liveCount(), tweens) << "a new show stops the old loop";
    // At 60 frames a second this is the whole way to the first unit; the 30 frames after it are
    // the way back, so the loop lasts 90 frames.
    app->runFrames(60);
    EXPECT_NEAR(hand.hand->anchoredPosition().x, hand.pos1.x, 1) << "one second to the first";
    app->runFrames(30);
    EXPECT_NEAR(hand.hand->anchoredPosition().x, hand.pos2.x, 1) << "half a second back";
    EXPECT_LT(hand.pos1.x, hand.pos2.x) << "the tile on the left shows on the left";

    // A point behind the camera still gives a place.
    engine::Vec3 behind = board().cam->transform().position() - board().cam->transform().forward() * 5.0f;
    engine::Vec3 p = BattleTutorial::WorldToScreenSpace(board().cam.get(), hand.area.get(), behind);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // The merge made a new level: step 2 points ahead of it, once the card is collected.
    clearBoard();
    // The merged unit is placed by hand and reported to the panel directly, which leaves out the
    // drag.
    AICharacter* merged = put(3, ChessType::MELEE, 2);
    panel().UnlockNewChess(merged);
    // Step 2 is set up at once, arrows included, although the hand stays hidden until the card is
    // closed.
    EXPECT_EQ(panel().stepTutorial, 2);
    EXPECT_TRUE(hand.arrowT->gameObject().activeSelf());
    EXPECT_FALSE(hand.arrowR->gameObject().activeSelf());
    EXPECT_FALSE(hand.gameObject().activeSelf()) << "the card covers the board";
    app->runSeconds(2.1f);
    UnlockCard& card = *panel().unlockCard;
    ASSERT_TRUE(card.isOpen);
    card.Close();
    app->runSeconds(0.6f);
    EXPECT_TRUE(hand.gameObject().activeSelf()) << "shown again while the tutorial runs";
    // Being visible is not enough: the position must still change ten frames later, or the loop
    // was lost while hidden.
    engine::Vec2 resumed = hand.hand->anchoredPosition();
    app->runFrames(10);
    EXPECT_GT(glm::length(hand.hand->anchoredPosition() - resumed), 0.1f) << "and glides on";

    // A hidden hand keeps no loop running, or every battle would leave one behind.
    int gliding = engine::tweens::liveCount();
    panel().OffTutorial();
    EXPECT_FALSE(hand.gameObject().activeSelf());
    EXPECT_TRUE(panel().controlPanel->activeSelf());
    EXPECT_EQ(engine::tweens::liveCount(), gliding - 1);

    BuyAllyTutorial& buy = *panel().buyAllyTutorial;
    // Show, hide and show again must come back to the same count, so repeated use does not pile up
    // tweens.
    buy.ShowTutorial();
    int bobbing = engine::tweens::liveCount();
    buy.HideObj();
    EXPECT_EQ(engine::tweens::liveCount(), bobbing - 1) << "the buy hand stops bobbing when hidden";
    buy.ShowTutorial();
    EXPECT_EQ(engine::tweens::liveCount(), bobbing);
}

// The first merge tutorial starts while the runners walk onto the board. Its hand and arrow lie on
// the tiles of a pair that merges, stay there while the camera moves, and its second step points
// at a free tile, where the drag it asks for is taken.
TEST_F(BattleScreenTest, TheMergeTutorialShowsAPairThatMergesAndThenAFreeTile) {
    toBoard();
    clearBoard();
    // A ranged and a melee unit on the first two tiles, which cannot merge; two melee twins on the
    // next two, still walking on, a few steps short of their tiles.
    put(1, ChessType::RANGER, 0);
    put(2, ChessType::MELEE, 1);
    for (int i : {2, 3}) {
        AICharacter* walking = put(1, ChessType::MELEE, i);
        // Moves the unit but not its place on the tile, so a hand that followed the units would
        // point away from the tiles.
        walking->transform().setPosition(tile(i).transform().position() + engine::Vec3{-5, 0, -4});
    }
    // toBoard marks the merge tutorial as done; this opens it again before the check for a pair.
    PlayerPrefsUtil::firstTime(0);
    board().Check4Merge(true);
    ASSERT_TRUE(panel().isShowTutorial);
    BattleTutorial& hand = *panel().battleTutorial;
    engine::Camera* cam = board().cam.get();
    // Works backwards from a place on the screen: projects each tile, adds the offset and returns
    // the tile within one unit of it, or null if none is that close.
    auto tileAt = [&](engine::Vec3 shown, engine::Vec3 offset) -> Tiled* {
        for (auto& t : board().gridAlly) {
            engine::Vec3 p =
                BattleTutorial::WorldToScreenSpace(cam, hand.area.get(), t->transform().position());
            if (glm::length(p + offset - shown) < 1) return t.get();
        }
        return nullptr;
    };
    // Finds the nearest point of the segment by projecting onto it, held between 0 and 1, and
    // accepts a distance below 1. The ends must differ, or it divides by zero; checkPair asserts
    // that first.
    auto onSegment = [](engine::Vec2 p, engine::Vec3 a, engine::Vec3 b) {
        engine::Vec2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
        float t = std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(ap - ab * t) < 1;
    };
    // Checks the pair by what stands on the tiles and not by fixed numbers, so it can be used
    // again after the camera has moved.
    auto checkPair = [&](const char* when) {
        Tiled* a = tileAt(hand.pos1, hand.offsetHand);
        Tiled* b = tileAt(hand.pos2, hand.offsetHand);
        ASSERT_TRUE(a && b && a != b) << when;
        ASSERT_TRUE(a->character && b->character) << when;
        EXPECT_EQ(a->character->level, b->character->level) << when;
        EXPECT_EQ(a->character->chessType, b->character->chessType) << when;
        // The positions include the hand's offset while the arrow lies on the tiles themselves, so
        // the offset is taken off again.
        engine::Vec3 middle = (hand.pos1 + hand.pos2) * 0.5f - hand.offsetHand;
        EXPECT_NEAR(hand.arrowR->anchoredPosition().x, middle.x, 1) << when;
        EXPECT_NEAR(hand.arrowR->anchoredPosition().y, middle.y, 1) << when;
        EXPECT_TRUE(onSegment(hand.hand->anchoredPosition(), hand.pos1, hand.pos2)) << when;
    };
    checkPair("at the start");
    // 2 + 3 = 5 in either order, so it does not matter which twin the hand starts from.
    EXPECT_EQ(tileAt(hand.pos1, hand.offsetHand)->index + tileAt(hand.pos2, hand.offsetHand)->index, 5)
        << "the twins on tiles 2 and 3";
    engine::Vec3 first = hand.pos1;
    // Moves the view sideways and in depth, so that places computed once at the start would no
    // longer match the tiles.
    CameraController::Instance()->transform().setPosition(
        CameraController::Instance()->transform().position() + engine::Vec3{3, 0, 2});
    app->runFrames(2);
    // Makes sure the shift is far larger than the tolerance of 1, or the second check would prove
    // nothing.
    EXPECT_GT(glm::length(hand.pos1 - first), 5) << "the view moved";
    checkPair("after the camera moved");

    // Looked up before the drop, because the merge switches the hand to step 2 and gives it new
    // positions.
    Tiled* from = tileAt(hand.pos1, hand.offsetHand);
    Tiled* onto = tileAt(hand.pos2, hand.offsetHand);
    AICharacter* moved = from->character.get();
    // The tile ahead of the merge holds a unit of another level, which refuses the new one.
    engine::Vec3 ahead =
        onto->transform().position() + onto->character->transform().forward() * BattlePanel::kAheadOfUnit;
    Tiled* blocked = nullptr;
    // Takes the tile nearest to the point ahead; the first tile passed starts the search.
    for (auto& t : board().gridAlly)
        if (!blocked || glm::length(t->transform().position() - ahead) <
                            glm::length(blocked->transform().position() - ahead))
            blocked = t.get();
    // Fills that tile only if it is empty. A ranger of level 3 cannot merge with the melee unit of
    // level 2 that the twins make.
    if (!blocked->character) put(3, ChessType::RANGER, blocked->index);
    ASSERT_TRUE(board().DropOnTile(*onto, moved));
    // The test drops the unit without a drag, so it also empties the tile the unit came from.
    from->RemoveCharacter();
    AICharacter* merged = onto->character.get();
    ASSERT_EQ(merged->level, 2);
    EXPECT_EQ(panel().stepTutorial, 2);
    // In step 2 the places carry no hand offset, so the lookup is done with zero.
    Tiled* target = tileAt(hand.pos2, engine::Vec3(0));
    ASSERT_TRUE(target) << "step 2 points at a tile";
    EXPECT_FALSE(target->character) << "a free one";
    EXPECT_EQ(tileAt(hand.pos1, engine::Vec3(0)), onto) << "from the new unit";
    EXPECT_TRUE(board().DropOnTile(*target, merged)) << "and the move it asks for is taken";
}

// Step 2 of the merge tutorial asks for a move rows ahead, past a taken tile: its arrow's tip lies
// on the free tile it means (where the drop is taken), not on the taken one between.
TEST_F(BattleScreenTest, TheMoveAheadArrowEndsOnTheFreeTileBeyondATakenOne) {
    toBoard();
    clearBoard();
    engine::Camera* cam = board().cam.get();
    // Projects through the screen itself and not through the tutorial's own conversion, so the
    // arrow is measured against an independent place.
    auto onScreen = [&](const Tiled& t) {
        engine::Vec3 p = engine::Screen::of(*app).worldToScreenPoint(*cam, t.transform().position());
        return engine::Vec2(p.x, p.y);
    };
    // Tiles are matched in the world with half a unit of tolerance; null means that the board ends
    // there.
    auto tileNear = [&](engine::Vec3 point) -> Tiled* {
        for (auto& t : board().gridAlly)
            if (glm::length(t->transform().position() - point) < 0.5f) return t.get();
        return nullptr;
    };
    // The new unit on a back-row tile, another kind on the tile right ahead of it.
    const float step = glm::length(tile(1).transform().position() - tile(0).transform().position());
    AICharacter* merged = nullptr;
    Tiled* middle = nullptr;
    // Looks for a tile with two more tiles in front of it. The direction comes from a placed unit,
    // so each try puts one down and clears the board again if there is no room ahead.
    for (auto& t : board().gridAlly) {
        merged = put(3, ChessType::MELEE, t->index);
        engine::Vec3 forward = merged->transform().forward();
        middle = tileNear(t->transform().position() + forward * step);
        if (middle && tileNear(t->transform().position() + forward * (2 * step))) break;
        clearBoard();
        middle = nullptr;
    }
    ASSERT_TRUE(middle);
    put(1, ChessType::RANGER, middle->index);
    // Starts the tutorial on two arbitrary tiles, because the report of the new unit moves on to
    // step 2 only while it runs.
    panel().OnTutorial(tile(0).transform().position(), tile(1).transform().position());
    panel().UnlockNewChess(merged);
    app->runSeconds(2.1f);
    // The card hides the hand, so it must be open and then closed before the arrow can be
    // measured.
    ASSERT_TRUE(panel().unlockCard->isOpen);
    panel().unlockCard->Close();
    app->runSeconds(0.6f);
    BattleTutorial& hand = *panel().battleTutorial;
    ASSERT_TRUE(hand.arrowT->gameObject().activeInHierarchy());
    Tiled* target = nullptr;
    for (auto& t : board().gridAlly)
        if (glm::length(BattleTutorial::WorldToScreenSpace(cam, hand.area.get(), t->transform().position()) -
                        hand.pos2) < 1)
            target = t.get();
    ASSERT_TRUE(target);
    ASSERT_FALSE(target->character) << "step 2 means a free tile";
    // A neighbouring tile is one spacing away, a diagonal one about 1.4 and the tile two rows
    // ahead 2, so 1.5 separates them.
    ASSERT_GT(glm::length(target->transform().position() - tile(merged->index).transform().position()),
              1.5f * step)
        << "past the taken one";
    engine::LayoutFrame arrow = hand.arrowT->screenFrame();
    // The drawn arrow points up: its tip is the top of its rectangle, its tail the bottom.
    engine::Vec2 tip = arrow.turned({arrow.centre().x, arrow.rect.y});
    engine::Vec2 tail = arrow.turned({arrow.centre().x, arrow.rect.y + arrow.rect.h});
    // The tolerance is a quarter of a row as seen on the screen, so it scales with the view and
    // stays well short of the taken tile.
    const float rowOnScreen = glm::length(onScreen(*middle) - onScreen(tile(merged->index)));
    EXPECT_LT(glm::length(tip - onScreen(*target)), 0.25f * rowOnScreen) << "the tip on the free tile";
    EXPECT_LT(glm::length(tail - onScreen(tile(merged->index))), glm::length(tail - onScreen(*target)))
        << "the tail towards the new unit";
    EXPECT_TRUE(board().DropOnTile(*target, merged)) << "the tile it means takes the move";
}

TEST_F(BattleScreenTest, TheHealthBarsSweepUpAtThePreparationAndShowTheShareOnEveryHit) {
    toBoard();
    FillBar& ally = *panel().healthBarAlly;
    // With true the bar starts empty and fills over about a second: partly full after 0.5 s, full
    // after 1.1 s.
    ally.InitializeBar(true);
    EXPECT_FLOAT_EQ(ally.fill(), 0);
    app->runSeconds(0.5f);
    EXPECT_GT(ally.fill(), 0.1f);
    EXPECT_LT(ally.fill(), 1);
    app->runSeconds(0.6f);
    EXPECT_FLOAT_EQ(ally.fill(), 1);
    // Starts a second sweep and hits the unit at once, so both want to set the bar.
    ally.InitializeBar(true);
    panel().UpdateAllyHealth(0.25f);
    // Longer than a whole sweep, so a sweep still running would have pushed the bar back to full
    // by now.
    app->runSeconds(1.1f);
    EXPECT_FLOAT_EQ(ally.fill(), 0.25f) << "a hit ends the sweep";
    // With false the bar is full at once, without any time passing.
    ally.InitializeBar(false);
    EXPECT_FLOAT_EQ(ally.fill(), 1);
    ally.Deactive();
    EXPECT_FALSE(ally.gameObject().activeSelf());
}

}  // namespace
