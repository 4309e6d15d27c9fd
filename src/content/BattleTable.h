#pragma once
// The battle's authored data: every unit of both sides and the support units with their stats,
// agent, weapon and look, the projectiles the weapons fire, and the designed armies. Both files
// are JSON under assets/; they are checked when read, and each mistake names its file and entry
// ("battle/units.json: allies[3] AllyMelee04: health is not above 0"). A table with a mistake
// stops the game's load (see `contentErrors`), so a bad value never reaches a bar as a NaN.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/board/LevelDataSO.h"
#include "platform/math/Math.h"

namespace muster::content {

constexpr const char* kUnitFile = "battle/units.json";
constexpr const char* kArmyFile = "battle/armies.json";
constexpr int kUnitLevels = 11;
constexpr int kSupportLowest = 5;
constexpr int kSupportHighest = 9;
constexpr int kEnemyTiles = 20;
constexpr int kDesignedArmies = 12;

enum class Side { Ally, Enemy };

enum class WeaponKind { Melee, LongHand, Magic, Range, Laser, Laser2, WideRange, HightRange };

struct MoveDef {
    std::string state;   // the attack clip's animator state
    std::string sound;   // played as the attack goes off
    std::string impact;  // played where a projectile lands
};

struct WeaponDef {
    WeaponKind kind = WeaponKind::Melee;
    std::vector<MoveDef> moves;
    std::vector<std::string> effects;  // blade effects, one per spawn point
    std::vector<engine::Vec3> spawns;  // blade effects' or rockets' spawn points
    std::vector<engine::Vec3> beams;   // each beam's start point
    engine::Vec3 muzzle{0};            // where a single projectile leaves
    std::string projectile;            // template of what it fires
    std::string sound;                 // the long hands' stretch
    float timeLife = 0;                // seconds a spell's effect plays
};

struct AgentDef {
    float speed = 0, acceleration = 0, angularSpeed = 0, stoppingDistance = 0, radius = 0;
};

// What makes one level look unlike the others: its headgear, its trim and its armour pieces.
struct LookDef {
    std::string hat;
    bool gold = false, belt = false, pauldrons = false, chest = false, cape = false;
};

struct UnitDef {
    std::string name;  // the template is "Characters/" + name
    ChessType type = ChessType::MELEE;
    int level = 1;
    float health = 0, damage = 0, attackSpeed = 0, attackRange = 0;
    std::optional<AgentDef> agent;
    std::string animator;  // "AIAnimator" or "LongHand"
    WeaponDef weapon;
    LookDef look;
    bool doNotPool = false;

    std::string path() const { return "Characters/" + name; }
    // Health times damage per second: what a merge must more than double twice.
    float worth() const { return health * damage / attackSpeed; }
};

struct ProjectileDef {
    std::string name;  // its template path
    std::string kind;  // "SimpleProjectile", "MagicBall", "Thunder", "RocketProjectile"
    std::string look;  // "arrow", "ball", "bolt", "rocket"
    float speed = 40, flightSpeed = 25;
    int numWaypoints = 3;
    bool checkPosY = false, ChangeRoute = false;
};

struct BattleTable {
    std::vector<UnitDef> allies, enemies, support;  // melee 1-11 then ranged 1-11; support melee 5-9
    std::vector<ProjectileDef> projectiles;
    std::vector<LevelData> armies;
    std::vector<std::string> errors;

    const UnitDef* unit(Side side, ChessType type, int level) const;
    const UnitDef* supportUnit(int level) const;
    const ProjectileDef* projectile(const std::string& name) const;
};

// What the checks need to know of the rest of the content.
struct BattleFacts {
    struct Clip {
        float hit = 0;     // when its "TriggerSkill" event fires
        float length = 0;  // the clip's length
    };
    // The attack clip that an animator state plays on the actions layer, if the figures have it.
    std::function<std::optional<Clip>(const std::string& state)> attackClip;
    std::set<std::string> sounds;   // every effect the game can play
    std::set<std::string> effects;  // every effect template a blade may show
};

// The figures' clips, the game's sounds and the blade effects as the content defines them.
BattleFacts contentFacts();

// Reads and checks both files; the table holds what could be read, `errors` every mistake.
BattleTable readBattleTable(const std::string& unitsJson, const std::string& armiesJson,
                            const BattleFacts& facts);

// The table the game runs on, read when the game scene's content is registered.
const BattleTable& battleTable();
void setBattleTable(BattleTable table);

}  // namespace muster::content
