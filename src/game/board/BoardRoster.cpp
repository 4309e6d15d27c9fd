/*
 * Keeps the player's crowd, the tiles and the stored record in step. Units come from the character
 * pool through SpawnUnit and enter the crowd and a tile through AddAlly; DropOnTile takes two
 * equal units out and brings one of the next level in by the same route. Adding, removing and
 * dropping change only the state in memory, so the caller finishes with SaveInfoChess, which
 * rebuilds the piece list from the crowd.
 */
#include "game/board/BoardRoster.h"

#include <algorithm>

#include "foundation/PlayerPrefsUtil.h"
#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/GridManager.h"
#include "game/board/Tiled.h"
#include "game/crowd/AllyRunner.h"
#include "game/flow/AudioManager.h"
#include "game/screens/BattlePanel.h"
#include "game/units/AllyCharacter.h"
#include "platform/core/Log.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr int kPartnerEffect = 0;
constexpr int kMergedEffectA = 1;
constexpr int kMergedEffectB = 2;

// Gives null for a null unit or one of another class, so callers can test the result alone.
AllyCharacter* asAlly(AICharacter* unit) {
    return dynamic_cast<AllyCharacter*>(unit);
}
}  // namespace

// Returns null, with a warning, when the table has no such template, and null when the pool gives
// no usable object. The caller still has to position the unit and add it to a crowd.
AICharacter* BoardRoster::SpawnUnit(const ChessContainerSO* table, int level, ChessType type) {
    const ChessInfo* info = table ? table->GetChess(level, type) : nullptr;
    if (!info) {
        engine::Log::warning(std::string("board: no template for ") + chessTypeName(type) + " level " +
                             std::to_string(level));
        return nullptr;
    }
    engine::GameObject* made = engine::PoolManager::current()
                                   .pool(AICharacter::kCharacterPool)
                                   .spawn(info->templatePath, &board_.gameObject());
    AICharacter* unit = made ? made->getComponent<AICharacter>() : nullptr;
    if (!unit) return nullptr;
    // Set on every spawn, because a pooled object may still carry the level and type of its last
    // use.
    unit->level = level;
    unit->chessType = type;
    if (auto* runner = made->getComponent<AllyRunner>()) runner->Initialize();
    return unit;
}

void BoardRoster::Pool(AICharacter* unit) {
    if (!unit) return;
    engine::tweens::kill(unit->transform());
    engine::PoolManager::current().pool(AICharacter::kCharacterPool).despawn(&unit->gameObject());
}

void BoardRoster::SpawnAlly() {
    GridManager* grid = board_.gridManager.get();
    engine::GameObject* anchor = board_.allyAnchor.get();
    if (!grid || !anchor) return;
    board_.gridAlly = grid->CreateGrid(*anchor, board_.transform().forward(), false, false);
    const ChessContainerSO* table = board_.allyContainer.get();
    auto warn = [](const std::string& text) { engine::Log::warning(text); };
    auto has = [table](int level, ChessType type) { return table && table->GetChess(level, type); };
    std::vector<ChessStats>& pieces = board_.chessManager.chessPieces;
    std::vector<size_t> placeable = placeablePieces(pieces, int(board_.gridAlly.size()), has, warn);
    // The loop holds references into chessPieces, so it must not call SaveInfoChess, which clears
    // that list.
    for (size_t i : placeable) {
        const ChessStats& piece = pieces[i];
        Tiled* tile = board_.gridAlly[size_t(piece.index)].get();
        AICharacter* unit = tile ? SpawnUnit(table, piece.level, piece.type) : nullptr;
        if (!unit) continue;
        unit->transform().setPosition(tile->transform().position());
        unit->transform().setLocalRotation(engine::identityQuat());
        AddAlly(tile, unit);
    }
}

// A character already in the crowd is neither set up again nor moved to the slot; only the hints
// are refreshed.
void BoardRoster::AddAlly(Tiled* slot, AICharacter* character) {
    if (!character) return;
    auto& crowd = board_.allyCrowd;
    bool listed = std::any_of(crowd.begin(), crowd.end(), [&](auto& h) { return h.get() == character; });
    if (!listed) {
        crowd.emplace_back(character);
        character->Initialize();
        character->PrepareBattle(&board_);
        if (slot) slot->SetCharacter(character, &board_);
    }
    // The pair check is part of this call, so without a panel no hints are updated. The panel gets
    // true when no pair was found.
    if (BattlePanel* panel = board_.BattlePanel()) panel->ShowButtonAnim(!Check4Merge(true));
}

// Takes the unit off the list only; clearing its tile and returning it to the pool are up to the
// caller.
void BoardRoster::RemoveAlly(AICharacter* character) {
    auto& crowd = board_.allyCrowd;
    auto it = std::find_if(crowd.begin(), crowd.end(), [&](auto& h) { return h.get() == character; });
    if (it == crowd.end()) return;
    crowd.erase(it);
    if (BattlePanel* panel = board_.BattlePanel()) panel->UpdateDisplay();
}

// Takes the first free tile in grid order, so repeated calls give the same tile until it is
// occupied.
Tiled* BoardRoster::GetEmptySlot() const {
    for (auto& t : board_.gridAlly)
        if (Tiled* tile = t.get(); tile && !tile->character) return tile;
    return nullptr;
}

Tiled* BoardRoster::EmptySlotNear(engine::Vec3 point) const {
    Tiled* nearest = nullptr;
    float best = 0;
    for (auto& t : board_.gridAlly) {
        Tiled* tile = t.get();
        if (!tile || tile->character) continue;
        float d = glm::length(tile->transform().position() - point);
        // A strict comparison keeps the earlier tile on a tie: distances 4, 2, 2 give the second
        // tile.
        if (!nearest || d < best) nearest = tile, best = d;
    }
    return nearest;
}

// Prefers the tile's position when the unit's index and the tile's occupant agree, so a unit still
// walking is reported where it will stand. Otherwise its current position is used, and zero for
// null.
engine::Vec3 BoardRoster::StandingPoint(const AICharacter* unit) const {
    if (!unit) return engine::Vec3(0);
    const auto& grid = board_.gridAlly;
    if (unit->index >= 0 && size_t(unit->index) < grid.size())
        if (const Tiled* tile = grid[size_t(unit->index)].get(); tile && tile->character.get() == unit)
            return tile->transform().position();
    return unit->transform().position();
}

bool BoardRoster::IsFullChess() const {
    // Both tests are needed, since a tile can be held by a unit that is not in the crowd. With no
    // grid at all the board counts as full.
    return board_.allyCrowd.size() >= board_.gridAlly.size() || !GetEmptySlot();
}

// Compares each unit with all the others. Two melee units of level 2 and one ranger of level 2
// light the melee pair and stop the ranger's effect. With turnOn false no pair is sought, so all
// hints stop and the result is false.
bool BoardRoster::Check4Merge(bool turnOn) {
    bool found = false;
    DataManager* data = DataManager::Instance();
    const ChessContainerSO* merges = data ? data->chessContainer.get() : nullptr;
    std::vector<AICharacter*> units;
    for (auto& h : board_.allyCrowd)
        if (AICharacter* u = h.get()) units.push_back(u);
    for (AICharacter* u : units) {
        bool partner = false;
        if (turnOn)
            for (AICharacter* v : units) {
                if (v == u || v->level != u->level || v->chessType != u->chessType) continue;
                partner = true;
                if (auto* a = asAlly(u)) a->PlayMergeEffect(kPartnerEffect);
                if (auto* b = asAlly(v)) b->PlayMergeEffect(kPartnerEffect);
                // The tutorial shows a pair that really merges, between the tiles they stand on:
                // runners still walking on are not there yet.
                if (PlayerPrefsUtil::firstTime() == 0 && merges &&
                    merges->GetChess(u->level + 1, u->chessType)) {
                    // Set before the panel is told, so the remaining pairs of this same pass do
                    // not start the tutorial again.
                    PlayerPrefsUtil::firstTime(1);
                    if (BattlePanel* panel = board_.BattlePanel())
                        panel->OnTutorial(StandingPoint(u), StandingPoint(v));
                }
            }
        if (partner)
            found = true;
        else if (auto* a = asAlly(u))
            a->StopMergeEffect(kPartnerEffect);
    }
    return found;
}

void BoardRoster::CheckUnlockChess(AICharacter* chess) {
    if (!chess) return;
    // A reference into the record, so raising it below changes the level that the next save
    // writes. With 4 as the highest, a level 5 unit raises it and another level 4 does nothing.
    int& highest = chess->chessType == ChessType::MELEE ? board_.chessManager.highestMeleeLevel
                                                        : board_.chessManager.highestRangerLevel;
    if (chess->level <= highest) return;
    highest = chess->level;
    if (BattlePanel* panel = board_.BattlePanel()) panel->UnlockNewChess(chess);
}

void BoardRoster::SaveInfoChess() {
    ChessManager& record = board_.chessManager;
    // Only the pieces are rebuilt; the reserve and the highest levels are written as they stand in
    // the record.
    record.chessPieces.clear();
    for (auto& h : board_.allyCrowd)
        if (AICharacter* u = h.get(); u && u->level > 0)
            record.chessPieces.push_back({u->chessType, u->level, u->index});
    PlayerPrefsUtil::chessInfo(writeChessManager(record));
}

// True means the target took the unit, and the caller must then clear the tile it came from and
// save. An empty target accepts any unit; an occupied one accepts only a different unit of equal
// level and type.
bool BoardRoster::DropOnTile(Tiled& target, AICharacter* chess) {
    if (!chess) return false;
    AICharacter* standing = target.character.get();
    if (!standing) {
        target.SetCharacter(chess, &board_);
        target.ResetCharPosition();
        if (BattlePanel* panel = board_.BattlePanel(); panel && panel->isShowTutorial) panel->OffTutorial();
        return true;
    }
    if (standing == chess || standing->level != chess->level || standing->chessType != chess->chessType)
        return false;
    DataManager* data = DataManager::Instance();
    const ChessContainerSO* merges = data ? data->chessContainer.get() : nullptr;
    // Checked before anything is removed, so two units of the top level stay as they are and the
    // dragged one goes back.
    if (!merges || !merges->GetChess(chess->level + 1, chess->chessType)) return false;
    // Copied before the units are pooled, because SpawnUnit draws from the same pool and may reuse
    // one of them with new values.
    int next = chess->level + 1;
    ChessType type = chess->chessType;
    RemoveAlly(standing);
    RemoveAlly(chess);
    Pool(standing);
    Pool(chess);
    // Emptied first, since the tile still refers to a unit that is now in the pool.
    target.RemoveCharacter();
    AICharacter* merged = SpawnUnit(merges, next, type);
    if (!merged) return false;
    if (auto* a = asAlly(merged)) {
        a->PlayMergeEffect(kMergedEffectA);
        a->PlayMergeEffect(kMergedEffectB);
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("upgrade_chess", 1, 0);
    AddAlly(&target, merged);
    target.ResetCharPosition();
    CheckUnlockChess(merged);
    return true;
}

}  // namespace muster
