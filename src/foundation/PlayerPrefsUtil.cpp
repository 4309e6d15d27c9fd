/*
 * Maps each property to one key of the game's list and forwards to the shared `PlayerPrefsBase`.
 * The overload without arguments reads and the one with a value writes; no state is kept here, so
 * a read after a write goes back to the store. The key's type picks the `get` or `set` overload
 * and carries the default, so both halves of a property must name the same key. Values pass
 * through with no range check.
 */
#include "foundation/PlayerPrefsUtil.h"

#include "foundation/GameKeys.h"
#include "foundation/PlayerPrefsBase.h"

namespace muster {

namespace {
// Fetches the wrapper at each use instead of keeping a static reference, so nothing in this file
// depends on initialization order.
PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
}  // namespace

// A text read returns a string of its own, so a later write to the key does not change what the
// caller holds.
std::string PlayerPrefsUtil::Yesterday() {
    return prefs().get(game_keys::kYesterday);
}
// `value` is only viewed during the call and `setString` builds its own string from it, so a
// temporary may be passed.
void PlayerPrefsUtil::Yesterday(const std::string& value) {
    prefs().set(game_keys::kYesterday, value);
}
std::string PlayerPrefsUtil::chessInfo() {
    return prefs().get(game_keys::kChessInfo);
}
void PlayerPrefsUtil::chessInfo(const std::string& value) {
    prefs().set(game_keys::kChessInfo, value);
}
int PlayerPrefsUtil::countTypeLevelEnemy() {
    return prefs().get(game_keys::kEnemyLevelKind);
}
void PlayerPrefsUtil::countTypeLevelEnemy(int value) {
    prefs().set(game_keys::kEnemyLevelKind, value);
}
int PlayerPrefsUtil::countTurningLevel() {
    return prefs().get(game_keys::kTurningLevels);
}
void PlayerPrefsUtil::countTurningLevel(int value) {
    prefs().set(game_keys::kTurningLevels, value);
}
int PlayerPrefsUtil::currentModeGame() {
    return prefs().get(game_keys::kGameMode);
}
void PlayerPrefsUtil::currentModeGame(int value) {
    prefs().set(game_keys::kGameMode, value);
}
int PlayerPrefsUtil::countTheme() {
    return prefs().get(game_keys::kTheme);
}
void PlayerPrefsUtil::countTheme(int value) {
    prefs().set(game_keys::kTheme, value);
}
int PlayerPrefsUtil::firstTime() {
    return prefs().get(game_keys::kFirstTime);
}
void PlayerPrefsUtil::firstTime(int value) {
    prefs().set(game_keys::kFirstTime, value);
}
int PlayerPrefsUtil::countShowTutorial() {
    return prefs().get(game_keys::kTutorialsShown);
}
void PlayerPrefsUtil::countShowTutorial(int value) {
    prefs().set(game_keys::kTutorialsShown, value);
}
int PlayerPrefsUtil::countLose() {
    return prefs().get(game_keys::kLosses);
}
// Stores the given total and adds nothing itself: a caller that counts up reads first, so with 4
// stored, `countLose(countLose() + 1)` stores 5.
void PlayerPrefsUtil::countLose(int value) {
    prefs().set(game_keys::kLosses, value);
}
int PlayerPrefsUtil::countPlayNormal() {
    return prefs().get(game_keys::kNormalPlays);
}
void PlayerPrefsUtil::countPlayNormal(int value) {
    prefs().set(game_keys::kNormalPlays, value);
}
int PlayerPrefsUtil::MusicSetting() {
    return prefs().get(game_keys::kMusic);
}
void PlayerPrefsUtil::MusicSetting(int value) {
    prefs().set(game_keys::kMusic, value);
}
int PlayerPrefsUtil::VibrationSetting() {
    return prefs().get(game_keys::kVibration);
}
void PlayerPrefsUtil::VibrationSetting(int value) {
    prefs().set(game_keys::kVibration, value);
}
int PlayerPrefsUtil::countShowSupply() {
    return prefs().get(game_keys::kSuppliesShown);
}
void PlayerPrefsUtil::countShowSupply(int value) {
    prefs().set(game_keys::kSuppliesShown, value);
}
int PlayerPrefsUtil::showAdAfterLevel() {
    return prefs().get(game_keys::kAdAfterLevel);
}
void PlayerPrefsUtil::showAdAfterLevel(int value) {
    prefs().set(game_keys::kAdAfterLevel, value);
}
std::string PlayerPrefsUtil::mapdata() {
    return prefs().get(game_keys::kMapData);
}
// Copies the whole text on each write; `PlayerPrefsBase::setMoved` is the path that takes over a
// caller's string instead.
void PlayerPrefsUtil::mapdata(const std::string& value) {
    prefs().set(game_keys::kMapData, value);
}
int PlayerPrefsUtil::Count4Hard3() {
    return prefs().get(game_keys::kHard3Count);
}
void PlayerPrefsUtil::Count4Hard3(int value) {
    prefs().set(game_keys::kHard3Count, value);
}
int PlayerPrefsUtil::Count4Hard4() {
    return prefs().get(game_keys::kHard4Count);
}
void PlayerPrefsUtil::Count4Hard4(int value) {
    prefs().set(game_keys::kHard4Count, value);
}
int PlayerPrefsUtil::IsSecondPlay() {
    return prefs().get(game_keys::kSecondPlay);
}
// Takes an int, so a bool argument converts: `IsSecondPlay(true)` stores 1 and
// `IsSecondPlay(false)` stores 0.
void PlayerPrefsUtil::IsSecondPlay(int value) {
    prefs().set(game_keys::kSecondPlay, value);
}
int PlayerPrefsUtil::IsMoveFollowATouch() {
    return prefs().get(game_keys::kMoveFollowsTouch);
}
void PlayerPrefsUtil::IsMoveFollowATouch(int value) {
    prefs().set(game_keys::kMoveFollowsTouch, value);
}
float PlayerPrefsUtil::maxMoveWhen1() {
    return prefs().get(game_keys::kMaxMoveWhenOne);
}
// The fraction survives only while the key is a Float key. With an Int key the call would still
// compile through the implicit conversion, and 1.5 would be stored as 1.
void PlayerPrefsUtil::maxMoveWhen1(float value) {
    prefs().set(game_keys::kMaxMoveWhenOne, value);
}
int PlayerPrefsUtil::ActiveChooseLanguagecf() {
    return prefs().get(game_keys::kChooseLanguage);
}
void PlayerPrefsUtil::ActiveChooseLanguagecf(int value) {
    prefs().set(game_keys::kChooseLanguage, value);
}
int PlayerPrefsUtil::ActiveChooseAgecf() {
    return prefs().get(game_keys::kChooseAge);
}
void PlayerPrefsUtil::ActiveChooseAgecf(int value) {
    prefs().set(game_keys::kChooseAge, value);
}
std::string PlayerPrefsUtil::LinkYoutobeConfig() {
    return prefs().get(game_keys::kChannelLink);
}
// Changing this key to Int or Float stops the build, since a string converts to neither; the
// numeric properties have no such guard between int and float.
void PlayerPrefsUtil::LinkYoutobeConfig(const std::string& value) {
    prefs().set(game_keys::kChannelLink, value);
}
int PlayerPrefsUtil::Loadingcf() {
    return prefs().get(game_keys::kLoading);
}
void PlayerPrefsUtil::Loadingcf(int value) {
    prefs().set(game_keys::kLoading, value);
}
int PlayerPrefsUtil::nativeSettingcf() {
    return prefs().get(game_keys::kNativeInSettings);
}
void PlayerPrefsUtil::nativeSettingcf(int value) {
    prefs().set(game_keys::kNativeInSettings, value);
}
int PlayerPrefsUtil::nativeLuckySpincf() {
    return prefs().get(game_keys::kNativeInLuckySpin);
}
// Has a key separate from the one behind `nativeSettingcf`, so writing one leaves the other as it
// was.
void PlayerPrefsUtil::nativeLuckySpincf(int value) {
    prefs().set(game_keys::kNativeInLuckySpin, value);
}

}  // namespace muster
