#pragma once
// The treasure hunt's authored data: levels that place objects on the cells of a square board,
// and the object templates by id. Levels are JSON under assets/treasure/, checked when read: each
// mistake names its file and entry ("treasure/levels.json: levels[1].objects[4]: unknown id 7").

#include <memory>
#include <string>
#include <vector>

namespace muster::FindTreasure {

struct Coord {
    int x = 0;
    int y = 0;
};

struct ObjStats {
    int healthBonus = 0;
};

struct ObjInLevel {
    ObjInLevel(int id, Coord coord, ObjStats objStats) : id(id), coord(coord), objStats(objStats) {}
    int id;
    Coord coord;
    ObjStats objStats;
};

struct TreasureLevel {
    int level = 0;
    Coord startPos;
    Coord endPos;
    std::vector<ObjInLevel> objInLevels;
};

class FindTreasureLevelSO {
  public:
    std::vector<TreasureLevel> listLevel;
    // Replaces the first entry with the same level number, otherwise appends.
    void AddLevel(TreasureLevel l);
    // The first entry with that level number, or null.
    const TreasureLevel* GetLevel(int n) const;
};

// A map object's template: its type id and the resource path it is built from.
struct ObjTemplate {
    int typeID = 0;
    std::string resource;
};

class ObjectContainerSO {
  public:
    std::vector<ObjTemplate> objOnMap;
    // The first template with that type id, or null.
    const ObjTemplate* GetObj(int id) const;
};

// The type ids of the shipped templates. The end point's -2 is what a level's loading looks for.
namespace ids {
constexpr int kStart = -1;
constexpr int kEnd = -2;
constexpr int kWall = 1;
constexpr int kHealth = 2;
constexpr int kMob = 3;
}  // namespace ids

struct LevelFile {
    FindTreasureLevelSO levels;
    std::vector<std::string> errors;
};

// Reads the levels of `text` for a board of boardSize x boardSize cells: every object, the start
// and the end must lie on the board, and every object id must name a template of `objects`.
// Entries with a mistake are left out and named in `errors`.
LevelFile readLevels(const std::string& text, const std::string& file, int boardSize,
                     const ObjectContainerSO& objects);

}  // namespace muster::FindTreasure
