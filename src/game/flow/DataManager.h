#pragma once
// The player's data: the record `UserData` with upgrades and bought units, the unit prices that
// follow from it, and the one way the game changes the coin balance (`AddCoin`), which tells the
// coin labels first so that they can count up after a delay. Also five small int settings of
// the game's screens.

#include <climits>
#include <string>

#include "foundation/StaticEvent.h"
#include "game/Singleton.h"
#include "game/flow/UserData.h"
#include "platform/core/Handle.h"

namespace muster {

enum class ChessType { MELEE = 0, RANGER = 1 };
class ChessContainerSO;

class DataManager : public Singleton<DataManager> {
  public:
    // Old balance, new balance, the wait in seconds before the labels count.
    static StaticEvent<int, int, float>& OnAddCoin();

    UserData userData;
    engine::Handle<ChessContainerSO> chessContainer;

    const UserData& GetUserData() const { return userData; }

    void LoadData();
    void Initialize() { LoadData(); }
    void SaveData();
    void UpgradePower(int amount);
    void UpgradeCoin(int amount);
    void UpgradeHealth(int amount);
    // 100 + n × 2.5 × 121 in single precision, n the units of that kind bought so far; a price
    // beyond the int range saturates.
    int GetPriceChess(ChessType type) const;
    void UpgradePriceChess(ChessType type, int amount);
    int GetBonusFactor() const { return userData.bonusFactor; }
    void UpgradeBonusFactor(int amount);
    void AddCoin(int value, float delayTime, const std::string& where);

    static int CheckFirstPlay();
    static void CheckFirstPlay(int value);
    static int ClickSubcribeYTB();
    static void ClickSubcribeYTB(int value);
    static int ClickShowRate();
    static void ClickShowRate(int value);
    static int KeyGift();
    static void KeyGift(int value);
    static int checkKeyAte();
    static void checkKeyAte(int value);
    static std::string userDataPref();
    static void userDataPref(const std::string& value);

    static int priceFor(int bought);
};

}  // namespace muster
