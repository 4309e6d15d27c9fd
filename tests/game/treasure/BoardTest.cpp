// The treasure board as the debug corner opens it, with the shipped levels and templates: presses
// on the screen walk the figure, the objects it meets set its health, and a level setting that
// names nothing leaves an empty board.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/TreasureKit.h"
#include "game/GameFixture.h"
#include "game/screens/UIManager.h"
#include "game/treasure/Board.h"
#include "game/treasure/FindTreasureAdventure.h"
#include "game/treasure/FindTreasureLevel.h"
#include "game/treasure/MapObjects.h"
#include "game/treasure/PlayerObj.h"
#include "game/treasure/TreasureButtons.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Kit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using namespace muster::FindTreasure;

namespace treasuretest {
float moveAmount(const PlayerObj& player);
}

namespace {

class TreasureBoardTest : public gametest::GameFixture {
  protected:
    void open(std::map<std::string, engine::SettingValue> stored = {}) {
        stored.emplace("check_firstplay", 1);
        start(std::move(stored));
        muster::content::registerTreasure(*app);
        // Opened over the menu, as its debug corner does.
        engine::GameObject* menu = nullptr;
        for (auto& screen : muster::UIManager::Instance()->screens)
            if (screen && screen->gameObject().activeInHierarchy()) menu = &screen->gameObject();
        ASSERT_TRUE(menu);
        board = TreasureHuntBtn::Open(menu);
        ASSERT_TRUE(board);
        app->runFrames(2);
        adventure = FindTreasureAdventure::Current();
        ASSERT_TRUE(adventure);
    }
    PlayerObj& player() { return *adventure->playerObj; }
    Node* cell(int x, int y) { return adventure->levelController->GetNode({x, y}); }
    engine::Vec2 onScreen(engine::Vec3 world) {
        engine::Vec3 p = engine::Screen::of(*app).worldToScreenPoint(*adventure->mainCamera, world);
        return {p.x, p.y};
    }
    void press(engine::Vec2 at) {
        engine::Input& input = engine::Input::of(*app);
        input.pushPointerDown(at);
        app->runFrames(1);
        input.pushPointerUp(at);
    }
    // Runs until the figure stands still, at most 10 s.
    void walk() {
        for (int i = 0; i < 600 && (i < 2 || player().isInteracting); ++i) app->runFrames(1);
    }
    std::pair<int, int> standing() {
        Node* n = player().currentNodeStand.get();
        return n ? std::pair{n->gridX, n->gridY} : std::pair{-1, -1};
    }
    engine::GameObject* board = nullptr;
    FindTreasureAdventure* adventure = nullptr;
};

TEST_F(TreasureBoardTest, APotionSetsHealthToItsNumberAndAMonsterPressedOnItsBodyToMinusIt) {
    open();
    ASSERT_EQ(standing(), (std::pair{0, 3}));
    EXPECT_EQ(player().currentHealth, 100);
    // The potion of 50 on (1, 5): pressed on its cell.
    press(onScreen(cell(1, 5)->transform().position()));
    EXPECT_TRUE(player().isInteracting);
    walk();
    EXPECT_EQ(standing(), (std::pair{1, 5}));
    EXPECT_EQ(player().currentHealth, 50) << "set, not added";
    EXPECT_FLOAT_EQ(treasuretest::moveAmount(player()), 0);
    // The monster of 30 on (3, 5) blocks its cell until pressed; the press lands on its own
    // collider, a child of the cell.
    Node* monsterCell = cell(3, 5);
    ASSERT_TRUE(dynamic_cast<Mob*>(monsterCell->obj.get()));
    EXPECT_FALSE(monsterCell->walkable);
    engine::Vec3 body = monsterCell->obj->transform().position() + engine::Vec3(0, 0.9f, 0);
    engine::Vec3 eye = adventure->mainCamera->transform().position();
    auto hit = engine::PhysicsWorld::current().raycast(eye, glm::normalize(body - eye), 1000);
    ASSERT_TRUE(hit);
    ASSERT_NE(hit->collider->getComponent<Mob>(), nullptr) << "the ray meets the monster's own collider";
    press(onScreen(body));
    walk();
    EXPECT_TRUE(monsterCell->walkable) << "the press opened the monster's cell";
    EXPECT_EQ(standing(), (std::pair{3, 5}));
    EXPECT_EQ(player().currentHealth, -30);
    EXPECT_EQ(player().transform().position(), monsterCell->transform().position());
}

TEST_F(TreasureBoardTest, AHedgeOrTheOwnCellLeavesTheFigureStandingReady) {
    open();
    // The hedge on (2, 3), pressed on its top.
    Node* hedge = cell(2, 3);
    ASSERT_TRUE(dynamic_cast<WallObject*>(hedge->obj.get()));
    press(onScreen(hedge->transform().position() + engine::Vec3(0, 1, 0)));
    EXPECT_FALSE(player().isInteracting);
    EXPECT_FALSE(hedge->walkable);
    adventure->PressCell(cell(0, 3));
    EXPECT_FALSE(player().isInteracting) << "the own cell ends the walk at once";
    EXPECT_FLOAT_EQ(treasuretest::moveAmount(player()), 0);
    // Still ready: the next press walks.
    press(onScreen(cell(1, 3)->transform().position()));
    walk();
    EXPECT_EQ(standing(), (std::pair{1, 3}));
}

TEST_F(TreasureBoardTest, APressThatBeganOverTheUiNeverReachesTheBoard) {
    open();
    engine::Vec2 at = onScreen(cell(1, 3)->transform().position());
    // A panel of the board's canvas over the whole screen.
    auto* canvas = board->getComponentInChildren<engine::Canvas>();
    ASSERT_TRUE(canvas);
    engine::Image& cover = engine::kit::panel(canvas->gameObject(), "Cover", {100, 100});
    engine::kit::rectOf(cover).stretch();
    app->runFrames(1);
    press(at);
    app->runFrames(3);
    EXPECT_FALSE(player().isInteracting);
    EXPECT_EQ(standing(), (std::pair{0, 3}));
    cover.gameObject().setActive(false);
    app->runFrames(1);
    press(at);
    walk();
    EXPECT_EQ(standing(), (std::pair{1, 3})) << "the same press without the panel walks";
}

TEST_F(TreasureBoardTest, ALevelSettingThatNamesNoLevelLeavesAnEmptyBoardWithOneError) {
    for (engine::SettingValue value :
         {engine::SettingValue(99), engine::SettingValue(std::string("two")), engine::SettingValue(1.5f)}) {
        open({{"find_treasure_level", value}});
        int treasureErrors = 0;
        for (const std::string& e : errors) treasureErrors += e.rfind("treasure:", 0) == 0;
        EXPECT_EQ(treasureErrors, 1);
        std::vector<ObjOnMap*> objects;
        board->getComponentsInChildren(objects, true);
        EXPECT_TRUE(objects.empty());
        EXPECT_EQ(standing(), (std::pair{0, 0}));
        ASSERT_TRUE(cell(6, 6));
        errors.clear();
    }
}

// Level 1 as it shows at 540x960: every cell's centre lies on the screen between the BACK button
// and the hint, and the table of cells and pixels is printed for the record.
TEST_F(TreasureBoardTest, EveryCellOfLevelOneShowsBetweenTheControls) {
    open();
    const engine::Screen& screen = engine::Screen::of(*app);
    ASSERT_EQ(screen.width(), 540);
    ASSERT_EQ(screen.height(), 960);
    auto* back = board->getComponentInChildren<TreasureBackBtn>();
    engine::UiRect backRect = engine::kit::rectOf(*back->button).screenRect();
    std::string table = "cell    object  pixel\n";
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            Node* n = cell(x, y);
            engine::Vec2 p = onScreen(n->transform().position());
            EXPECT_GT(p.x, 20);
            EXPECT_LT(p.x, 520);
            EXPECT_GT(p.y, backRect.y + backRect.h);
            EXPECT_LT(p.y, 800);
            std::string what;
            ObjOnMap* o = n->obj.get();
            if (dynamic_cast<StartPoint*>(o)) what = "start";
            if (dynamic_cast<EndPoint*>(o)) what = "chest";
            if (dynamic_cast<WallObject*>(o)) what = "hedge";
            if (dynamic_cast<HealthItem*>(o)) what = "+" + std::to_string(o->objStats.healthBonus);
            if (dynamic_cast<Mob*>(o)) what = "-" + std::to_string(o->objStats.healthBonus);
            char line[64];
            std::snprintf(line, sizeof line, "(%d, %d)  %-6s  (%.0f, %.0f)\n", x, y, what.c_str(), p.x, p.y);
            table += line;
        }
    std::printf("%s", table.c_str());
}

}  // namespace
