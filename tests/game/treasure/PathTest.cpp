// The treasure board's search on a bare board: the step costs, the shortest path over the eight
// neighbours with its tie rules, and the cases where there is no walk at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "game/treasure/Board.h"
#include "game/treasure/FindTreasureLevel.h"
#include "game/treasure/TreasureData.h"
#include "platform/scene/GameObject.h"

using namespace muster::FindTreasure;

namespace {

// Builds a fresh 5x5 board for each path test and compares the search's answers with coordinates
// worked out by hand. Grid and level are components of one object, tests block cells by clearing
// their walkable flag, and the nodes that FindPath returns are turned into coordinate pairs for
// comparison. The last two tests need no board: they change a level table directly and feed level
// files with one mistake each to the reader, then check the error text and which levels survive.
class PathTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        engine::GameObject& o = engine::GameObject::create("Board");
        grid = &o.addComponent<Grid>();
        // The sizes are set before CreateGrid() below, and the tests use coordinates from 0 to 4
        // on both axes.
        grid->gridSizeX = grid->gridSizeY = 5;
        level = &o.addComponent<FindTreasureLevel>();
        level->Initialize(nullptr);
        grid->CreateGrid();
    }
    Node* cell(int x, int y) { return grid->at(x, y); }
    void wall(int x, int y) { cell(x, y)->walkable = false; }
    // Keeps the order of the path and compares by coordinates rather than by node pointers, so a
    // failed comparison prints cells that can be read.
    static std::vector<std::pair<int, int>> cells(const std::vector<Node*>& path) {
        std::vector<std::pair<int, int>> out;
        for (Node* n : path) out.emplace_back(n->gridX, n->gridY);
        return out;
    }
    Grid* grid = nullptr;
    FindTreasureLevel* level = nullptr;
};

TEST_F(PathTest, StepCostsAreTenStraightAndFourteenDiagonal) {
    struct Case {
        int ax, ay, bx, by, cost;
    };
    // The cost is 14 for each diagonal step and 10 for each remaining straight one. From (0, 0) to
    // (3, 1) that is one diagonal and two straight steps, 14 + 20 = 34; the reversed pair must
    // give the same, so the sign of the difference must not matter.
    for (Case c : {Case{0, 0, 3, 1, 34}, Case{0, 0, 2, 2, 28}, Case{3, 1, 0, 0, 34}, Case{4, 0, 0, 4, 56},
                   Case{1, 1, 1, 1, 0}})
        EXPECT_EQ(FindTreasureLevel::DistanceNode(*cell(c.ax, c.ay), *cell(c.bx, c.by)), c.cost)
            << c.ax << "," << c.ay << " to " << c.bx << "," << c.by;
}

TEST_F(PathTest, TheShortestPathLeavesOutTheStartAndCutsPastBlockedCorners) {
    // Both orthogonal cells between (0, 0) and (1, 1) are blocked: the diagonal step still passes.
    wall(0, 1);
    wall(1, 0);
    // (2, 1) blocks the straight way from (2, 0) to (2, 2): (1, 1) and (3, 1) tie on both costs,
    // and the earlier of them in neighbour order is kept.
    wall(2, 1);
    // The expected path holds the end cell but not the start, so a single step is a list of one
    // cell.
    struct Case {
        int sx, sy, ex, ey;
        std::vector<std::pair<int, int>> path;
    };
    // The searches run one after another on the same cells, as taps do: their costs stay.
    for (const Case& c : {Case{0, 0, 1, 1, {{1, 1}}}, Case{2, 0, 2, 2, {{1, 1}, {2, 2}}},
                          Case{4, 4, 4, 1, {{4, 3}, {4, 2}, {4, 1}}}, Case{0, 0, 2, 0, {{1, 1}, {2, 0}}}}) {
        // For (2, 0) to (2, 2) both detours cost 14 + 14 = 28, and the one through (1, 1) is
        // expected. For (0, 0) to (2, 0) the straight cell (1, 0) is a wall, so the walk dips
        // through (1, 1). A cost left by an earlier search must not change these results.
        auto path = level->FindPath(cell(c.sx, c.sy), cell(c.ex, c.ey));
        ASSERT_TRUE(path) << c.sx << "," << c.sy << " to " << c.ex << "," << c.ey;
        EXPECT_EQ(cells(*path), c.path) << c.sx << "," << c.sy << " to " << c.ex << "," << c.ey;
    }
}

TEST_F(PathTest, AWallCellOrAWalledInCellHasNoPathAndTheOwnCellAnEmptyOne) {
    wall(2, 2);
    EXPECT_FALSE(level->FindPath(cell(0, 0), cell(2, 2))) << "a wall is never opened by the search";
    // The search must leave the board as it found it, even when the wall is the goal.
    EXPECT_FALSE(cell(2, 2)->walkable);
    // (4, 4) walled in by its three neighbours.
    wall(3, 3);
    wall(3, 4);
    wall(4, 3);
    // The goal itself is walkable here, unlike the wall above, so the search has to run out of
    // reachable cells before it can give up.
    EXPECT_FALSE(level->FindPath(cell(0, 0), cell(4, 4)));
    auto own = level->FindPath(cell(1, 1), cell(1, 1));
    // Standing on the goal is a path with no steps, which callers can tell from no path at all:
    // the result is set, but its list is empty.
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->empty());
}

TEST(TreasureData, AddLevelReplacesTheEntryWithTheSameNumber) {
    FindTreasureLevelSO so;
    TreasureLevel a{.level = 1, .startPos = {0, 0}};
    TreasureLevel b{.level = 2, .startPos = {1, 1}};
    TreasureLevel c{.level = 1, .startPos = {2, 2}};
    so.AddLevel(a);
    so.AddLevel(b);
    // Level 1 is already at index 0, so this overwrites that entry and the size stays 2; the order
    // of the list does not change.
    so.AddLevel(c);
    ASSERT_EQ(so.listLevel.size(), 2u);
    EXPECT_EQ(so.listLevel[0].startPos.x, 2) << "replaced in its place";
    EXPECT_EQ(so.listLevel[1].level, 2);
    // GetLevel searches by level number, not by index: number 1 is found at index 0, and an
    // unknown number gives null.
    EXPECT_EQ(so.GetLevel(1)->startPos.x, 2);
    EXPECT_EQ(so.GetLevel(3), nullptr);
}

TEST(TreasureData, LevelFileMistakesNameTheFileAndEntryAndLeaveTheLevelOut) {
    ObjectContainerSO objects;
    // The reader checks object ids against this table, so 7 and -2 in the cases below count as
    // unknown.
    objects.objOnMap = {{ids::kStart, "s"}, {ids::kEnd, "e"}, {ids::kWall, "w"}, {ids::kMob, "m"}};
    struct Case {
        std::string objects;
        std::string error;
    };
    for (const Case& c : {
             Case{R"([{"id": 1, "cell": [4, 0]}])",
                  "f.json: levels[1].objects[0]: \"cell\" is not a cell of the 4x4 board"},
             Case{R"([{"id": 1, "cell": [0, -1]}])",
                  "f.json: levels[1].objects[0]: \"cell\" is not a cell of the 4x4 board"},
             Case{R"([{"id": 1, "cell": [1, 1]}, {"id": 7, "cell": [0, 0]}])",
                  "f.json: levels[1].objects[1]: unknown id 7"},
             Case{R"([{"id": -2, "cell": [0, 0]}])", "f.json: levels[1].objects[0]: unknown id -2"},
             Case{R"([{"id": 3, "cell": [0, 0], "health": 1.5}])",
                  "f.json: levels[1].objects[0]: \"health\" is 1.5, not a whole number"},
         }) {
        // The spoiled level is the second entry, so messages say levels[1] although its number is
        // 2. The sound level before it shows that one bad entry does not discard the rest of the
        // file.
        std::string text = R"({"levels": [{"level": 1, "start": [0, 0], "end": [3, 3], "objects": []},
                                          {"level": 2, "start": [0, 0], "end": [3, 3], "objects": )" +
                           c.objects + "}]}";
        LevelFile file = readLevels(text, "f.json", 4, objects);
        ASSERT_EQ(file.errors.size(), 1u) << c.objects;
        EXPECT_EQ(file.errors[0], c.error);
        EXPECT_TRUE(file.levels.GetLevel(1)) << "the sound level is kept";
        EXPECT_FALSE(file.levels.GetLevel(2)) << c.objects;
    }
    // Cells on a board of 4 run from 0 to 3, so [3, 4] is one row too far. The mistake belongs to
    // the level itself, and the message therefore names no object.
    LevelFile end = readLevels(R"({"levels": [{"level": 1, "start": [0, 0], "end": [3, 4], "objects": []}]})",
                               "f.json", 4, objects);
    ASSERT_EQ(end.errors.size(), 1u);
    EXPECT_EQ(end.errors[0], "f.json: levels[0]: \"end\" is not a cell of the 4x4 board");
}

}  // namespace
