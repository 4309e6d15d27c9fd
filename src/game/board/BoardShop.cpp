/*
 * Brings new units onto the board from four sources: a purchase, a rewarded ad, a chosen reserve
 * unit, and the automatic filling from the reserve. Each goes through place, which spawns the unit
 * on the first free tile and reports whether it stood; the calling method then saves the board.
 * The reserve is the reinforcement list of the board's record, so the same save covers it.
 */
#include "game/board/BoardShop.h"

#include <algorithm>

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/Tiled.h"
#include "game/flow/AudioManager.h"
#include "game/screens/BattlePanel.h"
#include "game/units/AllyCharacter.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
constexpr int kNewUnitEffect = 2;
constexpr int kRewardOk = 8;

void playUpgrade() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("upgrade_chess", 1, 0);
}
}  // namespace

bool BoardShop::place(int level, ChessType type, bool withEffect) {
    // The tile is looked up before spawning, so a full board leaves no unit without a place.
    Tiled* slot = board_.GetEmptySlot();
    if (!slot) return false;
    AICharacter* unit = board_.SpawnUnit(board_.allyContainer.get(), level, type);
    if (!unit) return false;
    unit->transform().setLocalRotation(engine::identityQuat());
    if (withEffect)
        if (auto* ally = dynamic_cast<AllyCharacter*>(unit)) ally->PlayMergeEffect(kNewUnitEffect);
    board_.AddAlly(slot, unit);
    unit->transform().setPosition(slot->transform().position());
    return true;
}

// The refusals all come before the first change: no data, no room, too little gold or no template
// costs nothing.
void BoardShop::BuyAlly(ChessType type) {
    DataManager* data = DataManager::Instance();
    if (!data || !board_.GetEmptySlot() || board_.IsFullChess()) return;
    int price = data->GetPriceChess(type);
    if (GameRes::getRes(RES_type::GOLD, 0) < price) return;
    if (!board_.allyContainer || !board_.allyContainer->GetChess(1, type)) return;
    // Charged at the price read above, before UpgradePriceChess touches it for the next purchase.
    data->AddCoin(-price, 0, std::string("buy_") + chessTypeName(type) + "_ally");
    data->UpgradePriceChess(type, 1);
    playUpgrade();
    place(1, type, true);
    board_.SaveInfoChess();
}

void BoardShop::TakeAllyFromReward(ChessType type) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // The ad's callback can run after the board is gone, so it goes through a handle and stops if
    // that is empty.
    engine::Handle<BattleController> board(&board_);
    ads->showGift(
        "GetChess", GameRes::LevelCommon(), false,
        // The shop lives as long as its board: a live board means a live shop.
        [this, board, type](int state) {
            BattleController* b = board.get();
            if (state != kRewardOk || !b) return;
            playUpgrade();
            // The board may have filled up during the ad; the reward then waits in the reserve at
            // level 1.
            if (!place(1, type, false)) b->chessManager.reinforcement.push_back({type, 1, 0});
            b->SaveInfoChess();
            if (BattlePanel* panel = b->BattlePanel()) panel->UpdateDisplay();
        },
        false, true, true);
}

void BoardShop::SummonAlly(ChessStats type) {
    if (!board_.GetEmptySlot()) return;
    auto& reserve = board_.chessManager.reinforcement;
    // Matches type and level and ignores the index, so among equal entries the first is taken.
    auto it = std::find_if(reserve.begin(), reserve.end(),
                           [&](const ChessStats& s) { return s.type == type.type && s.level == type.level; });
    if (it == reserve.end()) return;
    reserve.erase(it);
    playUpgrade();
    place(type.level, type.type, true);
    board_.SaveInfoChess();
    if (BattlePanel* panel = board_.BattlePanel()) panel->UpdateDisplay();
}

// Places the highest level first. With levels 1, 3, 3 in the reserve and two free tiles, both 3s
// are placed and the 1 stays. Entries without a template are passed over and kept.
int BoardShop::FillFromReserve() {
    auto& reserve = board_.chessManager.reinforcement;
    const ChessContainerSO* table = board_.allyContainer.get();
    int placed = 0;
    while (board_.GetEmptySlot() && !board_.IsFullChess()) {
        auto best = reserve.end();
        for (auto it = reserve.begin(); it != reserve.end(); ++it)
            if (table && table->GetChess(it->level, it->type) &&
                (best == reserve.end() || it->level > best->level))
                best = it;
        if (best == reserve.end()) break;
        // Copied before the erase, which invalidates the iterator.
        ChessStats unit = *best;
        reserve.erase(best);
        if (!place(unit.level, unit.type, true)) {
            // Goes back into the reserve so that it is not lost; the break keeps the loop from
            // trying the same unit forever.
            reserve.push_back(unit);
            break;
        }
        ++placed;
    }
    // The sound, the save and the display update come once for the whole filling, and not at all
    // if nothing was placed.
    if (placed == 0) return 0;
    playUpgrade();
    board_.SaveInfoChess();
    if (BattlePanel* panel = board_.BattlePanel()) panel->UpdateDisplay();
    return placed;
}

}  // namespace muster
