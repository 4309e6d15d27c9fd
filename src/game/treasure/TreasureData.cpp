/*
 * Reads the treasure levels from JSON text and answers lookups by level number and object id.
 * readLevels checks every entry against the board size and the known object templates, adds errors
 * to the result and keeps the entries that pass. The templates must therefore be loaded before the
 * levels. Lookups are linear and give null for an unknown number.
 */
#include "game/treasure/TreasureData.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/text/TableReader.h"

namespace muster::FindTreasure {

// A repeated level number overwrites the earlier entry in its place, so numbers stay unique and
// the last one read wins.
void FindTreasureLevelSO::AddLevel(TreasureLevel l) {
    for (TreasureLevel& entry : listLevel)
        if (entry.level == l.level) {
            entry = std::move(l);
            return;
        }
    listLevel.push_back(std::move(l));
}

// The pointer leads into the list itself, and a later AddLevel may make it invalid.
const TreasureLevel* FindTreasureLevelSO::GetLevel(int n) const {
    for (const TreasureLevel& entry : listLevel)
        if (entry.level == n) return &entry;
    return nullptr;
}

const ObjTemplate* ObjectContainerSO::GetObj(int id) const {
    for (const ObjTemplate& entry : objOnMap)
        if (entry.typeID == id) return &entry;
    return nullptr;
}

namespace {

using engine::Json;
using engine::TableReader;

// A cell as [x, y], inside the board.
bool readCoord(const Json& j, int boardSize, Coord& out) {
    const Json::List* xy = j.asList();
    if (!xy || xy->size() != 2) return false;
    // Whole values are accepted however they are written: 3.0 passes and 3.5 does not.
    for (const Json& v : *xy)
        if (!v.isNumber() || v.asDouble() != std::floor(v.asDouble())) return false;
    const double x = (*xy)[0].asDouble(), y = (*xy)[1].asDouble();
    // The range is checked while the values are still doubles, because converting one too large
    // for an int is undefined. On a board of 8 the last valid index is 7, and `out` stays
    // untouched on failure.
    if (!(x >= 0 && y >= 0 && x < boardSize && y < boardSize)) return false;
    out = {int(x), int(y)};
    return true;
}

}  // namespace

LevelFile readLevels(const std::string& text, const std::string& file, int boardSize,
                     const ObjectContainerSO& objects) {
    LevelFile out;
    std::optional<Json> json = engine::readTableText(text, file, out.errors);
    // Text that cannot be parsed gives no levels, only the errors collected so far.
    if (!json) return out;
    const TableReader top(*json, file, out.errors);
    const Json::List& levels = top.list("levels");
    const std::string board = fmt::format("the {}x{} board", boardSize, boardSize);
    for (size_t i = 0; i < levels.size(); ++i) {
        TableReader l = top.entry(levels[i], fmt::format("{}: levels[{}]", file, i));
        if (!l.isObject()) {
            l.fail("not an object");
            continue;
        }
        TreasureLevel level;
        level.level = l.whole("level");
        // A bad start does not end the entry, so the end and the objects are still checked in the
        // same pass.
        if (!readCoord(l["start"], boardSize, level.startPos)) l.fail("\"start\" is not a cell of " + board);
        if (!readCoord(l["end"], boardSize, level.endPos)) l.fail("\"end\" is not a cell of " + board);
        const Json::List& list = l.list("objects");
        for (size_t k = 0; k < list.size(); ++k) {
            TableReader o = l.entry(list[k], fmt::format("{}.objects[{}]", l.where(), k));
            if (!o.isObject()) {
                o.fail("not an object");
                continue;
            }
            const int id = o.whole("id");
            // An id that could not be read stops here, so it is not reported again as unknown.
            if (!o.sound()) continue;
            // The end point's id is refused among the objects because LoadLevel places that object
            // itself, from the level's end cell.
            if (!objects.GetObj(id) || id == ids::kEnd) {
                o.fail(fmt::format("unknown id {}", id));
                continue;
            }
            Coord c;
            if (!readCoord(o["cell"], boardSize, c)) {
                o.fail("\"cell\" is not a cell of " + board);
                continue;
            }
            // Health is optional and counts as 0 when absent, as for a wall.
            const int bonus = o.whole("health", 0);
            if (o.sound()) level.objInLevels.emplace_back(id, c, ObjStats{bonus});
        }
        // A level whose own fields failed is left out, while the remaining levels are still read.
        if (l.sound()) out.levels.AddLevel(std::move(level));
    }
    return out;
}

}  // namespace muster::FindTreasure
