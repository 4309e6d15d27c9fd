// The backward mode's guns, chasers, waves, corners and bursts, as the game scene plays them.
#include <gtest/gtest.h>

#include <cmath>

#include "game/chase/BackwardFixture.h"
#include "game/chase/BackwardLevel.h"
#include "game/chase/DeadBody.h"
#include "game/chase/Placement.h"
#include "game/chase/TriggerChangeDirection.h"
#include "game/crowd/Arrow.h"
#include "game/crowd/CrowdMovement.h"
#include "game/crowd/GroundWeapon.h"
#include "game/crowd/Layers.h"
#include "game/crowd/WeaponItem.h"
#include "game/track/LevelController.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using namespace muster;
using gametest::BackwardFixture;

namespace {

// Adds ways to isolate one part of the chase. The tests call quiet() after play(), because a
// track's own preparation arriving later would hand the factory its markers and waves again.
class ChaseTest : public BackwardFixture {
  protected:
    // The level's own waves and markers out of the way, so that a test spawns what it means to.
    void quiet() { factory().PrepareLevel({}, nullptr); }
    // Reaches the runners in the crowd at the time of the call; runners added afterwards are not
    // covered.
    void holdFire() {
        for (AllyRunner* r : members()) r->allyShooter->Deactive();
    }
    // The marker is not registered with the factory: a test hands over its handle through
    // PrepareLevel or triggerChanges. Any direction number is taken, which lets tests use odd ones
    // such as 3 and 7.
    engine::GameObject& marker(engine::Vec3 at, int direction, engine::Vec3 size = {18, 6, 18}) {
        engine::GameObject& o = engine::GameObject::create("TestMarker");
        o.transform().setPosition(at);
        auto& m = o.addComponent<TriggerChangeDirection>();
        m.direction = direction;
        m.sizeCollider = size;
        return o;
    }
};

TEST_F(ChaseTest, TheGunTableFiresItsVolleysSpreadOverTheFirstSecond) {
    startBackward();
    play();
    quiet();
    grow(10);
    crowd().ChangeWeapon("Weapons/Shotgun");
    // The shot counter runs on across tests, so the checks compare differences from this reading.
    long before = WeaponItem::shotsFired();
    // Holds the frames in which at least one shot was fired. Volleys that share a frame are
    // entered once, so more than three entries prove that the guns are spread out.
    std::vector<float> firstVolley;
    for (int frame = 0; frame < 60; ++frame) {
        long was = WeaponItem::shotsFired();
        app->runFrames(1);
        if (WeaponItem::shotsFired() > was) firstVolley.push_back(float(frame));
    }
    EXPECT_EQ(WeaponItem::shotsFired() - before, 30) << "ten shotguns, three shots each, in the first second";
    EXPECT_GT(firstVolley.size(), 3u) << "the volleys do not all come in one frame";
    // This brings the clock to 2.5 s, when even a gun that fired at the very start is only just
    // due again.
    app->runSeconds(1.5);
    EXPECT_EQ(WeaponItem::shotsFired() - before, 30) << "nothing more until 2.5 s after each volley";
    // At 3.55 s a gun that first fired at the end of the first second has fired again, at 3.5 s,
    // and no third volley can come before 5 s. That makes exactly 2 * 30 shots.
    app->runSeconds(1.05);
    EXPECT_EQ(WeaponItem::shotsFired() - before, 60);

    struct Row {
        const char* gun;
        int shots;
        float interval;
    };
    for (Row row :
         {Row{"Weapons/AK47", 1, 0.8f}, Row{"Weapons/CrossBow", 1, 1}, Row{"Weapons/Shotgun", 3, 2.5f}}) {
        engine::GameObject* made = app->instantiate(row.gun);
        auto* gun = made->getComponent<WeaponItem>();
        EXPECT_EQ(gun->volley().shots, row.shots) << row.gun;
        EXPECT_FLOAT_EQ(gun->volley().interval, row.interval) << row.gun;
        EXPECT_FALSE(gun->projectileTemplate.empty()) << row.gun;
    }
}

TEST_F(ChaseTest, AShotgunSpreadsFifteenDegreesEachWay) {
    startBackward();
    play();
    quiet();
    engine::GameObject& owner = engine::GameObject::create("Owner");
    // With the owner at yaw 0, the yaw of a shot is its offset within the spread.
    owner.transform().setRotation(engine::quatFromEuler({0, 0, 0}));
    engine::GameObject* made = app->instantiate("Weapons/Shotgun", &owner);
    auto* gun = made->getComponent<WeaponItem>();
    gun->Active(&owner);
    // With the timer at zero the volley is due at once, so a single UpdateLogic call fires it. No
    // frame runs in between, so the arrows still have their starting directions.
    gun->timer = 0;
    GameManager::GameState = GameState::INGAME;
    gun->UpdateLogic();
    std::vector<float> yaws;
    app->forEachObject([&](engine::GameObject& o) {
        // Arrows resting in the pool are objects too, so those that are not in flight are left out
        // of the count.
        if (auto* a = o.getComponent<Arrow>(); a && a->isActive && o.activeInHierarchy())
            yaws.push_back(std::atan2(a->direction.x, a->direction.z) * engine::kRad2Deg);
    });
    ASSERT_EQ(yaws.size(), 3u);
    // The order in which objects are visited says nothing about their yaw, so the yaws are sorted
    // before being matched to -15, 0 and 15.
    std::sort(yaws.begin(), yaws.end());
    EXPECT_NEAR(yaws[0], -15, 1e-3);
    EXPECT_NEAR(yaws[1], 0, 1e-3);
    EXPECT_NEAR(yaws[2], 15, 1e-3);
}

TEST_F(ChaseTest, APickupInANormalLevelArmsTheCrowdButNothingFires) {
    // Started without the backward game mode, unlike startBackward().
    start({{"check_firstplay", 1}});
    play();
    grow(5);
    engine::GameObject& pickup = engine::GameObject::create("Pickup");
    auto& weapon = pickup.addComponent<GroundWeapon>();
    weapon.weaponItem = "Weapons/AK47";
    engine::GameObject& toucher = members()[0]->gameObject();
    // The trigger is called directly with one runner's collider, so the test needs no physics
    // contact. That single touch must arm the whole crowd.
    weapon.onTriggerEnter(*toucher.getComponent<engine::Collider>());
    EXPECT_FALSE(pickup.activeSelf());
    long before = WeaponItem::shotsFired();
    // The AK47 fires every 0.8 s, so a gun that was active would have fired several times in 3 s.
    app->runSeconds(3);
    for (AllyRunner* r : members()) {
        auto* shooter = r->allyShooter.get();
        ASSERT_TRUE(shooter);
        EXPECT_TRUE(shooter->currentWeapon) << "every runner holds the gun";
        EXPECT_FALSE(shooter->isActive);
    }
    EXPECT_EQ(WeaponItem::shotsFired(), before);
}

TEST_F(ChaseTest, AnArrowHurtsOneChaserStopsAndIgnoresTheRest) {
    startBackward();
    play();
    quiet();
    // Shots from the crowd would also take health from the chasers and spoil the sums below.
    holdFire();
    GameManager::GameState = GameState::MENU;  // the chasers stand still
    // The two stand one unit apart in the arrow's path, close enough for it to touch both; the
    // arrow starts at z 25 and flies towards +z.
    EnemyChaser& first = chaser({0, 0, 30}, 180, 2);
    EnemyChaser& second = chaser({0, 0, 31}, 180, 2);
    engine::GameObject* shot = engine::PoolManager::current()
                                   .pool("Projectile")
                                   .spawn("Projectiles/Bullet", {0, 2.8f, 25}, engine::identityQuat());
    auto* arrow = shot->getComponent<Arrow>();
    DamageInfo hit;
    hit.damage = 1;
    arrow->Initialize({0, 0, 1}, hit);
    float full = first.healthPoint;
    app->runSeconds(0.5);
    // The sum is checked because it does not matter which of the two is struck. Both come from the
    // same level 2 template, so together they start with twice full.
    EXPECT_FLOAT_EQ(first.currentHealthPoint + second.currentHealthPoint, 2 * full - 1) << "one hit in all";
    EXPECT_FALSE(arrow->isActive);
    EXPECT_FALSE(arrow->display->activeSelf());
    EXPECT_TRUE(arrow->impact->activeSelf());
    // With the half second already run this makes 3.5 s, past the arrow's 3 s in flight and
    // impact.
    app->runSeconds(3);
    EXPECT_FALSE(shot->activeSelf()) << "back in the pool 3 s after it was fired";

    // A bullet-proof chaser still stops the arrow, and keeps its health.
    second.invincible = true;
    // Either chaser may be the one struck, so both are made bullet-proof.
    first.invincible = true;
    shot = engine::PoolManager::current()
               .pool("Projectile")
               .spawn("Projectiles/Bullet", {0, 2.8f, 25}, engine::identityQuat());
    // The pool may hand back the arrow that was just used, so Initialize has to make a spent arrow
    // ready to fly again.
    arrow = shot->getComponent<Arrow>();
    arrow->Initialize({0, 0, 1}, hit);
    // One chaser has already lost a point, so the check compares with this sum and not with full
    // health.
    float before = first.currentHealthPoint + second.currentHealthPoint;
    app->runSeconds(0.5);
    EXPECT_FALSE(arrow->isActive);
    EXPECT_FLOAT_EQ(first.currentHealthPoint + second.currentHealthPoint, before);
}

TEST_F(ChaseTest, AWaveSpawnsItsBatchesAndTheNextWaveFollowsOneIntervalLater) {
    startBackward();
    play();
    BackwardLevel waves;
    Wave w;
    w.spawnCount = 5;
    w.spawnTime = 1;
    // The first number of each pair is how many come: 3 + 1 = 4 a batch, and five batches make 20.
    // The next wave's single batch adds 2, which gives 22.
    w.waveInfos = {{3, 1}, {1, 2}};
    Wave next;
    next.spawnCount = 1;
    next.spawnTime = 1;
    next.waveInfos = {{2, 1}};
    waves.waves = {w, next};
    // A timer at zero makes the first batch due at once, so the batches fall at about 0, 1, 2, 3
    // and 4 s, and the fifth is out by 4.5 s.
    factory().spawnTimer = 0;
    factory().PrepareLevel({}, &waves);
    long before = EnemyFactory::spawnedSinceLaunch();
    app->runSeconds(4.5);
    EXPECT_EQ(EnemyFactory::spawnedSinceLaunch() - before, 20) << "4 a second for 5 s";
    ASSERT_TRUE(factory().current);
    // The factory moves on to the next wave right after the last batch, before that wave has
    // spawned anything.
    EXPECT_EQ(factory().current->spawnCount, 1);
    app->runSeconds(0.4);
    EXPECT_EQ(EnemyFactory::spawnedSinceLaunch() - before, 20) << "the next wave waits one interval";
    // The clock stands at 5.1 s, just past the 5 s at which the next wave's batch is due.
    app->runSeconds(0.2);
    EXPECT_EQ(EnemyFactory::spawnedSinceLaunch() - before, 22);
    EXPECT_FALSE(factory().current) << "the waves are over";
    EXPECT_EQ(living(), int(factory().chasers->size()));
}

TEST_F(ChaseTest, SpawnLastAddsTwiceTheCrowdOfTheFirstLevelUnlessAsManyLive) {
    startBackward();
    play();
    quiet();
    // These are level 3, so their health tells them apart from the first-level chasers that
    // SpawnLast adds.
    for (int i = 0; i < 10; ++i) chaser({0, 0, 40 + float(i)}, 180, 3);
    // Twice the crowd of 6 is 12, and with 10 living that is not yet reached, so the full 12 are
    // added.
    EXPECT_TRUE(factory().SpawnLast(6));
    EXPECT_EQ(living(), 22) << "12 more, not the difference";
    int firstLevel = 0;
    // A first-level chaser is recognised by having the full health of a fresh Chaser01. That copy
    // is made outside the factory, so it does not join the living.
    for (auto& h : *factory().chasers)
        if (h->healthPoint == engine::Engine::current()
                                  .instantiate("Chasers/Chaser01")
                                  ->getComponent<EnemyChaser>()
                                  ->healthPoint)
            ++firstLevel;
    EXPECT_EQ(firstLevel, 12);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "12eeekill") != lines.end());
    EXPECT_FALSE(factory().current) << "the waves stop";
    // Twice 11 is 22, and 22 are living, so equality is already enough to refuse.
    EXPECT_FALSE(factory().SpawnLast(11)) << "22 live: nothing is added";
    EXPECT_EQ(living(), 22);
}

TEST_F(ChaseTest, ThePlacementTableKeepsChasersBehindTheCrowdWhateverTheTurns) {
    // A fixed seed makes the scatter the same on each run.
    engine::Random random(3);
    // The point lies away from the origin, so a placement that ignored it would fail.
    engine::Vec3 p{100, 0, -200};
    struct Row {
        float angle;
        float yaw;
        engine::Vec3 behind;  // where the chasers come from, seen from the crowd
    };
    // Turns add up beyond a half circle, so equal headings must give equal placements: 270 matches
    // -90, -270 matches 90, and 360 matches 0.
    for (Row row : {Row{0, 180, {0, 0, 1}}, Row{90, 90, {-1, 0, 0}}, Row{-90, -90, {1, 0, 0}},
                    Row{-180, 0, {0, 0, -1}}, Row{180, 0, {0, 0, -1}}, Row{270, -90, {1, 0, 0}},
                    Row{-270, 90, {-1, 0, 0}}, Row{360, 180, {0, 0, 1}}}) {
        for (int i = 0; i < 20; ++i) {
            placement::Placement at = placement::place(row.angle, p, false, random);
            EXPECT_FLOAT_EQ(at.yaw, row.yaw) << row.angle;
            engine::Vec3 off = at.position - p;
            // The distance along the side the chasers come from. The band of 32 to 43 covers both
            // base distances, 35 and 40, with 3 of scatter either way.
            float along = glm::dot(off, row.behind);
            EXPECT_GE(along, 32) << row.angle;
            EXPECT_LE(along, 43) << row.angle;
            // The vector is behind turned a quarter on the ground, so this is the sideways offset:
            // for a behind of +z it reads x.
            EXPECT_LE(std::fabs(glm::dot(off, engine::Vec3(row.behind.z, 0, -row.behind.x))), 6) << row.angle;
            EXPECT_EQ(at.position.y, 0);
        }
    }
    // After a direction-1 turn the batches come 35 towards −x, the final pack 40.
    for (int i = 0; i < 20; ++i) {
        // With p.x at 100 a batch lands at 62 to 68, and the final pack at 57 to 63.
        EXPECT_NEAR(placement::place(90, p, false, random).position.x, p.x - 35, 3);
        EXPECT_NEAR(placement::place(90, p, true, random).position.x, p.x - 40, 3);
    }
}

TEST_F(ChaseTest, TheCrowdPassesMarkersInOrderOneAFrameAndAnOddOneTurnsNothing) {
    startBackward();
    play();
    quiet();
    GameManager::GameState = GameState::MENU;  // the crowd stands still
    engine::Vec3 p = crowd().transform().position();
    engine::Vec3 facing = crowd().transform().forward();
    // Two already passed (behind the crowd's facing), one ahead.
    engine::GameObject& a = marker(p + facing * 5.0f, 1);
    engine::GameObject& b = marker(p + facing * 1.0f, 3);
    engine::GameObject& c = marker(p - facing * 5.0f, 2);
    factory().PrepareLevel({engine::Handle<TriggerChangeDirection>(a.getComponent<TriggerChangeDirection>()),
                            engine::Handle<TriggerChangeDirection>(b.getComponent<TriggerChangeDirection>()),
                            engine::Handle<TriggerChangeDirection>(c.getComponent<TriggerChangeDirection>())},
                           nullptr);
    GameManager::GameState = GameState::INGAME;
    // The factory needs the game running to look at markers, so the crowd is held in place by
    // switching off its movement and the crowd itself.
    crowd().crowdMovement->setEnabled(false);
    crowd().setEnabled(false);
    app->runFrames(1);
    EXPECT_EQ(factory().angle, 90) << "the first passed marker, direction 1";
    EXPECT_EQ(factory().triggerChanges.size(), 2u) << "one marker a frame";
    app->runFrames(1);
    EXPECT_EQ(factory().angle, 90) << "direction 3 is consumed and turns nothing";
    // The odd direction is still recorded as the last one met, although the angle keeps its 90.
    EXPECT_EQ(factory().spawnDirection, 3);
    EXPECT_EQ(factory().triggerChanges.size(), 1u);
    // Three frames would be enough to take the last marker if being next in the list were all that
    // counted; it must also have been passed.
    app->runFrames(3);
    EXPECT_EQ(factory().triggerChanges.size(), 1u) << "the marker ahead waits";

    // A destroyed marker tests false and is dropped.
    engine::GameObject::destroy(&c);
    app->runFrames(2);
    EXPECT_TRUE(factory().triggerChanges.empty());
}

TEST_F(ChaseTest, AChaserDashesSlowsAndHomesOnlyWhenItFacesTheCrowdHeadOn) {
    startBackward();
    play();
    quiet();
    // The crowd has settled on the straight facing +z; a chaser behind it faces −z exactly.
    app->runSeconds(0.5);
    engine::Vec3 p = crowd().transform().position();
    EnemyChaser& straight = chaser({p.x, 0, p.z + 60}, 180);
    // Ten degrees off the exact opposite of the crowd's facing, and 3 to the side so that the two
    // chasers run next to each other.
    EnemyChaser& askew = chaser({p.x + 3, 0, p.z + 60}, 170);
    straight.invincible = askew.invincible = true;  // the crowd's guns fire at them
    // Read before any frame runs, while the chaser still has its starting speed.
    float templateSpeed = straight.speed;
    EXPECT_GT(templateSpeed, 8.5f);
    app->runSeconds(0.25);
    EXPECT_FLOAT_EQ(straight.transform().localScale().x, 1) << "grown in 0.2 s";
    // Both chasers are now 4.55 s old, with the dash over and the slowed phase begun.
    app->runSeconds(4.3);
    EXPECT_EQ(straight.state, ChaserPhase::Slowed);
    EXPECT_FLOAT_EQ(straight.speed, 8.5f);
    // At 6.65 s the head-on chaser has sped up again: 8.5 * 1.3 = 11.05.
    app->runSeconds(2.1);
    EXPECT_EQ(straight.state, ChaserPhase::Homing) << "head-on, by the real rotation code";
    EXPECT_NEAR(straight.speed, 11.05f, 1e-4);
    EXPECT_EQ(askew.state, ChaserPhase::Slowed) << "not head-on: slowed for good";
    EXPECT_FLOAT_EQ(askew.speed, 8.5f);

    // Taken again from the pool, it starts at its template speed, not its last.
    straight.Die();
    EnemyChaser& again = chaser({p.x, 0, p.z + 60}, 180);
    // Without this the speed check below would prove nothing, since a newly made chaser has its
    // template speed anyway.
    EXPECT_EQ(&again, &straight) << "the pool hands back the same chaser";
    EXPECT_FLOAT_EQ(again.speed, templateSpeed);
    EXPECT_EQ(again.state, ChaserPhase::Dash);
}

TEST_F(ChaseTest, AChaserTurnsAtAMarkerAheadOfItAndRunsStraightThroughAnOddOne) {
    startBackward();
    play();
    quiet();
    GameManager::GameState = GameState::MENU;
    engine::GameObject& corner = marker({0, 0, -500}, 1);
    engine::GameObject& odd = marker({0, 0, -540}, 7);
    engine::GameObject& behind = marker({0, 0, -400}, 2);
    // Set before the chaser is made, because Initialize gives the chaser its own list of the
    // markers ahead of it. From z -470 facing -z those are -500 and -540; the one at -400 lies
    // behind.
    factory().triggerChanges = {
        engine::Handle<TriggerChangeDirection>(corner.getComponent<TriggerChangeDirection>()),
        engine::Handle<TriggerChangeDirection>(odd.getComponent<TriggerChangeDirection>()),
        engine::Handle<TriggerChangeDirection>(behind.getComponent<TriggerChangeDirection>())};
    EnemyChaser& c = chaser({0, 0, -470}, 180);
    EXPECT_EQ(c.triggerChanges.size(), 2u) << "the marker behind it is dropped";
    GameManager::GameState = GameState::INGAME;
    // Steps frame by frame to stop at the moment the turn begins. The limit of 600 frames ends the
    // loop if it never does, and the check below then fails.
    for (int i = 0; i < 600 && c.currentDirection == 0; ++i) app->runFrames(1);
    EXPECT_EQ(c.currentDirection, 1);
    EXPECT_FLOAT_EQ(c.turnAngle, 90) << "from yaw 180, a direction-1 turn ends at yaw 90 (+x)";
    // The turn lasts one second, so 1.05 s is just past its end.
    app->runSeconds(1.05);
    EXPECT_NEAR(c.transform().eulerAngles().y, 90, 1e-3) << "snapped at the end of its second";
    // The corner has been used up. The odd marker stays listed, as the chaser now runs towards +x
    // and away from it.
    EXPECT_EQ(c.triggerChanges.size(), 1u);
}

TEST_F(ChaseTest, AKilledChaserBurstsIntoPartsThatStartAtRestEachTime) {
    startBackward();
    play();
    quiet();
    EnemyChaser& c = chaser({0, 0, 50}, 180);
    DamageInfo hit;
    // Damage equal to full health kills in one hit.
    hit.damage = c.healthPoint;
    // Bursts left from elsewhere may still be counted, so the checks compare with this number.
    long shown = DeadBody::liveCount();
    c.TakeDamage(hit);
    EXPECT_FALSE(c.gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(living(), 0);
    EXPECT_EQ(DeadBody::liveCount(), shown + 1);
    DeadBody* body = app->findObjectOfType<DeadBody>();
    ASSERT_TRUE(body);
    ASSERT_GE(body->bodyPart.size(), 6u);
    // A copy of each part's place in the figure, kept to compare with once the parts have flown
    // off.
    std::vector<engine::Vec3> origin = body->originPositions;
    for (auto& part : body->bodyPart) {
        EXPECT_FALSE(part->isKinematic());
        EXPECT_GT(part->velocity.y, 0) << "thrown up";
        EXPECT_LT(part->velocity.z, 0) << "straight on: thrown along −z";
    }
    app->runSeconds(1);
    bool moved = false;
    for (size_t i = 0; i < body->bodyPart.size(); ++i)
        moved |= glm::length(body->bodyPart[i]->transform().localPosition() - origin[i]) > 0.5f;
    // One part that has travelled more than half a unit is enough, since parts may come to rest
    // near their start.
    EXPECT_TRUE(moved);
    // This makes 2.1 s since the burst, just past its 2 s.
    app->runSeconds(1.1);
    EXPECT_EQ(DeadBody::liveCount(), shown) << "the pool takes the burst back after 2 s";

    // Used again, every part starts from its place in the figure, at rest, then is thrown.
    body->Active(5, 2);
    for (size_t i = 0; i < body->bodyPart.size(); ++i) {
        // No frame has run since Active, so the parts must be back exactly where they started
        // although they already have their new velocity.
        EXPECT_EQ(body->bodyPart[i]->transform().localPosition(), origin[i]);
        EXPECT_GT(body->bodyPart[i]->velocity.x, 0) << "direction 2 throws towards +x";
    }
}

TEST_F(ChaseTest, AKillZoneTakesOneRunnerAndItsChaser) {
    startBackward();
    play();
    quiet();
    grow(4);
    AllyRunner* victim = members()[0];
    engine::Vec3 at = victim->transform().position();
    // Put on the runner's own spot on the ground, so that its kill zone overlaps the runner from
    // the start.
    EnemyChaser& c = chaser({at.x, 0, at.z}, 180);
    app->runFrames(2);
    // Of the four runners one is lost and three stay: the chaser is spent on its first victim,
    // even with others close by.
    EXPECT_EQ(runners(), 3);
    EXPECT_EQ(living(), 0);
    // The reference stays good because a dead chaser goes back to the pool and is not destroyed.
    EXPECT_FALSE(c.isActive);
}

TEST_F(ChaseTest, PreparingALevelReturnsChasersStillListedAndTheFactoryIdlesUntilThen) {
    startBackward();
    play();
    EnemyChaser& c = chaser({0, 0, 60}, 180);
    // The listed chaser must be back in the pool by the time this returns; no frame is run before
    // the checks.
    game().CreateLevel();
    EXPECT_TRUE(factory().idle()) << "from the build until the track's markers and waves arrive";
    EXPECT_FALSE(c.gameObject().activeSelf());
    GameManager::GameState = GameState::INGAME;
    long before = EnemyFactory::spawnedSinceLaunch();
    // A spawn is now overdue and the game is running, so any wave left over from the last level
    // would show itself in the next frame.
    factory().spawnTimer = 0;
    app->runFrames(1);
    EXPECT_EQ(EnemyFactory::spawnedSinceLaunch(), before) << "nothing spawns from the last level's wave";
    EXPECT_FALSE(factory().idle()) << "the track's preparation ran";

    // A chaser listed when the next preparation comes goes back to the pool.
    EnemyChaser& stray = chaser({0, 0, 60}, 180);
    factory().PrepareLevel({}, nullptr);
    EXPECT_FALSE(stray.gameObject().activeSelf());
    EXPECT_EQ(living(), 0);
}

TEST_F(ChaseTest, RigidBodiesFallBounceAndRestOnTheGroundOnly) {
    startBackward();
    engine::GameObject& ground = engine::GameObject::create("TestGround");
    ground.setLayer(layers::kGround);
    // The box is 1 high and centred at -0.5, so its top lies at y 0 and a body of radius 0.25
    // comes to rest with its centre at 0.25.
    ground.transform().setPosition({500, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
    engine::GameObject& roof = engine::GameObject::create("NotGround");
    // The roof stands in the path of the fall but on the runners' layer, so a body that stopped on
    // it would show that layers are ignored.
    roof.setLayer(layers::kRunner);
    roof.transform().setPosition({500, 3, 0});
    roof.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
    auto body = [&](engine::Vec3 at) -> engine::RigidBody& {
        engine::GameObject& o = engine::GameObject::create("Part");
        o.setLayer(layers::kBodyPart);
        o.transform().setPosition(at);
        auto& b = o.addComponent<engine::RigidBody>();
        b.radius = 0.25f;
        return b;
    };
    engine::RigidBody& falling = body({500, 6, 0});
    engine::RigidBody& held = body({505, 6, 0});
    // Starts at the same height as the falling body and over the same ground, so being kinematic
    // is what keeps it up.
    held.setKinematic(true);
    app->runFrames(1);
    falling.addImpulse({0, 0, 2});
    app->runSeconds(3);
    EXPECT_NEAR(falling.transform().position().y, 0.25f, 0.02f)
        << "through the roof's layer, onto the ground";
    EXPECT_GT(falling.transform().position().z, 0.1f);
    // Coming to rest includes going to sleep, not just lying at the right height.
    EXPECT_TRUE(falling.sleeping());
    EXPECT_EQ(held.transform().position(), engine::Vec3(505, 6, 0)) << "a kinematic body stays put";
    // The ground reaches from x 490 to 510, so at 540 the body has nothing to land on.
    engine::RigidBody& offEdge = body({540, 2, 0});
    app->runSeconds(1);
    EXPECT_LT(offEdge.transform().position().y, -5) << "nothing under it";
    // Hiding the object has to clear its speed, or a pooled part would carry its last fall into
    // its next use.
    offEdge.gameObject().setActive(false);
    EXPECT_EQ(offEdge.velocity, engine::vec3::zero) << "at rest again once its object is hidden";
}

}  // namespace

// The chase is framed so that the player sees what comes: the road two seconds ahead of the crowd
// (the crowd runs towards the camera) is on the screen, and chasers where they come on, a long way
// behind, run below the level's title, at 9:16, 9:20 and 3:4.
TEST_F(ChaseTest, TheChaseShowsTheRoadAheadAndTheChasersBelowTheTitle) {
    // An ASSERT that fails inside this lambda leaves the lambda alone, so it ends the check of one
    // shape and not the test function.
    atEveryScreenShape([&](int w, int h) {
        startBackward();
        // The size is set before play() so that the level starts on the screen being checked.
        engine::Screen::of(*app).setSize(w, h);
        play();
        quiet();
        app->runSeconds(3);  // the camera settles behind the running crowd
        ASSERT_GT(runners(), 0);
        engine::Camera& cam = *engine::Camera::main(*app);
        engine::Vec3 at = crowd().centerChar->transform().position();
        engine::Vec3 ahead = crowd().centerChar->transform().forward();
        // Flattened before it is normalised, so that a tilt in the runner's facing does not
        // shorten the distance along the road.
        ahead.y = 0;
        ahead = -glm::normalize(ahead);  // the runners face their chasers and run away from them
        // The crowd runs at 8.5 a second, so two seconds of road is 17 units.
        const float twoSeconds = 2 * 8.5f;
        engine::Vec3 road = cam.worldToScreenPoint(at + ahead * twoSeconds, w, h);
        // Clear of the foot of the screen, where a banner may sit, so that a gate shows in time.
        EXPECT_LT(road.y, 0.9f * float(h)) << "the road two seconds ahead is in view";
        engine::GameObject* title = engine::GameObject::find("Level");
        ASSERT_NE(title, nullptr);
        engine::UiRect t = title->getComponent<engine::RectTransform>()->screenRect();
        // Chasers come on this far behind the crowd, and close in from there.
        engine::Vec3 far =
            cam.worldToScreenPoint(at - ahead * placement::kBehind + engine::Vec3(0, 2, 0), w, h);
        EXPECT_GT(far.y, t.y + t.h) << "a chaser's head where chasers come on stays below the title";
        engine::Vec3 self = cam.worldToScreenPoint(at, w, h);
        // The crowd must stand between 35 and 65 percent of the way down, which leaves room for
        // the chasers above it and the road below.
        EXPECT_GT(self.y, 0.35f * float(h)) << "the crowd itself is well in view";
        EXPECT_LT(self.y, 0.65f * float(h));
    });
}
