// The layout components: the canvas kept below a top cut-out, the camera fitted to the safe
// area, the delayed layout rebuild, and the picture switcher with its blink.
#include "ui/CameraPropertyOverrider.h"

#include <gmock/gmock.h>

#include "app/AppFixture.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Screen.h"
#include "ui/CanvasPropertyOverrider.h"
#include "ui/ImageChange.h"
#include "ui/RefreshLayoutGroup.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Builds UI objects by hand on a launched app, calls one component, and compares the rect,
// viewport, sprite or colour it leaves behind. The fixture sets the screen to 1000 x 2000, so the
// expected fractions are pixels divided by those two numbers. Components that work over time are
// driven with runFrames(), and their state is read between the runs. The sprite helper makes
// pictures that differ in width, so a test can check both which picture shows and its native size.
class LayoutComponentsTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        engine::Screen::of(*app).setSize(1000, 2000);
    }
    static std::shared_ptr<engine::Sprite> sprite(int width) {
        // The pixel data is 10 rows of width pixels at 4 bytes each, hence width * 40: sprite(20)
        // needs 800 bytes.
        auto texture =
            std::make_shared<engine::Texture2D>(width, 10, std::vector<uint8_t>(size_t(width) * 40, 255));
        return engine::Sprite::whole(texture);
    }
};

TEST_F(LayoutComponentsTest, TheSafeCanvasEndsBelowATopCutOutAndKeepsItsLowerEdge) {
    auto& object = engine::GameObject::create("SafeCanvas");
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.stretch();
    object.addComponent<CanvasPropertyOverrider>();
    app->runFrames(1);
    EXPECT_EQ(rect.anchorMax, engine::Vec2(1, 1)) << "a safe area equal to the screen";

    // The safe area ends at 100 + 1850 = 1950, so 50 px are cut at the bottom as well. Only the
    // top cut may count: anchorMax.y becomes 1 - 100 / 2000 = 0.95, while anchorMin stays at zero.
    engine::Screen::of(*app).setSafeArea({0, 100, 1000, 1850});
    object.getComponent<CanvasPropertyOverrider>()->applySafeTop();
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.95f) << "100 px cut at the top of 2000";
    EXPECT_EQ(rect.anchorMin, engine::Vec2(0, 0));
}

TEST_F(LayoutComponentsTest, TheNavigationBarHeightComesFromThePlatformsResources) {
    // The offset is zero until GetNavigationBarHeight() has stored the platform's value in the
    // class-wide navigationBarHeight; from then on offset() carries it in w.
    EXPECT_EQ(CanvasPropertyOverrider::offset(), engine::Vec4(0, 0, 0, 0));
    CanvasPropertyOverrider::GetNavigationBarHeight();
    EXPECT_EQ(CanvasPropertyOverrider::navigationBarHeight, sandbox.navigationBarHeight);
    EXPECT_EQ(CanvasPropertyOverrider::offset().w, float(sandbox.navigationBarHeight));
}

TEST_F(LayoutComponentsTest, TheCameraViewportMapsItsReferenceIntoTheSafeArea) {
    struct Case {
        engine::UiRect reference, safe, expected;
    };
    // Viewports and the safe area as the engine keeps them: from the top left, y down.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 1000, 2000}, {0, 0, 1, 1}},
        {{0, 0, 1, 1}, {0, 100, 1000, 1800}, {0, 0.05f, 1, 0.9f}},
        {{0, 0, 1, 1}, {50, 0, 900, 2000}, {0.05f, 0, 0.9f, 1}},
        // A camera on the lower half of the screen, with a 200 px cut at the top.
        {{0, 0.5f, 1, 0.5f}, {0, 200, 1000, 1800}, {0, 0.55f, 1, 0.45f}},
    };
    for (const Case& c : cases) {
        // The expected values scale the reference by the safe area's share of the screen and then
        // shift it by the safe area's corner. In the last case y = 200 / 2000 + 0.5 * 0.9 = 0.55
        // and h = 0.5 * 0.9 = 0.45.
        engine::UiRect v = CameraPropertyOverrider::safeViewport(c.reference, c.safe, 1000, 2000);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5);
        EXPECT_NEAR(v.w, c.expected.w, 1e-5);
        EXPECT_NEAR(v.h, c.expected.h, 1e-5);
    }

    auto& object = engine::GameObject::create("Camera");
    auto& camera = object.addComponent<engine::Camera>();
    auto& fit = object.addComponent<CameraPropertyOverrider>();
    engine::Screen::of(*app).setSafeArea({0, 100, 1000, 1800});
    // This viewport must not serve as the reference. Measured from the whole screen y is 100 /
    // 2000 = 0.05; measured from here it would be 0.05 + 0.2 * 0.9 = 0.23.
    camera.viewport = {0.2f, 0.2f, 0.5f, 0.5f};
    fit.UpdateCameraProperty();
    EXPECT_NEAR(camera.viewport.y, 0.05f, 1e-5) << "the whole screen as reference";
    // With the flag off the safe area is ignored, and the height returns from 0.9 to 1, so the
    // earlier fit leaves nothing behind.
    fit.isSafeAreaCamera = false;
    fit.UpdateCameraProperty();
    EXPECT_NEAR(camera.viewport.h, 1, 1e-5);
}

TEST_F(LayoutComponentsTest, TheLayoutRebuildsAfterItsDelayOfGameTime) {
    auto& object = engine::GameObject::create("Row");
    // Built inactive, so that the enable which starts the wait comes only after refreshWhenEnabled
    // and delay have been set.
    object.setActive(false);
    object.addComponent<engine::RectTransform>().sizeDelta = {1000, 100};
    auto& group = object.addComponent<engine::LayoutGroup>();
    group.axis = engine::LayoutGroup::Axis::Horizontal;
    group.setEnabled(false);  // only the refresh arranges the row
    auto& child = engine::GameObject::create("Item", &object);
    auto& childRect = child.addComponent<engine::RectTransform>();
    childRect.sizeDelta = {100, 100};
    // The odd position is a marker: the child keeps it until a rebuild arranges the row.
    childRect.setAnchoredPosition({321, 0});
    auto& refresh = object.addComponent<RefreshLayoutGroup>();
    refresh.refreshWhenEnabled = true;
    refresh.delay = 0.5f;
    object.setActive(true);
    // Twenty frames must stay short of 0.5 s and forty must pass it, which holds for frames of
    // about 12.5 to 25 ms. A new delay needs new frame counts.
    app->runFrames(20);
    EXPECT_EQ(childRect.anchoredPosition().x, 321) << "not yet";
    app->runFrames(20);
    EXPECT_NE(childRect.anchoredPosition().x, 321) << "rebuilt after 0.5 s";
}

TEST_F(LayoutComponentsTest, ThePictureSwitcherClampsItsIndexesAndHidesAnEmptyEntry) {
    auto& object = engine::GameObject::create("Switch");
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    auto& image = object.addComponent<engine::Image>();
    object.addComponent<engine::RectTransform>();
    auto& change = object.addComponent<ImageChange>();
    change.listSprite = {sprite(10), sprite(20), sprite(30)};
    std::vector<int> told;
    change.changeCallBack = [&](int i) { told.push_back(i); };

    // ChangeImage() pulls its index into the range 0 to 2, so 7 shows entry 2 and -3 shows entry
    // 0, while ChangeImageUI() ignores an index outside the list. The callback receives the index
    // after clamping and is not called for an ignored one, hence 2, 0, 1 in told.
    change.ChangeImage(7);
    EXPECT_EQ(renderer.sprite, change.listSprite[2]);
    change.ChangeImage(-3);
    EXPECT_EQ(renderer.sprite, change.listSprite[0]);
    change.ChangeImageUI(1, true);
    EXPECT_EQ(image.spriteObject(), change.listSprite[1]);
    EXPECT_EQ(image.getComponent<engine::RectTransform>()->sizeDelta, engine::Vec2(20, 10)) << "native size";
    change.ChangeImageUI(5, false);
    change.ChangeImageUI(-1, false);
    EXPECT_EQ(image.spriteObject(), change.listSprite[1]) << "outside the list: nothing changes";
    EXPECT_THAT(told, ElementsAre(2, 0, 1));
    change.listSprite[0] = nullptr;
    // Index 0 is valid but its picture is null, which is not the same as an index outside the
    // list: the image is switched off instead of left as it was.
    change.ChangeImageUI(0, false);
    EXPECT_FALSE(image.enabled()) << "an empty entry hides the image";

    ImageChange empty;
    empty.ChangeImage(1);  // no renderer and no pictures: nothing
}

TEST_F(LayoutComponentsTest, TheBlinkAlternatesOnGameTimeAndStopsOnWhicheverPictureShows) {
    auto& object = engine::GameObject::create("Blink");
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    auto& change = object.addComponent<ImageChange>();
    change.listSprite = {sprite(10), sprite(20)};
    auto& childObject = engine::GameObject::create("Child", &object);
    auto& childRenderer = childObject.addComponent<engine::SpriteRenderer>();
    childObject.addComponent<ImageChange>().listSprite = {sprite(1), sprite(2)};
    app->runFrames(1);

    // Fade() shows the other picture at once and only then starts to wait, so the first check
    // needs no frame.
    change.Fade();
    EXPECT_EQ(renderer.sprite, change.listSprite[1]);
    app->runFrames(19);
    EXPECT_EQ(renderer.sprite, change.listSprite[0]) << "0.3 s later";
    app->runFrames(18);
    EXPECT_EQ(renderer.sprite, change.listSprite[1]);
    change.StopFade();
    // At about 18 frames a change, a blink still running would switch three more times here and
    // end on entry 0, so the check would notice it.
    app->runFrames(60);
    EXPECT_EQ(renderer.sprite, change.listSprite[1]) << "stopped where it stood";

    // A call on the parent also reaches the ImageChange on its child, which takes entry 0 from its
    // own list. SetColorAll() reaches the child's renderer too.
    change.ChangeAll(0, false);
    EXPECT_EQ(childRenderer.sprite, childObject.getComponent<ImageChange>()->listSprite[0]);
    change.SetColorAll(1, 0, 0, 0.5f);
    EXPECT_EQ(childRenderer.colour, engine::Colour(1, 0, 0, 0.5f));
    change.SetDefautColor();
    EXPECT_EQ(renderer.colour, engine::Colour(1, 1, 1, 1));
}

}  // namespace
