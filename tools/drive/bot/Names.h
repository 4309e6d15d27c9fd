#pragma once
// The controls the bot knows, by the object names the screens give them (their fields' names) and,
// where a screen has not been named so yet, by the older names or labels. The situations of the
// game are recognised by these (Policies.cpp puts them in order).

#include "bot/Look.h"

namespace muster::bot::names {

// Popups, gates and ads: their close controls. A test ad's close takes taps only after a while
// (a rewarded ad's after its countdown).
inline const Names kClose{"Close",    "close",    "closeButton", "closeBtn",
                          "btnClose", "CloseBtn", "X",           "TestAdClose"};
// The rest of a test ad, never tapped and never taken for a screen's lone control: its body (a
// click), Skip (no reward) and a collapsible banner's collapse control.
inline const Names kTestAdUntouched{"TestAdBody", "TestAdSkip", "TestAdCollapse"};
// A native-ad box (a promoted game's card takes taps as a button): never tapped, never a screen's
// lone control.
inline const Names kNativeAdUntouched{"nativeAdObj"};
// The card of a unit just unlocked by a merge: collected to go on.
inline const Names kUnlockCollect{"Collect"};
// The subscribe invitation over a result.
inline const Names kSubscribeDecline{"NoThankBtn"};

// The first-play screens.
inline const Names kLanguageDone{"DoneBtn", "Done"};
inline const Names kLanguageContinue{"ContinueBtn"};
inline const Names kAgeConfirm{"ConfirmBtn", "Confirm"};
inline const Names kAgeUp{"RightBtn", "Plus"};
inline const Names kAgeDown{"LeftBtn", "Minus"};

// The menu and what it opens.
inline const Names kMenuStart{"startButton", "Play"};
inline const Names kUpgrades{"upgradePowerButton", "upgradeCoinButton", "upgradeHealthButton"};
inline const Names kOpenSpin{"openLuckySpinBtn"};
inline const Names kSpinFree{"spinFree"};
inline const Names kSpinWithAd{"spinWithAD"};
inline const Names kSpinClose{"spinClose"};
inline const Names kOfflineClaim{"claimBtn"};
inline const Names kOfflineDouble{"claimDoubleBtn"};

// The result: its continue controls (the displays', the simpler loss screen's) and the
// multiplier's ad button.
inline const Names kResultContinue{"continueBtn", "Continue", "CONTINUE"};
inline const Names kLoseContinue{"continueButton"};
inline const Names kMultiplier{"bonusButton"};

// The key chest: chests `Chest1` to `Chest9`, more keys for an ad, and its own continue.
inline constexpr int kMostChests = 9;
inline const Names kChests{"Chest1", "Chest2", "Chest3", "Chest4", "Chest5",
                           "Chest6", "Chest7", "Chest8", "Chest9"};
inline const Names kMoreKeys{"getMoreKeysButton"};
inline const Names kChestContinue{"continueButton"};

}  // namespace muster::bot::names
