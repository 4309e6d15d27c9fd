// The board as the game scene plays it: the crowd's arrival, buying, dragging and merging, the
// fight's hits and its end, the flyers' offers, and the faults mended in these rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameFixture.h"
#include "game/board/AirSupport.h"
#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/FightBook.h"
#include "game/board/SupplyCoin.h"
#include "game/board/Tiled.h"
#include "game/flow/CameraController.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/BuyAllyButton.h"
#include "game/screens/FillBar.h"
#include "game/track/EnvironmentController.h"
#include "game/track/LevelController.h"
#include "game/units/AIAnimator.h"
#include "game/units/AICharacter.h"
#include "game/units/DamageDisplayManager.h"
#include "game/units/LevelBadge.h"
#include "game/units/RocketProjectile.h"
#include "game/units/SimpleProjectile.h"
#include "game/units/SpriteBar.h"
#include "platform/audio/NullAudio.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/input/Input.h"
#include "platform/pool/PoolManager.h"
#include "platform/sight/Sight.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"

using namespace muster;
using gametest::GameFixture;

namespace {

// The banner's strip along the bottom of the screen, over the game.
constexpr float kBannerStrip = 50;
// The space a unit of the first levels takes over its tile.
constexpr float kUnitHalfWidth = 1;
constexpr float kUnitHeight = 2.2f;

class BattleTest : public GameFixture {
  protected:
    // A fresh game taken to the preparation of level 1 with the crowd of the first track's start.
    void toBoard(std::map<std::string, engine::SettingValue> stored = {}) {
        stored.emplace("check_firstplay", 1);
        start(std::move(stored));
        play();
        board().PrepareBattle();
        app->runSeconds(2);
        ASSERT_EQ(GameManager::BattleState, BattleState::PREPARE);
    }
    BattleController& board() { return *LevelController::Instance()->currentBattleController; }
    int gold() { return GameRes::getRes(RES_type::GOLD, 0); }
    std::vector<AICharacter*> allies() {
        std::vector<AICharacter*> out;
        for (auto& h : board().allyCrowd)
            if (h) out.push_back(h.get());
        return out;
    }
    Tiled& tile(int index) { return *board().gridAlly[size_t(index)]; }
    AICharacter* put(int level, ChessType type, int index) {
        AICharacter* unit = board().SpawnUnit(board().allyContainer.get(), level, type);
        unit->transform().setPosition(tile(index).transform().position());
        board().AddAlly(&tile(index), unit);
        return unit;
    }
    void clearBoard() {
        for (AICharacter* u : allies()) {
            board().RemoveAlly(u);
            engine::PoolManager::current().pool("Character").despawn(&u->gameObject());
        }
        for (auto& t : board().gridAlly) t->RemoveCharacter();
    }
    engine::Vec2 onScreen(engine::Vec3 world) {
        engine::Vec3 p = engine::Screen::of(*app).worldToScreenPoint(*board().cam, world);
        return {p.x, p.y};
    }
    // A drag with the pointer from one world point to another, as a finger would.
    void drag(engine::Vec3 from, engine::Vec3 to) {
        engine::Input& input = engine::Input::of(*app);
        input.pushPointerDown(onScreen(from));
        app->runFrames(2);
        for (int i = 1; i <= 6; ++i) {
            input.pushPointerMove(onScreen(from + (to - from) * (float(i) / 6)));
            app->runFrames(1);
        }
        input.pushPointerUp(onScreen(to));
        app->runFrames(2);
    }
    void fight() {
        GameManager::Instance()->StartBattle();
        app->runFrames(1);
        ASSERT_EQ(GameManager::BattleState, BattleState::FIGHT);
    }
};

}  // namespace

TEST_F(BattleTest, TheRunnersStandOnTheTilesAndTheFirstArmyFaces) {
    toBoard();
    EXPECT_EQ(int(board().allyCrowd.size()), runners());
    EXPECT_FALSE(board().enemyCrowd.empty());
    for (AICharacter* u : allies()) {
        ASSERT_GE(u->index, 0);
        EXPECT_EQ(tile(u->index).character.get(), u) << "each unit on its own tile";
    }
    EXPECT_NE(PlayerPrefsUtil::chessInfo(), "") << "the arrival is saved at once";
}

TEST_F(BattleTest, TheSmallestCrowdThatFinishesTheFirstTrackWinsTheFirstBattle) {
    toBoard();
    ASSERT_EQ(runners(), 1) << "the crowd as the first track starts it";
    fight();
    for (int i = 0; i < 60 * 40 && GameManager::BattleState == BattleState::FIGHT; ++i) app->runFrames(1);
    EXPECT_EQ(GameManager::BattleState, BattleState::FINISH);
    EXPECT_TRUE(sent("level_001_win"));
}

TEST_F(BattleTest, DraggingMovesMergesEqualsAndRefusesUnequals) {
    toBoard({{"first_time", 1}});
    clearBoard();
    AICharacter* a = put(2, ChessType::MELEE, 0);
    AICharacter* b = put(2, ChessType::MELEE, 6);
    AICharacter* r = put(2, ChessType::RANGER, 12);
    drag(tile(0).transform().position(), tile(6).transform().position());
    ASSERT_EQ(allies().size(), 2u);
    AICharacter* merged = tile(6).character.get();
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->level, 3);
    EXPECT_NE(merged, a);
    EXPECT_NE(merged, b);
    EXPECT_FALSE(tile(0).character) << "the source tile is free";
    EXPECT_EQ(board().chessManager.highestMeleeLevel, 3);
    EXPECT_NE(PlayerPrefsUtil::chessInfo().find("\"level\":3"), std::string::npos)
        << "a merge is saved at once";

    drag(tile(6).transform().position(), tile(12).transform().position());
    EXPECT_EQ(tile(6).character.get(), merged) << "melee onto ranged is refused";
    EXPECT_EQ(tile(12).character.get(), r);
    drag(tile(12).transform().position(), tile(3).transform().position());
    EXPECT_EQ(tile(3).character.get(), r) << "a drop on a free tile moves it";
    EXPECT_FALSE(tile(12).character);
}

TEST_F(BattleTest, APickedUpUnitKeepsNoWalkOfItsArrival) {
    toBoard({{"first_time", 1}});
    clearBoard();
    AICharacter* unit = put(1, ChessType::MELEE, 0);
    // Still walking onto its tile, as a late runner is when the preparation opens.
    engine::tweens::move(unit->transform(), tile(0).transform().position() + engine::Vec3(0, 0, -30), 3);
    app->runFrames(2);
    drag(unit->transform().position(), tile(8).transform().position());
    app->runSeconds(3);
    EXPECT_EQ(tile(8).character.get(), unit);
    EXPECT_LT(glm::length(unit->transform().position() - tile(8).transform().position()), 0.01f);
}

TEST_F(BattleTest, TheSupportUnitIsLeftAloneUntilItHasLanded) {
    toBoard({{"count_lose", 2}});
    AICharacter* support = board().characterSupport.get();
    ASSERT_TRUE(support);
    board().AcceptSupport();
    Tiled* drop = nullptr;
    for (auto& t : board().gridAlly)
        if (t->character.get() == support) drop = t.get();
    ASSERT_TRUE(drop);
    Tiled* other = board().GetEmptySlot();
    ASSERT_TRUE(other);
    drag(drop->transform().position(), other->transform().position());
    EXPECT_EQ(drop->character.get(), support) << "not yet landed: not picked up";
    EXPECT_FALSE(other->character);
}

TEST_F(BattleTest, APressThatBeganOverTheUiPicksNothingUp) {
    toBoard({{"first_time", 1}});
    clearBoard();
    AICharacter* unit = put(1, ChessType::MELEE, 2);
    engine::Button& buy = *board().BattlePanel()->buyMeleeBtn.front()->button;
    // The buy button stands over the lower rows: a press on it and a drag up onto the board.
    engine::Input& input = engine::Input::of(*app);
    engine::Vec3 b = buy.transform().position();
    input.pushPointerDown({b.x, b.y});
    app->runFrames(2);
    input.pushPointerMove(onScreen(tile(17).transform().position()));
    app->runFrames(2);
    input.pushPointerUp(onScreen(tile(17).transform().position()));
    app->runFrames(2);
    EXPECT_EQ(tile(2).character.get(), unit);
    EXPECT_FALSE(tile(17).character);
}

TEST_F(BattleTest, ABuyWithNoFreeTileSpendsCountsAndPlacesNothing) {
    toBoard({{"game_res_gold", 100000}, {"key_mem_rm_ads", 6}});
    clearBoard();
    int tiles = int(board().gridAlly.size());
    for (int i = 0; i < tiles - 1; ++i) put(1, ChessType::MELEE, i);
    // A unit on the last tile that the board does not count, as the support unit is.
    AICharacter* outsider = board().SpawnUnit(board().allyContainer.get(), 1, ChessType::RANGER);
    tile(tiles - 1).SetCharacter(outsider);
    int coins = gold();
    int price = DataManager::Instance()->GetPriceChess(ChessType::MELEE);
    board().BuyAlly(ChessType::MELEE);
    EXPECT_EQ(gold(), coins);
    EXPECT_EQ(DataManager::Instance()->GetPriceChess(ChessType::MELEE), price);
    EXPECT_EQ(int(allies().size()), tiles - 1);

    engine::GameObject::create("AdsHelper").addComponent<AdsHelper>();
    size_t reserve = board().chessManager.reinforcement.size();
    board().TakeAllyFromReward(ChessType::RANGER);
    EXPECT_EQ(board().chessManager.reinforcement.size(), reserve + 1) << "the reward is kept in the reserve";
    board().SummonAlly({ChessType::RANGER, 1, 0});
    EXPECT_EQ(board().chessManager.reinforcement.size(), reserve + 1)
        << "nothing is taken out without a tile";

    tile(tiles - 1).RemoveCharacter();
    board().BuyAlly(ChessType::MELEE);
    EXPECT_EQ(gold(), coins - price);
    EXPECT_EQ(int(allies().size()), tiles);
    EXPECT_NE(PlayerPrefsUtil::chessInfo().find(std::to_string(tiles - 1)), std::string::npos)
        << "a buy is saved at once";
}

TEST_F(BattleTest, AKillingHitShowsItsNumberPoolsTheUnitAndCountsInFull) {
    toBoard();
    fight();
    AICharacter* enemy = board().enemyCrowd.front().get();
    float before = board().currentEnemyHealth;
    DamageInfo hit;
    hit.damage = enemy->stats.health + 500.9f;
    size_t enemies = board().enemyCrowd.size();
    enemy->OnTakeDamage(hit);
    EXPECT_FALSE(enemy->isActive);
    EXPECT_EQ(board().enemyCrowd.size(), enemies - 1);
    EXPECT_FLOAT_EQ(board().currentEnemyHealth, before - hit.damage) << "the whole hit, overkill too";
    EXPECT_FALSE(engine::PoolManager::current().pool("Character").isSpawned(&enemy->gameObject()));
    auto& numbers = DamageDisplayManager::Instance()->container;
    bool shown = std::any_of(numbers.begin(), numbers.end(), [&](auto& n) {
        return n && n->isActive && n->text->text == std::to_string(int(hit.damage));
    });
    EXPECT_TRUE(shown) << "the number is the damage truncated";
    float after = board().currentEnemyHealth;
    enemy->OnTakeDamage(hit);
    EXPECT_FLOAT_EQ(board().currentEnemyHealth, after) << "a dead unit ignores hits";
}

// The side's bar shows the health its living units have left: an overkill drains the side's
// total in full, but the bar stays up while a unit of the side still fights.
TEST_F(BattleTest, TheEnemyBarShowsWhatItsLivingUnitsHaveLeft) {
    toBoard({{"game_res_lv_normal", 6}});
    fight();
    ASSERT_GE(board().enemyCrowd.size(), 2u);
    DamageInfo hit;
    hit.damage = 0.9f * board().totalEnemyHealth;
    board().enemyCrowd.front()->OnTakeDamage(hit);
    float left = 0;
    for (auto& h : board().enemyCrowd)
        if (h && h->isActive) left += h->stats.currentHealth;
    ASSERT_GT(left, 0);
    EXPECT_LT(board().currentEnemyHealth, left) << "the total lost the whole hit";
    EXPECT_FLOAT_EQ(board().BattlePanel()->healthBarEnemy->fill(), left / board().totalEnemyHealth);
}

TEST_F(BattleTest, TheLastDeathEndsTheBattleOnceAndSavesTheBoard) {
    toBoard();
    fight();
    std::vector<AICharacter*> enemies;
    for (auto& h : board().enemyCrowd) enemies.push_back(h.get());
    DamageInfo hit;
    hit.damage = 1e9f;
    for (AICharacter* e : enemies) e->OnTakeDamage(hit);
    EXPECT_EQ(GameManager::BattleState, BattleState::FINISH);
    EXPECT_EQ(PlayerPrefsUtil::countLose(), 0);
    EXPECT_EQ(BattleController::enemyDataPref(), "");
    EXPECT_TRUE(sent("level_001_win"));
    board().FinishBattle(false);
    EXPECT_EQ(PlayerPrefsUtil::countLose(), 0) << "a second end is ignored";
    app->runSeconds(2.5);
    EXPECT_TRUE(UIManager::Instance()->GetScreen<ScreenUI>(ScreenName::ENDGAME)->gameObject().activeSelf());
}

// Records every effect that starts.
class Heard final : public engine::NullAudio {
  public:
    std::vector<std::string> played;
    void playEffect(const std::string& name, float volume) override {
        NullAudio::playEffect(name, volume);
        played.push_back(name);
    }
};

TEST_F(BattleTest, ASwingThatLandsAfterTheFightHasEndedIsSilent) {
    toBoard();
    auto heard = std::make_shared<Heard>();
    app->provide<engine::Audio>(heard);
    fight();
    std::vector<AICharacter*> fighters;
    for (auto& h : board().allyFighter)
        if (h && h->aiAnimator) fighters.push_back(h.get());
    ASSERT_FALSE(fighters.empty());
    // The strike event of a swing under way, while the fight goes on and once it has ended.
    auto strikeAll = [&] {
        heard->played.clear();
        for (AICharacter* u : fighters) u->aiAnimator->TriggerSkill();
        app->runFrames(2);
        return heard->played;
    };
    EXPECT_FALSE(strikeAll().empty()) << "a strike sounds during the fight";
    board().FinishBattle(true);
    app->runFrames(2);
    EXPECT_EQ(strikeAll(), std::vector<std::string>{}) << "a strike after the end is silent";
}

TEST_F(BattleTest, StrikesWithoutALiveTargetHitNothingAndGo) {
    toBoard();
    fight();
    AICharacter* enemy = board().enemyCrowd.front().get();
    float health = enemy->stats.currentHealth;
    DamageInfo hit;
    hit.damage = 10;
    auto& engineRef = *app;
    engine::GameObject* bolt = engineRef.instantiate("Projectiles/Thunder");
    bolt->getComponent<Thunder>()->Active(nullptr, hit, "");
    engine::GameObject* rocket = engineRef.instantiate("Projectiles/Rocket");
    rocket->getComponent<RocketProjectile>()->Active(nullptr, hit, "");
    engine::Handle<engine::GameObject> boltAlive(bolt), rocketAlive(rocket);
    app->runFrames(1);
    EXPECT_FALSE(boltAlive);
    EXPECT_FALSE(rocketAlive);
    EXPECT_FLOAT_EQ(enemy->stats.currentHealth, health);
}

TEST_F(BattleTest, AnArrowFliesOnToADeadTargetAndEveryShotGoesWhenTheFightEnds) {
    toBoard();
    fight();
    AICharacter* enemy = board().enemyCrowd.front().get();
    engine::GameObject* arrow = app->instantiate(
        "Projectiles/Arrow", enemy->transform().position() + engine::Vec3(0, 6, -30), engine::identityQuat());
    DamageInfo hit;
    hit.damage = 1;
    arrow->getComponent<SimpleProjectile>()->Active(enemy, hit, "");
    engine::Handle<engine::GameObject> flying(arrow);
    enemy->isActive = false;  // as a dead unit, still standing in the pool
    app->runFrames(5);
    EXPECT_TRUE(flying) << "a dead target's object still exists";
    GameManager::BattleState = BattleState::FINISH;
    app->runFrames(2);
    EXPECT_FALSE(flying);
}

TEST_F(BattleTest, TheNumberPoolGrowsPastFifteenAndReusesInOrder) {
    toBoard();
    auto* numbers = DamageDisplayManager::Instance();
    ASSERT_EQ(numbers->container.size(), 15u);
    for (int i = 0; i < 16; ++i) numbers->Add("1", {1, 1, 1, 1}, {0, 0, 0});
    EXPECT_EQ(numbers->container.size(), 16u);
    app->runSeconds(1.1);
    DamageDisplay* again = numbers->Add("2", {1, 1, 1, 1}, {0, 0, 0});
    EXPECT_EQ(again, numbers->container.front().get());
}

TEST_F(BattleTest, UnreadableStoredRecordsCountAsEmptyAndAnEmptyArmyIsMadeAnew) {
    toBoard({{"chess_info", "{not json"},
             {"chess_enemy_pref", R"({"chessPieces":[{"type":0,"level":1,"index":-4}]})"},
             {"game_res_lv_normal", 40}});
    EXPECT_FALSE(board().enemyCrowd.empty()) << "an army with no placeable piece is generated anew";
    EXPECT_EQ(int(board().allyCrowd.size()), runners());
}

TEST_F(BattleTest, StoredLevelsAboveTheTableAreHeldToItAndUnplaceablePiecesDoNotSwellTheArmy) {
    // One piece that can stand (melee 2 on tile 0) beside pieces that cannot, and highest
    // levels far above the table's 11, on a level whose army is generated.
    toBoard(
        {{"chess_info", R"({"chessPieces":[{"type":0,"level":2,"index":0},{"type":0,"level":40,"index":1},)"
                        R"({"type":1,"level":9,"index":99},{"type":1,"level":0,"index":3}],)"
                        R"("reinforcement":[],"highestMeleeLevel":40,"highestRangerLevel":3000})"},
         {"game_res_lv_normal", 40}});
    EXPECT_EQ(board().chessManager.highestMeleeLevel, 11);
    EXPECT_EQ(board().chessManager.highestRangerLevel, 11);
    ASSERT_FALSE(board().enemyCrowd.empty()) << "the army stands";
    for (auto& h : board().enemyCrowd) {
        ASSERT_TRUE(h);
        EXPECT_LE(h->level, 11);
    }
    // The budget is the placeable level sum, 2, plus at most 4 + 3: with pieces of level 5 and
    // up (half the top level), no side gets more than two. The stored bad pieces would add 49.
    EXPECT_LE(board().enemyCrowd.size(), 4u) << "bad stored pieces add nothing to the budget";
    EXPECT_NE(PlayerPrefsUtil::chessInfo().find("\"highestMeleeLevel\":11"), std::string::npos)
        << "the held level is what is saved";
}

TEST_F(BattleTest, AFightWithNoEnemyLeftEndsAsAWinAtOnce) {
    toBoard();
    for (auto& h : board().enemyCrowd)
        if (h) engine::PoolManager::current().pool("Character").despawn(&h->gameObject());
    board().enemyCrowd.clear();
    GameManager::Instance()->StartBattle();
    app->runFrames(1);
    EXPECT_EQ(GameManager::BattleState, BattleState::FINISH);
    app->runSeconds(2.5);
    EXPECT_TRUE(sent("level_001_win"));
}

TEST_F(BattleTest, TheSupportOfferIsModalAndClosedOnceTaken) {
    toBoard({{"count_lose", 2}, {"key_mem_rm_ads", 6}});
    ASSERT_TRUE(board().characterSupport) << "two losses bring the plane";
    EXPECT_EQ(PlayerPrefsUtil::countLose(), 0);
    BattlePanel& panel = *board().BattlePanel();
    board().CallSuport();
    EXPECT_TRUE(panel.isSupportOfferOpen());
    board().AcceptSupport();
    EXPECT_FALSE(panel.isSupportOfferOpen());
    EXPECT_TRUE(board().hasCallSupport);
    int taken = 0;
    for (auto& t : board().gridAlly) taken += t->character.get() == board().characterSupport.get();
    EXPECT_EQ(taken, 1);
    board().CallSuport();
    EXPECT_FALSE(panel.isSupportOfferOpen()) << "a second tap opens nothing";
    board().AcceptSupport();
    taken = 0;
    for (auto& t : board().gridAlly) taken += t->character.get() == board().characterSupport.get();
    EXPECT_EQ(taken, 1) << "a second acceptance claims no second tile";
}

TEST_F(BattleTest, HealthBarsStayParallelToTheScreenWhileTheUnitsFightAndCheer) {
    toBoard();
    fight();
    // The bar's drawn width runs along the camera's right and its height along the camera's up.
    auto parallel = [&](AICharacter* unit) {
        engine::Mat4 m = unit->spriteBar->transform().localToWorldMatrix();
        engine::Vec3 across = glm::normalize(engine::Vec3(m * engine::Vec4(1, 0, 0, 0)));
        engine::Vec3 up = glm::normalize(engine::Vec3(m * engine::Vec4(0, 1, 0, 0)));
        engine::Quat cam = board().cam->transform().rotation();
        return glm::dot(across, cam * engine::Vec3(1, 0, 0)) > 0.999f &&
               glm::dot(up, cam * engine::Vec3(0, 1, 0)) > 0.999f;
    };
    AICharacter* unit = allies().front();
    unit->transform().setRotation(engine::lookRotation({1, 0, 0}));
    app->runFrames(2);
    ASSERT_TRUE(unit->spriteBar && unit->spriteBar->gameObject().activeInHierarchy());
    EXPECT_TRUE(parallel(unit));
    for (int i = 0; i < 60 * 40 && GameManager::BattleState == BattleState::FIGHT; ++i) app->runFrames(1);
    app->runSeconds(1.2f);
    for (auto& h : board().allyFighter)
        if (AICharacter* u = h.get(); u && u->spriteBar && u->spriteBar->gameObject().activeInHierarchy()) {
            EXPECT_TRUE(parallel(u)) << "a cheering unit's bar";
        }
}

// Hits of one frame on one unit: each number lands a little off the point and they come out a
// moment apart, so that none lies on another; the spread draws nothing from the game's random
// source, which the armies and the bot's records depend on.
TEST_F(BattleTest, TheNumbersOfOneFrameSpreadAndComeOutOneAfterAnother) {
    toBoard();
    auto* numbers = DamageDisplayManager::Instance();
    engine::Random game = engine::Engine::current().random();
    const engine::Vec3 hit{2, 5, 20};
    std::vector<DamageDisplay*> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(numbers->Add("11", {1, 1, 1, 1}, hit));
    EXPECT_EQ(engine::Engine::current().random().value01(), game.value01());
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Vec3 p = shown[i]->transform().position();
        EXPECT_LE(std::abs(p.x - hit.x), NumberPlacement::kSpread);
        EXPECT_LE(std::abs(p.z - hit.z), NumberPlacement::kSpread);
        EXPECT_GE(p.y, hit.y);
        EXPECT_LE(p.y, hit.y + NumberPlacement::kLift);
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::length(p - shown[j]->transform().position()), 0.01f) << i << " on " << j;
    }
    auto visible = [&] {
        int n = 0;
        for (auto* d : shown) n += d->isActive && d->text->enabled();
        return n;
    };
    EXPECT_EQ(visible(), 1) << "the first at once, the others in turn";
    app->runSeconds(NumberPlacement::kStagger * 1.5);
    EXPECT_EQ(visible(), 2);
    app->runSeconds(NumberPlacement::kStagger * 2);
    EXPECT_EQ(visible(), 4);
    app->runSeconds(DamageDisplay::kLifeSeconds - NumberPlacement::kStagger * 3);
    EXPECT_FALSE(shown[0]->isActive) << "each lives its second from its own showing";
    EXPECT_TRUE(shown[3]->isActive);
}

// A health bar keeps one size on the screen: a unit twice as big, or farther from the camera,
// carries a bar as wide as the others.
TEST_F(BattleTest, HealthBarsKeepOneScreenSizeWhateverTheUnitAndItsDistance) {
    toBoard({{"game_res_lv_normal", 5}});
    fight();
    app->runSeconds(1);  // the camera at the fight's place
    // Two units of the enemy, which stand where they are put (the player's may still walk on).
    std::vector<AICharacter*> units;
    for (auto& h : board().enemyCrowd)
        if (h && h->spriteBar && h->spriteBar->gameObject().activeInHierarchy() && units.size() < 2)
            units.push_back(h.get());
    ASSERT_EQ(units.size(), 2u);
    engine::Vec3 arena = board().transform().position();
    units[0]->transform().setPosition(arena + engine::Vec3(-2, 0, 16));
    units[1]->transform().setLocalScale(engine::Vec3(2));
    units[1]->transform().setPosition(arena + engine::Vec3(2, 0, 30));
    app->runFrames(2);
    engine::Camera& cam = *CameraController::Instance()->mainCamera;
    const engine::Screen& screen = engine::Screen::of(engine::Engine::current());
    auto width = [&](AICharacter* u) {
        engine::Transform& bar = u->spriteBar->transform();
        engine::Vec3 half = bar.right() * (0.75f * bar.lossyScale().x);
        engine::Vec3 a = cam.worldToScreenPoint(bar.position() - half, screen.width(), screen.height());
        engine::Vec3 b = cam.worldToScreenPoint(bar.position() + half, screen.width(), screen.height());
        return glm::length(engine::Vec2(b.x - a.x, b.y - a.y));
    };
    float near = width(units[0]), far = width(units[1]);
    EXPECT_GT(near, 20);
    EXPECT_NEAR(far, near, 1) << "the bigger, farther unit's bar";
    EXPECT_GT(units[1]->spriteBar->transform().position().y, units[1]->transform().position().y + 2)
        << "above its unit's head";
}

// No tree, rock or lamp of the track's scenery stands on the board or its battlefield, on any
// theme.
TEST_F(BattleTest, NoSceneryStandsOnTheBoardOrItsBattlefield) {
    toBoard({{"game_res_lv_normal", 7}, {"count_theme", 1}});
    engine::GameObject* arena =
        board().transform().find("Arena") ? &board().transform().find("Arena")->gameObject() : nullptr;
    ASSERT_NE(arena, nullptr);
    engine::Vec3 centre = arena->transform().position();
    float radius = arena->transform().lossyScale().x / 2;
    int props = 0;
    for (auto& piece : EnvironmentController::Instance()->environmentPooling->usedElements) {
        std::vector<engine::MeshRenderer*> meshes;
        piece->getComponentsInChildren(meshes);
        for (auto* m : meshes) {
            if (m->gameObject().name() != "Prop") continue;
            ++props;
            engine::Vec3 p = m->transform().position();
            EXPECT_GT(std::hypot(p.x - centre.x, p.z - centre.z), radius)
                << "a prop at " << p.x << ", " << p.z;
        }
    }
    EXPECT_GT(props, 20) << "the track keeps its scenery";
}

// At 9:20 the preparation's camera still shows every tile of the player's grid whole.
TEST_F(BattleTest, TheWholeGridIsInViewOnATallPhone) {
    start({{"check_firstplay", 1}});
    engine::Screen::of(engine::Engine::current()).setSize(540, 1200);
    play();
    board().PrepareBattle();
    app->runSeconds(2);
    engine::Camera& cam = *engine::Camera::main(engine::Engine::current());
    for (auto& t : board().gridAlly) {
        for (float side : {-1.5f, 1.5f}) {
            engine::Vec3 s =
                cam.worldToScreenPoint(t->transform().position() + engine::Vec3(side, 0, 0), 540, 1200);
            EXPECT_GE(s.x, 0);
            EXPECT_LE(s.x, 540);
        }
    }
}

// The fight's camera shows both armies whole at every screen shape: every tile's unit space and
// every bar inside the screen, below the bars at the top and above the banner's strip at the
// bottom, from the outer columns of the player's back row to the enemy's back row; and the
// armies still fill the screen across or down.
TEST_F(BattleTest, TheFightShowsBothArmiesWholeAndLarge) {
    atEveryScreenShape([&](int w, int h) {
        toBoard({{"game_res_lv_normal", 12}});
        engine::Screen::of(*app).setSize(w, h);
        clearBoard();  // the crowd of this fixture stands at the track's start
        for (int i = 0; i < int(board().gridAlly.size()); ++i) put(1, ChessType::MELEE, i);
        fight();
        app->runSeconds(FightBook::kCameraSeconds);
        engine::Camera& cam = *CameraController::Instance()->mainCamera;
        float top = 0;
        for (const char* name : {"GiftUI", "CoinDisplay", "AllyHealth", "Versus", "EnemyHealth"}) {
            engine::GameObject* o = engine::GameObject::find(name);
            ASSERT_NE(o, nullptr) << name;
            engine::UiRect r = o->getComponent<engine::RectTransform>()->screenRect();
            top = std::max(top, r.y + r.h);
        }
        const float bottom = float(h) - kBannerStrip;
        float left = float(w), right = 0, high = float(h), low = 0;  // the armies' extent
        auto inView = [&](engine::Vec3 world, const std::string& what) {
            engine::Vec3 s = cam.worldToScreenPoint(world, w, h);
            EXPECT_GE(s.x, 0) << what;
            EXPECT_LE(s.x, float(w)) << what;
            EXPECT_GE(s.y, top) << what << " under the bars at the top";
            EXPECT_LE(s.y, bottom) << what << " behind the banner";
            left = std::min(left, s.x);
            right = std::max(right, s.x);
            high = std::min(high, s.y);
            low = std::max(low, s.y);
        };
        for (auto* grid : {&board().gridAlly, &board().gridEnemy})
            for (auto& t : *grid)
                for (float dx : {-kUnitHalfWidth, kUnitHalfWidth})
                    for (float y : {0.0f, kUnitHeight})
                        inView(t->transform().position() + engine::Vec3(dx, y, 0), t->gameObject().name());
        int bars = 0;
        for (auto* side : {&board().allyFighter, &board().enemyCrowd})
            for (auto& u : *side) {
                if (!u || !u->spriteBar || !u->spriteBar->gameObject().activeInHierarchy()) continue;
                ++bars;
                engine::Transform& bar = u->spriteBar->transform();
                engine::Vec3 half = bar.right() * (0.75f * bar.lossyScale().x);
                inView(bar.position() - half, "a bar's left end");
                inView(bar.position() + half, "a bar's right end");
            }
        EXPECT_GE(bars, 20);
        const float across = (right - left) / float(w), down = (low - high) / (bottom - top);
        EXPECT_GT(std::max(across, down), 0.7f) << across << " across, " << down << " down";
    });
}

// Each of the player's units on the board carries its level over its head while the board is
// prepared, so that merges can be planned; the badges go when the fight starts.
TEST_F(BattleTest, BoardUnitsShowTheirLevelUntilTheFight) {
    toBoard();
    app->runFrames(1);
    ASSERT_FALSE(allies().empty());
    auto badgeOf = [](AICharacter* u) { return u->gameObject().getComponentInChildren<LevelBadge>(true); };
    for (AICharacter* u : allies()) {
        LevelBadge* badge = badgeOf(u);
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->text->enabled());
        EXPECT_EQ(badge->text->text, std::to_string(u->level));
    }
    fight();
    app->runFrames(1);
    for (AICharacter* u : allies()) EXPECT_FALSE(badgeOf(u)->text->enabled());
}

// The supply balloon and the support plane fly where the preparation's camera shows them whole,
// over their whole loops, and never behind the screen's bars and buttons, where a tap would hit
// the interface instead: at 9:16, 9:20 and 3:4.
// The camera's swing from the road to the board sets off gently and arrives gently.
TEST_F(BattleTest, TheSwingToTheBoardStartsAndEndsGently) {
    start({{"check_firstplay", 1}});
    play();
    engine::Transform& rig = CameraController::Instance()->transform();
    const engine::Vec3 from = rig.position();
    const engine::Vec3 to = board().cameraPos->transform().position();
    board().PrepareBattle();
    app->runSeconds(0.1);
    const float share = glm::length(rig.position() - from) / glm::length(to - from);
    EXPECT_LT(share, 0.03f) << "a tenth of a second into the swing";
    app->runSeconds(1.5);
    EXPECT_LT(glm::length(rig.position() - to), 0.01f);
}

TEST_F(BattleTest, TheFlyersStayInViewAndClearOfTheInterfaceOnEveryLoop) {
    atEveryScreenShape([&](int w, int h) {
        start({{"check_firstplay", 1}});
        engine::Screen::of(*app).setSize(w, h);
        play();
        board().PrepareBattle();
        app->runSeconds(2);
        ASSERT_EQ(GameManager::BattleState, BattleState::PREPARE);
        board().supplyCoin->Active(&board());
        board().ReinforcementPatrol();
        ASSERT_TRUE(board().airSupport->isActive);
        // What the preparation shows over the board: the bars at the top, the buttons below.
        std::vector<std::pair<std::string, engine::UiRect>> hud;
        for (const char* name : {"GiftUI", "CoinDisplay", "AllyHealth", "Versus", "EnemyHealth", "Units",
                                 "Fight", "BuyMelee", "BuyRanger"}) {
            engine::GameObject* o = engine::GameObject::find(name);
            ASSERT_NE(o, nullptr) << name;
            auto* r = o->getComponent<engine::RectTransform>();
            ASSERT_NE(r, nullptr) << name;
            hud.emplace_back(name, r->screenRect());
        }
        auto overlaps = [](const engine::UiRect& a, const engine::UiRect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        int seen = 0;
        for (double t = 0; t < AirSupport::kLoopSeconds; t += 0.25) {
            app->runSeconds(0.25);
            for (auto& m : engine::Sight::of(*app).look().marks) {
                if (m.kind != "flyer" && m.kind != "plane") continue;
                ++seen;
                const engine::UiRect& r = m.screenRect;
                EXPECT_GE(r.x, 0) << m.kind << " at " << t << " s";
                EXPECT_LE(r.x + r.w, float(w)) << m.kind << " at " << t << " s";
                EXPECT_GE(r.y, 0) << m.kind << " at " << t << " s";
                for (auto& [name, rect] : hud)
                    EXPECT_FALSE(overlaps(r, rect)) << m.kind << " behind " << name << " at " << t << " s";
            }
        }
        EXPECT_EQ(seen, 2 * int(AirSupport::kLoopSeconds / 0.25)) << "both in sight all the time";
    });
}
