// A level of the crowd run as the game scene plays it: the first screens, gates, the road death,
// the result card, the level cycle and the faults mended in these rules.
#include <gtest/gtest.h>

#include <optional>

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameFixture.h"
#include "game/flow/CameraController.h"
#include "game/flow/CameraFade.h"
#include "game/flow/DataManager.h"
#include "game/hazards/RoadEnemies.h"
#include "game/screens/EndGame.h"
#include "game/screens/ResultDisplay.h"
#include "game/screens/Screens.h"
#include "game/screens/UIManager.h"
#include "game/track/BestLine.h"
#include "game/track/EnvironmentController.h"
#include "game/track/GateItem.h"
#include "game/track/LevelController.h"
#include "game/units/AnimatorHandle.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace muster;
using gametest::GameFixture;

namespace {

// Plays levels in the real game scene and checks the crowd, the screens, the camera and the stored
// progress. Stored level, mode and flags go in through start(), which builds the first level from
// them, so they cannot be set afterwards for that level. play() then begins the run, and the cases
// act by direct calls such as firing a gate, entering a trigger or building a level. Outcomes that
// take time need frames between the action and the check.
class RunTest : public GameFixture {
  protected:
    // Callers use the pointer straight away, so they check shown(ScreenName::ENDGAME) first, which
    // also covers a screen that is missing.
    EndGame* result() { return UIManager::Instance()->GetScreen<EndGame>(ScreenName::ENDGAME); }
    // False both for an id without a screen and for a screen that exists but is switched off.
    bool shown(ScreenName name) {
        auto* s = UIManager::Instance()->GetScreen<ScreenUI>(name);
        return s && s->gameObject().activeSelf();
    }
};

}  // namespace

TEST_F(RunTest, FirstLaunchShowsLanguageThenAgeThenTheMenu) {
    // No stored settings, as on a fresh install; this is what brings up the first screens.
    start();
    EXPECT_TRUE(shown(ScreenName::CHOOSELANGUAGE));
    EXPECT_EQ(runners(), 1) << "the level is built behind the first screens";
    UIManager::Instance()->GetScreen<ChooseLanguageScreen>(ScreenName::CHOOSELANGUAGE)->DoneAction();
    EXPECT_TRUE(shown(ScreenName::CHOOSEAGE));
    auto* age = UIManager::Instance()->GetScreen<ChooseAgeScreen>(ScreenName::CHOOSEAGE);
    EXPECT_FALSE(age->ConfirmBtn->gameObject().activeSelf());
    app->runSeconds(2.2);
    EXPECT_TRUE(age->ConfirmBtn->gameObject().activeSelf()) << "the countdown ends with the confirm button";
    age->DoneAction();
    EXPECT_TRUE(shown(ScreenName::MENU));
    // Finishing the age screen leaves this flag at 1. The other cases store it beforehand, so they
    // start past the first screens.
    EXPECT_EQ(DataManager::CheckFirstPlay(), 1);
    play();
    EXPECT_EQ(GameManager::GameState, GameState::INGAME);
    EXPECT_TRUE(shown(ScreenName::INGAME));
    EXPECT_TRUE(sent("level_001_play"));
}

TEST_F(RunTest, GatesAddSubtractAndMultiply) {
    start({{"check_firstplay", 1}});
    play();
    // Starting from 7, the gates give 7 * 3 = 21, then 21 - 9 = 12, then 12 + 5 = 17.
    grow(7);
    gate(MathType::Mul, 3).Spawn(&crowd());
    EXPECT_EQ(runners(), 21);
    gate(MathType::Sub, 9).Spawn(&crowd());
    EXPECT_EQ(runners(), 12);
    gate(MathType::Add, 5).Spawn(&crowd());
    EXPECT_EQ(runners(), 17);
    EXPECT_EQ(GateItem::labelOf(MathType::Mul, 3), "X3");
    EXPECT_EQ(GateItem::labelOf(MathType::Sub, 10), "-10");
}

// A track names a gate by its label; only a sign and a plain whole number make one, and every
// label a gate shows reads back as itself.
TEST(GateLabel, OnlyASignAndAWholeNumberMakeALabel) {
    struct Case {
        const char* label;
        std::optional<GateItem::Label> want;
    };
    // Amounts run from 1 to 9999, so +0 and +10000 fail. A number too long for an int is refused
    // too and does not wrap into the range. After the sign only digits may follow, which rules out
    // a second sign and the trailing space.
    const Case cases[] = {
        {"+5", GateItem::Label{MathType::Add, 5}},
        {"-16", GateItem::Label{MathType::Sub, 16}},
        {"x2", GateItem::Label{MathType::Mul, 2}},
        {"X3", GateItem::Label{MathType::Mul, 3}},
        {"+9999", GateItem::Label{MathType::Add, 9999}},
        {"*3", std::nullopt},
        {"+abc", std::nullopt},
        {"--5", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"+0", std::nullopt},
        {"x-2", std::nullopt},
        {"+5 ", std::nullopt},
        {"+10000", std::nullopt},
        {"+99999999999", std::nullopt},
        {"5", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = GateItem::parseLabel(c.label);
        // Both sides must agree on having a value before either is read; a refused label has
        // nothing more to compare.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.label;
        if (!got) continue;
        EXPECT_EQ(got->type, c.want->type) << c.label;
        EXPECT_EQ(got->amount, c.want->amount) << c.label;
        // The round trip need not keep the spelling: x2 is read as a multiplication by 2, shown as
        // X2, and that reads back as the same gate.
        auto back = GateItem::parseLabel(GateItem::labelOf(got->type, got->amount));
        ASSERT_TRUE(back) << c.label;
        EXPECT_EQ(back->type, got->type);
        EXPECT_EQ(back->amount, got->amount);
    }
}

TEST_F(RunTest, AGatePairIsUsedOnceWhicheverGateIsEntered) {
    start({{"check_firstplay", 1}});
    play();
    GateItem& left = gate(MathType::Add, 5);
    GateItem& right = gate(MathType::Mul, 4);
    // The fixture makes single gates, so the pair is linked by hand, and in both directions,
    // because either gate may be the one entered first.
    left.otherGate = engine::Handle<GateItem>(&right);
    right.otherGate = engine::Handle<GateItem>(&left);
    engine::Collider& body = *crowd().crowd->front()->getComponent<engine::Collider>();
    left.onTriggerEnter(body);
    right.onTriggerEnter(body);
    // 1 + 5 = 6. If the second gate counted as well, there would be (1 + 5) * 4 = 24.
    EXPECT_EQ(runners(), 6);
}

TEST_F(RunTest, LosingTheCrowdEndsTheLevelAsARoadDeath) {
    start({{"check_firstplay", 1}});
    play();
    grow(7);
    // Taking 10 from 7 stops at 0 runners; the count does not go negative.
    gate(MathType::Sub, 10).Spawn(&crowd());
    EXPECT_EQ(runners(), 0);
    EXPECT_EQ(GameManager::GameState, GameState::MENU) << "at once";
    EXPECT_FALSE(sent("level_001_over"));
    // The game state changes within the gate's call, but the event and the result card come later,
    // within this 1.55 s.
    app->runSeconds(1.55);
    EXPECT_TRUE(sent("level_001_over"));
    ASSERT_TRUE(shown(ScreenName::ENDGAME));
    // A loss still pays, 100 against the 300 of a win.
    EXPECT_EQ(result()->rewardCoin, 100);
    EXPECT_TRUE(result()->loseDisplay->gameObject().activeSelf()) << "the loss display";
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1) << "a loss keeps the level";

    // A gate fired with no centre runner spawns where the holder is.
    gate(MathType::Add, 2).Spawn(&crowd());
    ASSERT_EQ(runners(), 2);
    EXPECT_EQ(crowd().crowd->front()->transform().localPosition(), engine::vec3::zero);
}

TEST_F(RunTest, AWinPaysTheCardAndBuildsTheNextTrack) {
    // The key flag is stored as 1 so that the 0 read after the win must come from the win itself.
    start({{"check_firstplay", 1}, {"checkKeyAte", 1}});
    play();
    int levelsBefore = game().levelsCreated();
    auto* ui = UIManager::Instance();
    EndGame* card = ui->ShowScreen<EndGame>(ScreenName::ENDGAME, nullptr);
    ASSERT_NE(card, nullptr) << "EndGame lies after LoseUI, so it wins the shared id";
    card->DisplayResult(true, 0, false);
    EXPECT_EQ(card->rewardCoin, 300);
    EXPECT_EQ(card->winDisplay->coinTxt->text, "X300");
    // The level number rises as soon as the result is displayed, before Continue is pressed.
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
    EXPECT_EQ(DataManager::checkKeyAte(), 0) << "a won level lets the key show again";
    card->Continue();
    // The next level is not built straight after Continue: 2.5 s later the count is unchanged, and
    // by 5.5 s exactly one more level exists.
    app->runSeconds(2.5);
    EXPECT_EQ(game().levelsCreated(), levelsBefore);
    app->runSeconds(3);
    EXPECT_EQ(game().levelsCreated(), levelsBefore + 1);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 300);
    EXPECT_TRUE(shown(ScreenName::MENU));
    // The crowd does not carry over: the new level begins with a single runner.
    EXPECT_EQ(runners(), 1);
}

TEST_F(RunTest, ShowScreenHidesEveryScreenAndIgnoresAnUnknownId) {
    start({{"check_firstplay", 1}});
    auto* ui = UIManager::Instance();
    bool ran = false;
    // No screen has the id 42. The call returns null and drops the callback, yet the screens that
    // were up are still hidden.
    EXPECT_EQ(ui->ShowScreen(ScreenName(42), [&] { ran = true; }), nullptr);
    EXPECT_FALSE(ran);
    for (auto& s : ui->screens) EXPECT_FALSE(s->gameObject().activeSelf()) << s->gameObject().name();
    ui->ShowScreen(ScreenName::MENU, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown(ScreenName::MENU));
}

TEST_F(RunTest, CreateLevelReturnsListedRunnersTheBoardHid) {
    start({{"check_firstplay", 1}});
    play();
    grow(5);
    engine::Pool& pool = engine::PoolManager::current().pool("Character");
    AllyRunner* hidden = crowd().crowd->back().get();
    // Switching the object off directly goes round the pool, which still counts the runner as
    // spawned.
    hidden->gameObject().setActive(false);
    int out = pool.spawnedCount();
    game().CreateLevel();
    EXPECT_FALSE(pool.isSpawned(&hidden->gameObject())) << "an inactive listed runner goes back too";
    // All five listed runners go back, the hidden one among them, and one is spawned: the count
    // falls by 4.
    EXPECT_EQ(pool.spawnedCount(), out - 5 + 1) << "the new level's one runner is out";
}

TEST_F(RunTest, ANewLevelKeepsTheRestingRunnersItsBestLineNeedsAndNoMore) {
    // A level whose best line gathers a few hundred, after a level that ended with more of one
    // kind of runner.
    start({{"check_firstplay", 1}, {"game_res_lv_normal", 20}});
    play();
    // The gates add one runner at a time and are limited to one character, so 450 bodies of the
    // same kind exist when the level is rebuilt.
    while (runners() < 450) {
        GateItem& more = gate(MathType::Add, 1);
        more.allyObj = {"Characters/AllyMelee01"};
        more.Spawn(&crowd());
    }
    engine::Pool& pool = engine::PoolManager::current().pool("Character");
    game().CreateLevel();
    // Worked out after the rebuild, from the new level's road and its starting crowd.
    int peak = bestLinePeak(runners(), game().levelController->road, 600);
    // These bounds keep the case meaningful: the new level must need a fair number of runners, yet
    // clearly fewer than the 450 that the last one left.
    ASSERT_GT(peak, 100);
    ASSERT_LT(peak, 400);
    // Its first big gate takes them from the pool instead of building them mid-run; the last
    // level's peak above that goes.
    EXPECT_GE(pool.restingCount(), peak);
    // The upper limit shows that the surplus is released; the 10 is slack above the peak.
    EXPECT_LE(pool.restingCount(), peak + 10);
}

TEST_F(RunTest, AZombieSparesARunnerThatDiedAndRanAgain) {
    start({{"check_firstplay", 1}});
    play();
    grow(3);
    engine::GameObject& o = engine::GameObject::create("Zombie");
    o.transform().setPosition({0, 0, 30});
    auto& zombie = o.addComponent<Zombie>();
    // A range of 100 covers the 30 units to the crowd, so distance is no reason for the runner to
    // be spared.
    zombie.attackRange = 100;
    AllyRunner* taken = crowd().crowd->back().get();
    zombie.onTriggerEnter(*taken->getComponent<engine::Collider>());
    // The runner dies between the zombie's choice and its strike, which leaves 2 runners and a
    // free body in the pool.
    taken->Die();
    // The pool hands the same body to the next gate.
    grow(3);
    engine::Handle<engine::GameObject> zombieObject(&o);
    app->runSeconds(1);
    EXPECT_FALSE(zombieObject) << "the zombie still dies after its strike";
    // A zombie that went by the object alone would strike the reused body, and 2 runners would be
    // left.
    EXPECT_EQ(runners(), 3) << "the runner that lives again is not the one it took";
}

TEST_F(RunTest, ARunnerSentAtAnEnemyInMidJumpStillLands) {
    start({{"check_firstplay", 1}});
    play();
    grow(3);
    AllyRunner* runner = crowd().crowd->back().get();
    runner->Jump();
    app->runSeconds(0.3);
    ASSERT_GT(runner->transform().position().y, 1) << "it is in the air when it is sent";
    engine::GameObject& enemy = engine::GameObject::create("FarEnemy");
    // 300 units is too far to reach within the second that follows, so the runner is still on its
    // way when the landing is checked.
    enemy.transform().setPosition(runner->transform().position() + engine::Vec3(0, 0, 300));
    // The attack run takes over the runner's movement in mid-jump. The height must still be
    // brought down to 0, or the runner would go on through the air.
    runner->GoAhead(&enemy);
    app->runSeconds(1);
    EXPECT_TRUE(runner->moveAttack) << "still running at its far target";
    EXPECT_FALSE(runner->isJumping);
    EXPECT_NEAR(runner->transform().position().y, 0, 1e-4) << "the jump ends on the ground";
}

TEST_F(RunTest, TheCrowdWaitsWithoutATrackAndSkipsDestroyedSplines) {
    start({{"check_firstplay", 1}});
    play();
    app->runSeconds(0.5);
    auto* level = LevelController::Instance();
    engine::Spline* spline = nullptr;
    engine::SplineSample sample;
    // Confirms that a sample is found while the track stands, so the failure further down is due
    // to its removal.
    EXPECT_TRUE(level->GetProject(crowd().transform().position(), spline, sample));
    // The track goes while its splines are still listed, as when a level is rebuilt.
    std::vector<engine::GameObject*> track;
    // The children are copied first, because destroying one changes the list that would be walked.
    for (auto& child : level->gameObject().children()) track.push_back(child.get());
    for (auto* t : track) engine::GameObject::destroyImmediate(t);
    engine::Vec3 before = crowd().transform().position();
    EXPECT_FALSE(level->GetProject(before, spline, sample));
    app->runFrames(30);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    EXPECT_EQ(crowd().transform().position(), before) << "no sample, no forward step";
}

TEST_F(RunTest, TheCameraSettlesBehindAndAboveWhatItFollows) {
    start({{"check_firstplay", 1}});
    auto* camera = CameraController::Instance();
    struct Case {
        engine::Vec3 direction, settled;
    };
    engine::Vec3 target{3, 0, 40};
    // The camera settles 15 units behind the target and 10 above it. For a target at 3, 0, 40
    // heading along z that is z = 40 - 15 = 25; heading along x it is x = 3 - 15 = -12.
    for (Case c : {Case{{0, 0, 1}, {3, 10, 25}}, Case{{1, 0, 0}, {-12, 10, 40}}}) {
        // Without the reset the second direction would start from the pose the first one left.
        camera->ResetCamera();
        // 240 frames are 4 s, which gives the smoothed follow time to settle within the 0.05
        // tolerance.
        for (int i = 0; i < 240; ++i) {
            app->step();
            camera->HandleFollow(target, c.direction);
        }
        engine::Vec3 rig = camera->transform().position();
        EXPECT_NEAR(glm::length(rig - c.settled), 0, 0.05f) << rig.x << " " << rig.y << " " << rig.z;
        // A dot product of 1 means that the rig looks straight along the direction of travel, with
        // no tilt down to the crowd beyond about 2.6 degrees.
        EXPECT_NEAR(glm::dot(camera->transform().forward(), c.direction), 1, 1e-3f);
    }
}

// A pendulum's frame across the road at the camera's height: as the crowd runs under it the
// camera passes through it, so it fades while it stands between the camera and the crowd, and
// comes back once the camera has passed it; a hazard off the line never fades.
TEST_F(RunTest, AHazardBetweenTheCameraAndTheCrowdFadesUntilTheCameraHasPassedIt) {
    start({{"check_firstplay", 1}});
    auto* camera = CameraController::Instance();
    // The mesh sits on a child and the fade on the root, so the fade has to reach renderers below
    // its own object.
    auto beam = [](const char* name, engine::Vec3 at) -> CameraFade& {
        engine::GameObject& root = engine::GameObject::create(name);
        root.transform().setPosition(at);
        engine::GameObject& part = engine::GameObject::create("Frame", &root);
        auto& r = part.addComponent<engine::MeshRenderer>();
        r.mesh = std::make_shared<engine::MeshData>(engine::mesh::box({12, 0.5f, 0.5f}, {1, 1, 1, 1}));
        return root.addComponent<CameraFade>();
    };
    CameraFade& across = beam("Across", {0, 9.5f, 30});
    CameraFade& aside = beam("Aside", {40, 9.5f, 30});
    // The tint of the child's renderer is read because it is what gets drawn; alpha() only reports
    // the fade's own value.
    engine::MeshRenderer& frame =
        *across.gameObject().transform().child(0)->gameObject().getComponent<engine::MeshRenderer>();
    camera->ResetCamera();
    float lowest = 1;
    bool fadedBeforePassing = false;
    // The target moves 0.25 units a frame up to 60. The camera trails it, so it passes the beam at
    // z = 30 well after the crowd and still within the loop.
    for (float z = 0; z < 60; z += 0.25f) {
        app->step();
        camera->HandleFollow({0, 0, z}, {0, 0, 1});
        lowest = std::min(lowest, frame.tint.a);
        float eyeZ = camera->mainCamera->transform().position().z;
        // Reaching the low alpha is not enough: it has to happen while the camera is still short
        // of the beam, or the beam would fill the view as the camera goes through.
        if (eyeZ < 30 && frame.tint.a < 0.5f) fadedBeforePassing = true;
        EXPECT_EQ(aside.alpha(), 1) << "off the line";
    }
    EXPECT_NEAR(lowest, CameraFade::kFadedAlpha, 1e-4f);
    EXPECT_TRUE(fadedBeforePassing) << "it fades while the camera comes towards it";
    EXPECT_EQ(frame.tint.a, 1) << "shown again behind the camera";
    EXPECT_EQ(across.alpha(), 1);

    // Caught faded, a new level shows it at once.
    camera->ResetCamera();
    // Stops with the camera just short of the beam at z = 30, where it is still faded.
    for (float z = 0; camera->mainCamera->transform().position().z < 29.8f; z += 0.25f) {
        app->step();
        camera->HandleFollow({0, 0, z}, {0, 0, 1});
    }
    // Makes sure that the beam was caught faded; otherwise the check after the reset would prove
    // nothing.
    ASSERT_LT(frame.tint.a, 1);
    // No frame runs after this call, so the reset itself must restore the tint, without easing
    // back.
    camera->ResetCamera();
    EXPECT_EQ(frame.tint.a, 1);
}

TEST_F(RunTest, ABackwardModeBuildsItsFirstBackwardTrack) {
    // A stored mode of 2 is read as BACKWARD, and so is the stored 1 in the case on rebuilt
    // levels.
    start({{"check_firstplay", 1}, {"current_game_mode", 2}});
    EXPECT_EQ(GameManager::GameMode, GAMEMODE::BACKWARD);
    ASSERT_EQ(LevelController::Instance()->currentLevel.size(), 1u);
    EXPECT_EQ(LevelController::Instance()->currentLevel[0].pathRes, "Modules/Backward01");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(runners(), 1);
}

// A level built again, after a loss or at a relaunch, keeps its theme and its track, drawn at
// random past the designed tracks; the next level moves the theme on and draws afresh.
TEST_F(RunTest, ALevelBuiltAgainKeepsItsThemeAndTrack) {
    for (GAMEMODE mode : {GAMEMODE::NORMAL, GAMEMODE::BACKWARD}) {
        SCOPED_TRACE(mode == GAMEMODE::NORMAL ? "normal" : "backward");
        // Run by hand so that the second mode gets a fresh engine and nothing stored by the first.
        TearDown();
        SetUp();
        const bool backward = mode == GAMEMODE::BACKWARD;
        start({{"check_firstplay", 1},
               {"game_res_lv_normal", 40},
               {"game_res_lv_backward", 40},
               {"current_game_mode", backward ? 1 : 0}});
        ASSERT_EQ(GameManager::GameMode, mode);
        // Looks up the level controller at each call, since the relaunch further down replaces the
        // one seen first.
        auto built = [] {
            auto& level = *LevelController::Instance();
            return std::pair{level.currentLevel.at(0).pathRes, PlayerPrefsUtil::countTheme()};
        };
        const auto first = built();
        // One matching rebuild could be luck with a random draw; six in a row make that unlikely.
        for (int retry = 0; retry < 6; ++retry) {
            game().CreateLevel();
            EXPECT_EQ(built(), first) << "retry " << retry;
        }
        // quit() gives back the settings as the run left them. Feeding them to start() shows that
        // the chosen track and theme are stored and not just held in memory.
        start(quit());  // a relaunch on what the last run stored
        EXPECT_EQ(built(), first) << "after a relaunch";

        GameRes::SetLevel(backward ? Level_type::Backward : Level_type::Normal, 41);
        game().CreateLevel();
        // Only the theme is compared, because a fresh random draw may pick the same track again.
        EXPECT_NE(built().second, first.second) << "the next level moves the theme on";
    }
}

TEST_F(RunTest, StoredValuesNeverIndexOutsideTheTables) {
    start({{"check_firstplay", 1}, {"game_res_lv_normal", -3}});
    for (int stored : {9, -1, 4}) {
        // With an argument countTheme stores the value, and without one it reads it. Each of the
        // three numbers must give theme 0.
        PlayerPrefsUtil::countTheme(stored);
        EXPECT_EQ(EnvironmentController::currentTheme(), 0) << stored;
    }
    auto* level = LevelController::Instance();
    ASSERT_EQ(level->currentLevel.size(), 1u);
    EXPECT_EQ(level->currentLevel[0].pathRes, "Modules/Track01") << "a level below 1 builds the first track";
    // The level is held to the table only when it is used; the correction is not written back over
    // the stored number.
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), -3) << "the stored number stays";
}

TEST_F(RunTest, TheCrowdRunsFromTheStartOfTheRunBeforeAnyDrag) {
    start({{"check_firstplay", 1}});
    // The crowd grows before the run starts, so these runners were spawned standing and have to be
    // switched to running by the start.
    grow(12);
    play();  // the Play tap's press and release are over before the run starts
    app->runFrames(20);
    ASSERT_GT(runners(), 1);
    for (auto& r : *crowd().crowd) {
        // An entry in the list may be empty, so it is tested before its animator is asked for.
        AnimatorHandle* animator = r ? r->animatorHandle.get() : nullptr;
        ASSERT_TRUE(animator);
        EXPECT_EQ(animator->GetFloat("MoveAmount"), 1) << "every runner runs, none glides";
    }
}

TEST_F(RunTest, APassedGatePairDropsOutOfViewAtOnce) {
    start({{"check_firstplay", 1}});
    play();
    engine::GameObject& pair = engine::GameObject::create("GatePair");
    pair.transform().setPosition({50, 0, 0});
    GateItem& g = gate(MathType::Add, 2);
    // The gate becomes a child of the pair object, and the pair is what has to sink, taking
    // everything under it along.
    g.transform().setParent(&pair.transform());
    g.Spawn(&crowd());
    // The drop must be complete 0.35 s after the gate is used.
    app->runSeconds(0.35);
    // The frame is about 4.5 units tall: 6 units down it is under the road.
    EXPECT_LE(pair.transform().position().y, -6 + 1e-3f);
}
