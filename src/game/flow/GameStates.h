#pragma once
// The three states of a level that every game component reads each frame: where the run is
// (menu, running, ended), where the battle is, and which kind of level is built.

namespace muster {

enum class GameState { MENU = 0, INGAME = 1, ENDGAME = 2 };
enum class BattleState { NONE = 0, PREPARE = 1, FIGHT = 2, FINISH = 3 };
enum class GAMEMODE { NORMAL = 0, BACKWARD = 1 };

}  // namespace muster
