/*
 * Builds the army in one pass: the player's levels are summed, a random extra is added, the result
 * is split in two and spend() turns each part into pieces. The sides have separate budgets and
 * tiles, so neither can take from the other. The random draws come from R in a fixed order, so
 * adding or moving one changes the army that a repeatable source gives.
 */
#include "game/board/EnemyArmy.h"

#include <algorithm>
#include <vector>

namespace muster {

namespace {

constexpr int kPatterns = 3;
constexpr int kRandomTiles = 1;
constexpr int kMinBase = 2;
constexpr int kEmptyBudget = 2;

struct Side {
    ChessType type;
    int budget;
    int top;     // the player's highest level of the kind
    int copies;  // the player's pieces at that level
    std::vector<int> tiles;
};

// A piece is bought while any budget is left, so the last may cost more than remains: with budget
// 5, top 4 and one copy, a level 4 leaves 1 and a level 3 then ends at -2.
void spend(Side& side, int pattern, const IntRange& R, ChessManager& army) {
    int base = std::max(side.top, kMinBase);
    while (side.budget > 0 && !side.tiles.empty()) {
        size_t k = pattern == kRandomTiles ? size_t(R(0, int(side.tiles.size()))) : 0;
        if (k >= side.tiles.size()) k = 0;
        int level;
        if (side.copies > 0) {
            level = base;
            --side.copies;
        } else {
            int less = R(0, 3);
            level = R(base / 2, base - less);
        }
        army.chessPieces.push_back({side.type, level, side.tiles[k]});
        // Erasing keeps a second unit off the tile and brings the next one of a fixed order to the
        // front.
        side.tiles.erase(side.tiles.begin() + std::ptrdiff_t(k));
        side.budget -= level;
    }
}

}  // namespace

GeneratedArmy generateEnemyArmy(const ChessManager& player, int pattern, const IntRange& R) {
    int sum = 0, topMeleeCount = 0, topRangedCount = 0;
    for (const ChessStats& p : player.chessPieces) {
        sum += p.level;
        if (p.type == ChessType::MELEE && p.level == player.highestMeleeLevel) ++topMeleeCount;
        if (p.type == ChessType::RANGER && p.level == player.highestRangerLevel) ++topRangedCount;
    }
    int budget = sum + R(2, 5);
    int roll = R(0, 100);
    std::vector<int> ranged, melee;
    if (pattern == kRandomTiles) {
        for (int t = 10; t < 20; ++t) ranged.push_back(t);
        for (int t = 0; t < 10; ++t) melee.push_back(t);
    } else {
        ranged = {17, 16, 18, 12, 11, 13, 15, 19, 10, 14};
        melee = {2, 1, 3, 6, 7, 8, 0, 4, 5, 9};
        // Every pattern but the first two widens the budget, also a stored counter out of range.
        if (pattern != 0) budget += R(1, 4);
    }
    float share = roll < 33 ? 0.4f : roll < 63 ? 0.5f : 0.6f;
    int rangedBudget = int(float(budget) * share);
    int meleeBudget = budget - rangedBudget;
    GeneratedArmy out;
    // A budget of 2 at share 0.4 gives ranged int(0.8) = 0 and melee 2; the 0 is raised to 2, so
    // both sides field a piece.
    Side r{ChessType::RANGER, rangedBudget == 0 ? kEmptyBudget : rangedBudget, player.highestRangerLevel,
           topRangedCount, ranged};
    Side m{ChessType::MELEE, meleeBudget == 0 ? kEmptyBudget : meleeBudget, player.highestMeleeLevel,
           topMeleeCount, melee};
    spend(r, pattern, R, out.army);
    spend(m, pattern, R, out.army);
    out.nextPattern = pattern + 1 >= kPatterns ? 0 : pattern + 1;
    return out;
}

}  // namespace muster
