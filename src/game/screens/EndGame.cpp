/*
 * Shows a battle's result, pays its coins and moves on to the next level. ShowResult is the way
 * in: it opens the screen and calls DisplayResult, or changes the card already up through
 * UpdateResult, and either books a win at once. Continue and Skip pay rewardCoin, then open the
 * chest or start a routine that ends in CreateLevel. GetCoin raises the reward to the bonus bar's
 * amount, before or after that payment. The level key and the flags beside it keep one level from
 * being booked or paid twice.
 */
#include "game/screens/EndGame.h"

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "foundation/SdkUtil.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/ChestRewardPanel.h"
#include "game/rewards/FXConnection.h"
#include "game/rewards/ResultRules.h"
#include "game/rewards/UIBonus.h"
#include "game/screens/ResultDisplay.h"
#include "game/screens/Screens.h"
#include "game/screens/SubcribePopup.h"
#include "game/screens/UIManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/analytics/AppsFlyerHelperScript.h"

namespace muster {

namespace {

// Which level a result belongs to: the manager counts the levels it has built.
int currentLevelKey() {
    GameManager* game = GameManager::Instance();
    // Without a manager the key is 0, so all results then count as the same level's.
    return game ? game->levelsCreated() : 0;
}

void hideRectangleBanner() {
    if (auto* ads = AdsHelper::Instance()) ads->hideBannerRect();
}

}  // namespace

void EndGame::ShowResult(bool win, float healthLeft, bool deathOnRoad) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (EndGame* shown = ui->GetScreen<EndGame>(ScreenName::ENDGAME);
        shown && shown->resultLevel_ == currentLevelKey() && shown->resultId_ > 0) {
        // A level is settled once its win is booked, its bonus taken or its card continued. A loss
        // can therefore still turn into a win while its card waits, but a loss arriving after a
        // win is dropped.
        if (shown->continued_ || shown->winBooked_ || shown->bonusTaken_) {
            engine::Log::info("EndGame: a later result for a level already decided is ignored");
            return;
        }
        // The card of this level is up: it takes the later result in place, without a second
        // entrance, so that what it shows is what Continue pays at any moment.
        if (shown->gameObject().activeInHierarchy()) {
            shown->UpdateResult(win, healthLeft, deathOnRoad);
            return;
        }
    }
    if (EndGame* screen = ui->ShowScreen<EndGame>(ScreenName::ENDGAME, nullptr))
        screen->DisplayResult(win, healthLeft, deathOnRoad);
}

void EndGame::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::ENDGAME;
    for (ResultDisplay* display :
         {static_cast<ResultDisplay*>(winDisplay.get()), static_cast<ResultDisplay*>(loseDisplay.get())})
        if (display) display->Initialize(this);
    if (!canvasGroup) canvasGroup = engine::Handle<engine::CanvasGroup>(getComponent<engine::CanvasGroup>());
    if (auto* chest = chestRewardPanel.get()) chest->Initialize(this);
    if (auto* popup = gameObject().getComponentInChildren<SubcribePopup>(true)) popup->Initialize(this);
    if (auto* t = coinText.get()) t->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD, 0));
    if (!subscription_)
        subscription_ =
            DataManager::OnAddCoin().subscribe([h = engine::Handle<EndGame>(this)](int a, int b, float d) {
                if (h) h->SetCoinText(a, b, d);
            });
}

void EndGame::onDestroy() {
    if (subscription_) DataManager::OnAddCoin().unsubscribe(subscription_);
    subscription_ = 0;
}

// The coin total and the reward label have a CountUp each, so both can count at once. GetCoin and
// UpdateCoinText share the other one, and starting either finishes the count before it.
void EndGame::SetCoinText(int startValue, int endValue, float delayTime) {
    tween1.run(coinText.get(), startValue, endValue, delayTime);
}

void EndGame::UpdateCoinText(engine::Text* label, int startValue, int endValue, float delayTime) {
    tween.run(label, startValue, endValue, delayTime);
}

void EndGame::ActiveScreen() {
    ScreenUI::ActiveScreen();
    // This screen has its own coin label, so the shared counter is hidden. CheckOpenChest,
    // playAgain and skipAway bring it back.
    if (auto* ui = uiManager.get())
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(false);
    if (auto* t = levelText.get()) t->text = "Level " + std::to_string(GameRes::GetLevel(Level_type::Normal));
    if (auto* t = coinText.get()) t->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD, 0));
    if (auto* chest = chestRewardPanel.get()) chest->gameObject().setActive(false);
    fadeIn(canvasGroup.get(), kFadeSeconds);
}

ResultDisplay* EndGame::shownDisplay() const {
    // Before the first result isWin says nothing yet, so no display is picked.
    if (resultId_ == 0) return nullptr;
    return isWin ? static_cast<ResultDisplay*>(winDisplay.get())
                 : static_cast<ResultDisplay*>(loseDisplay.get());
}

void EndGame::DisplayResult(bool win, float healthLeft, bool deathOnRoad) {
    int key = currentLevelKey();
    // A new level key clears the decisions of the last level. With the same key, a result that is
    // neither booked nor continued may still be replaced.
    if (key != resultLevel_) {
        resultLevel_ = key;
        winBooked_ = false;
        continued_ = false;
    } else if (continued_ || winBooked_) {
        engine::Log::info("EndGame: a later result for a level already decided is ignored");
        return;
    }
    ++resultId_;
    bonusTaken_ = false;
    paid_ = 0;
    // Read before bookWin raises the saved level, so the reward and the milestone test both use
    // the level just fought.
    const int level = GameRes::GetLevel(Level_type::Normal);
    isWin = win;
    rewardCoin = rewards::resultReward(rewards::resultKind(win, deathOnRoad), healthLeft, level);

    ResultDisplay* shown = shownDisplay();
    ResultDisplay* other =
        win ? static_cast<ResultDisplay*>(loseDisplay.get()) : static_cast<ResultDisplay*>(winDisplay.get());
    // Only one of the two displays may be up, and the last result may have left the other one
    // showing.
    if (other) other->gameObject().setActive(false);
    if (shown) {
        shown->gameObject().setActive(true);
        if (auto* t = shown->coinTxt.get()) t->text = "X" + std::to_string(rewardCoin);
        shown->Show();
    }
    if (win) bookWin(level);
}

void EndGame::UpdateResult(bool win, float healthLeft, bool deathOnRoad) {
    const int level = GameRes::GetLevel(Level_type::Normal);
    // Taken before isWin changes, because shownDisplay chooses by it; afterwards the old display
    // could no longer be found.
    ResultDisplay* before = shownDisplay();
    isWin = win;
    rewardCoin = rewards::resultReward(rewards::resultKind(win, deathOnRoad), healthLeft, level);
    ResultDisplay* now = shownDisplay();
    if (before && before != now) before->gameObject().setActive(false);
    if (now) {
        // If the side stays the same, only the number on the card changes. A changed side swaps
        // the displays and uses ShowInPlace rather than Show.
        if (now != before) {
            now->gameObject().setActive(true);
            now->ShowInPlace();
        }
        if (auto* t = now->coinTxt.get()) t->text = "X" + std::to_string(rewardCoin);
    }
    if (win) bookWin(level);
}

void EndGame::bookWin(int level) {
    // From here on ShowResult and DisplayResult turn away further results for this level, so the
    // level goes up once per win.
    winBooked_ = true;
    if (rewards::isMilestoneLevel(level)) AppsFlyerHelperScript::logEvent(rewards::milestoneEvent(level));
    AppsFlyerHelperScript::logEvent("af_level_achieved");
    // The next mode is worked out from both stored values before either is overwritten below.
    rewards::ModeAfterWin mode =
        rewards::modeAfterWin(PlayerPrefsUtil::currentModeGame(), PlayerPrefsUtil::countPlayNormal());
    if (mode.backwardLevelUp) GameRes::IncreaseLevel(Level_type::Backward);
    PlayerPrefsUtil::countPlayNormal(mode.countPlayNormal);
    PlayerPrefsUtil::currentModeGame(mode.currentModeGame);
    GameRes::IncreaseLevel(Level_type::Normal);
    // A won level lets the road key show again.
    DataManager::checkKeyAte(0);
    SDKManager* sdk = SDKManager::Instance();
    // The level is read again here, so the rating rule sees the level after the win, while the
    // milestone above used the one just won. A ClickShowRate other than 0 keeps the prompt away.
    if (sdk && sdk->isShowRate(GameRes::GetLevel(Level_type::Normal)) && DataManager::ClickShowRate() == 0)
        startRoutine(ratePrompt());
}

engine::Routine EndGame::ratePrompt() {
    co_await engine::seconds(kRatePromptDelay);
    ActiveBoxNative(false);
    if (SDKManager* sdk = SDKManager::Instance()) sdk->showRate();
}

void EndGame::stopBars() {
    // Both displays are covered, since the hidden one may have a bar as well.
    for (ResultDisplay* display :
         {static_cast<ResultDisplay*>(winDisplay.get()), static_cast<ResultDisplay*>(loseDisplay.get())})
        if (display)
            if (UIBonus* bar = display->bonus.get()) bar->Active(false);
}

void EndGame::Continue() {
    if (continued_) return;
    // Continue and Skip share this flag, and it is set before any payment, so a second press on
    // either button pays nothing.
    continued_ = true;
    // The bars stop first: an ad reward that comes in later pays only what it adds.
    stopBars();
    hideRectangleBanner();
    float wait = 0;
    if (rewardCoin > 0) {
        if (auto* data = DataManager::Instance()) data->AddCoin(rewardCoin, kPayDelay, "reward");
        // GetCoin needs this amount to pay only the difference if the bonus comes in later.
        paid_ = rewardCoin;
        wait = kReturnSeconds;
    }
    // The reward is already paid at this point. An opened chest takes the place of the coin flight
    // and of the return to the next level.
    if (CheckOpenChest()) return;
    if (rewardCoin > 0)
        if (auto* fx = FXConnection::Instance(); fx && iconCoin && endCoinAnchor)
            fx->PlayFx3End(fx->uiPoint(iconCoin.get()), fx->uiPoint(endCoinAnchor.get()));
    startRoutine(playAgain(wait));
}

// Unlike Continue, this calls AddCoin even for a reward of 0, and its routine hides the card at
// once instead of waiting first.
void EndGame::Skip() {
    if (continued_) return;
    continued_ = true;
    stopBars();
    if (auto* data = DataManager::Instance()) data->AddCoin(rewardCoin, kPayDelay, "reward");
    paid_ = rewardCoin;
    hideRectangleBanner();
    if (CheckOpenChest()) return;
    if (auto* fx = FXConnection::Instance(); fx && iconCoin && endCoinAnchor)
        fx->PlayFx3End(fx->uiPoint(iconCoin.get()), fx->uiPoint(endCoinAnchor.get()));
    startRoutine(skipAway());
}

bool EndGame::CheckOpenChest() {
    if (DataManager::KeyGift() < kKeysForChest) return false;
    if (auto* chest = chestRewardPanel.get()) {
        chest->Active();
        // The chest covers the whole screen: the displays under it need not be drawn, nor
        // offer their covered buttons.
        ActiveWinLose(false);
    }
    // The count is set to 0, not lowered by the chest's price, so keys beyond kKeysForChest go as
    // well.
    DataManager::KeyGift(0);
    if (auto* ui = uiManager.get())
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(true);
    hideRectangleBanner();
    // True tells Continue and Skip not to start their own routine for the next level.
    return true;
}

// Raises the keys to exactly the number needed, so the chest opens by the same path as in play.
void EndGame::chesttes() {
    DataManager::KeyGift(kKeysForChest);
    CheckOpenChest();
}

void EndGame::GetCoin() {
    ResultDisplay* display = shownDisplay();
    UIBonus* bar = display ? display->bonus.get() : nullptr;
    // The bonus counts once for each result; DisplayResult clears the flag for the next one.
    if (!bar || bonusTaken_) return;
    bonusTaken_ = true;
    int target = bar->currentCoin;
    // Runs before rewardCoin is overwritten, because the count starts from the old amount.
    tween.run(display->coinTxt.get(), rewardCoin, target, 0, "X");
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("collect_coin", 1, 0);
    // Taken the plain way already: the reward pays what the multiplier adds, once.
    if (continued_ && target > paid_) {
        if (auto* data = DataManager::Instance()) data->AddCoin(target - paid_, kPayDelay, "reward");
        paid_ = target;
    }
    // With a reward of 100 and a bar at 300, a bonus taken before Continue makes Continue pay 300.
    // Taken after it, the step above has added 300 - 100 = 200, which gives the same total.
    rewardCoin = target;
}

void EndGame::ActiveBoxNative(bool active) {
    if (auto* w = winDisplay.get()) w->ActiveWinNativeBoxCol(active);
    if (auto* l = loseDisplay.get()) l->ActiveLoseNativeBoxCol(active);
}

// Passing true would show both displays together, so the chest and the two routines use this only
// to hide them.
void EndGame::ActiveWinLose(bool active) {
    if (auto* w = winDisplay.get()) w->gameObject().setActive(active);
    if (auto* l = loseDisplay.get()) l->gameObject().setActive(active);
}

// The wait is used twice: first with the card still up while the coins fly, then under the loading
// slider, so the next level comes after about twice that time. With nothing paid, each half is a
// single frame.
engine::Routine EndGame::playAgain(float wait) {
    if (wait > 0)
        co_await engine::seconds(wait);
    else
        co_await engine::nextFrame();
    UIManager* ui = uiManager.get();
    if (auto* loading = ui ? ui->GetScreen<LoadingScreen>(ScreenName::LOADING) : nullptr) {
        ActiveWinLose(false);
        // The slider gets the same time as the pause that follows, so it should be full when the
        // level is built.
        loading->ShowSlider(wait, nullptr);
    }
    if (wait > 0)
        co_await engine::seconds(wait);
    else
        co_await engine::nextFrame();
    if (ui)
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(true);
    if (auto* g = GameManager::Instance()) g->CreateLevel();
}

engine::Routine EndGame::skipAway() {
    UIManager* ui = uiManager.get();
    // The card goes before the first pause, so the loading slider covers the whole of
    // kReturnSeconds instead of its second half.
    ActiveWinLose(false);
    if (auto* loading = ui ? ui->GetScreen<LoadingScreen>(ScreenName::LOADING) : nullptr)
        loading->ShowSlider(kSkipSliderSeconds, nullptr);
    co_await engine::seconds(kReturnSeconds);
    // ActiveScreen hid the shared coin counter, so it is shown again before the next level is
    // created.
    if (ui)
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(true);
    if (auto* g = GameManager::Instance()) g->CreateLevel();
}

}  // namespace muster
