/*
 * Turns the saved board into JSON text and back, and picks out the pieces that can stand on a
 * grid. Reading goes from parseChessManager through readPieces and readPiece down to readInt, so
 * one broken entry costs that entry and not the list. Nothing here keeps state. Problems go to the
 * caller's `warn`, which is called without a check and so must hold a function.
 */
#include "game/board/ChessRecord.h"

#include <algorithm>
#include <set>

#include "platform/text/Json.h"

namespace muster {

namespace {

using engine::Json;

bool readInt(const Json& j, int& out) {
    if (!j.isLong()) return false;
    int64_t v = j.asLong();
    // The range is tested on the 64-bit value, before the cast: 2147483648 does not fit an int, so
    // it is refused and `out` keeps its value.
    if (v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

// On false `out` may be half filled, since the fields are read in turn; readPieces drops such a
// piece.
bool readPiece(const Json& j, ChessStats& out) {
    int type = 0;
    if (!j.isDict() || !readInt(j["type"], type) || !readInt(j["level"], out.level) ||
        !readInt(j["index"], out.index))
        return false;
    if (type != int(ChessType::MELEE) && type != int(ChessType::RANGER)) return false;
    out.type = ChessType(type);
    return true;
}

std::vector<ChessStats> readPieces(const Json& list, const std::string& setting, const char* field,
                                   const std::function<void(const std::string&)>& warn) {
    std::vector<ChessStats> out;
    const Json::List* items = list.asList();
    if (!items) {
        // A null value counts as an empty list without a warning; a value of another kind is
        // reported.
        if (!list.isNull()) warn(setting + ": \"" + field + "\" is not a list");
        return out;
    }
    for (size_t i = 0; i < items->size(); ++i) {
        ChessStats piece;
        if (readPiece((*items)[i], piece))
            out.push_back(piece);
        else
            warn(setting + ": " + field + " entry " + std::to_string(i) + " cannot be read");
    }
    return out;
}

// The keys must match those readPiece reads. The kind is stored as its number, so renumbering
// ChessType would change what saved boards mean.
Json writePieces(const std::vector<ChessStats>& pieces) {
    Json list = Json::list();
    for (const ChessStats& p : pieces) {
        Json j = Json::dict();
        j.set("type", int(p.type));
        j.set("level", p.level);
        j.set("index", p.index);
        list.push(std::move(j));
    }
    return list;
}

}  // namespace

const char* chessTypeName(ChessType type) {
    return type == ChessType::MELEE ? "MELEE" : "RANGER";
}

ChessManager parseChessManager(const std::string& text, const std::function<void(const std::string&)>& warn,
                               std::string_view setting) {
    ChessManager record;
    if (text.empty()) return record;
    const std::string name = "\"" + std::string(setting) + "\"";
    std::optional<Json> json = Json::parse(text);
    if (!json || !json->isDict()) {
        warn(name + " cannot be read; it counts as empty");
        return record;
    }
    record.chessPieces = readPieces((*json)["chessPieces"], name, "chessPieces", warn);
    record.reinforcement = readPieces((*json)["reinforcement"], name, "reinforcement", warn);
    // A highest level that cannot be read or is below 1 leaves the record's default of 1, without
    // a warning.
    int high = 1;
    if (readInt((*json)["highestMeleeLevel"], high) && high >= 1) record.highestMeleeLevel = high;
    if (readInt((*json)["highestRangerLevel"], high) && high >= 1) record.highestRangerLevel = high;
    return record;
}

void clampHighestLevels(ChessManager& record, int topMelee, int topRanger) {
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs it not to be
    // below the lower one. With a top of 6 a stored 9 becomes 6; with a top of 0 it becomes 1.
    record.highestMeleeLevel = std::clamp(record.highestMeleeLevel, 1, std::max(1, topMelee));
    record.highestRangerLevel = std::clamp(record.highestRangerLevel, 1, std::max(1, topRanger));
}

std::string writeChessManager(const ChessManager& record) {
    Json j = Json::dict();
    j.set("chessPieces", writePieces(record.chessPieces));
    j.set("reinforcement", writePieces(record.reinforcement));
    j.set("highestMeleeLevel", record.highestMeleeLevel);
    j.set("highestRangerLevel", record.highestRangerLevel);
    return j.dump();
}

std::vector<size_t> placeablePieces(const std::vector<ChessStats>& pieces, int tiles,
                                    const std::function<bool(int level, ChessType type)>& hasTemplate,
                                    const std::function<void(const std::string&)>& warn) {
    std::vector<size_t> out;
    std::set<int> taken;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ChessStats& p = pieces[i];
        std::string what = std::string(chessTypeName(p.type)) + " level " + std::to_string(p.level) +
                           " on tile " + std::to_string(p.index);
        if (p.level <= 0)
            warn("board: " + what + " has no level; left out");
        else if (p.index < 0 || p.index >= tiles)
            warn("board: " + what + " has no such tile; left out");
        else if (taken.count(p.index))
            warn("board: " + what + " stands on a taken tile; left out");
        else if (!hasTemplate(p.level, p.type))
            warn("board: " + what + " has no template; left out");
        else {
            // The tile is marked only for an accepted piece, so one that was left out does not
            // block it. With 20 tiles, pieces on tiles 3, 3 and 25 that pass the other tests give
            // {0}.
            taken.insert(p.index);
            out.push_back(i);
        }
    }
    return out;
}

}  // namespace muster
