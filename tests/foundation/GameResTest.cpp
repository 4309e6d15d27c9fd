// Level counters and resource balances over the settings store.
#include "foundation/GameRes.h"

#include "app/AppFixture.h"
#include "foundation/PlayerPrefsBase.h"
#include "services/analytics/AdjustHelper.h"

using namespace muster;

namespace {

class GameResTest : public apptest::AppFixture {
  protected:
    // The base set-up must come first, since launching relies on what it prepares. Each test then
    // starts with an empty store and may launch again with stored values.
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
    bool has(const char* key) { return settings->hasKey(key); }
    // The fallback of -999 is no real level or balance, so an unwritten key cannot pass for one.
    int stored(const char* key) { return settings->getInt(key, -999); }
};

TEST_F(GameResTest, FreshInstallReadsLevelOneAndWritesNothing) {
    EXPECT_EQ(GameRes::LevelCommon(), 1);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1);
    EXPECT_EQ(GameRes::GetLevel(""), 1);
    // Reading a level never stores the default of 1, unlike a balance read with a non-zero
    // default.
    EXPECT_TRUE(settings->keys().empty());
}

TEST_F(GameResTest, IncreaseLevelRaisesCommonAndOnlyTheNamedMode) {
    // Both counters start from the unwritten default: common goes from 1 to 2 and so does
    // backward. Raising Common afterwards moves common alone, to 3.
    GameRes::IncreaseLevel(Level_type::Backward);
    EXPECT_EQ(stored("game_res_lv_cm"), 2);
    EXPECT_EQ(stored("game_res_lv_backward"), 2);
    EXPECT_FALSE(has("game_res_lv_normal"));

    GameRes::IncreaseLevel(Level_type::Common);
    EXPECT_EQ(GameRes::LevelCommon(), 3);
    EXPECT_EQ(stored("game_res_lv_backward"), 2);
    EXPECT_FALSE(has("game_res_lv_normal"));
}

TEST_F(GameResTest, CommonLevelCacheFollowsEveryWriteAndStartsAfreshPerLaunch) {
    // The common level is cached, so a write by type and a write by empty name must both refresh
    // the cache, or the next read would return the old level.
    GameRes::SetLevel(Level_type::Common, 12);
    EXPECT_EQ(GameRes::LevelCommon(), 12);
    GameRes::SetLevel("", 14);  // an empty name is the common level
    EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 14);
    // A new launch reads the stored value, not the last launch's cache.
    launch({{"game_res_lv_cm", 5}});
    EXPECT_EQ(GameRes::LevelCommon(), 5);
}

TEST_F(GameResTest, NamedLevelUsesTheNameAsGivenWhileTheTypedFormLowerCasesIt) {
    GameRes::SetLevel(Level_type::Normal, 4);
    EXPECT_EQ(GameRes::GetLevel("normal"), 4);
    EXPECT_EQ(GameRes::GetLevel("Normal"), 1) << "the free name is not lower-cased";
    // The free name makes its own key, game_res_lv_Normal, which rises from 1 to 2 while the typed
    // level stays at 4.
    GameRes::IncreaseLevel("Normal");
    EXPECT_EQ(stored("game_res_lv_Normal"), 2);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 4);
}

TEST_F(GameResTest, FirstReadWithADefaultSeedsTheBalance) {
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
    EXPECT_FALSE(has("game_res_gold"));
    // A default of 0 is not stored, but 50 is, so the later default of 80 has no effect.
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 50), 50);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 80), 50);
    // A stored sentinel counts as unset.
    PlayerPrefsBase::Instance().setInt("game_res_heart", GameRes::kUnsetBalance);
    EXPECT_EQ(GameRes::getRes(RES_type::HEART, 3), 3);
}

TEST_F(GameResTest, SpendsEmptyTheBalanceAndSayWhetherTheyWereCovered) {
    struct Case {
        int value;
        bool covered;
        int balanceAfter;
        int callbackAfter;
    };
    for (Case c :
         {Case{-50, false, 0, -20}, Case{-30, true, 0, 0}, Case{-10, true, 20, 20}, Case{25, true, 55, 55}}) {
        PlayerPrefsBase::Instance().setInt("game_res_gold", 30);
        int before = -1, after = -1;
        // From 30, a spend of 50 is not covered: the result is false, 0 is stored and the callback
        // gets -20. A spend of exactly 30 is covered.
        bool result = GameRes::AddRes(RES_type::GOLD, c.value, "shop", true, 0, [&](int b, int a) {
            before = b;
            after = a;
        });
        EXPECT_EQ(result, c.covered) << c.value;
        EXPECT_EQ(stored("game_res_gold"), c.balanceAfter) << c.value;
        EXPECT_EQ(before, 30);
        EXPECT_EQ(after, c.callbackAfter) << "the callback gets old + value, also when 0 was stored";
    }
    PlayerPrefsBase::Instance().setInt("game_res_gold", 30);
    // This only asks whether a change would be covered; the limit is inclusive, so 30 can be spent
    // from 30 but 31 cannot.
    EXPECT_FALSE(GameRes::isAddRes(RES_type::GOLD, -31));
    EXPECT_TRUE(GameRes::isAddRes(RES_type::GOLD, -30));
    // A change of 0 counts as a spend; the source side begins at 1.
    EXPECT_STREQ(GameRes::flowOf(0).flowType, "sink");
    EXPECT_EQ(GameRes::flowOf(0).event, AdjustEventName::ResSpend);
    EXPECT_STREQ(GameRes::flowOf(1).flowType, "source");
}

TEST_F(GameResTest, DelayedChangeWaitsOnGameTimeAndAnswersForTheBalanceAtTheCall) {
    PlayerPrefsBase::Instance().setInt("game_res_gold", 10);
    // The answer judges the balance of 10 at the call, but the change still runs later. A null
    // callback is accepted.
    EXPECT_FALSE(GameRes::AddRes(RES_type::GOLD, -50, "late", false, 1.5f, nullptr))
        << "a spend the balance cannot cover is not reported as covered";
    int before = -1, after = -1;
    EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 5, "late", false, 1.5f, [&](int b, int a) {
        before = b;
        after = a;
    }));
    app->runSeconds(1.0);
    app->setTimeScale(0);
    app->runSeconds(5.0);
    EXPECT_EQ(stored("game_res_gold"), 10) << "game time stands still at time scale 0";
    app->setTimeScale(1);
    // Only game time counts towards the 1.5 seconds: 1.0 and 0.4 make 1.4, too early, and the next
    // 0.2 passes the limit. The five seconds at scale 0 add nothing.
    app->runSeconds(0.4);
    EXPECT_EQ(stored("game_res_gold"), 10);
    app->runSeconds(0.2);
    // Each change reads the balance when its own wait ends: 10 - 50 empties it, then + 5.
    EXPECT_EQ(stored("game_res_gold"), 5);
    EXPECT_EQ(before, 0) << "the callback runs with the change, on the balance at that time";
    EXPECT_EQ(after, 5);
}

TEST_F(GameResTest, MigrationRaisesOnlyABehindNormalLevel) {
    struct Case {
        int oldLevel, normal, expected;
    };
    for (Case c : {Case{7, 3, 7}, Case{7, 9, 9}}) {
        // The higher level wins: old 7 lifts 3 to 7 but leaves 9 alone. The common level is not
        // written.
        launch({{"game_res_level", c.oldLevel}, {"game_res_lv_normal", c.normal}});
        GameRes::transLevelOld2New();
        EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), c.expected);
        EXPECT_EQ(stored("game_res_level"), c.oldLevel) << "the old key is left in place";
        EXPECT_FALSE(has("game_res_lv_cm"));
    }
}

}  // namespace
