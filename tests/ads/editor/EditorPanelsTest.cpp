// The wait-for-ad overlay (ready at once, ready later, never ready, shown without a caller) and
// the editor panels' rectangle, as the scene builds them.
#include <gmock/gmock.h>

#include "ads/core/editor/EditorPanels.h"
#include "ads/core/editor/LoadingAdsCtr.h"
#include "ads/support/FullScreenFixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EditorPanelsTest : public adtest::FullScreenFixture {
  protected:
    // Builds the overlay under a parent and leaves both switched off, so showPgr has to activate
    // the two of them itself. The show list is cut down to one network, which lets setReady alone
    // decide whether an ad is ready.
    void SetUp() override {
        FullScreenFixture::SetUp();
        parent = &engine::GameObject::create("LoadingAds");
        auto& object = engine::GameObject::create("Overlay", parent);
        overlay = &object.addComponent<LoadingAdsCtr>();
        object.setActive(false);
        parent->setActive(false);
        // The interstitial that the overlay waits for comes from the ironSource adapter alone.
        ads->currConfig.fullStepShowCircle = {3};
        ads->currConfig.fullStepShowRe.clear();
        setReady(false);
    }
    void setReady(bool ready) { iron->loaded[adtest::Scripted::Full] = ready ? 1 : 0; }
    // activeSelf tells only about the object's own switch, so the parent has to be asked too: an
    // active overlay under an inactive parent is not on screen.
    bool shown() const { return parent->activeSelf() && overlay->gameObject().activeSelf(); }

    engine::GameObject* parent = nullptr;
    LoadingAdsCtr* overlay = nullptr;
};

TEST_F(EditorPanelsTest, TheOverlayAnswersOnceWhetherTheAdBecameReadyWithinThreeSeconds) {
    const struct {
        const char* what;
        double readyAfter;  // seconds; negative: never
        int heard;
        double hiddenBy;
    } cases[] = {
        {"ready already", 0, 1, 0.05}, {"ready after 1 s", 1, 1, 1.05}, {"never ready", -1, 0, 3.05}};
    for (auto& c : cases) {
        setReady(c.readyAfter == 0);
        // The callback holds this list by reference, so the list must outlive the wait. The caller
        // hears 1 for a ready ad and 0 when the three seconds run out. The last 4 s of each case
        // are longer than a whole wait, so a second answer from a leftover timer would still be
        // caught.
        std::vector<int> heard;
        overlay->showPgr("full_win", [&](int state) { heard.push_back(state); });
        EXPECT_TRUE(shown()) << c.what;
        EXPECT_THAT(heard, IsEmpty()) << c.what << ": not inside the call";
        if (c.readyAfter > 0) {
            // Checks up to 0.95 s that nothing is heard, then makes the ad ready; the 0.1 s that
            // follow reach 1.05 s, well before the limit of 3 s.
            app->runSeconds(c.readyAfter - 0.05);
            EXPECT_THAT(heard, IsEmpty()) << c.what;
            setReady(true);
        }
        app->runSeconds(c.readyAfter > 0 ? 0.1 : c.hiddenBy);
        EXPECT_THAT(heard, ElementsAre(c.heard)) << c.what;
        EXPECT_FALSE(shown()) << c.what;
        EXPECT_FALSE(parent->activeSelf()) << c.what;
        app->runSeconds(4);
        EXPECT_EQ(heard.size(), 1u) << c.what << ": once";
    }
}

TEST_F(EditorPanelsTest, ShownWithoutACallerTheOverlayHidesItselfAfterThreeSeconds) {
    // The objects are switched on by hand, without showPgr, so there is no callback to answer. The
    // ready ad must then not shorten the time: still shown at 2.9 s, gone by 3.1 s.
    setReady(true);
    parent->setActive(true);
    overlay->gameObject().setActive(true);
    app->runSeconds(2.9);
    EXPECT_TRUE(shown()) << "a ready ad ends only a wait with a caller";
    app->runSeconds(0.2);
    EXPECT_FALSE(shown());
}

TEST_F(EditorPanelsTest, TheRectanglePanelIsThreeHundredByTwoHundredFiftyDpScaledByOneAndAHalf) {
    auto& root = engine::GameObject::create("Editor");
    auto& editor = root.addComponent<AdsEditorCtr>();
    auto& panels = engine::GameObject::create("AdsEditor", &root);
    panels.setActive(false);
    auto& rectObject = engine::GameObject::create("Rect", &panels);
    auto& rect = rectObject.addComponent<engine::RectTransform>();
    rectObject.setActive(false);
    editor.adsEditor = engine::Handle<engine::GameObject>(&panels);
    editor.rectEditor = engine::Handle<engine::RectTransform>(&rect);
    engine::Screen::of(*app).setDpi(160);
    // The size arguments 999 have no effect. At 160 dpi one dp is one pixel, so 300 x 250 times
    // 1.5 gives 450 x 375; 320 dpi doubles that to 900 x 750. The offsets are not pixels either:
    // 0.5 comes out as 270 and 0.25 as 240.
    editor.showRect(AdsEditorCtr::kTopPosition, 999, 999, 0.5f, 0.25f);
    EXPECT_TRUE(panels.activeSelf());
    EXPECT_TRUE(rectObject.activeSelf());
    EXPECT_EQ(rect.sizeDelta, engine::Vec2(450, 375));
    EXPECT_EQ(rect.pivot, engine::Vec2(0.5f, 1));
    EXPECT_EQ(rect.anchoredPosition(), engine::Vec2(270, 240));
    engine::Screen::of(*app).setDpi(320);
    editor.showRect(1, 0, 0, 0, 0);
    EXPECT_EQ(rect.sizeDelta, engine::Vec2(900, 750));
    EXPECT_EQ(rect.anchorMin, engine::Vec2(0.5f, 0)) << "any other position is the bottom";
    editor.hideRect();
    EXPECT_FALSE(rectObject.activeSelf());
}

}  // namespace
