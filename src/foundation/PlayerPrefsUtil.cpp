#include "foundation/PlayerPrefsUtil.h"

#include "foundation/PlayerPrefsBase.h"

namespace muster {

namespace {
// The video channel the subscribe popup opens until remote configuration names another.
constexpr const char* kDefaultChannelLink = "http://sandbox.test/channel/muster";
PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
}  // namespace

std::string PlayerPrefsUtil::Yesterday() {
    return prefs().getString("bt_yesterday", "");
}
void PlayerPrefsUtil::Yesterday(const std::string& value) {
    prefs().setString("bt_yesterday", value);
}
std::string PlayerPrefsUtil::chessInfo() {
    return prefs().getString("chess_info", "");
}
void PlayerPrefsUtil::chessInfo(const std::string& value) {
    prefs().setString("chess_info", value);
}
int PlayerPrefsUtil::countTypeLevelEnemy() {
    return prefs().getInt("qrn_ctlve", 0);
}
void PlayerPrefsUtil::countTypeLevelEnemy(int value) {
    prefs().setInt("qrn_ctlve", value);
}
int PlayerPrefsUtil::countTurningLevel() {
    return prefs().getInt("count_turning_level", 0);
}
void PlayerPrefsUtil::countTurningLevel(int value) {
    prefs().setInt("count_turning_level", value);
}
int PlayerPrefsUtil::currentModeGame() {
    return prefs().getInt("current_game_mode", 0);
}
void PlayerPrefsUtil::currentModeGame(int value) {
    prefs().setInt("current_game_mode", value);
}
int PlayerPrefsUtil::countTheme() {
    return prefs().getInt("count_theme", 0);
}
void PlayerPrefsUtil::countTheme(int value) {
    prefs().setInt("count_theme", value);
}
int PlayerPrefsUtil::firstTime() {
    return prefs().getInt("first_time", 0);
}
void PlayerPrefsUtil::firstTime(int value) {
    prefs().setInt("first_time", value);
}
int PlayerPrefsUtil::countShowTutorial() {
    return prefs().getInt("count_show_tutorial", 0);
}
void PlayerPrefsUtil::countShowTutorial(int value) {
    prefs().setInt("count_show_tutorial", value);
}
int PlayerPrefsUtil::countLose() {
    return prefs().getInt("count_lose", 0);
}
void PlayerPrefsUtil::countLose(int value) {
    prefs().setInt("count_lose", value);
}
int PlayerPrefsUtil::countPlayNormal() {
    return prefs().getInt("countPlayNormal", 0);
}
void PlayerPrefsUtil::countPlayNormal(int value) {
    prefs().setInt("countPlayNormal", value);
}
int PlayerPrefsUtil::MusicSetting() {
    return prefs().getInt("key_config_music", 1);
}
void PlayerPrefsUtil::MusicSetting(int value) {
    prefs().setInt("key_config_music", value);
}
int PlayerPrefsUtil::VibrationSetting() {
    return prefs().getInt("key_config_vibrate", 1);
}
void PlayerPrefsUtil::VibrationSetting(int value) {
    prefs().setInt("key_config_vibrate", value);
}
int PlayerPrefsUtil::countShowSupply() {
    return prefs().getInt("count_show_supply", 0);
}
void PlayerPrefsUtil::countShowSupply(int value) {
    prefs().setInt("count_show_supply", value);
}
int PlayerPrefsUtil::showAdAfterLevel() {
    return prefs().getInt("bt_show_after_level", 0);
}
void PlayerPrefsUtil::showAdAfterLevel(int value) {
    prefs().setInt("bt_show_after_level", value);
}
std::string PlayerPrefsUtil::mapdata() {
    return prefs().getString("qrn_mapdata", "");
}
void PlayerPrefsUtil::mapdata(const std::string& value) {
    prefs().setString("qrn_mapdata", value);
}
int PlayerPrefsUtil::Count4Hard3() {
    return prefs().getInt("Count4Hard3", 0);
}
void PlayerPrefsUtil::Count4Hard3(int value) {
    prefs().setInt("Count4Hard3", value);
}
int PlayerPrefsUtil::Count4Hard4() {
    return prefs().getInt("Count4Hard4", 0);
}
void PlayerPrefsUtil::Count4Hard4(int value) {
    prefs().setInt("Count4Hard4", value);
}
int PlayerPrefsUtil::IsSecondPlay() {
    return prefs().getInt("is_second_play", 0);
}
void PlayerPrefsUtil::IsSecondPlay(int value) {
    prefs().setInt("is_second_play", value);
}
int PlayerPrefsUtil::IsMoveFollowATouch() {
    return prefs().getInt("IsMoveFollowATouch", 0);
}
void PlayerPrefsUtil::IsMoveFollowATouch(int value) {
    prefs().setInt("IsMoveFollowATouch", value);
}
float PlayerPrefsUtil::maxMoveWhen1() {
    return prefs().getFloat("maxMoveWhen1", 0.8f);
}
void PlayerPrefsUtil::maxMoveWhen1(float value) {
    prefs().setFloat("maxMoveWhen1", value);
}
int PlayerPrefsUtil::ActiveChooseLanguagecf() {
    return prefs().getInt("cf_chooselanguage", 1);
}
void PlayerPrefsUtil::ActiveChooseLanguagecf(int value) {
    prefs().setInt("cf_chooselanguage", value);
}
int PlayerPrefsUtil::ActiveChooseAgecf() {
    return prefs().getInt("cf_chooseage", 1);
}
void PlayerPrefsUtil::ActiveChooseAgecf(int value) {
    prefs().setInt("cf_chooseage", value);
}
std::string PlayerPrefsUtil::LinkYoutobeConfig() {
    return prefs().getString("cf_linkytb", kDefaultChannelLink);
}
void PlayerPrefsUtil::LinkYoutobeConfig(const std::string& value) {
    prefs().setString("cf_linkytb", value);
}
int PlayerPrefsUtil::Loadingcf() {
    return prefs().getInt("cf_Loading", 1);
}
void PlayerPrefsUtil::Loadingcf(int value) {
    prefs().setInt("cf_Loading", value);
}
int PlayerPrefsUtil::nativeSettingcf() {
    return prefs().getInt("cf_nt_setting", 1);
}
void PlayerPrefsUtil::nativeSettingcf(int value) {
    prefs().setInt("cf_nt_setting", value);
}
int PlayerPrefsUtil::nativeLuckySpincf() {
    return prefs().getInt("cf_nt_luckyspin", 1);
}
void PlayerPrefsUtil::nativeLuckySpincf(int value) {
    prefs().setInt("cf_nt_luckyspin", value);
}

}  // namespace muster
