// The key counter: a picked-up key flies into the next free slot and is counted on the game's
// persistent timer; a stored count above three is repaired; the key row shows a count.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/flow/DataManager.h"
#include "game/screens/GiftUI.h"
#include "game/screens/UIManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace muster;
using gametest::GameFixture;

namespace {

class KeyCounterTest : public GameFixture {
  protected:
    GiftUI& gift() { return *UIManager::Instance()->giftUI; }
    std::vector<bool> slots() {
        std::vector<bool> shown;
        for (auto& s : gift().endPos) shown.push_back(s->activeSelf());
        return shown;
    }
    // Where the first flying piece is, as a screen point.
    engine::Vec2 pieceOnScreen() {
        auto* piece = gift().PosObj->transform().child(0)->gameObject().getComponent<engine::RectTransform>();
        engine::UiRect r = piece->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    engine::Vec2 slotOnScreen(int k) {
        engine::UiRect r = gift().endPos[size_t(k)]->getComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

TEST_F(KeyCounterTest, AKeyFliesIntoTheNextFreeSlotAndCountsAfterItsFlight) {
    struct Case {
        int held, slot;
    };
    // With every slot full the flight ends on the last one.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 2}}) {
        start({{"check_firstplay", 1}, {"KeyGift", c.held}});
        SCOPED_TRACE(c.held);
        gift().addKey();
        app->runFrames(56);  // the flight ends at 0.95 s
        engine::Vec2 at = pieceOnScreen(), goal = slotOnScreen(c.slot);
        EXPECT_NEAR(at.x, goal.x, 3);
        EXPECT_NEAR(at.y, goal.y, 3);
        EXPECT_EQ(DataManager::KeyGift(), c.held) << "not yet counted";
        app->runSeconds(0.2f);
        EXPECT_EQ(DataManager::KeyGift(), std::min(c.held + 1, GiftUI::kMaxKeys));
        EXPECT_TRUE(slots()[size_t(c.slot)]);
        quit();
    }
}

TEST_F(KeyCounterTest, TheCountSurvivesItsScreenAndAStoredFiveShowsAndStoresThree) {
    start({{"check_firstplay", 1}});
    gift().addKey();
    engine::GameObject::destroy(&gift().gameObject());
    app->runSeconds(1.2f);
    EXPECT_EQ(DataManager::KeyGift(), 1) << "the timer outlives the counter";
    quit();

    start({{"check_firstplay", 1}, {"KeyGift", 5}});
    app->runFrames(2);
    EXPECT_EQ(slots(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(DataManager::KeyGift(), 3);
    DataManager::KeyGift(0);
    gift().checkKey();
    EXPECT_EQ(slots(), (std::vector<bool>{false, false, false}));
}

TEST_F(KeyCounterTest, KeysSpentElsewhereLeaveTheCounterAtOnce) {
    start({{"check_firstplay", 1}, {"KeyGift", 3}});
    app->runFrames(2);
    EXPECT_EQ(slots(), (std::vector<bool>{true, true, true}));
    DataManager::KeyGift(1);  // as the chest spends them
    app->runFrames(1);
    EXPECT_EQ(slots(), (std::vector<bool>{true, false, false}));
}

TEST_F(KeyCounterTest, TheKeyRowShowsHeldKeysFirst) {
    start({{"check_firstplay", 1}});
    engine::GameObject& row = engine::GameObject::create("Row");
    auto& display = row.addComponent<KeyDisplay>();
    for (int i = 0; i < 3; ++i) engine::GameObject::create("Key", &row).addComponent<engine::Image>();
    display.UpdateKeyDisplay(2);
    auto sprite = [&](int i) {
        return row.transform().child(i)->gameObject().getComponent<engine::Image>()->sprite();
    };
    EXPECT_EQ(sprite(0), display.keySprite);
    EXPECT_EQ(sprite(1), display.keySprite);
    EXPECT_EQ(sprite(2), display.hideKey);
}

}  // namespace
