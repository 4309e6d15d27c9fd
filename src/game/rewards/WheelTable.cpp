#include "game/rewards/WheelTable.h"

#include <nlohmann/json.hpp>

#include "game/rewards/WheelRules.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"

namespace muster {

namespace {

constexpr int kMaxUnitLevel = 11;
constexpr int kMaxPieces = 24;  // beyond this the slots are too thin to read

// The member as an int within [low, high]; `fallback` when missing.
int intMember(const nlohmann::json& entry, const char* name, int fallback, int low, int high,
              const std::string& where, std::vector<std::string>& errors) {
    auto it = entry.find(name);
    if (it == entry.end()) return fallback;
    if (!it->is_number_integer() || it->get<int64_t>() < low || it->get<int64_t>() > high) {
        errors.push_back(where + ": \"" + name + "\" must be a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high));
        return fallback;
    }
    return it->get<int>();
}

}  // namespace

WheelTable parseWheelTable(const std::string& text, const std::string& file) {
    WheelTable table;
    auto& errors = table.errors;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("pieces") || !doc["pieces"].is_array()) {
        errors.push_back(file + ": expected an object with a \"pieces\" list");
        return table;
    }
    int coins = 0, units = 0;
    int entryIndex = 0;
    for (const nlohmann::json& entry : doc["pieces"]) {
        const std::string where = file + ": piece " + std::to_string(entryIndex++);
        if (!entry.is_object()) {
            errors.push_back(where + ": expected an object");
            continue;
        }
        WheelPiece piece;
        piece.index = int(table.pieces.size());
        const std::string reward = entry.value("reward", "");
        if (reward == "coin") {
            piece.rewardType = RewardType::COIN;
            piece.icon = entry.value("icon", "");
            if (piece.icon.empty()) errors.push_back(where + ": a coin piece needs an \"icon\"");
            ++coins;
        } else if (reward == "unit") {
            piece.rewardType = RewardType::CHARACTER;
            const std::string type = entry.value("type", "MELEE");
            if (type == "MELEE")
                piece.chessType = ChessType::MELEE;
            else if (type == "RANGER")
                piece.chessType = ChessType::RANGER;
            else
                errors.push_back(where + ": \"type\" must be MELEE or RANGER");
            piece.level = intMember(entry, "level", 1, 1, kMaxUnitLevel, where, errors);
            piece.amount = intMember(entry, "amount", 1, 1, 100, where, errors);
            piece.chanceRate = intMember(entry, "chance", 0, 0, 1000, where, errors);
            piece.requreAdCount = intMember(entry, "ads", 0, 0, 1000, where, errors);
            piece.requreSpinCount = intMember(entry, "spins", 0, 0, 1000, where, errors);
            ++units;
        } else {
            errors.push_back(where + ": \"reward\" must be \"coin\" or \"unit\"");
            continue;
        }
        table.pieces.push_back(piece);
    }
    if (coins == 0) errors.push_back(file + ": the wheel needs a coin piece, which every spin can win");
    if (coins > wheel::kMaxCoinPieces)
        errors.push_back(file + ": at most " + std::to_string(wheel::kMaxCoinPieces) + " coin pieces");
    if (units <= wheel::kRolledUnitPiece) errors.push_back(file + ": the wheel needs a third unit piece");
    if (table.pieces.size() > size_t(kMaxPieces))
        errors.push_back(file + ": at most " + std::to_string(kMaxPieces) + " pieces");
    if (!errors.empty()) table.pieces.clear();
    return table;
}

WheelTable loadWheelTable() {
    std::string text;
    if (auto* engine = engine::Engine::currentOrNull())
        if (auto* files = engine->service<engine::Files>())
            if (auto read = files->readResource(kWheelTableFile)) text = *read;
    WheelTable table = text.empty() ? WheelTable{{}, {std::string(kWheelTableFile) + ": cannot be read"}}
                                    : parseWheelTable(text, kWheelTableFile);
    for (const std::string& e : table.errors) engine::Log::error("content: " + e);
    return table;
}

}  // namespace muster
