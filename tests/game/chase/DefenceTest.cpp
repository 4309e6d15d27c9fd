// The ending defence of a backward level: the line, the survivor rule, the two outcomes and the
// faults mended in them; the backward table's load checks; and every shipped track played
// through to its defence.
#include <gtest/gtest.h>

#include "content/BackwardKit.h"
#include "foundation/GameRes.h"
#include "game/chase/BackwardFixture.h"
#include "game/chase/BackwardLevel.h"
#include "game/chase/EndingDefend.h"
#include "game/chase/TriggerChangeDirection.h"
#include "game/crowd/CrowdDisplayAmount.h"
#include "game/flow/BattleTrigger.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "game/track/LevelController.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/Spline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using namespace muster;
using gametest::BackwardFixture;

namespace {

class DefenceTest : public BackwardFixture {
  protected:
    // A level running with `defenders` runners, its own waves silenced, and its defence begun.
    EndingDefend& defend(int defenders) {
        startBackward();
        play();
        factory().PrepareLevel({}, nullptr);
        grow(defenders);
        EndingDefend* d = defence();
        d->StartDefend();
        return *d;
    }
    bool shown(ScreenName name) {
        auto* s = UIManager::Instance()->GetScreen<ScreenUI>(name);
        return s && s->gameObject().activeSelf();
    }
};

TEST_F(DefenceTest, TheLineFormsRowsOfThirteenAboutTheOrigin) {
    EndingDefend& d = defend(15);
    EXPECT_EQ(GameManager::GameState, GameState::ENDGAME);
    EXPECT_EQ(d.defenders, crowd().crowd) << "the crowd's own list";
    EXPECT_EQ(d.chasers, factory().chasers) << "the spawner's own list";
    EXPECT_EQ(game().chasers, factory().chasers);
    ASSERT_EQ(d.formation.size(), 15u);
    const float xs[] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6};
    float row = d.formation[0].z;
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(d.formation[size_t(i)].x, xs[i]) << i;
        EXPECT_EQ(d.formation[size_t(i)].z, row);
    }
    EXPECT_EQ(d.formation[13], engine::Vec3(0, 0, row - 1));
    EXPECT_EQ(d.formation[14], engine::Vec3(-1, 0, row - 1));
    EXPECT_TRUE(d.win) << "30 chasers were added";
    EXPECT_EQ(living(), 30);
    EXPECT_GE(d.allySurvival, 6);
    EXPECT_LE(d.allySurvival, 8);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "true sss") != lines.end());
    for (auto& c : *d.chasers) EXPECT_EQ(c->endingDefend.get(), &d);
}

// The stand is framed so that the player follows it: once the camera has arrived, the pack
// closing in on the line stays below the level's title and the coin bar, and the line itself
// stands in the lower half of the screen, whole, at 9:16, 9:20 and 3:4.
TEST_F(DefenceTest, TheStandKeepsThePackBelowTheTitleAndTheLineLowInView) {
    atEveryScreenShape([&](int w, int h) {
        EndingDefend& d = defend(15);
        engine::Screen::of(*app).setSize(w, h);
        app->runSeconds(EndingDefend::kCameraSeconds + 0.1f);
        engine::Camera& cam = *engine::Camera::main(*app);
        engine::GameObject* title = engine::GameObject::find("Level");
        ASSERT_NE(title, nullptr);
        engine::UiRect t = title->getComponent<engine::RectTransform>()->screenRect();
        engine::Transform& stand = d.transform();
        auto onScreen = [&](engine::Vec3 local) {
            return cam.worldToScreenPoint(stand.transformPoint(local), w, h);
        };
        float gather = d.firstPoint->transform().localPosition().z;
        // A chaser's head up to 45 units up the road from the gathering point: the pack as the
        // line's arrows thin it on its way in.
        for (float ahead : {0.0f, 15.0f, 30.0f, 45.0f})
            EXPECT_GT(onScreen({0, 2, gather + ahead}).y, t.y + t.h) << ahead << " units up the road";
        engine::Vec3 front = onScreen(d.formation.front());
        engine::Vec3 back = onScreen(d.formation.back());
        EXPECT_GT(front.y, 0.5f * float(h)) << "the line stands low, not mid-screen";
        EXPECT_LT(back.y, 0.9f * float(h)) << "its last row is whole above the bottom edge";
    });
}

TEST_F(DefenceTest, FallingToTheSurvivorTargetEndsTheFightAndWinsIntoTheBoard) {
    EndingDefend& d = defend(12);
    d.allySurvival = 7;
    ASSERT_GT(living(), 0);
    for (int i = 0; i < 4; ++i) members()[0]->Die();
    EXPECT_GT(living(), 0) << "eight stand: the fight goes on";
    EXPECT_FALSE(crowd().displayAmount->gameObject().activeSelf()) << "no count over the defence";
    members()[0]->Die();
    EXPECT_EQ(living(), 0) << "at seven, every chaser vanishes at once";
    EXPECT_FALSE(d.win);
    ASSERT_EQ(runners(), 7);
    for (AllyRunner* r : members()) EXPECT_TRUE(r->isDead) << "the survivors cannot die any more";
    members()[0]->Die();
    EXPECT_EQ(runners(), 7);
    app->runFrames(1);
    EXPECT_EQ(d.battleState, DefenceBattle::Won);
    app->runSeconds(2.1);
    for (AllyRunner* r : members()) EXPECT_FALSE(r->allyShooter->isActive) << "the guns are off";
    app->runSeconds(1.2);
    EXPECT_EQ(d.finishState, 2);
    app->runSeconds(0.3);
    EXPECT_EQ(d.finishState, 3) << "3.5 s after, the board's battle is prepared";
    app->runSeconds(2);
    EXPECT_TRUE(shown(ScreenName::BATTLE));
    EXPECT_FALSE(crowd().displayAmount->gameObject().activeSelf()) << "the survivors walk on uncounted";
}

// The sweep after a won stand keeps the survivors in view: here they stand at both ends of
// the line, where the chasers left them, and from the first quarter of the sweep until the
// board takes over, every one stands whole on the screen below the level's title and above
// its foot, and the sweep ends with their middle near the middle of the view.
TEST_F(DefenceTest, TheSweepAfterAWonStandKeepsTheSurvivorsInView) {
    atEveryScreenShape([&](int w, int h) {
        EndingDefend& d = defend(12);
        engine::Screen::of(*app).setSize(w, h);
        d.allySurvival = 7;
        app->runSeconds(EndingDefend::kCameraSeconds + 0.1f);  // the camera at the stand
        ASSERT_EQ(runners(), 12);
        // The line in place (the crowd starts far up the road here).
        std::vector<AllyRunner*> line = members();
        for (size_t i = 0; i < line.size(); ++i) {
            line[i]->transform().setLocalPosition(d.formation[i]);
            line[i]->endState = 2;
        }
        // The five nearest the origin fall: the survivors stand at -6, ±5, ±4 and ±3.
        std::vector<AllyRunner*> middle;
        for (AllyRunner* r : members())
            if (std::abs(r->transform().localPosition().x) <= 2.5f) middle.push_back(r);
        ASSERT_EQ(middle.size(), 5u);
        for (AllyRunner* r : middle) r->Die();
        ASSERT_EQ(runners(), 7);
        app->runFrames(1);
        ASSERT_EQ(d.battleState, DefenceBattle::Won);
        engine::GameObject* title = engine::GameObject::find("Level");
        ASSERT_NE(title, nullptr);
        engine::UiRect t = title->getComponent<engine::RectTransform>()->screenRect();
        engine::Camera& cam = *engine::Camera::main(*app);
        const float quarter = EndingDefend::kSweepFrom + EndingDefend::kSweepSeconds / 4;
        int looked = 0;
        while (d.finishState < 3) {
            app->runFrames(1);
            if (d.timer < quarter) continue;
            ++looked;
            for (AllyRunner* r : members())
                for (float up : {0.0f, 2.0f}) {
                    engine::Vec3 s =
                        cam.worldToScreenPoint(r->transform().position() + engine::Vec3(0, up, 0), w, h);
                    ASSERT_GT(s.z, 0) << "at " << d.timer << " s";
                    ASSERT_GT(s.x, 0) << "at " << d.timer << " s";
                    ASSERT_LT(s.x, float(w)) << "at " << d.timer << " s";
                    ASSERT_GT(s.y, t.y + t.h) << "at " << d.timer << " s";
                    ASSERT_LT(s.y, 0.9f * float(h)) << "at " << d.timer << " s";
                }
            if (std::abs(d.timer - (EndingDefend::kSweepFrom + EndingDefend::kSweepSeconds)) < 0.01f) {
                engine::Vec3 mid{0};
                for (AllyRunner* r : members()) mid += r->transform().position();
                mid /= float(runners());
                engine::Vec3 s = cam.worldToScreenPoint(mid, w, h);
                EXPECT_NEAR(s.x, 0.5f * float(w), 0.1f * float(w)) << "the sweep's end";
                EXPECT_NEAR(s.y, 0.5f * float(h), 0.1f * float(h)) << "the sweep's end";
            }
        }
        EXPECT_GT(looked, 60);
    });
}

TEST_F(DefenceTest, ALeadOfTwoMakesTheChasersBulletProofAndTradesOneForOne) {
    EndingDefend& d = defend(10);
    d.allySurvival = 7;
    ASSERT_EQ(living(), 20);
    DamageInfo kill;
    kill.damage = 1000;
    while (living() > 8) (*d.chasers)[0]->TakeDamage(kill);
    EXPECT_FALSE(d.win);
    for (auto& c : *d.chasers) EXPECT_TRUE(c->invincible);
    (*d.chasers)[0]->TakeDamage(kill);
    EXPECT_EQ(living(), 8) << "arrows no longer hurt them";
    // Contact still trades one for one.
    EnemyChaser* c = (*d.chasers)[0].get();
    c->Die();
    members()[0]->Die();
    EXPECT_EQ(living(), 7);
    EXPECT_EQ(runners(), 9);
}

TEST_F(DefenceTest, ALostDefenceShowsItsResultOnceTwoSecondsAfterTheLastDeath) {
    EndingDefend& d = defend(3);
    while (runners() > 0) members()[0]->Die();
    app->runFrames(1);
    EXPECT_EQ(d.battleState, DefenceBattle::Lost) << "chasers remain: lost";
    app->runSeconds(1.9);
    EXPECT_EQ(d.finishState, 1);
    app->runSeconds(0.2);
    EXPECT_EQ(d.finishState, 2);
    EXPECT_TRUE(shown(ScreenName::ENDGAME));
    // Hidden again, it stays hidden: the defence does not show its result a second time.
    UIManager::Instance()->GetScreen<ScreenUI>(ScreenName::ENDGAME)->gameObject().setActive(false);
    app->runSeconds(1);
    EXPECT_FALSE(shown(ScreenName::ENDGAME));
    EXPECT_EQ(GameManager::GameMode, GAMEMODE::BACKWARD);
}

TEST_F(DefenceTest, TheRoadDeathResultTakenFirstIsPaidOnceAndKeepsItsWayBack) {
    EndingDefend& d = defend(3);
    int coins = GameRes::getRes(RES_type::GOLD, 0);
    while (runners() > 0) members()[0]->Die();
    app->runSeconds(1.6);  // the empty crowd's road-death result
    auto* result = UIManager::Instance()->GetScreen<EndGame>(ScreenName::ENDGAME);
    ASSERT_TRUE(shown(ScreenName::ENDGAME));
    result->Continue();
    int paid = GameRes::getRes(RES_type::GOLD, 0) - coins;
    EXPECT_GT(paid, 0);
    app->runSeconds(0.6);  // the defence's own loss comes 2 s after the death
    EXPECT_EQ(d.finishState, 2);
    EXPECT_TRUE(result->hasContinued()) << "the later result did not re-arm Continue";
    app->runSeconds(10);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0) - coins, paid) << "paid once";
    EXPECT_GE(game().levelsCreated(), 2) << "the way back to a new level ran to its end";
}

TEST_F(DefenceTest, AChaserCaughtFacingAcrossTheRoadTurnsInAndJoinsTheAttack) {
    EndingDefend& d = defend(4);
    for (auto& c : *d.chasers) c->invincible = true;
    EnemyChaser* stray = (*d.chasers)[0].get();
    // Facing along the defence's local +x, as one caught in a corner would; off to the side of
    // the defenders' way in.
    stray->transform().setPosition(d.transform().transformPoint({20, 0, 30}));
    stray->transform().setRotation(d.transform().rotation() * engine::quatFromEuler({0, 90, 0}));
    for (int i = 0; i < 600 && stray->endingState == EndingPhase::RunningIn; ++i) app->runFrames(1);

    EXPECT_NE(stray->endingState, EndingPhase::RunningIn);
    engine::Vec3 local = d.transform().inverseTransformPoint(stray->transform().position());
    EXPECT_NEAR(local.x, 20, 0.01f) << "it ran straight in, not sideways";
}

TEST_F(DefenceTest, WithNoPackAddedTheFightRunsWithoutTheSurvivorRule) {
    startBackward();
    play();
    factory().PrepareLevel({}, nullptr);
    for (int i = 0; i < 4; ++i) chaser({0, 0, 200 + float(i)}, 180);
    EndingDefend* d = defence();
    d->StartDefend();
    EXPECT_FALSE(d->win) << "four chasers live, twice one defender is two: nothing added";
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "false sss") != lines.end());
    EXPECT_EQ(living(), 4);
}

TEST_F(DefenceTest, TheBackwardTableIsCheckedAtLoadNamingFileAndEntry) {
    startBackward();
    struct Case {
        const char* json;
        const char* error;
    };
    const char* guns = R"("guns":[{"class":"AK47","projectile":"Projectiles/Bullet"}])";
    const char* chasers = R"("chasers":[{"health":2,"speed":10}])";
    auto doc = [&](std::string tracks, std::string g = {}, std::string c = {}) {
        return "{" + (g.empty() ? std::string(guns) : g) + "," + (c.empty() ? std::string(chasers) : c) +
               ",\"tracks\":[" + tracks + "]}";
    };
    const std::string good =
        R"({"route":[{"straight":100}],"waves":[{"spawnCount":2,"spawnTime":1,"waveInfos":[{"num":1,"enemyLevel":1}]}]})";
    const Case cases[] = {
        {R"({"route":[{"straight":100}],"waves":[{"spawnCount":0,"spawnTime":1}]})",
         "wave 1: spawnCount below 1"},
        {R"({"route":[{"straight":100}],"waves":[{"spawnCount":2,"spawnTime":0}]})",
         "wave 1: spawnTime not above 0"},
        {R"({"route":[{"straight":100}],"waves":[{"waveInfos":[{"num":1,"enemyLevel":2}]}]})",
         "enemyLevel 2 names no chaser template"},
        {R"({"route":[{"straight":50},{"turn":3},{"straight":100}],"waves":[]})",
         "a marker's direction is 3, not 1 or 2"},
        {R"({"route":[{"straight":50},{"turn":1,"box":[8,6,18]},{"straight":100}],"waves":[]})",
         "a marker's box does not span the road"},
        {R"({"route":[{"straight":50},{"turn":1},{"straight":40}],"waves":[]})",
         "the last turn lies less than 60 before the end"},
        {R"({"route":[{"straight":100}]})", "no \"waves\" list (its BackwardLevel)"},
        {R"({"waves":[]})", "no \"route\""},
        {R"({"route":[{"straight":100}],"waves":[],"items":[{"kind":"gun","at":20,"gun":"Laser"}]})",
         "a gun pickup names no gun"},
        // Members of another kind name their entry instead of ending the program.
        {R"({"route":[{"straight":"far"}],"waves":[]})",
         R"(route step 1: "straight" is "far", not a number)"},
        {R"({"route":[{"straight":50},{"turn":1,"box":[18,"tall",18]},{"straight":100}],"waves":[]})",
         R"(route step 2: the marker's box is "tall", not a number)"},
        {R"({"route":[{"straight":100}],"waves":[{"spawnCount":"many","spawnTime":1}]})",
         R"(wave 1: "spawnCount" is "many", not a whole number)"},
        {R"({"route":[{"straight":100}],"waves":[],"items":[{"kind":"gun","at":20,"gun":"AK47","x":"left"}]})",
         R"(item 1: "x" is "left", not a number)"},
        {R"({"route":[{"straight":100}],"waves":[],"items":[{"kind":"gates","at":20,"left":"*3","right":"+2"}]})",
         R"(item 1: the left label "*3")"},
    };
    for (const Case& c : cases) {
        errors.clear();
        content::BackwardTable t = content::registerBackward(*app, doc(c.json), "tracks/test.json");
        std::string all;
        for (auto& e : t.errors) all += e + "\n";
        bool named = false;
        for (auto& e : t.errors)
            named |=
                e.find("tracks/test.json entry 1 (Backward01)") == 0 && e.find(c.error) != std::string::npos;
        EXPECT_TRUE(named) << c.error << "\n" << all;
    }
    // A straight of another kind is its track's one mistake.
    content::BackwardTable far =
        content::registerBackward(*app, doc(R"({"route":[{"straight":"far"}],"waves":[]})"), "t.json");
    EXPECT_EQ(far.errors,
              (std::vector<std::string>{
                  R"(t.json entry 1 (Backward01) route step 1: "straight" is "far", not a number)",
                  "t.json: 1 backward tracks, not 8"}));
    content::BackwardTable slow =
        content::registerBackward(*app, doc(good, {}, R"("chasers":[{"health":2,"speed":8.5}])"), "t.json");
    EXPECT_NE(slow.errors[0].find("t.json chaser 1: speed 8.5 or less"), std::string::npos) << slow.errors[0];
    content::BackwardTable noShot = content::registerBackward(
        *app, doc(good, R"("guns":[{"class":"Shotgun","projectile":""}])"), "t.json");
    EXPECT_NE(noShot.errors[0].find("t.json gun 1 (Shotgun): no projectile"), std::string::npos)
        << noShot.errors[0];
}

TEST_F(DefenceTest, TheShippedTracksRunTowardsMinusZWithMarkersSpanningTheRoadAtEveryCorner) {
    startBackward();
    auto& table = LevelController::Instance()->modulesContainer.backwardLevels;
    ASSERT_EQ(table.size(), 8u);
    for (const ModuleInfo& m : table) {
        engine::GameObject* built = app->instantiate(m.pathRes);
        ASSERT_TRUE(built) << m.pathRes;
        std::vector<TriggerChangeDirection*> markers;
        built->getComponentsInChildren(markers);
        bool turned = m.type == ModuleType::Turning;
        EXPECT_EQ(turned, m.width != 0 || m.turnAngle != 0) << m.pathRes;
        EXPECT_EQ(turned, !markers.empty()) << m.pathRes;
        for (auto* t : markers) {
            EXPECT_TRUE(t->direction == 1 || t->direction == 2);
            EXPECT_GE(t->sizeCollider.x, 15);
            EXPECT_GE(t->sizeCollider.z, 15);
        }
        if (m.turnAngle == -90) {
            EXPECT_GT(m.width, 0) << m.pathRes;
        }
        if (m.turnAngle == 90) {
            EXPECT_LT(m.width, 0) << m.pathRes;
        }
        EXPECT_TRUE(built->getComponent<BackwardLevel>()) << m.pathRes;
        engine::GameObject::destroy(built);
    }
    // The start road's spline begins at its start, and one copy reaches the world origin.
    engine::GameObject* path = app->instantiate(content::kBackwardPath);
    path->transform().setPosition({0, 0, 25});
    app->runFrames(1);
    auto* spline = path->getComponentInChildren<engine::Spline>();
    ASSERT_TRUE(spline);
    EXPECT_EQ(spline->transform().position(), engine::Vec3(0, 0, 25));
    EXPECT_GT(spline->project({0, 0, 0}).percent, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

class TrackRunTest : public BackwardFixture, public ::testing::WithParamInterface<int> {};

// Each track unsteered with a crowd of thirty: the crowd reaches its defence or falls on the
// road, and a defence always ends, with no chaser left stuck.
TEST_P(TrackRunTest, ReachesADefenceThatEnds) {
    startBackward(GetParam());
    play();
    grow(30);
    EndingDefend* d = defence();
    ASSERT_TRUE(d);
    double t = 0;
    while (t < 150 && !(d->finishState >= 2) && !(runners() == 0 && d->battleState == DefenceBattle::Idle)) {
        app->runSeconds(0.5);
        t += 0.5;
    }
    if (d->battleState == DefenceBattle::Idle) {
        EXPECT_EQ(runners(), 0) << "the crowd stopped short of its defence";
        return;
    }
    EXPECT_GE(d->finishState, 2) << "the defence never ended; chasers left: " << living();
    if (d->battleState == DefenceBattle::Won) {
        EXPECT_EQ(living(), 0);
    }
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

INSTANTIATE_TEST_SUITE_P(Backward, TrackRunTest, ::testing::Range(1, 9));

TEST_F(DefenceTest, TheFirstTrackUnsteeredReachesItsDefenceWithSurvivors) {
    startBackward(1);
    play();
    EndingDefend* d = defence();
    int atStart = 0;
    for (int i = 0; i < 240 && d->battleState == DefenceBattle::Idle; ++i) {
        app->runSeconds(0.5);
        atStart = runners();
    }
    EXPECT_NE(d->battleState, DefenceBattle::Idle);
    EXPECT_GT(atStart, 5);
}

}  // namespace

// The camera's sweep after a won stand circles the pack from behind it to its far side: it
// starts and ends at its two places and faces the pack all the way, never passing over it.
TEST(DefenceSweepTest, TheSweepCirclesThePackFacingIt) {
    const engine::Vec3 from{0, 20, -16}, to{0, 21, 12}, centre{0, 0, -2};
    EXPECT_NEAR(glm::length(sweepPose(from, to, centre, 0).position - from), 0, 1e-4f);
    EXPECT_NEAR(glm::length(sweepPose(from, to, centre, 1).position - to), 0, 1e-4f);
    for (float share = 0; share <= 1.0001f; share += 0.125f) {
        SweepPose pose = sweepPose(from, to, centre, share);
        engine::Vec3 ground{pose.position.x, 0, pose.position.z};
        EXPECT_GE(glm::length(ground - centre), 13.9f) << "at " << share << ": over the pack";
        engine::Vec3 look = engine::quatFromEuler({0, pose.yaw, 0}) * engine::vec3::forward;
        engine::Vec3 toPack = glm::normalize(centre - ground);
        EXPECT_GT(glm::dot(look, toPack), 0.999f) << "at " << share;
    }
}
