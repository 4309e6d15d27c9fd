// The player's record, unit prices and the coin count-up.
#include <gtest/gtest.h>

#include <climits>

#include "app/AppFixture.h"
#include "foundation/GameRes.h"
#include "game/flow/DataManager.h"
#include "game/screens/CoinDisplay.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using namespace muster;

namespace {
// Launches the app on chosen stored settings, puts a DataManager on a fresh object and checks what
// it reads, writes and charges. The record cases pass JSON text under qrn_user_data through
// LoadData, or straight through UserData::fromJson. The coin case starts from a stored balance and
// steps the app's clock, since the label reaches a new amount over time.
class DataTest : public apptest::AppFixture {};
}  // namespace

TEST_F(DataTest, ARecordThatIsNotAnObjectStartsAfreshAndStaysStored) {
    for (const char* stored : {"[1,2]", "not json", "42"}) {
        launch({{"qrn_user_data", std::string(stored)}});
        auto& data = engine::GameObject::create("Data").addComponent<DataManager>();
        data.LoadData();
        EXPECT_EQ(data.userData.levelPower, 1) << stored;
        EXPECT_EQ(data.userData.bonusFactor, 1) << stored;
        EXPECT_EQ(DataManager::userDataPref(), stored) << "kept until the next regular save";
    }
    // A member the record does not know, such as extra, does not spoil it: levelPower is still
    // read.
    launch({{"qrn_user_data", std::string(R"({"levelPower":4,"extra":9})")}});
    auto& data = engine::GameObject::create("Data").addComponent<DataManager>();
    data.LoadData();
    EXPECT_EQ(data.userData.levelPower, 4);
    EXPECT_EQ(data.userData.levelCoin, 0) << "missing members read as 0";
    data.UpgradeCoin(2);
    // The upgrade is written back within the call: the stored text, parsed afresh, already holds
    // the 2.
    EXPECT_EQ(UserData::fromJson(DataManager::userDataPref())->levelCoin, 2);
}

TEST_F(DataTest, StoredLevelsAreHeldBetweenTheFirstLevelAndTheIntRangeInsteadOfWrapping) {
    struct Case {
        const char* stored;
        int read;
    };
    // A plain narrowing cast would turn 18446744073709551615 into -1. The fraction of 7.9 is
    // dropped, and 0 and -5 rise to level 1.
    for (Case c : {Case{"3000000000", INT_MAX}, Case{"-3000000000", 1}, Case{"18446744073709551615", INT_MAX},
                   Case{"1e300", INT_MAX}, Case{"-1e300", 1}, Case{"2147483647", INT_MAX}, Case{"7.9", 7},
                   Case{"-5", 1}, Case{"0", 1}}) {
        auto data = UserData::fromJson(std::string(R"({"levelPower":)") + c.stored + "}");
        ASSERT_TRUE(data) << c.stored;
        EXPECT_EQ(data->levelPower, c.read) << c.stored;
    }
}

TEST_F(DataTest, PricesGrowByBoughtUnitsAndSaturate) {
    struct Case {
        int bought, price;
    };
    // The steps are 302, 303 and 302, which fits 302.5 a unit with the fraction dropped.
    for (Case c : {Case{0, 100}, Case{1, 402}, Case{2, 705}, Case{3, 1007}, Case{100000000, INT_MAX}})
        EXPECT_EQ(DataManager::priceFor(c.bought), c.price) << c.bought;
}

TEST_F(DataTest, CoinChangesCountUpAndASecondChangeFinishesTheFirst) {
    launch({{"game_res_gold", 300}});
    auto& data = engine::GameObject::create("Data").addComponent<DataManager>();
    engine::GameObject& label = engine::GameObject::create("Coins");
    auto& text = label.addComponent<engine::Text>();
    auto& coins = label.addComponent<CoinDisplay>();
    coins.coinText = engine::Handle<engine::Text>(&text);
    coins.Initialize();
    int before = GameRes::getRes(RES_type::GOLD, 0);
    // With 300 stored, the balance stops at 0 while the label goes on to 300 - 500 = -200.
    data.AddCoin(-500, 0, "upgrade");
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0) << "a spend beyond the balance leaves 0";
    app->runSeconds(0.6);
    EXPECT_EQ(text.text, std::to_string(before - 500)) << "the label counts to the change as announced";

    data.AddCoin(20000, 0.5f, "reward");
    app->runSeconds(0.2);
    // No frame runs between this call and the check, so the first count must end inside AddCoin.
    data.AddCoin(1000, 0, "reward");
    EXPECT_EQ(text.text, "20K") << "the running count jumps to its end, in the compact form";
    app->runSeconds(0.6);
    EXPECT_EQ(text.text, "21K");
}
