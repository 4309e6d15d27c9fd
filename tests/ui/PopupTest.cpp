// The popup framework: the stack, the backdrop, reuse, and queued steps that must not act on a
// popup that was shown or hidden again meanwhile.
#include "ui/PopupManager.h"

#include "ads/core/AdsProcessCB.h"
#include "app/AppFixture.h"
#include "content/Content.h"
#include "ui/DrawnView.h"
#include "ui/ScreenManager.h"

using namespace muster;
using namespace muster::GamePlugins;

namespace {

// Drives popups through PopupManager and checks the stack, the backdrop, the reuse list and the
// controls of the screen underneath. The fixture launches the app, gets the manager and hangs test
// popups under its parent object; a popup enters the stack with Show() and leaves it with Hide().
// Popups without clips do this within the call, unless hide clips beneath hold a show back, so
// their state is read directly. Tests with clips let time run past the moment when a queued step
// would act. The three popup classes add nothing of their own and serve the lookups by type.
struct PopA : BasePopup {};
struct PopB : BasePopup {};
struct PopC : BasePopup {};

// A screen that remembers whether its controls are live.
struct ProbeScreen : BaseScreen {
    bool controls = true;
    void onEnableControl() override { controls = true; }
    void onDisableControl() override { controls = false; }
};

class PopupTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        content::registerShellTemplates(*app);
        engine::GameObject::create("AdsProcessCB").addComponent<AdsProcessCB>();
        manager = PopupManager::Instance();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use
        // manager without a null check.
        ASSERT_NE(manager, nullptr);
        app->step();
    }
    // A popup of type T under the manager, with hide and show clips of these lengths (0: none).
    template <class T>
    T& make(const char* name, float hideClip = 0, bool cache = false) {
        auto& object = engine::GameObject::create(name, manager->parent.get());
        object.addComponent<engine::RectTransform>();
        auto& anim = object.addComponent<UiAnimation>();
        auto& popup = object.addComponent<T>();
        popup.isCache = cache;
        // The clip goes to the animation component, which plays it, and to the popup, which needs
        // it to know that there is something to wait for. With hideClip 0 the popup gets neither
        // field, and its Hide() completes within the call.
        if (hideClip > 0) {
            anim.addClip({"hide", hideClip, UiClip::Look::PopOut});
            popup.popAnimation = engine::Handle<UiAnimation>(&anim);
            popup.hideAnimationClip = UiClip{"hide", hideClip, UiClip::Look::PopOut};
        }
        return popup;
    }
    ProbeScreen& currentScreen() {
        ScreenManager* screens = ScreenManager::Instance();
        auto& object = engine::GameObject::create("Menu", screens->parent.get());
        auto& screen = object.addComponent<ProbeScreen>();
        app->step();  // its first frame shows it
        return screen;
    }
    bool onStack(BasePopup& p) {
        // Compares addresses, not types, so it tells whether this very popup is on the stack.
        return std::any_of(manager->popupStacks.begin(), manager->popupStacks.end(),
                           [&](auto& h) { return h.get() == &p; });
    }
    PopupManager* manager = nullptr;
};

TEST_F(PopupTest, HideDuringTheWaitForCoveredHideClipsLeavesNoGhost) {
    PopA& a = make<PopA>("A", 0.3f, true);
    PopB& b = make<PopB>("B", 0, true);
    a.Show();
    b.Show();  // not an overlay: A's hide clip runs first, B's show waits 0.3 s
    // B has been asked to show but is still waiting for A's clip. The step queued for 0.3 s must
    // find itself outdated, and the 0.6 s run goes past it. A left the stack to make room for B,
    // and B leaves through this call, so the stack ends empty.
    b.Hide();
    app->runSeconds(0.6);
    EXPECT_FALSE(b.gameObject().activeSelf()) << "a late show step must not bring a hidden popup back";
    EXPECT_FALSE(b.isShowed);
    EXPECT_TRUE(manager->popupStacks.empty());
    EXPECT_FALSE(logged("mysdk: Popup base AnimateShow B"));
}

TEST_F(PopupTest, ShowDuringTheHideClipIsNotUndoneByTheLateHideStep) {
    PopA& a = make<PopA>("A", 0.3f, true);
    a.Show();
    // This hide queues its last step for 0.3 s. The second Show() comes at 0.1 s and the checks at
    // 0.6 s, well after that step was due. A is cacheable, so the empty reuse list also shows that
    // the step did not file away a popup that is on screen.
    a.Hide();
    app->runSeconds(0.1);
    a.Show();
    app->runSeconds(0.5);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(a.isShowed);
    EXPECT_TRUE(onStack(a));
    EXPECT_TRUE(manager->cachePopup.empty());
}

TEST_F(PopupTest, APopupWithOnlyAHideClipComesBackDrawnInFull) {
    struct Case {
        const char* when;
        float timeScale;       // while it hides
        double secondsHidden;  // between the hide and the next show
    };
    // The popup has no show clip, so no clip on the way in can undo the scale and alpha left by
    // PopOut; showing it has to restore them. With a 0.3 s clip, a wait of 0.1 s catches it
    // halfway and 0.5 s finds it already put away.
    for (Case c : {Case{"during its hide clip", 1, 0.1}, Case{"from the reuse list", 1, 0.5},
                   Case{"from the reuse list, hidden with the game clock stopped", 0, 0.1}}) {
        PopA& a = make<PopA>("A", 0.3f, true);
        uitest::addButton(a.gameObject(), "Ok");
        a.Show();
        app->runSeconds(0.1);
        // The button must be reachable before the hide, or the same check afterwards would say
        // nothing about the round trip.
        ASSERT_TRUE(uitest::drawnOf(a.gameObject(), "Ok").controlReachable) << c.when;
        app->setTimeScale(c.timeScale);
        a.Hide();
        app->runSeconds(c.secondsHidden);
        a.Show();
        // The clock starts again only after Show(), so in the last case both the hide and the show
        // run with game time stopped.
        app->setTimeScale(1);
        app->runSeconds(0.5);  // the rest of the hide clip, had it gone on
        const uitest::DrawnView drawn = uitest::drawnOf(a.gameObject(), "Ok");
        EXPECT_FLOAT_EQ(drawn.alpha, 1) << c.when;
        EXPECT_FLOAT_EQ(drawn.scale, 1) << c.when;
        EXPECT_TRUE(drawn.controlReachable) << c.when;
        a.Hide();
        app->runSeconds(0.5);
        // Each case makes its own A. Without this, the cached popup of the previous case would
        // still exist beside the new one.
        engine::GameObject::destroyImmediate(&a.gameObject());
    }
}

TEST_F(PopupTest, ModalShowOverClipLessPopupsKeepsTheScreenDisabled) {
    ProbeScreen& screen = currentScreen();
    ASSERT_TRUE(screen.controls);
    make<PopA>("A").Show();
    EXPECT_FALSE(screen.controls);
    PopB& b = make<PopB>("B");
    // The controls come back when the stack empties, so this show has to leave them off again at
    // its end. Only the final state is checked: an enable followed by a disable inside the call
    // would pass too.
    b.Show();  // A goes at once, emptying the stack for a moment
    EXPECT_TRUE(onStack(b));
    EXPECT_FALSE(screen.controls) << "the screen stays disabled under the modal popup";
    b.Hide();
    EXPECT_TRUE(screen.controls) << "the last hide gives the controls back";
}

TEST_F(PopupTest, ModalShowWaitsForTheHideClipsBeneath) {
    make<PopA>("A", 0.3f).Show();
    // The third argument shows C as an overlay, so A stays on the stack beneath it and both must
    // leave before B appears. Their clips run one after the other: the wait is 0.3 + 0.5 = 0.8 s,
    // not the longer 0.5 s.
    make<PopC>("C", 0.5f).Show(nullptr, nullptr, true);
    // Stays at -1 if the callback never runs, which makes the comparison below fail.
    double shownAt = -1;
    PopB& b = make<PopB>("B");
    b.Show([&] { shownAt = engine::Time::unscaledTime(); });
    double start = engine::Time::unscaledTime();
    app->setTimeScale(0);  // wall-clock steps: a stopped game clock does not hold them
    app->runSeconds(1.0);
    EXPECT_NEAR(shownAt - start, 0.8, 0.05);
    EXPECT_EQ(manager->popupStacks.size(), 1u);
}

TEST_F(PopupTest, CoveredPopupsSleepAndTheBackdropFollowsTheTop) {
    engine::GameObject& backdrop = *manager->transparent;
    PopA& a = make<PopA>("A");
    PopB& b = make<PopB>("B");
    a.Show();
    EXPECT_TRUE(backdrop.activeSelf());
    b.Show(nullptr, nullptr, true);
    EXPECT_FALSE(a.gameObject().activeSelf()) << "only the top popup stays active";
    // The backdrop has to lie between the covered popup and the top one. When B leaves, the
    // backdrop moves to the place directly before A, and it is switched off with the last popup.
    EXPECT_LT(backdrop.transform().siblingIndex(), b.transform().siblingIndex());
    EXPECT_GT(backdrop.transform().siblingIndex(), a.transform().siblingIndex());
    b.Hide();
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(backdrop.activeSelf());
    EXPECT_EQ(backdrop.transform().siblingIndex() + 1, a.transform().siblingIndex());
    a.Hide();
    EXPECT_FALSE(backdrop.activeSelf());
}

TEST_F(PopupTest, ReshowKeepsTheFirstCallbacksAndBringsThePopupToTheTop) {
    PopA& a = make<PopA>("A");
    PopB& b = make<PopB>("B");
    int firstHides = 0, secondHides = 0;
    a.Show(nullptr, [&] { ++firstHides; });
    b.Show(nullptr, nullptr, true);
    a.Show(
        nullptr, [&] { ++secondHides; }, true);
    EXPECT_EQ(manager->top(), &a);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
    // This callback and the one from the first Show() both add to firstHides, so a count of 1
    // means that only one of them ran.
    a.Hide([&] { ++firstHides; });  // a hide replaces the stored callback
    EXPECT_EQ(firstHides, 1);
    EXPECT_EQ(secondHides, 0);
}

TEST_F(PopupTest, ReshowComesForwardWhenTheTopPopupClaimsTheSamePosition) {
    PopA& a = make<PopA>("A");
    PopB& b = make<PopB>("B");
    PopC& c = make<PopC>("C");
    for (BasePopup* p : std::initializer_list<BasePopup*>{&a, &b, &a, &c}) p->Show(nullptr, nullptr, true);
    // The cached positions have gone stale: the covering popup claims A's position.
    ASSERT_EQ(c.mSortOrder, a.mSortOrder);
    // With equal cached positions, comparing mSortOrder cannot tell that C lies over A. The
    // assertion before this call guards the setup: if the two values differed, the tie would no
    // longer be tested.
    a.Show(nullptr, nullptr, true);
    EXPECT_EQ(manager->top(), &a);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(c.gameObject().activeSelf());
    EXPECT_GT(a.transform().siblingIndex(), c.transform().siblingIndex());
    EXPECT_LT(manager->transparent->transform().siblingIndex(), a.transform().siblingIndex());
}

TEST_F(PopupTest, ShowingAShownPopupReplaysItsShowClipOnly) {
    PopA& clipped = make<PopA>("A");
    clipped.popAnimation = engine::Handle<UiAnimation>(clipped.getComponent<UiAnimation>());
    clipped.showAnimationClip = UiClip{"show", 0.2f, UiClip::Look::PopIn};
    clipped.popAnimation->addClip(*clipped.showAnimationClip);
    PopB& plain = make<PopB>("B");
    int clippedDone = 0, plainDone = 0;
    clipped.Show([&] { ++clippedDone; });
    plain.Show([&] { ++plainDone; }, nullptr, true);
    app->runSeconds(0.5);
    ASSERT_EQ(clippedDone, 1) << "clip length plus the margin";
    ASSERT_EQ(plainDone, 1) << "at once without a clip";

    // Adds 100 instead of 1, so a later count of exactly 2 shows that the callback of the first
    // Show() ran again and this one did not.
    clipped.Show([&] { clippedDone += 100; }, nullptr, true);  // the first callbacks stay
    EXPECT_EQ(manager->top(), &clipped) << "brought over the popup that covered it";
    const double start = engine::Time::unscaledTime();
    double againAt = -1;
    // Steps one frame at a time to catch the moment of the second callback and gives up after 1 s;
    // againAt is then still -1 and the check fails.
    while (againAt < 0 && engine::Time::unscaledTime() - start < 1) {
        app->step();
        if (clippedDone == 2) againAt = engine::Time::unscaledTime() - start;
    }
    EXPECT_NEAR(againAt, 0.2, 0.04) << "a reshow waits the clip's length, without the margin";
    EXPECT_LT(manager->transparent->transform().siblingIndex(), clipped.transform().siblingIndex());
    EXPECT_FALSE(plain.gameObject().activeSelf()) << "the covered popup sleeps";

    plain.Show([&] { plainDone += 100; }, nullptr, true);
    app->runSeconds(0.5);
    EXPECT_EQ(plainDone, 1) << "without a show clip the show does not finish again";
    EXPECT_EQ(clippedDone, 2);
}

TEST_F(PopupTest, CachedPopupsAreListedOnceAndFoundByType) {
    PopA& a = make<PopA>("A", 0, true);
    // Three rounds of show and hide must leave one entry in the reuse list, not three.
    for (int i = 0; i < 3; ++i) {
        a.Show();
        a.Hide();
    }
    EXPECT_EQ(manager->cachePopup.size(), 1u);
    EXPECT_FALSE(a.gameObject().activeSelf());
    // The call returns the same object and also shows it, which is why its type is on the stack
    // for the next check.
    EXPECT_EQ(manager->showPopup<PopA>(), &a) << "the reuse list is searched first";
    EXPECT_TRUE(manager->CheckStack(typeid(PopA)));
    EXPECT_FALSE(manager->CheckStack(typeid(BasePopup))) << "a base type does not match";
    EXPECT_EQ(manager->showPopup<PopB>(), nullptr) << "no entry, template or resource";
    a.Hide();
    // A has no clip and has already left, so the stack is empty: there is nothing to hide and the
    // call returns false.
    EXPECT_FALSE(manager->SequenceHidePopup());
    EXPECT_FALSE(manager->transparent->activeSelf());
}

TEST_F(PopupTest, APopupWithNoListedTemplateIsCopiedFromTheOneNamedAfterItsClassInTheFolder) {
    // The name is the folder, a single backslash and the full type name. It has to match what the
    // manager puts together, character for character, or the lookup finds no template.
    const std::string path = "Popups\\" + fullTypeName<PopC>();
    app->registerTemplate(path, [](engine::GameObject& root) {
        root.addComponent<engine::RectTransform>();
        root.addComponent<PopC>();
    });
    for (const char* folder : {"", "P"}) {  // no folder set, or too short to be one
        manager->pathResPopupTemplates = folder;
        EXPECT_EQ(manager->showPopup<PopC>(), nullptr) << '"' << folder << '"';
    }
    // The entry must not be in the log yet, so that the match further down can only come from the
    // call made with the folder set.
    EXPECT_FALSE(logged("mysdk: Popupmanager CheckInstancePopupPrebab pathre=" + path));
    manager->pathResPopupTemplates = "Popups";
    PopC* shown = manager->showPopup<PopC>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject().parent(), manager->parent.get());
    EXPECT_TRUE(shown->isShowed);
    EXPECT_TRUE(logged("mysdk: Popupmanager CheckInstancePopupPrebab pathre=" + path));
    EXPECT_EQ(manager->showPopup<PopB>(), nullptr) << "no template of that name";
}

TEST_F(PopupTest, PopupCameraSwitchesWithoutTakingOverTheWorldView) {
    // A fresh launch whose main camera exists before the manager: the manager copies its size.
    launch();
    content::registerShellTemplates(*app);
    engine::GameObject& eye = engine::GameObject::create("Main Camera");
    eye.setTag(engine::Camera::kMainTag);
    engine::Camera& world = eye.addComponent<engine::Camera>();
    // Set before Instance() is called, because the popup camera takes over the size found at that
    // time; the 7 is expected there again.
    world.orthographicSize = 7;
    manager = PopupManager::Instance();
    ASSERT_NE(manager, nullptr);
    engine::Camera* popupCamera = manager->popupCamera.get();
    ASSERT_NE(popupCamera, nullptr);
    EXPECT_FLOAT_EQ(popupCamera->orthographicSize, 7);
    EXPECT_FALSE(popupCamera->gameObject().activeInHierarchy());

    // Switching the popup camera on also hands it to the canvas, and switching it off clears the
    // canvas's camera. While it is on, Camera::main() must still return the world camera.
    PopupManager::ActiveCamera();
    EXPECT_TRUE(popupCamera->isActiveAndEnabled());
    EXPECT_EQ(manager->canvas->renderCamera.get(), popupCamera);
    EXPECT_EQ(engine::Camera::main(*app), &world);
    eye.setTag("Untagged");
    EXPECT_EQ(engine::Camera::main(*app), &world) << "untagged, the perspective camera still wins";

    PopupManager::DisableCamera();
    EXPECT_FALSE(popupCamera->gameObject().activeInHierarchy());
    EXPECT_EQ(manager->canvas->renderCamera.get(), nullptr);
}

TEST_F(PopupTest, HidingAPopupThatIsNotShowingOnlyRunsItsHook) {
    PopA& a = make<PopA>("A");
    // A was never shown, so Hide() calls the hook but stops before the hide itself, which would
    // have logged its own entry.
    a.Hide();
    EXPECT_TRUE(logged("mysdk: Popup base onHidePopup of A"));
    EXPECT_FALSE(logged("mysdk: Popup base DoHide A"));
}

}  // namespace
