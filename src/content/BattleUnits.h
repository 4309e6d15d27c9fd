#pragma once
// The battle's units as templates by resource path, melee 1-11 then ranged 1-11 of each side,
// the support units, their weapons' projectiles and effects, the floating damage number and
// the board's tile; and the unit tables the board and the merge rule read. The level-1 allies
// are the crowd's runners, which carry the same fighting parts.

#include <string>
#include <vector>

#include "game/board/ChessContainerSO.h"
#include "game/board/LevelDataSO.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace muster::content {

constexpr int kUnitLevels = 11;
constexpr int kSupportLowest = 5;
constexpr int kSupportHighest = 9;
constexpr const char* kDamageNumber = "UI/DamageNumber";
constexpr const char* kTile = "Board/Tile";

enum class Side { Ally, Enemy };

std::string unitPath(Side side, ChessType type, int level);
std::string supportPath(int level);
// melee 1-11, then ranged 1-11.
std::vector<ChessInfo> unitTable(Side side);
std::vector<ChessInfo> supportTable();
// The designed armies of the first levels, rising in strength.
std::vector<LevelData> designedArmies();

// The fighting parts of a unit on a figure already built: stats, AI, weapon, agent, core,
// health bar and, for allies, the merge effects.
void addFighterParts(engine::GameObject& root, Side side, ChessType type, int level);

void registerBattleUnits(engine::Engine& engine);

// The mistakes of one unit template, each naming the template: no health, no agent or
// animator, an agent that stops outside the attack range, a hit that comes after the attack
// clip's end or the attack interval, spawn points that do not match the effects or move sets.
std::vector<std::string> checkUnitTemplate(engine::Engine& engine, const std::string& path);
// The mistakes of the unit table: each level's health times damage per second must exceed four
// times the level below's, so that a merge is a gain.
std::vector<std::string> checkUnitTable();

}  // namespace muster::content
