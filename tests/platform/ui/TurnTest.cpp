// UI objects turned about z: the frame and its children turn about the pivot, as drawn and as
// hit by the pointer; the sparks and the immediate-mode text of the UI draw where they should.
#include <gtest/gtest.h>

#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

class TurnTest : public UiTest {};

Vec2 centreOf(const LayoutFrame& f) {
    return f.centre();
}

// The arm turns about (400, 550). Its centre lies 100 to the right of that point and the tip's
// centre 190, so a quarter turn counter-clockwise puts them at (400, 450) and (400, 360).
TEST_F(TurnTest, AChildTurnsWithItsParentAboutThePivot) {
    GameObject& canvas = pixelCanvas();
    // A 200x100 box whose pivot is its left edge's middle, at (400, 500)..(600, 600).
    GameObject& arm = box(canvas, "Arm", {400, 500, 200, 100});
    auto& rect = *arm.getComponent<RectTransform>();
    // box() sets the pivot to the top-left corner. Moving it to the middle of the left edge would
    // shift the box, so the position is set again: 500 + 100 / 2 = 550 down, negative because
    // canvas y runs up.
    rect.pivot = {0, 0.5f};
    rect.setAnchoredPosition({400, -550});
    GameObject& tip = box(arm, "Tip", {180, 40, 20, 20});  // at the arm's far end
    arm.transform().setLocalEulerAngles({0, 0, 90});       // a quarter turn counter-clockwise

    LayoutFrame armFrame = rect.screenFrame();
    EXPECT_NEAR(armFrame.rotation, 90, 1e-3);
    EXPECT_NEAR(centreOf(armFrame).x, 400, 1e-3) << "the centre swings up about the pivot";
    EXPECT_NEAR(centreOf(armFrame).y, 450, 1e-3);
    EXPECT_NEAR(armFrame.rect.w, 200, 1e-3) << "the frame keeps its size";
    // The tip has no turn of its own; the 90 degrees come wholly from its parent.
    LayoutFrame tipFrame = tip.getComponent<RectTransform>()->screenFrame();
    EXPECT_NEAR(tipFrame.rotation, 90, 1e-3);
    EXPECT_NEAR(centreOf(tipFrame).x, 400, 1e-3) << "the far end now points up";
    EXPECT_NEAR(centreOf(tipFrame).y, 360, 1e-3);

    auto& events = EventSystem::of(engine);
    // Upright, the arm covers x 350 to 450 and y 350 to 550, and the tip only y 350 to 370. This
    // point lies in both and the child wins; the one at y 420 lies in the arm alone.
    EXPECT_EQ(events.raycast({400, 360}), &tip) << "a tap where the tip now lies hits it";
    EXPECT_EQ(events.raycast({590, 550}), nullptr) << "where the arm lay before the turn is empty";
    EXPECT_EQ(events.raycast({400, 420}), &arm);
}

TEST_F(TurnTest, TurnedGraphicsCarryTheirTurnIntoTheDrawList) {
    GameObject& canvas = pixelCanvas();
    GameObject& panel = box(canvas, "Panel", {100, 100, 200, 200});
    panel.transform().setLocalEulerAngles({0, 0, -30});
    GameObject& label = GameObject::create("Label", &panel);
    // The label fills the panel and is not turned itself, so the -30 on its command can only be
    // inherited.
    label.addComponent<RectTransform>().stretch();
    label.addComponent<Text>().text = "turned";
    UiDrawList list;
    buildUiDrawList(engine, list);
    ASSERT_EQ(list.commands.size(), 2u);
    for (const UiCommand& c : list.commands) EXPECT_NEAR(c.rotationDegrees, -30, 1e-3);
}

TEST_F(TurnTest, AHalfFilledBarInATurnedFrameStaysOnItsTrack) {
    GameObject& canvas = pixelCanvas();
    GameObject& bar = box(canvas, "Bar", {100, 100, 200, 40});
    bar.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    // With the pivot in the middle, the position is the centre of the box, 100 + 200 / 2 across
    // and 100 + 40 / 2 down, and the turn leaves that centre where it is.
    bar.getComponent<RectTransform>()->setAnchoredPosition({200, -120});
    bar.transform().setLocalEulerAngles({0, 0, 90});
    Image& image = *bar.getComponent<Image>();
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    UiDrawList list;
    buildUiDrawList(engine, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const UiRect& r = list.commands[0].rect;
    // The filled half is the bar's lower part once it stands upright.
    EXPECT_NEAR(r.x + r.w / 2, 200, 1e-3);
    // The filled left half has its centre 50 to the left of the bar's. The turn carries left to
    // down, so it ends up at 120 + 50 = 170.
    EXPECT_NEAR(r.y + r.h / 2, 170, 1e-3);
}

TEST_F(TurnTest, SparksFlyOutFadeAndAreGone) {
    GameObject& canvas = pixelCanvas();
    GameObject& host = box(canvas, "Host", {500, 900, 80, 80});
    auto& sparks = host.addComponent<UiParticles>();
    sparks.burst.count = 12;
    sparks.Play();
    // The sparks exist as soon as Play() returns, before any frame has run.
    EXPECT_EQ(sparks.liveSparks(), 12);
    engine.runSeconds(0.2);
    UiDrawList list;
    buildUiDrawList(engine, list);
    int dots = 0;
    // The round corners tell the sparks from the host's own image, which must not enter the count.
    for (const UiCommand& c : list.commands)
        if (c.kind == UiCommand::Kind::Panel && c.cornerRadius > 0) {
            ++dots;
            // Offsets from the centre of the host, (500 + 40, 900 + 40). The squares are compared,
            // so no root is needed.
            float dx = c.rect.x + c.rect.w / 2 - 540, dy = c.rect.y + c.rect.h / 2 - 940;
            EXPECT_GT(dx * dx + dy * dy, 20.0f * 20.0f) << "each spark has left the centre";
        }
    EXPECT_EQ(dots, 12);
    engine.runSeconds(1);
    EXPECT_EQ(sparks.liveSparks(), 0);
}

TEST_F(TurnTest, PaintersDrawOverTheCanvasesUntilRemoved) {
    GameObject& canvas = pixelCanvas();
    box(canvas, "Under", {0, 0, 100, 100});
    ImmediateGui& gui = ImmediateGui::of(engine);
    // The painter is called while the draw list is built, so its text appears without an engine
    // step in between. The returned id is what removes it later.
    int id = gui.addPainter([](ImmediateGui& g) { g.label({10, 20, 300, 40}, "16.7 ms", {}); });
    UiDrawList list;
    buildUiDrawList(engine, list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.back().kind, UiCommand::Kind::Text) << "after the canvases";
    EXPECT_EQ(list.commands.back().text, "16.7 ms");
    gui.removePainter(id);
    // Emptied first so that the count below covers the second build only: the box is left and the
    // label is gone.
    list.commands.clear();
    buildUiDrawList(engine, list);
    EXPECT_EQ(list.commands.size(), 1u);
}

}  // namespace
