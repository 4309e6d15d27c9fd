#pragma once
// The battle's units as templates by resource path, melee 1-11 then ranged 1-11 of each side,
// the support units, their weapons' projectiles and effects, the floating damage number and
// the board's tile, all built from the battle table (BattleTable.h); and the unit tables the
// board, the merge rule and the cards read. The level-1 allies are the crowd's runners, which
// carry the same fighting parts.

#include <string>
#include <vector>

#include "content/BattleTable.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/LevelDataSO.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace muster::content {

constexpr const char* kDamageNumber = "UI/DamageNumber";
constexpr const char* kTile = "Board/Tile";

// The template of a unit, or empty when the table has none.
std::string unitPath(Side side, ChessType type, int level);
std::string supportPath(int level);
// One side's units, melee 1-11 then ranged 1-11: the allies' serve the board, the merge rule and
// the cards alike.
std::vector<ChessInfo> unitTable(Side side);
std::vector<ChessInfo> supportTable();
// The designed armies of the first levels, rising in strength.
std::vector<LevelData> designedArmies();

// The fighting parts of a unit on a figure already built: stats, AI, weapon, agent, core,
// health bar, a mark that tells its side, kind and level, and, for allies, the merge effects.
void addFighterParts(engine::GameObject& root, Side side, ChessType type, int level);
void addFighterParts(engine::GameObject& root, Side side, const UnitDef& def);

// Reads and checks the battle table from the resources; its mistakes are logged and kept.
void loadBattleTable(engine::Engine& engine);
void registerBattleUnits(engine::Engine& engine);

// The mistakes of one built unit template, each naming the template: no health, no agent or
// animator, an agent that stops outside the attack range, a hit that comes after the attack
// clip's end or the attack interval, spawn points that do not match the effects or move sets.
std::vector<std::string> checkUnitTemplate(engine::Engine& engine, const std::string& path);

}  // namespace muster::content
