// The menu and its panels, the first-play screens, the subscribe popup and the debug tools as
// the game scene plays them, by real taps on the simulated clock: the upgrades and their free
// offer, the settings switches, the offline coins, the lucky wheel, and the faults mended here.
#include <gtest/gtest.h>

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameFixture.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/ChessRecord.h"
#include "game/debug/DebugCorner.h"
#include "game/debug/DebugPanels.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/LocalTimeText.h"
#include "game/rewards/LuckySpin.h"
#include "game/rewards/OfflineEarning.h"
#include "game/rewards/WheelRules.h"
#include "game/screens/EndGame.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Screens.h"
#include "game/screens/SettingCtrl.h"
#include "game/screens/SubcribePopup.h"
#include "game/screens/UIManager.h"
#include "game/screens/UpgradeButton.h"
#include "host/TempDir.h"
#include "platform/engine/DebugMode.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace muster;
using gametest::GameFixture;

namespace {

// One hour in milliseconds, the unit of kStartUtcMillis and of the offsets given to stamp().
constexpr int64_t kHour = 3'600'000;

// Runs the real game scene over a chosen set of stored settings. A test starts the game with
// menuWith or startInDebugMode, acts through tap or a direct call, lets simulated time pass, then
// reads the components, the stored values or the sent events. A second start within one test
// replaces the game, so pointers into the earlier scene must be fetched again.
class MetaScreensTest : public GameFixture {
  protected:
    // Starts past the first-play screens. emplace leaves an existing key alone, so a test that
    // passes its own check_firstplay keeps that value. The AdsHelper object is added after the
    // scene is up.
    void menuWith(std::map<std::string, engine::SettingValue> stored) {
        stored.emplace("check_firstplay", 1);
        start(std::move(stored));
        engine::GameObject::create("AdsHelper").addComponent<AdsHelper>();
    }
    MainMenu& menu() { return *UIManager::Instance()->GetScreen<MainMenu>(ScreenName::MENU); }
    LuckySpin& wheel() { return *menu().luckySpin; }
    int gold() { return GameRes::getRes(RES_type::GOLD, 0); }
    PlayerPrefsBase& prefs() { return PlayerPrefsBase::Instance(); }
    // A tap on the visible control with this name, through hit-testing; false when none is there.
    bool tap(const std::string& name) {
        // The control is looked up before anything is pressed, so a false result has sent no input
        // and run no frame. A true result means that the tap was delivered, not that the control
        // acted on it; tests of refused presses rely on this difference.
        auto control = engine::EventSystem::of(*app).findControl(name);
        if (!control || !control->reachable) return false;
        engine::Input::of(*app).pushPointerDown(control->centre);
        // A frame runs between press and release, so that the two arrive in separate frames, as
        // with a real finger. The second step below lets the release take effect before the caller
        // checks anything.
        app->step();
        engine::Input::of(*app).pushPointerUp(control->centre);
        app->step();
        return true;
    }
    // For things without a control name to look up, such as a language entry. It does not check
    // that anything lies under the point, so the caller must check the effect.
    void tapAt(engine::Vec2 p) {
        engine::Input::of(*app).pushPointerDown(p);
        app->step();
        engine::Input::of(*app).pushPointerUp(p);
        app->step();
    }
    // The game scene as `start` builds it, in debug mode.
    void startInDebugMode() {
        launch({{"check_firstplay", 1}});
        app->provide<engine::DebugMode>(std::make_shared<engine::DebugMode>(engine::DebugMode{true}));
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(debugData_.path(), MUSTER_ASSET_DIR));
        muster::content::registerGameScene(*app);
        app->loadScene(muster::content::kGameScene);
        app->step();
        muster::SDKManager::CBFinishShowLanAge().raise(0);
        app->step();
    }
    // An unset handle reads as "?", so a missing label fails the comparison instead of crashing
    // the test.
    std::string text(const engine::Handle<engine::Text>& t) { return t ? t->text : "?"; }
    // Backs the DiskFiles of startInDebugMode; as a member it keeps the directory in place for the
    // whole test body.
    host::testing::TempDir debugData_;
    // The stored text form of a time relative to the simulated start. Negative offsets lie in the
    // past: stamp(-kHour) is one hour before the game starts.
    std::string stamp(int64_t offsetMillis) {
        return formatLocalTime(apptest::kStartUtcMillis + offsetMillis);
    }
};

TEST_F(MetaScreensTest, APaidUpgradeOpensTheFreeOfferOfThatStatAlone) {
    // The prices read here run 200, 400 and 600 at levels 1, 2 and 3. With 300 coins the first
    // upgrade leaves 100, which is short of the next price, and that shortage together with the
    // paid upgrade opens the free offer.
    menuWith({{"game_res_gold", 300}, {"key_mem_rm_ads", 2}});
    UpgradeButton& power = *menu().upgradePowerButton;
    UpgradeButton& coin = *menu().upgradeCoinButton;
    EXPECT_EQ(text(power.coinRequireText[0]), "200");
    EXPECT_EQ(text(power.levelTexts[0]), "LEVEL 1");
    ASSERT_TRUE(tap("upgradePowerButton"));
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(DataManager::Instance()->userData.levelPower, 2);
    EXPECT_TRUE(sent("upgrade_power"));
    EXPECT_EQ(text(power.levelTexts[0]), "LEVEL 2");
    EXPECT_EQ(text(power.coinRequireText[0]), "FREE") << "the coins are short of 400";
    EXPECT_TRUE(power.notify->activeSelf());
    EXPECT_EQ(power.coinIcon->sprite(), power.coinSpr[1]);
    EXPECT_FALSE(power.disableObject->activeSelf());
    EXPECT_EQ(text(coin.coinRequireText[0]), "200");
    EXPECT_TRUE(coin.disableObject->activeSelf()) << "the other stats keep their overlay";
    // With ads removed the reward comes inside the press.
    ASSERT_TRUE(tap("upgradePowerButton"));
    EXPECT_EQ(DataManager::Instance()->userData.levelPower, 3);
    EXPECT_EQ(gold(), 100) << "the free upgrade costs nothing";
    EXPECT_EQ(text(power.coinRequireText[0]), "600") << "the offer is closed";
    EXPECT_FALSE(power.notify->activeSelf());
    // The press is delivered, since the tap returns true, but with 100 coins against a price of
    // 600 and the offer used up it must change nothing.
    ASSERT_TRUE(tap("upgradePowerButton"));
    EXPECT_EQ(DataManager::Instance()->userData.levelPower, 3)
        << "a second free upgrade needs a paid one first";
}

TEST_F(MetaScreensTest, WithoutCoinsOrAPaidUpgradeNothingHappens) {
    // 150 coins are short of the 200 that a first upgrade costs, and no paid upgrade has opened an
    // offer.
    menuWith({{"game_res_gold", 150}});
    for (const char* name : {"upgradePowerButton", "upgradeCoinButton", "upgradeHealthButton"}) {
        ASSERT_TRUE(tap(name)) << name;
    }
    const UserData& data = DataManager::Instance()->userData;
    // The three stats start at level 1, so a sum of 3 shows that none of them rose.
    EXPECT_EQ(data.levelPower + data.levelCoin + data.levelHealth, 3);
    EXPECT_EQ(gold(), 150);
    EXPECT_TRUE(menu().upgradeHealthButton->disableObject->activeSelf());
}

// Coins paid by anything else (the wheel, the offline earning) light the cards they now afford
// at once, without a tap on them.
TEST_F(MetaScreensTest, TheCardsRedrawWhenTheCoinsChangeElsewhere) {
    menuWith({{"game_res_gold", 150}});
    UpgradeButton& power = *menu().upgradePowerButton;
    ASSERT_TRUE(power.disableObject->activeSelf());
    // 150 + 612 = 762 coins cover the price of 200; taking 700 away leaves 62, which does not. A
    // frame runs after each change because the card may redraw on the next update and not inside
    // AddRes.
    GameRes::AddRes(RES_type::GOLD, 612, "spin", false, 0, nullptr);
    app->runFrames(1);
    EXPECT_FALSE(power.disableObject->activeSelf());
    GameRes::AddRes(RES_type::GOLD, -700, "test", false, 0, nullptr);
    app->runFrames(1);
    EXPECT_TRUE(power.disableObject->activeSelf());
}

// The wheel pays what its labels showed when the pointer stopped, and the labels stay as they
// were until the wheel is opened again.
TEST_F(MetaScreensTest, TheWheelPaysWhatThePointerShowsAndKeepsItsLabels) {
    // A stored board, so that a fresh draw of the unit slots would change their levels.
    menuWith(
        {{"game_res_lv_normal", 3}, {"chess_info", R"({"highestMeleeLevel":6,"highestRangerLevel":6})"}});
    ASSERT_TRUE(tap("openLuckySpinBtn"));
    LuckySpin& spin = wheel();
    // Joins the main text and the level text of a slot with a space. The part before the first
    // space is cut out again below to get the amount.
    auto labels = [&] {
        std::vector<std::string> out;
        for (auto& p : spin.pieces) out.push_back(text(p->text) + " " + text(p->levelText));
        return out;
    };
    const std::vector<std::string> seen = labels();
    const int before = gold();
    ASSERT_TRUE(tap("spinFree"));
    app->runSeconds(8);
    ASSERT_FALSE(spin.isSpinning);
    EXPECT_EQ(labels(), seen) << "the labels after the spin";
    // The slot is worked out from the angle at which the wheel rests, not from the prize the
    // component reports, so this compares the payment with what a player sees.
    const int under = wheel::slotUnderPointer(spin.wheelAngle(), int(spin.wheelPieces.size()));
    const std::string shown = seen[size_t(under)].substr(0, seen[size_t(under)].find(' '));
    // Coin labels start with a plus sign, and for them the gold gained must spell the same text. A
    // unit label has no such sign and pays no coins to compare, so that outcome is covered by the
    // label check alone.
    if (shown.front() == '+') {
        EXPECT_EQ("+" + std::to_string(gold() - before), shown) << "paid what the pointer shows";
    }
    spin.Close();
    spin.Active();
    // A new draw may hold other prizes, so just the number of slots is compared.
    EXPECT_EQ(spin.wheelPieces.size(), seen.size()) << "drawn anew at the next opening";
}

TEST_F(MetaScreensTest, TheRemoveAdsButtonIsGoneWhenAdsWereBoughtAway) {
    menuWith({{"key_mem_rm_ads", 4}});
    EXPECT_FALSE(menu().removeAdsBtn->gameObject().activeSelf());
    EXPECT_FALSE(menu().restoreBtn->gameObject().activeSelf());
}

TEST_F(MetaScreensTest, TheSettingsSwitchMusicAndVibrationAndReadBackOnOpening) {
    // 7 stands for any stored value that is neither 0 nor 1. It reads as off, so the first tap
    // must store 1, and the next one 0.
    menuWith({{"key_config_music", 7}});
    ASSERT_TRUE(tap("settingButton"));
    SettingCtrl& settings = *menu().settingPanel;
    ASSERT_TRUE(settings.gameObject().activeSelf());
    EXPECT_FALSE(settings.isTurnMusicOn) << "a value other than 1 reads as off";
    ASSERT_TRUE(tap("audioButton"));
    EXPECT_EQ(PlayerPrefsUtil::MusicSetting(), 1);
    ASSERT_TRUE(tap("audioButton"));
    EXPECT_EQ(PlayerPrefsUtil::MusicSetting(), 0);
    ASSERT_TRUE(tap("vibrationButton"));
    // Nothing was stored for vibration, and a single tap turns it to 0, so a missing setting
    // counts as on.
    EXPECT_EQ(PlayerPrefsUtil::VibrationSetting(), 0);
    auto picture = [](engine::Button& b) {
        // The on or off picture is taken by position, as the third child of the button; reordering
        // the children of these buttons breaks this lookup.
        return b.gameObject().children()[2]->getComponent<engine::Image>()->sprite();
    };
    EXPECT_EQ(picture(*settings.vibrationButton), settings.offSprite);
    ASSERT_TRUE(tap("closeButton"));
    EXPECT_FALSE(settings.gameObject().activeSelf());
    // The setting changes while the panel is closed, so a picture kept from the last opening would
    // be wrong here.
    PlayerPrefsUtil::MusicSetting(1);
    ASSERT_TRUE(tap("settingButton"));
    EXPECT_EQ(picture(*settings.audioButton), settings.onSprite) << "reloaded at every opening";
}

TEST_F(MetaScreensTest, TimeAwayPaysWholeHoursAndTheDoubleOnceOnTopOfAClaim) {
    // 3 h 40 min away counts as 3 whole hours. The expected 2700 coins are thus 900 for each hour
    // at level 5, and the 40 minutes add nothing.
    menuWith({{"time_logged", stamp(-(3 * kHour + 40 * 60'000))},
              {"game_res_lv_normal", 5},
              {"key_mem_rm_ads", 2}});
    OfflineEarning& offline = *menu().offlineEarning;
    ASSERT_TRUE(offline.gameObject().activeSelf());
    EXPECT_EQ(offline.rewardCoin, 2700);
    EXPECT_EQ(text(offline.txtCoin), "2700");
    // Unreadable text turns into 0 and misses by far, so this checks both the format and the
    // value. The 100 ms leave room for the frames that run during the start.
    EXPECT_NEAR(double(parseLocalTime(OfflineEarning::lastTimePref()).value_or(0)),
                double(apptest::kStartUtcMillis), 100)
        << "moved on to now";
    app->runSeconds(1);
    ASSERT_TRUE(tap("claimBtn"));
    EXPECT_FALSE(offline.gameObject().activeSelf());
    EXPECT_EQ(gold(), 2700);
    // A double reward that arrives after the plain claim pays only the difference, once.
    offline.DoubleReward();
    // The plain claim has already paid 2700, so the late double adds another 2700 to reach 5400,
    // and the repeated call adds nothing.
    EXPECT_EQ(gold(), 5400);
    offline.DoubleReward();
    EXPECT_EQ(gold(), 5400);
}

TEST_F(MetaScreensTest, TheDoubleAfterAnAdPaysTwice) {
    menuWith({{"time_logged", stamp(-100 * kHour)}, {"game_res_lv_normal", 2}, {"key_mem_rm_ads", 2}});
    EXPECT_EQ(menu().offlineEarning->rewardCoin, 17280);
    app->runSeconds(1);
    ASSERT_TRUE(tap("claimDoubleBtn"));
    // There was no plain claim first, so the one press pays the whole double: 2 x 17280 = 34560,
    // starting from no gold.
    EXPECT_EQ(gold(), 34560);
    EXPECT_FALSE(menu().offlineEarning->gameObject().activeSelf());
}

TEST_F(MetaScreensTest, NoOfflineCoinsForShortTimesUnreadableTextsOrAClockSetBack) {
    struct Case {
        const char* what;
        std::string stored;
    };
    // These stored times must not open the panel: 59 minutes hold no whole hour, the month-first
    // text with AM does not parse, and a time five hours ahead would give a negative absence.
    const Case cases[] = {{"59 minutes", stamp(-59 * 60'000)},
                          {"an unreadable text", "12/29/2026 11:09:11 AM"},
                          {"a clock set back", stamp(5 * kHour)},
                          {"the first start", ""}};
    for (const Case& c : cases) {
        menuWith({{"time_logged", c.stored}});
        EXPECT_FALSE(menu().offlineEarning->gameObject().activeSelf()) << c.what;
        // The stored time is moved to now even when nothing is paid, so a bad or future value does
        // not linger until the next start.
        EXPECT_NEAR(double(parseLocalTime(OfflineEarning::lastTimePref()).value_or(0)),
                    double(apptest::kStartUtcMillis), 100)
            << c.what;
    }
}

TEST_F(MetaScreensTest, AFreeSpinTurnsTheWheelToItsPrizeAndStartsTheCountdown) {
    menuWith({{"game_res_lv_normal", 3}});
    EXPECT_NEAR(double(parseLocalTime(prefs().getString("last_time_spin", "")).value_or(0)),
                double(apptest::kStartUtcMillis), 100)
        << "the first opening writes the reference day";
    ASSERT_TRUE(tap("openLuckySpinBtn"));
    LuckySpin& spin = wheel();
    EXPECT_EQ(text(spin.timeText), "SPIN");
    EXPECT_TRUE(spin.notify->activeSelf());
    EXPECT_FALSE(spin.spinWithAD->gameObject().activeSelf());
    EXPECT_EQ(spin.wheelPieces[0].amount, 212);
    EXPECT_EQ(spin.wheelPieces[2].amount, 812);
    const int before = gold();
    ASSERT_TRUE(tap("spinFree"));
    EXPECT_TRUE(spin.isSpinning);
    EXPECT_EQ(prefs().getInt("spin_count", 0), 1);
    app->runSeconds(2);
    EXPECT_TRUE(spin.isSpinning);
    // Passes in two cases: the close button cannot be reached, or it takes the tap and the holder
    // stays active. It fails if a tap closes the panel during the spin.
    EXPECT_FALSE(tap("spinClose") && !spin.holder->activeSelf()) << "the panel stays while the wheel turns";
    // rfind with position 0 is a starts-with test. About two seconds into a five-minute wait the
    // text is in the 04:50s, and the last digit is left open so that a frame more or less does not
    // matter.
    EXPECT_EQ(text(spin.timeText).rfind("FREE IN 04:5", 0), 0u) << text(spin.timeText);
    EXPECT_TRUE(spin.spinWithAD->gameObject().activeSelf()) << "the ad spin is offered meanwhile";
    app->runSeconds(3);
    EXPECT_FALSE(spin.isSpinning);
    const int prize = spin.lastPrize();
    ASSERT_GE(prize, 0);
    // The reported prize and the resting angle are two separate results, and they must agree on
    // the slot.
    EXPECT_EQ(wheel::slotUnderPointer(spin.wheelAngle(), int(spin.wheelPieces.size())), prize)
        << "the prize stops under the pointer";
    const WheelPiece& won = spin.wheelPieces[size_t(prize)];
    if (won.rewardType == RewardType::COIN) {
        EXPECT_EQ(gold(), before + won.amount);
    } else {
        // The wheel hands units over through the saved board, so the board text is parsed again
        // here. None was stored at the start, so the reserve holds just the units won.
        ChessManager board = parseChessManager(PlayerPrefsUtil::chessInfo(), {});
        EXPECT_EQ(int(board.reinforcement.size()), won.amount);
    }
    // Five seconds have already run since the spin, so 300 more go past the end of the five-minute
    // wait.
    app->runSeconds(300);
    EXPECT_EQ(text(spin.timeText), "SPIN") << "the free spin is back";
    EXPECT_FALSE(spin.spinWithAD->gameObject().activeSelf());
    EXPECT_TRUE(spin.spinFree->interactable());
}

TEST_F(MetaScreensTest, AnAdSpinCountsAndTheWheelIgnoresSpinsWhileTurning) {
    menuWith({{"key_mem_rm_ads", 2}});
    LuckySpin& spin = wheel();
    spin.Active();
    // Calling the component directly goes round any disabled button, so what is tested is the
    // guard inside SpinWithAD and Spin.
    spin.SpinWithAD();
    EXPECT_EQ(prefs().getInt("spin_ad_count", 0), 1);
    spin.SpinWithAD();
    spin.Spin();
    EXPECT_EQ(prefs().getInt("spin_ad_count", 0), 1) << "ignored while spinning";
    // The accepted ad spin raises the general count as well as its own. The 1 comes from it, since
    // the later Spin call was ignored.
    EXPECT_EQ(prefs().getInt("spin_count", 0), 1);
}

TEST_F(MetaScreensTest, TheDailyCountersResetOnANewDateEvenOnTheSameDayOfTheMonth) {
    // The stored date is one month back, on the same day of the month.
    const int64_t monthBack = apptest::kStartUtcMillis - 31LL * 24 * kHour;
    menuWith({{"last_time_spin", formatLocalTime(monthBack)}, {"spin_count", 9}, {"spin_ad_count", 4}});
    // The default of -1 tells a counter that was reset to 0 from one that is missing.
    EXPECT_EQ(prefs().getInt("spin_count", -1), 0);
    EXPECT_EQ(prefs().getInt("spin_ad_count", -1), 0);
    EXPECT_NEAR(double(parseLocalTime(prefs().getString("last_time_spin", "")).value_or(0)),
                double(apptest::kStartUtcMillis), 100);
    // One hour before the start must still be the same local date. This holds as long as
    // kStartUtcMillis does not fall within the first hour of the local day.
    menuWith({{"last_time_spin", stamp(-kHour)}, {"spin_count", 9}, {"spin_ad_count", 4}});
    EXPECT_EQ(prefs().getInt("spin_count", -1), 9) << "the same date keeps them";
}

TEST_F(MetaScreensTest, AUnitPrizeGoesToTheReserveEvenOfAnUnreadableBoard) {
    struct Case {
        const char* what;
        std::string board;
    };
    for (const Case& c : {Case{"no saved board", ""}, Case{"an unreadable one", "{not json"}}) {
        menuWith({{"chess_info", c.board}});
        LuckySpin& spin = wheel();
        // The draw varies, so the first unit slot is searched for. The index field of a piece is
        // also its position in wheelPieces, which the lookup below relies on.
        int unitSlot = -1;
        for (const WheelPiece& p : spin.wheelPieces)
            if (p.rewardType == RewardType::CHARACTER && unitSlot < 0) unitSlot = p.index;
        ASSERT_GE(unitSlot, 0);
        // A copy, so the expected amount and level stay put whatever CompleteSpin does to the
        // pieces.
        const WheelPiece prize = spin.wheelPieces[size_t(unitSlot)];
        // Ends a spin on the chosen slot directly, with no random prize and no waiting for the
        // wheel.
        spin.CompleteSpin(unitSlot);
        ChessManager board = parseChessManager(PlayerPrefsUtil::chessInfo(), {});
        ASSERT_EQ(int(board.reinforcement.size()), prize.amount) << c.what;
        EXPECT_EQ(board.reinforcement[0].level, prize.level) << c.what;
        EXPECT_TRUE(spin.reward->activeSelf()) << "the card shows the prize";
        // Searching for an empty text succeeds in any line, so the check runs just when the case
        // has a board text to look for.
        if (!c.board.empty()) {
            bool keptOld = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(c.board) != std::string::npos;
            });
            EXPECT_TRUE(keptOld) << "the warning carries the old text";
        }
    }
}

TEST_F(MetaScreensTest, TheUnitPrizeOfABoardStoredAboveTheTableIsAUnitOfTheTable) {
    // The stored board claims level 40 for both kinds of unit. The drawn level must be brought
    // within the table's highest level, and GetChess must then find an entry for it.
    menuWith({{"chess_info", R"({"chessPieces":[],"reinforcement":[],"highestMeleeLevel":40,)"
                             R"("highestRangerLevel":40})"}});
    const ChessContainerSO& table = *DataManager::Instance()->chessContainer;
    for (const WheelPiece& p : wheel().wheelPieces)
        if (p.rewardType == RewardType::CHARACTER) {
            EXPECT_LE(p.level, table.HighestLevel(p.chessType)) << "slot " << p.index;
            EXPECT_NE(table.GetChess(p.level, p.chessType), nullptr) << "slot " << p.index;
        }
}

TEST_F(MetaScreensTest, LanguageEntriesMoveTheSelectedFrameAndContinueComesLater) {
    // Starting without check_firstplay leads to the first-play screens, beginning with the
    // languages.
    start();
    auto* screen = UIManager::Instance()->GetScreen<ChooseLanguageScreen>(ScreenName::CHOOSELANGUAGE);
    ASSERT_TRUE(screen->gameObject().activeSelf());
    ASSERT_GE(screen->LanguageElements.size(), 2u);
    EXPECT_EQ(screen->Element.get(), screen->LanguageElements[0].get()) << "the first is selected at set-up";
    EXPECT_FALSE(screen->ContinueBtn->gameObject().activeSelf());
    LanguageElement& second = *screen->LanguageElements[1];
    tapAt(second.getComponent<engine::RectTransform>()->screenFrame().centre());
    // Selection is compared by address. Both frames are checked because picking a new entry must
    // also clear the old one.
    EXPECT_EQ(screen->Element.get(), &second);
    EXPECT_TRUE(second.selected());
    EXPECT_FALSE(screen->LanguageElements[0]->selected());
    app->runSeconds(3.1);
    EXPECT_TRUE(screen->ContinueBtn->gameObject().activeSelf());
    EXPECT_TRUE(tap("ContinueBtn"));
    EXPECT_TRUE(
        UIManager::Instance()->GetScreen<ChooseAgeScreen>(ScreenName::CHOOSEAGE)->gameObject().activeSelf());
}

TEST_F(MetaScreensTest, TheAgeStaysWithinItsLimits) {
    // Turning the language choice off in the stored settings makes the age screen the first one
    // shown.
    start({{"cf_chooselanguage", 0}});
    auto* age = UIManager::Instance()->GetScreen<ChooseAgeScreen>(ScreenName::CHOOSEAGE);
    ASSERT_TRUE(age->gameObject().activeSelf());
    // The value is put on the limit directly, so a single tap is enough to show that it does not
    // go past. The lower limit is tested the same way.
    age->currValue = age->maxValue;
    ASSERT_TRUE(tap("RightBtn"));
    EXPECT_EQ(age->currValue, age->maxValue);
    age->currValue = age->minValue;
    ASSERT_TRUE(tap("LeftBtn"));
    EXPECT_EQ(age->currValue, age->minValue);
    EXPECT_FALSE(tap("ConfirmBtn")) << "hidden until the countdown ends";
    EXPECT_TRUE(age->TimeCountDowntxt->gameObject().activeInHierarchy());
    app->runSeconds(2.2);
    EXPECT_FALSE(age->TimeCountDowntxt->gameObject().activeInHierarchy()) << "no bare 0 stays";
    EXPECT_TRUE(tap("ConfirmBtn"));
    // Confirming stores the same flag that menuWith sets to get past these screens.
    EXPECT_EQ(DataManager::CheckFirstPlay(), 1);
}

// Adds access to the popup that sits inside the end-game screen. The search passes true to include
// inactive objects, because the popup has to be found while it is still hidden.
class SubscribeTest : public MetaScreensTest {
  protected:
    SubcribePopup& popup() {
        auto* end = UIManager::Instance()->GetScreen<EndGame>(ScreenName::ENDGAME);
        return *end->gameObject().getComponentInChildren<SubcribePopup>(true);
    }
    // The end-game screen comes first: the popup is its child and cannot be visible while its
    // parent is off. The final step lets the buttons become reachable before a tap.
    void showOnResult() {
        UIManager::Instance()->ShowScreen(ScreenName::ENDGAME, nullptr);
        popup().Show();
        app->step();
    }
};

TEST_F(SubscribeTest, ClaimPaysOnceOpensTheBareLinkAndBuildsOneLevel) {
    // The inner quotes are part of the stored value, so the link has to be stripped of them before
    // it is opened.
    menuWith({{"cf_linkytb", "\"https://sandbox.test/channel\""}});
    std::vector<std::string> opened;
    links->addListener([&](const host::LinkOpened& e) { opened.push_back(e.address); });
    showOnResult();
    const int levels = game().levelsCreated();
    ASSERT_TRUE(popup().armed());
    ASSERT_TRUE(tap("ClaimBtn"));
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 10000) << "paid at the tap";
    EXPECT_FALSE(popup().ClaimBtn->interactable()) << "both buttons are off after the first claim";
    // The button is already off, so the second claim is made by a direct call. It must neither pay
    // again nor open a second link.
    popup().OnClaim();
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 10000) << "paid once";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://sandbox.test/channel") << "the quotes are stripped";
    EXPECT_TRUE(sent("clickYTB"));
    EXPECT_EQ(DataManager::ClickSubcribeYTB(), 1);
    // The two waits add up to 2.8 + 2.6 = 5.4 s. At 5.2 s the level count is unchanged, and 0.4 s
    // later, at 5.6 s, it has risen by one.
    app->runSeconds(5.2);
    EXPECT_EQ(game().levelsCreated(), levels);
    app->runSeconds(0.4);
    EXPECT_EQ(game().levelsCreated(), levels + 1) << "2.8 s and 2.6 s after the claim";
    EXPECT_FALSE(popup().gameObject().activeSelf());
    // Six seconds are longer than the whole 5.4 s sequence, so a second one begun by the repeated
    // claim would have built its level by now.
    app->runSeconds(6);
    EXPECT_EQ(game().levelsCreated(), levels + 1);
}

TEST_F(SubscribeTest, DeclineLeavesOnceAndAShowFromHiddenRearms) {
    menuWith({});
    showOnResult();
    const int levels = game().levelsCreated();
    ASSERT_TRUE(tap("NoThankBtn"));
    // After the decline, an extra Hide and an extra show must neither start a second exit nor arm
    // the popup again. One new level and no gold are the proof.
    popup().Hide();
    popup().ActiveObj(true);  // a show while it is up, as a held key repeats
    EXPECT_FALSE(popup().armed());
    app->runSeconds(3);
    EXPECT_EQ(game().levelsCreated(), levels + 1);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
    // By now the popup has been hidden, so this show counts as a fresh one and arms it again.
    showOnResult();
    EXPECT_TRUE(popup().armed());
}

TEST_F(SubscribeTest, TheUKeyShowsThePopupInDebugModeOnly) {
    // The game is started anew for both values, so a popup left open by one pass cannot affect the
    // other. The expected visibility is the debug flag itself.
    for (bool debug : {false, true}) {
        menuWith({});
        app->provide<engine::DebugMode>(std::make_shared<engine::DebugMode>(engine::DebugMode{debug}));
        UIManager::Instance()->ShowScreen(ScreenName::ENDGAME, nullptr);
        engine::Input::of(*app).pushKeyDown(engine::keyFor('u'));
        app->runFrames(2);
        EXPECT_EQ(popup().gameObject().activeSelf(), debug) << (debug ? "debug" : "plain");
    }
}

TEST_F(MetaScreensTest, TheDebugCornerShowsOnlyInDebugMode) {
    menuWith({});
    engine::Transform* corner = menu().transform().find("DebugCorner");
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(corner->gameObject().activeSelf()) << "hidden without --debug";
    EXPECT_FALSE(tap("backBtn"));
    startInDebugMode();
    // The game was rebuilt, so the earlier pointer belongs to the old scene and the corner is
    // looked up again.
    corner = menu().transform().find("DebugCorner");
    ASSERT_TRUE(corner->gameObject().activeSelf());
    EXPECT_EQ(corner->gameObject().getComponent<DebugCorner>()->slotCount(),
              int(DebugCorner::entries().size()));
}

TEST_F(MetaScreensTest, TheTestPanelJumpsBetweenLevelsAndFillsTheReserve) {
    startInDebugMode();
    const int levels = game().levelsCreated();
    ASSERT_TRUE(tap("backBtn"));
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1) << "Back at level 1 stays at 1";
    EXPECT_EQ(game().levelsCreated(), levels + 1) << "and rebuilds the level";
    // Two normal levels count as played, so the next one is the third: the counter goes back to 0
    // and the mode turns backward.
    PlayerPrefsUtil::countPlayNormal(2);
    ASSERT_TRUE(tap("nextBtn"));
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
    EXPECT_EQ(PlayerPrefsUtil::countPlayNormal(), 0);
    EXPECT_EQ(PlayerPrefsUtil::currentModeGame(), 1) << "the third normal level turns the next backward";
    EXPECT_EQ(GameManager::GameMode, GAMEMODE::BACKWARD);
    // An unreadable board must not stop the button from filling the reserve. The text stored
    // afterwards has to parse and hold 22 units, the last of them, at index 21, a ranger of level
    // 11.
    PlayerPrefsUtil::chessInfo("{broken");
    ASSERT_TRUE(tap("addBtn"));
    ChessManager board = parseChessManager(PlayerPrefsUtil::chessInfo(), {});
    ASSERT_EQ(board.reinforcement.size(), 22u);
    EXPECT_EQ(board.reinforcement[21].type, ChessType::RANGER);
    EXPECT_EQ(board.reinforcement[21].level, 11);
}

TEST_F(MetaScreensTest, EachSpeedSwitchPressedTwiceComesBackToOne) {
    startInDebugMode();
    for (const char* name : {"speedButton", "changeSpeed"}) {
        ASSERT_TRUE(tap(name)) << name;
        EXPECT_EQ(app->frameTime().timeScale, 2) << name;
        ASSERT_TRUE(tap(name)) << name;
        // Coming back to 1 also matters for the loop, since the second switch must start from
        // normal speed for its first press to give 2.
        EXPECT_EQ(app->frameTime().timeScale, 1) << name;
    }
}

TEST_F(MetaScreensTest, TheReadoutSmoothsTheUnscaledStepAndReadsAtTimeScaleZero) {
    startInDebugMode();
    auto* readout = engine::Engine::current().findObjectOfType<FPSController>();
    ASSERT_NE(readout, nullptr);
    // At time scale 0 the scaled step is 0, so the readout has to work from the unscaled one. Two
    // seconds give the smoothing time to settle on 1/60 s, which is 16.67 ms and prints as 16.7 ms
    // and 60 fps.
    app->setTimeScale(0);
    app->runSeconds(2);
    EXPECT_NEAR(readout->deltaTime, 1.0 / 60, 1e-4);
    EXPECT_EQ(FPSController::readout(readout->deltaTime), "16.7 ms (60 fps)");
}

}  // namespace
