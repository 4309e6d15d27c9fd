/*
 * Holds the player's record in memory and writes it back whole, as JSON, after every upgrade.
 * LoadData has to run before the first upgrade, or the save would replace the stored record with
 * one built from defaults. The coin balance is not changed through the record but through GameRes,
 * and the small settings go straight to the preferences.
 */
#include "game/flow/DataManager.h"

#include <cmath>

#include "foundation/GameKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
constexpr int kBasePrice = 100;
constexpr float kPriceStep = 2.5f;
constexpr float kPriceScale = 121;

struct CoinEvent {
    StaticEvent<int, int, float> event{"DataManager.OnAddCoin"};
};
PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
}  // namespace

// The event is held per engine, so subscribers of one engine are not carried over to the next.
StaticEvent<int, int, float>& DataManager::OnAddCoin() {
    return perEngine<CoinEvent>().event;
}

void DataManager::LoadData() {
    std::string stored = userDataPref();
    // Reset first, so that an empty or unreadable text leaves defaults and not the values of an
    // earlier load.
    userData = UserData{};
    if (stored.empty()) return;
    if (auto parsed = UserData::fromJson(stored)) {
        userData = *parsed;
        return;
    }
    // An unreadable record starts afresh; the stored text stays until the next regular save.
    engine::Log::warning("game: qrn_user_data is not a JSON object; a new record is used");
}

void DataManager::SaveData() {
    userDataPref(userData.toJson());
}

void DataManager::UpgradePower(int amount) {
    userData.levelPower += amount;
    SaveData();
}
void DataManager::UpgradeCoin(int amount) {
    userData.levelCoin += amount;
    SaveData();
}
void DataManager::UpgradeHealth(int amount) {
    userData.levelHealth += amount;
    SaveData();
}
void DataManager::UpgradeBonusFactor(int amount) {
    userData.bonusFactor += amount;
    SaveData();
}

// Only the product is truncated, before the base is added: 3 bought gives 7.5 × 121 = 907.5, cut
// to 907, so the price is 1007.
int DataManager::priceFor(int bought) {
    float step = float(bought) * kPriceStep;
    float price = step * kPriceScale;
    float total = float(kBasePrice) + std::trunc(price);
    // As a float INT_MAX rounds up to 2147483648, so any total below it fits an int. Both bounds
    // are checked before the cast, which is undefined for values out of range.
    if (!(total < float(INT_MAX))) return INT_MAX;
    if (total < float(INT_MIN)) return INT_MIN;
    return int(total);
}

int DataManager::GetPriceChess(ChessType type) const {
    return priceFor(type == ChessType::MELEE ? userData.meleeBought : userData.rangerBought);
}

void DataManager::UpgradePriceChess(ChessType type, int amount) {
    if (type == ChessType::MELEE)
        userData.meleeBought += amount;
    else if (type == ChessType::RANGER)
        userData.rangerBought += amount;
    SaveData();
}

void DataManager::AddCoin(int value, float delayTime, const std::string& where) {
    auto& event = OnAddCoin();
    if (event.hasSubscribers()) {
        // Read before AddRes changes the balance: with 50 coins and a value of 20 the event
        // carries 50 and 70. The order matters, as a later read would report the new balance as
        // the old one.
        int gold = GameRes::getRes(RES_type::GOLD, 0);
        event.raise(gold, gold + value, delayTime);
    }
    GameRes::AddRes(RES_type::GOLD, value, where, true, 0, nullptr);
}

// In these pairs the overload without an argument reads the preference and the one with a value
// writes it; neither touches userData.
int DataManager::CheckFirstPlay() {
    return prefs().get(game_keys::kFirstPlay);
}
void DataManager::CheckFirstPlay(int value) {
    prefs().set(game_keys::kFirstPlay, value);
}
int DataManager::ClickSubcribeYTB() {
    return prefs().get(game_keys::kClickedSubscribe);
}
void DataManager::ClickSubcribeYTB(int value) {
    prefs().set(game_keys::kClickedSubscribe, value);
}
int DataManager::ClickShowRate() {
    return prefs().get(game_keys::kClickedRate);
}
void DataManager::ClickShowRate(int value) {
    prefs().set(game_keys::kClickedRate, value);
}
int DataManager::KeyGift() {
    return prefs().get(game_keys::kGiftKeys);
}
void DataManager::KeyGift(int value) {
    prefs().set(game_keys::kGiftKeys, value);
}
int DataManager::checkKeyAte() {
    return prefs().get(game_keys::kKeyEaten);
}
void DataManager::checkKeyAte(int value) {
    prefs().set(game_keys::kKeyEaten, value);
}
std::string DataManager::userDataPref() {
    return prefs().get(game_keys::kUserData);
}
// Replaces only the stored text. The record in memory stays as it is until LoadData, and a
// SaveData before that overwrites this text.
void DataManager::userDataPref(const std::string& value) {
    prefs().set(game_keys::kUserData, value);
}

}  // namespace muster
