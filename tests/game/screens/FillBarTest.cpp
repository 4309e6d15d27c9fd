// The army health bar: full at once or filled over a second when the battle is prepared, then
// the remaining share on every hit.
#include <gtest/gtest.h>

#include "game/screens/FillBar.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Builds a lone bar on a pixel canvas, with no game scene. The component's image handle is set by
// hand before any call, and the image is put in horizontal fill, so that fillAmount is the share
// of the width shown.
class FillBarTest : public uitest::UiTest {
  protected:
    muster::FillBar& bar() {
        GameObject& canvas = uitest::pixelCanvas();
        GameObject& object = uitest::box(canvas, "AllyHealth", {100, 100, 400, 40});
        auto& b = object.addComponent<muster::FillBar>();
        b.fillbar = Handle<Image>(object.getComponent<Image>());
        b.fillbar->fillMethod = FillMethod::Horizontal;
        return b;
    }
};

TEST_F(FillBarTest, FillsAtOnceOrOverASecondThenFollowsTheHits) {
    muster::FillBar& b = bar();
    // Both values start away from what the set-up must leave, so the checks fail if
    // InitializeBar(false) skips either one.
    b.shrinkTimer = 3;
    b.fillbar->fillAmount = 0.2f;
    b.InitializeBar(false);
    EXPECT_EQ(b.fill(), 1);
    EXPECT_EQ(b.shrinkTimer, 0);
    b.gameObject().setActive(false);
    b.InitializeBar(true);
    EXPECT_TRUE(b.gameObject().activeSelf()) << "the animated form shows the bar";
    EXPECT_EQ(b.fill(), 0);
    engine.runSeconds(0.5);
    EXPECT_GT(b.fill(), 0.2f);
    EXPECT_LT(b.fill(), 0.9f);
    // 0.5 s and 0.6 s make 1.1 s, just past the one-second fill, so the exact 1 also shows that it
    // stops there.
    engine.runSeconds(0.6);
    EXPECT_EQ(b.fill(), 1);
    b.UpdateFillBar(0.35f);
    EXPECT_FLOAT_EQ(b.fill(), 0.35f);
    b.Deactive();
    EXPECT_FALSE(b.gameObject().activeSelf());
}

}  // namespace
