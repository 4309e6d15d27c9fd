// Pools: reuse, returns, delayed returns and members destroyed with their parent.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

// Drives one pool through spawning, returning, trimming and the loss of a parent, and checks which
// object comes back out and how many are resting or spawned. Charge is the probe: its value shows
// whether state survives a rest, and its enable count shows how often the member was switched on.
// The two templates build alike and differ only by path, so a mix-up between them shows as a wrong
// pointer. Destruction and delayed returns take effect as the engine runs frames, so the tests
// step it before checking them.
struct Charge : Component {
    int value = 0;
    int enables = 0;
    void onEnable() override { ++enables; }
};

class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        engine.registerTemplate("FX/Spark", [](GameObject& root) { root.addComponent<Charge>(); });
        engine.registerTemplate("FX/Smoke", [](GameObject& root) { root.addComponent<Charge>(); });
    }
    void TearDown() override { Log::reset(); }
    Engine engine;
    // Members are initialised in declaration order, so the engine exists before the manager is
    // asked for this pool.
    Pool& fx = PoolManager::current().pool("FX");
};

TEST_F(PoolTest, ReuseKeepsFieldsAndReturnsParkUnderThePool) {
    GameObject& board = GameObject::create("board");
    GameObject* spark = fx.spawn("FX/Spark", &board);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "Spark");
    spark->getComponent<Charge>()->value = 42;
    fx.despawn(spark);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->parent(), &fx.holder());
    EXPECT_FALSE(fx.isSpawned(spark));

    GameObject* smoke = fx.spawn("FX/Smoke", &board);
    EXPECT_NE(smoke, spark) << "members are reused by template only";
    GameObject* again = fx.spawn("FX/Spark", Vec3(1, 2, 3), identityQuat(), &board);
    EXPECT_EQ(again, spark);
    EXPECT_EQ(again->getComponent<Charge>()->value, 42);
    // One enable comes from the first spawn and one from the reuse, since the return in between
    // switched the object off.
    EXPECT_EQ(again->getComponent<Charge>()->enables, 2);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), &board);
    EXPECT_EQ(again->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(&PoolManager::current().pool("FX"), &fx);
    EXPECT_NE(&PoolManager::current().pool("Character"), &fx);
}

TEST_F(PoolTest, ASecondReturnDoesNothing) {
    GameObject* a = fx.spawn("FX/Spark");
    fx.despawn(a);
    fx.despawn(a);
    EXPECT_EQ(fx.restingCount(), 1);
    GameObject* first = fx.spawn("FX/Spark");
    // With one spark resting, the first spawn takes it and this one has to build another; a double
    // entry would hand out the same pointer twice.
    GameObject* second = fx.spawn("FX/Spark");
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "a member returned twice must not be handed out twice";
    GameObject& stranger = GameObject::create("stranger");
    fx.despawn(&stranger);
    EXPECT_TRUE(stranger.activeSelf()) << "objects the pool did not spawn are left alone";
}

TEST_F(PoolTest, MembersDestroyedWithTheirParentAreForgotten) {
    GameObject& track = GameObject::create("track");
    for (int i = 0; i < 3; ++i) fx.spawn("FX/Spark", &track);
    // Returned before its parent goes, so it hangs under the holder and outlives the track, while
    // the three still out die with it.
    GameObject* resting = fx.spawn("FX/Spark", &track);
    fx.despawn(resting);
    EXPECT_EQ(fx.spawnedCount(), 3);
    GameObject::destroy(&track);
    engine.step();
    EXPECT_EQ(fx.spawnedCount(), 0);
    EXPECT_EQ(fx.restingCount(), 1);
    EXPECT_EQ(fx.spawn("FX/Spark"), resting);
    // The holder itself may go with a scene switch; the pool makes a new one.
    GameObject::destroy(&fx.holder());
    engine.step();
    GameObject* next = fx.spawn("FX/Spark");
    fx.despawn(next);
    EXPECT_EQ(next->parent(), &fx.holder());
    EXPECT_EQ(fx.spawn("FX/Missing"), nullptr);
}

TEST_F(PoolTest, DelayedReturnsRunOnGameTimeAndSkipLaterSpawns) {
    GameObject* a = fx.spawn("FX/Spark");
    fx.despawn(a, 1.5f);
    engine.runSeconds(1.4);
    EXPECT_TRUE(fx.isSpawned(a));
    engine.runSeconds(0.1);
    EXPECT_FALSE(fx.isSpawned(a));

    GameObject* b = fx.spawn("FX/Spark");
    ASSERT_EQ(b, a);
    fx.despawn(b, 1.0f);
    // The one-second wait is still pending when the member returns and goes out again as the same
    // pointer, so a wait must be tied to one spawn, not to the object.
    fx.despawn(b);
    EXPECT_EQ(fx.spawn("FX/Spark"), b);
    engine.runSeconds(2);
    EXPECT_TRUE(fx.isSpawned(b)) << "the late return belonged to the earlier spawn";
}

TEST_F(PoolTest, TrimDestroysRestingBeyondTheCapOfEachTemplateAndKeepsTheRest) {
    std::vector<GameObject*> sparks;
    for (int i = 0; i < 5; ++i) sparks.push_back(fx.spawn("FX/Spark"));
    GameObject* smoke = fx.spawn("FX/Smoke");
    GameObject* flying = fx.spawn("FX/Spark");
    for (GameObject* s : sparks) fx.despawn(s);
    fx.despawn(smoke);
    fx.despawn(flying, 5.0f);
    // Handles, because trimming destroys some of these objects and a raw pointer could not tell
    // that.
    Handle<GameObject> first(sparks[0]), last(sparks[4]);

    // The cap applies per template: of five resting sparks, 0 to 2 go and 3 and 4 stay, and the
    // single smoke is under the cap, so 3 rest.
    PoolManager::current().trimResting(2);
    engine.step();
    EXPECT_EQ(fx.restingCount(), 3) << "two sparks and the one smoke";
    EXPECT_EQ(fx.spawnedCount(), 1) << "a member out of the pool is never trimmed";
    EXPECT_FALSE(first) << "the oldest returns go first";
    ASSERT_TRUE(last);
    EXPECT_EQ(fx.spawn("FX/Spark"), last.get()) << "the latest return is still the next taken";
    engine.runSeconds(6);
    EXPECT_FALSE(fx.isSpawned(flying)) << "its delayed return still lands";

    fx.trimResting(0);
    engine.step();
    EXPECT_EQ(fx.restingCount(), 0);
    GameObject* made = fx.spawn("FX/Smoke");
    ASSERT_NE(made, nullptr) << "a trimmed pool builds anew";
    EXPECT_TRUE(fx.isSpawned(made));
}

}  // namespace
