#include "game/treasure/TreasureData.h"

#include <fmt/format.h>

#include <cstdint>

#include "platform/text/Json.h"

namespace muster::FindTreasure {

void FindTreasureLevelSO::AddLevel(TreasureLevel l) {
    for (TreasureLevel& entry : listLevel)
        if (entry.level == l.level) {
            entry = std::move(l);
            return;
        }
    listLevel.push_back(std::move(l));
}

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

bool readInt(const Json& j, int& out) {
    if (!j.isNumber()) return false;
    double d = j.asDouble();
    if (!(d >= double(INT32_MIN) && d <= double(INT32_MAX)) || d != double(int(d))) return false;
    out = int(d);
    return true;
}

// A cell as [x, y], inside the board.
bool readCoord(const Json& j, int boardSize, Coord& out) {
    if (!j.isList() || j.size() != 2) return false;
    if (!readInt(j[0], out.x) || !readInt(j[1], out.y)) return false;
    return out.x >= 0 && out.y >= 0 && out.x < boardSize && out.y < boardSize;
}

}  // namespace

LevelFile readLevels(const std::string& text, const std::string& file, int boardSize,
                     const ObjectContainerSO& objects) {
    LevelFile out;
    std::optional<Json> json = Json::parse(text);
    if (!json || !json->isDict() || !(*json)["levels"].isList()) {
        out.errors.push_back(file + ": not an object with a list \"levels\"");
        return out;
    }
    const Json& levels = (*json)["levels"];
    for (size_t i = 0; i < levels.size(); ++i) {
        const Json& l = levels[i];
        std::string where = fmt::format("{}: levels[{}]", file, i);
        TreasureLevel level;
        bool ok = l.isDict() && readInt(l["level"], level.level);
        if (!ok) {
            out.errors.push_back(where + ": no whole \"level\" number");
            continue;
        }
        if (!readCoord(l["start"], boardSize, level.startPos)) {
            out.errors.push_back(
                fmt::format("{}: \"start\" is not a cell of the {}x{} board", where, boardSize, boardSize));
            ok = false;
        }
        if (!readCoord(l["end"], boardSize, level.endPos)) {
            out.errors.push_back(
                fmt::format("{}: \"end\" is not a cell of the {}x{} board", where, boardSize, boardSize));
            ok = false;
        }
        const Json& list = l["objects"];
        for (size_t k = 0; list.isList() && k < list.size(); ++k) {
            const Json& o = list[k];
            std::string at = fmt::format("{}.objects[{}]", where, k);
            int id = 0, bonus = 0;
            Coord c;
            if (!o.isDict() || !readInt(o["id"], id)) {
                out.errors.push_back(at + ": no whole \"id\"");
                ok = false;
                continue;
            }
            if (!objects.GetObj(id) || id == ids::kEnd) {
                out.errors.push_back(fmt::format("{}: unknown id {}", at, id));
                ok = false;
                continue;
            }
            if (!readCoord(o["cell"], boardSize, c)) {
                out.errors.push_back(
                    fmt::format("{}: \"cell\" is not a cell of the {}x{} board", at, boardSize, boardSize));
                ok = false;
                continue;
            }
            if (o.contains("health") && !readInt(o["health"], bonus)) {
                out.errors.push_back(at + ": \"health\" is not a whole number");
                ok = false;
                continue;
            }
            level.objInLevels.emplace_back(id, c, ObjStats{bonus});
        }
        if (!list.isList()) {
            out.errors.push_back(where + ": no list \"objects\"");
            ok = false;
        }
        if (ok) out.levels.AddLevel(std::move(level));
    }
    return out;
}

}  // namespace muster::FindTreasure
