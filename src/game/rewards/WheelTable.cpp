/*
 * Turns the JSON text of the wheel's slots into `WheelPiece` records and gathers the mistakes on
 * the way instead of stopping at the first. `loadWheelTable` fetches the text through the `Files`
 * service and hands it to `parseWheelTable`, which reads the entries one by one and then checks
 * how many coin and unit slots came out. The readers and the closing checks share one error list,
 * and a single entry in it empties the slots, so a caller gets a whole table or none.
 */
#include "game/rewards/WheelTable.h"

#include "game/rewards/WheelRules.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/TableReader.h"

namespace muster {

namespace {

constexpr int kMaxUnitLevel = 11;
constexpr int kMaxPieces = 24;  // beyond this the slots are too thin to read
constexpr int kMaxAmount = 100;
constexpr int kMaxWeightOrCount = 1000;

}  // namespace

WheelTable parseWheelTable(const std::string& text, const std::string& file) {
    WheelTable table;
    auto& errors = table.errors;
    std::optional<engine::Json> doc = engine::readTableText(text, file, errors);
    if (!doc) return table;
    const engine::TableReader top(*doc, file, errors);
    const engine::Json::List& pieces = top.list("pieces");
    int coins = 0, units = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        engine::TableReader r = top.entry(pieces[i], file + ": piece " + std::to_string(i));
        if (!r.isObject()) {
            r.fail("not an object");
            continue;
        }
        WheelPiece piece;
        // The index is the place among the accepted slots, not in the file: after a skipped entry
        // 1, entry 2 gets index 1.
        piece.index = int(table.pieces.size());
        const std::optional<size_t> reward = r.choice("reward", {"coin", "unit"});
        if (!reward) continue;
        // `choice` gives the place in the list of words, so 0 is "coin". A coin slot's amount and
        // weight are not read here, because `wheel::refresh` sets them from the player's level.
        if (*reward == 0) {
            piece.rewardType = RewardType::COIN;
            piece.icon = r.text("icon", "");
            if (piece.icon.empty()) r.fail("a coin piece needs an \"icon\"");
            ++coins;
        } else {
            piece.rewardType = RewardType::CHARACTER;
            if (auto type = r.choice("type", {"MELEE", "RANGER"}, 0))
                piece.chessType = *type == 0 ? ChessType::MELEE : ChessType::RANGER;
            piece.level = r.whole("level", 1, engine::TableRange::between(1, kMaxUnitLevel));
            piece.amount = r.whole("amount", 1, engine::TableRange::between(1, kMaxAmount));
            piece.chanceRate = r.whole("chance", 0, engine::TableRange::between(0, kMaxWeightOrCount));
            piece.requreAdCount = r.whole("ads", 0, engine::TableRange::between(0, kMaxWeightOrCount));
            piece.requreSpinCount = r.whole("spins", 0, engine::TableRange::between(0, kMaxWeightOrCount));
            ++units;
        }
        table.pieces.push_back(piece);
    }
    // The counts are checked after the loop, so one load reports these mistakes together with
    // those of the entries.
    if (coins == 0) errors.push_back(file + ": the wheel needs a coin piece, which every spin can win");
    if (coins > wheel::kMaxCoinPieces)
        errors.push_back(file + ": at most " + std::to_string(wheel::kMaxCoinPieces) + " coin pieces");
    // `kRolledUnitPiece` counts from 0, so its value 2 needs three unit slots: with two, 2 <= 2
    // reports the error.
    if (units <= wheel::kRolledUnitPiece) errors.push_back(file + ": the wheel needs a third unit piece");
    if (table.pieces.size() > size_t(kMaxPieces))
        errors.push_back(file + ": at most " + std::to_string(kMaxPieces) + " pieces");
    if (!errors.empty()) table.pieces.clear();
    return table;
}

WheelTable loadWheelTable(engine::Engine& engine) {
    std::string text;
    if (auto* files = engine.service<engine::Files>())
        if (auto read = files->readResource(kWheelTableFile)) text = *read;
    // A missing `Files` service, a failed read and an empty file all leave `text` empty and end in
    // the same error.
    WheelTable table = text.empty() ? WheelTable{{}, {std::string(kWheelTableFile) + ": cannot be read"}}
                                    : parseWheelTable(text, kWheelTableFile);
    for (const std::string& e : table.errors) engine::Log::error("content: " + e);
    return table;
}

}  // namespace muster
