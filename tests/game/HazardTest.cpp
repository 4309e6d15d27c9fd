// The track's traps and triggers as runners meet them: TNT, the cannon, buttons, jump pads and
// the creeper's blast.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/hazards/Obs_Cannon.h"
#include "game/hazards/Obstacles.h"
#include "game/hazards/RoadEnemies.h"
#include "game/hazards/TrapTNT.h"
#include "game/hazards/Triggers.h"
#include "game/track/GateItem.h"
#include "platform/graphics/Material.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using engine::GameObject;

namespace {

// Sets up one trap at a time beside a running level and checks its poses, its collider or the
// crowd's size as frames pass. SetUp starts the level and the run, so each case begins with a live
// crowd. Traps are set off by direct calls, with body() giving the collider of a listed runner, or
// by their own timers. A trap's first frame has to run before it is touched, because that is where
// it takes up its starting state.
class HazardTest : public gametest::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        start({{"check_firstplay", 1}});
        play();
    }
    engine::Collider& body(int i = 0) {
        return *crowd().crowd->at(size_t(i))->getComponent<engine::Collider>();
    }
    // Hides the base fixture's grow and reaches the size with one gate: from 1 runner, grow(5)
    // fires a gate of 4. The gate keeps its default operation, so the cases rely on that being an
    // addition.
    void grow(int to) {
        GameObject& o = GameObject::create("Gate");
        o.transform().setPosition({80, 0, 0});
        auto& g = o.addComponent<GateItem>();
        g.allyObj = {"Characters/AllyMelee01", "Characters/AllyRanger01"};
        g.amount = to - runners();
        g.Spawn(&crowd());
    }
};

}  // namespace

TEST_F(HazardTest, TntDropsFlashesAndStaysDeadlyAndRunsFromItsFirstTouch) {
    GameObject& o = GameObject::create("TNT");
    o.transform().setPosition({40, 0, 0});
    auto& tnt = o.addComponent<TrapTNT>();
    tnt.matTNT = engine::Material::create();
    GameObject& barrel = GameObject::create("Barrel", &o);
    // The resting height. The first frame hides the barrel and lifts it from 0.5 to 10.5, and the
    // fall has to bring it back here.
    barrel.transform().setLocalPosition({0, 0.5f, 0});
    auto& box = barrel.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    tnt.colliderAttack.emplace_back(&box);
    app->step();
    EXPECT_FALSE(barrel.activeSelf());
    EXPECT_FLOAT_EQ(barrel.transform().position().y, 10.5f) << "lifted 10 units";
    tnt.StartTNT();
    app->runSeconds(0.3);
    EXPECT_GT(barrel.transform().localPosition().y, 0.5f);
    // The runners behind touch it too, again and again: the blast is not put off.
    float peak = 1;
    // The loop starts 0.3 s after the first touch. Step 15 is therefore about 0.57 s in, step 20
    // about 0.65 s, and the end about 1.8 s, just past the moment the box turns deadly.
    for (int i = 0; i < 90; ++i) {  // 1.5 s at 60 frames a second
        // The last of these calls comes about 1.65 s in. If a touch restarted the sequence, the
        // box would still be off when the loop ends.
        if (i % 10 == 0) tnt.StartTNT();
        app->step();
        peak = std::max(peak, tnt.matTNT->getFloat(engine::Material::kIntensity, 1));
        if (i == 15) {
            EXPECT_NEAR(barrel.transform().localPosition().y, 0.5f, 1e-4f) << "landed 0.5 s in";
        }
        if (i == 20) {
            EXPECT_FALSE(box.enabled()) << "not deadly while it flashes";
        }
    }
    EXPECT_NEAR(peak, 2, 0.05f);
    EXPECT_TRUE(box.enabled()) << "deadly 1.7 s after the first touch";
    app->runSeconds(1);
    EXPECT_TRUE(box.enabled()) << "the spot stays deadly";
}

TEST_F(HazardTest, TheCannonFreshensItsBallJustBeforeEachShot) {
    GameObject& o = GameObject::create("Cannon");
    o.transform().setPosition({0, 0, 200});
    auto& cannon = o.addComponent<Obs_Cannon>();
    GameObject* ball = app->instantiate("Hazards/CannonBall", &o);
    cannon.bulletRef = engine::Handle<GameObject>(ball);
    cannon.bulletTemplate = "Hazards/CannonBall";
    cannon.repeatTime = 1;
    cannon.speedBullet = 10;
    app->runSeconds(0.5);
    // At speed 10 the ball covers about 5 units in 0.5 s, from 200 to about 195.
    EXPECT_LT(ball->transform().position().z, 196) << "it flies out of the cannon's back";
    // The handle turns false when the ball is destroyed, while the raw pointer would dangle, so
    // ball is not used from here on.
    engine::Handle<GameObject> first(ball);
    app->runSeconds(0.45);
    EXPECT_FALSE(first) << "0.1 s before the next shot the flown ball is gone";
    ASSERT_TRUE(cannon.bulletCurr);
    EXPECT_FLOAT_EQ(cannon.bulletCurr->transform().position().z, 200);
}

TEST_F(HazardTest, ButtonsFireTheirTrapsOnceAndPadsJumpEveryRunner) {
    GameObject& b = GameObject::create("Button");
    auto& button = b.addComponent<TriggerButton>();
    GameObject& t = GameObject::create("Trap");
    auto& spikes = t.addComponent<Obstacle12_StabbingSpikes_Stab>();
    // With its own cycle off, a movement of the spikes can only come from the button.
    spikes.stabbing = false;
    button.usingScript = true;
    button.trapElements.emplace_back(&spikes);
    app->step();
    button.onTriggerEnter(body());
    button.onTriggerEnter(body());
    float peak = 0;
    // 110 frames are about 1.83 s, enough for one stab up and back down, so the spikes are at rest
    // again when the loop ends.
    for (int i = 0; i < 110; ++i) {
        app->step();
        peak = std::max(peak, t.transform().position().y);
    }
    EXPECT_NEAR(peak, 2.4f, 0.01f) << "the button made it stab";
    EXPECT_NEAR(t.transform().position().y, 0, 0.01f);
    EXPECT_FALSE(button.buttonEnabled);

    grow(3);
    GameObject& p = GameObject::create("Pad");
    auto& pad = p.addComponent<JumperTrigger>();
    // Unlike the button, the pad keeps working after its first runner: isTrigged is set, yet the
    // second and third runners jump too.
    for (int i = 0; i < 3; ++i) pad.onTriggerEnter(body(i));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(crowd().crowd->at(size_t(i))->isJumping);
    EXPECT_TRUE(pad.isTrigged);
}

TEST_F(HazardTest, ACreeperBlastTakesTwoRunnersAtMost) {
    grow(5);
    GameObject& o = GameObject::create("Creeper");
    o.transform().setPosition(crowd().crowd->front()->transform().position() + engine::Vec3(0, 0, 1));
    auto& creeper = o.addComponent<Creeper>();
    creeper.attackRange = 5;
    creeper.layerTarget = engine::layerBit(8);
    app->step();
    // A radius of 50 reaches the whole crowd of five, so the count left, 5 - 2 = 3, shows the
    // limit on victims and not the reach of the blast.
    creeper.explodeRadius = 50;
    creeper.onTriggerEnter(body());
    engine::Handle<GameObject> alive(&o);
    app->runFrames(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(runners(), 3);
}
