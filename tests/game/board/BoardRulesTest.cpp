// The board's pure rules: the enemy army generator on its worked cases, the saved record read
// from bad text, which pieces can stand on a grid, tile places, the support unit's level and
// the result's share of enemy health.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/board/BoardFlyers.h"
#include "game/board/ChessRecord.h"
#include "game/board/EnemyArmy.h"
#include "game/board/FightBook.h"
#include "game/board/GridManager.h"

using namespace muster;

namespace {

// Answers the generator's draws from a script, checking each range it asks for.
class ScriptedDice {
  public:
    // The two bounds the generator must ask for and the answer it gets. The answer is not held to
    // the bounds, so a script can reply 1 to the reversed range R(1, 0).
    struct Draw {
        int a, b, answer;
    };
    explicit ScriptedDice(std::vector<Draw> script) : script_(script.begin(), script.end()) {}
    // The returned function holds a pointer to these dice and uses up their script, so the dice
    // must stay alive while the generator draws.
    IntRange range() {
        return [this](int a, int b) {
            // Taking the front of an empty deque is undefined, so a surplus draw is reported and
            // answered with its low bound, which lets the generator carry on.
            if (script_.empty()) {
                ADD_FAILURE() << "an unscripted draw R(" << a << ", " << b << ")";
                return a;
            }
            Draw d = script_.front();
            script_.pop_front();
            // A wrong range is noted without stopping: the scripted answer is still returned, so
            // one run shows the later mismatches too. ASSERT would not compile here, because the
            // lambda returns a value.
            EXPECT_EQ(a, d.a) << "draw R(" << a << ", " << b << ")";
            EXPECT_EQ(b, d.b) << "draw R(" << a << ", " << b << ")";
            return d.answer;
        };
    }
    // Catches a generator that draws too little; surplus draws are caught in range(). Without this
    // check a script with unused lines would pass.
    bool done() const { return script_.empty(); }

  private:
    std::deque<Draw> script_;
};

// Keeps the army's own order, so comparing the result also checks the order in which the pieces
// were made.
std::vector<std::pair<int, int>> levelsAndTiles(const ChessManager& army, ChessType type) {
    std::vector<std::pair<int, int>> out;
    for (const ChessStats& p : army.chessPieces)
        if (p.type == type) out.push_back({p.level, p.index});
    return out;
}

}  // namespace

// The player's levels add up to 3 + 3 + 1 = 7, and the draw of 3 makes the budget 10. Ranged
// pieces of levels 2 + 1 + 1 use up the 4 of E, and melee pieces of levels 3 + 3 use the other 6.
// The first ranged piece and both melee pieces take no draws from the script.
TEST(EnemyArmy, TheWorkedCaseMirrorsTheTopPiecesThenSpendsTheRest) {
    ChessManager player;
    player.chessPieces = {{ChessType::MELEE, 3, 0}, {ChessType::MELEE, 3, 1}, {ChessType::RANGER, 1, 2}};
    player.highestMeleeLevel = 3;
    player.highestRangerLevel = 1;
    ScriptedDice dice({{2, 5, 3},     // budget 7 + 3
                       {0, 100, 10},  // ranged share 0.4: E = 4
                       {0, 3, 1},     // second ranged piece: R(1, 2 - 1)
                       {1, 1, 1},
                       {0, 3, 2},  // third: R(1, 0) counts down from 1
                       {1, 0, 1}});
    GeneratedArmy made = generateEnemyArmy(player, 0, dice.range());
    using P = std::vector<std::pair<int, int>>;
    // Tiles go out from a middle one to either side: 17, then 16, then 18 for the ranged pieces,
    // and 2, then 1 for the melee ones.
    EXPECT_EQ(levelsAndTiles(made.army, ChessType::RANGER), (P{{2, 17}, {1, 16}, {1, 18}}));
    EXPECT_EQ(levelsAndTiles(made.army, ChessType::MELEE), (P{{3, 2}, {3, 1}}));
    EXPECT_EQ(made.nextPattern, 1);
    EXPECT_TRUE(dice.done());
}

TEST(EnemyArmy, AnEmptyBoardGetsLevelOnePiecesOnBothSides) {
    // Budget 0 + 2 = 2, share 0.6: E = 1 ranged; melee 1.
    ScriptedDice dice({{2, 5, 2}, {0, 100, 90}, {0, 3, 0}, {1, 2, 1}, {0, 3, 2}, {1, 0, 1}});
    GeneratedArmy made = generateEnemyArmy(ChessManager{}, 0, dice.range());
    ASSERT_EQ(made.army.chessPieces.size(), 2u);
    for (const ChessStats& p : made.army.chessPieces) EXPECT_EQ(p.level, 1);
    // The ranged piece comes first in the list, so the order of the scripted draws depends on
    // ranged pieces being made before melee ones.
    EXPECT_EQ(made.army.chessPieces[0].index, 17);
    EXPECT_EQ(made.army.chessPieces[1].index, 2);
}

TEST(EnemyArmy, PatternOneDrawsTilesAndPatternTwoWidensTheBudgetAndWrapsToZero) {
    // This pattern puts a tile draw R(0, 10) before the two draws of each piece, so two pieces
    // take 2 + 2 * 3 = 8 draws. The ranged row starts at 10, which turns the answer 4 into tile
    // 14; the melee answer 9 is used as it is.
    ScriptedDice random(
        {{2, 5, 2}, {0, 100, 50}, {0, 10, 4}, {0, 3, 0}, {1, 2, 1}, {0, 10, 9}, {0, 3, 0}, {1, 2, 1}});
    GeneratedArmy one = generateEnemyArmy(ChessManager{}, 1, random.range());
    ASSERT_EQ(one.army.chessPieces.size(), 2u);
    EXPECT_EQ(one.army.chessPieces[0].index, 14) << "position 4 of 10 to 19";
    EXPECT_EQ(one.army.chessPieces[1].index, 9);
    EXPECT_EQ(one.nextPattern, 2);
    // Budget 2 + R(1, 4) = 5, share 0.4: ranged 2, melee 3.
    ScriptedDice wide({{2, 5, 2},
                       {0, 100, 0},
                       {1, 4, 3},
                       {0, 3, 0},
                       {1, 2, 1},
                       {0, 3, 0},
                       {1, 2, 1},
                       {0, 3, 0},
                       {1, 2, 1},
                       {0, 3, 0},
                       {1, 2, 1},
                       {0, 3, 0},
                       {1, 2, 1}});
    // Three opening draws and two for each of five level 1 pieces make the 13 lines of the script,
    // so a piece too many or too few also shows up in done().
    GeneratedArmy two = generateEnemyArmy(ChessManager{}, 2, wide.range());
    EXPECT_EQ(two.army.chessPieces.size(), 5u);
    EXPECT_EQ(two.nextPattern, 0);
    EXPECT_TRUE(wide.done());
    // A stored counter out of range is read as the third pattern: the budget widens and the
    // counter starts again at 0. Budget 0 + 2 + 1 = 3, share 0.4: ranged 1, melee 2.
    for (int stored : {3, 7, -1}) {
        ScriptedDice odd({{2, 5, 2},
                          {0, 100, 0},
                          {1, 4, 1},
                          {0, 3, 0},
                          {1, 2, 1},
                          {0, 3, 0},
                          {1, 2, 1},
                          {0, 3, 0},
                          {1, 2, 1}});
        // The same count holds here: three opening draws and two for each of three pieces make
        // nine.
        GeneratedArmy made = generateEnemyArmy(ChessManager{}, stored, odd.range());
        EXPECT_EQ(made.army.chessPieces.size(), 3u) << "stored " << stored;
        EXPECT_EQ(made.army.chessPieces[0].index, 17) << "stored " << stored;
        EXPECT_EQ(made.nextPattern, 0) << "stored " << stored;
        EXPECT_TRUE(odd.done()) << "stored " << stored;
    }
}

TEST(ChessRecord, BadTextCountsAsEmptyAndBadPiecesAreLeftOutWithAWarning) {
    // Each row gives the text, how many pieces must survive it and whether a warning is due. Only
    // the empty text and the empty lists are accepted in silence.
    struct Case {
        const char* what;
        std::string text;
        size_t pieces;
        bool warned;
    } cases[] = {
        {"empty is a new record", "", 0, false},
        {"not JSON", "{chess", 0, true},
        {"not an object", "[1, 2]", 0, true},
        {"a list of the wrong type", R"({"chessPieces": 5})", 0, true},
        {"wrong member types", R"({"chessPieces": [{"type": "x", "level": 1, "index": 0}]})", 0, true},
        {"an unknown kind", R"({"chessPieces": [{"type": 7, "level": 1, "index": 0}]})", 0, true},
        {"a level beyond the int range",
         R"({"chessPieces": [{"type": 0, "level": 99999999999, "index": 0}]})", 0, true},
        {"one good, one bad", R"({"chessPieces": [{"type": 1, "level": 2, "index": 3}, {"level": 2}]})", 1,
         true},
        {"empty lists", R"({"chessPieces": [], "reinforcement": []})", 0, false},
    };
    for (const Case& c : cases) {
        // Each warning names the setting it was read from: the board's and the army's read alike.
        bool warned = false;
        ChessManager r = parseChessManager(
            c.text,
            [&](const std::string& w) {
                warned = true;
                // rfind with position 0 can match only at the start, so this asks whether the
                // warning begins with the quoted setting name.
                EXPECT_EQ(w.rfind("\"chess_enemy_pref\"", 0), 0u) << w;
            },
            "chess_enemy_pref");
        EXPECT_EQ(r.chessPieces.size(), c.pieces) << c.what;
        EXPECT_EQ(warned, c.warned) << c.what;
        // Holds for refused text as well: a record that falls back to empty still has a highest
        // level of at least 1.
        EXPECT_GE(r.highestMeleeLevel, 1) << c.what;
    }
}

TEST(ChessRecord, HighestLevelsAreHeldToTheTable) {
    // The limit is 11 for both kinds: 40 comes down to 11, while 11 itself and anything lower stay
    // as they are.
    for (auto [stored, held] : {std::pair{40, 11}, {11, 11}, {3, 3}, {1, 1}}) {
        ChessManager r;
        r.highestMeleeLevel = r.highestRangerLevel = stored;
        clampHighestLevels(r, 11, 11);
        EXPECT_EQ(r.highestMeleeLevel, held);
        EXPECT_EQ(r.highestRangerLevel, held);
    }
}

TEST(ChessRecord, WritingAndReadingKeepsTheRecord) {
    ChessManager r;
    r.chessPieces = {{ChessType::RANGER, 4, 7}, {ChessType::MELEE, 1, 0}};
    r.reinforcement = {{ChessType::MELEE, 1, 0}};
    r.highestMeleeLevel = 3;
    r.highestRangerLevel = 4;
    // The warning callback fails the test, so the reader must accept the writer's text without a
    // complaint. The two highest levels differ, so swapping them would show.
    ChessManager back =
        parseChessManager(writeChessManager(r), [](const std::string& w) { ADD_FAILURE() << w; });
    ASSERT_EQ(back.chessPieces.size(), 2u);
    EXPECT_EQ(back.chessPieces[0].type, ChessType::RANGER);
    EXPECT_EQ(back.chessPieces[0].level, 4);
    EXPECT_EQ(back.chessPieces[0].index, 7);
    EXPECT_EQ(back.reinforcement.size(), 1u);
    EXPECT_EQ(back.highestMeleeLevel, 3);
    EXPECT_EQ(back.highestRangerLevel, 4);
}

TEST(ChessRecord, OnlyPiecesThatCanStandArePlaced) {
    std::vector<ChessStats> pieces = {
        {ChessType::MELEE, 1, 0},    // fine
        {ChessType::MELEE, 1, -1},   // no such tile
        {ChessType::MELEE, 2, 0},    // taken tile
        {ChessType::MELEE, 0, 1},    // no level
        {ChessType::MELEE, 40, 2},   // no template
        {ChessType::RANGER, 3, 19},  // fine: the last tile
        {ChessType::RANGER, 3, 20},  // beyond the grid
    };
    int warnings = 0;
    auto placed = placeablePieces(
        pieces, 20, [](int level, ChessType) { return level <= 11; },
        [&](const std::string&) { ++warnings; });
    // The result holds positions in the input list, not tiles: 5 is the ranger on tile 19. The
    // other five pieces give one warning each.
    EXPECT_EQ(placed, (std::vector<size_t>{0, 5}));
    EXPECT_EQ(warnings, 5);
}

TEST(BoardRules, TilesAreLaidOutWithWholeNumberHalvings) {
    struct Case {
        int column, row, width, size;
        float x, z;
    } cases[] = {{0, 0, 5, 2, -4, 0}, {4, 3, 5, 2, 4, 6}, {0, 0, 4, 3, -5, 0}, {3, 1, 4, 3, 4, 3}};
    for (const Case& c : cases) {
        // The expected x fits (column - width / 2) * size in whole numbers, with size / 2 added
        // for an even width. Width 5, size 2, column 0 gives -2 * 2 = -4; width 4, size 3, column
        // 0 gives -6 + 1 = -5, where true halves would give -4.5.
        engine::Vec3 p = tileLocalPosition(c.column, c.row, c.width, c.size);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.z, c.z);
    }
}

// Levels inside the band pass through unchanged, as 7 does; 1 and 3 are raised to 5, and 12 is
// lowered to 9.
TEST(BoardRules, TheSupportUnitIsLevelFiveToNine) {
    EXPECT_EQ(supportLevel(1), 5);
    EXPECT_EQ(supportLevel(3), 5);
    EXPECT_EQ(supportLevel(7), 7);
    EXPECT_EQ(supportLevel(12), 9);
}

TEST(BoardRules, TheShareOfEnemyHealthLeftIsHeldToZeroToOne) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float current, total, share;
    } cases[] = {
        {"a quarter left", 250, 1000, 0.25f},
        {"overkill below zero", -300, 1000, 0},
        {"a zero total", 0, 0, 1},
        {"no number", nan, 1000, 1},
        {"above the total", 1200, 1000, 1},
    };
    // A zero total and a NaN both count as full health, 1. NaN fails every ordered comparison, so
    // a plain clamp cannot be relied on to catch it.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(enemyHealthShare(c.current, c.total), c.share) << c.what;
}
