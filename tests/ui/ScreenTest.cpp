// The screen framework: showing over, finishing, delayed hide steps and start-up discovery.
#include "ui/ScreenManager.h"

#include "app/AppFixture.h"
#include "content/Content.h"
#include "ui/DrawnView.h"
#include "ui/SingletonScreen.h"

using namespace muster;
using namespace muster::GamePlugins;

namespace {

// Drives screens through ScreenManager and checks which one is current, which are active and in
// what order the stack holds them. TracedScreen writes its hook calls into the trace of the
// running test through a global pointer, so the order of events can be compared across screens. A
// newly shown screen goes on top and the one it covers becomes background; finishing the top one
// brings back the one beneath. Tests with clips run past the end of a hide clip, since its queued
// last step may meet a screen whose state has changed meanwhile.
struct Trace {
    std::vector<std::string> steps;
};
// The screens have no link to the fixture, so their hooks reach the trace through this pointer. It
// is null between tests, which is why each hook checks it first.
Trace* g_trace = nullptr;

struct TracedScreen : BaseScreen {
    bool controls = false;
    void onEnableControl() override {
        controls = true;
        if (g_trace) g_trace->steps.push_back(name() + ".enable");
    }
    void onDisableControl() override {
        controls = false;
        if (g_trace) g_trace->steps.push_back(name() + ".disable");
    }
    void onHideScreen() override {
        if (g_trace) g_trace->steps.push_back(name() + ".onHide");
    }
    void onDestroyScreen() override {
        if (g_trace) g_trace->steps.push_back(name() + ".onDestroy");
    }
};
struct MenuScreen : SingletonScreen<MenuScreen> {};
struct ShopScreen : SingletonScreen<ShopScreen> {};
// Replaces the enable step without running the base one.
struct BrokenScreen : BaseScreen {
    void onEnable() override {}
};

class ScreenTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        g_trace = &trace;
        content::registerShellTemplates(*app);
        manager = ScreenManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // Cleared before the base class tears the app down, so hooks that run during the teardown
        // record nothing and no pointer is left to a trace that dies with the fixture.
        g_trace = nullptr;
        AppFixture::TearDown();
    }
    TracedScreen& make(const char* name, float clips = 0) {
        auto& object = engine::GameObject::create(name, manager->parent.get());
        // An active screen shows itself at its first frame. Keeping it inactive leaves the moment
        // and the order of showing to the test's own Show() calls.
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        auto& anim = object.addComponent<UiAnimation>();
        auto& screen = object.addComponent<TracedScreen>();
        // One length serves both clips. With 0 the screen has none, and showing or hiding it
        // completes within the call.
        if (clips > 0) {
            screen.showAnimationClip = UiClip{"show", clips, UiClip::Look::FadeIn};
            screen.hideAnimationClip = UiClip{"hide", clips, UiClip::Look::FadeOut};
            anim.addClip(*screen.showAnimationClip);
            anim.addClip(*screen.hideAnimationClip);
        }
        return screen;
    }
    ScreenManager* manager = nullptr;
    Trace trace;
};

TEST_F(ScreenTest, ActiveScreenShowsItselfAtItsFirstFrameOnce) {
    TracedScreen& a = make("A");
    a.gameObject().setActive(true);
    app->step();
    EXPECT_EQ(manager->currentScreen.get(), &a);
    EXPECT_TRUE(a.controls);
    // A is already current, so this second Show() only logs that and must not put it on the stack
    // twice.
    a.Show();
    EXPECT_TRUE(logged("mysdk: Screen base show curr is this"));
    EXPECT_EQ(manager->screenStacks.size(), 1u);
}

TEST_F(ScreenTest, ShowingOverSendsTheCurrentScreenToTheBackground) {
    TracedScreen& a = make("A", 0.3f);
    TracedScreen& b = make("B");
    a.Show(true);
    app->runSeconds(0.5);
    trace.steps.clear();
    bool shown = false;
    // A turns to background at once but stays active until its 0.3 s hide clip has ended, while B
    // has no clip and reports itself shown within the call. A remains on the stack, which is why
    // the size at the end is 2.
    b.Show(false, [&] { shown = true; });
    EXPECT_EQ(a.screenStatus, ScreenStatus::Background);
    EXPECT_TRUE(a.gameObject().activeSelf()) << "an animated screen leaves after its hide clip";
    EXPECT_TRUE(shown);
    app->runSeconds(0.4);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"A.disable", "A.onHide", "B.enable"}));
    EXPECT_EQ(manager->screenStacks.size(), 2u);
}

TEST_F(ScreenTest, FinishingTheCurrentScreenBringsBackTheOneBeneath) {
    TracedScreen& a = make("A");
    TracedScreen& b = make("B");
    a.Show();
    bool bHidden = false;
    b.Show();
    trace.steps.clear();
    // No frame runs between this call and the checks, so the return to A, the callback and B's
    // destroy hook all happen inside it. The trace also fixes the order: A gets its controls back
    // before B's destroy hook runs.
    b.Finish(true, [&] { bHidden = true; });
    EXPECT_EQ(manager->currentScreen.get(), &a);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(bHidden);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"B.disable", "A.enable", "B.onDestroy"}))
        << "a hide whose show was not animated never calls onHideScreen";
    EXPECT_EQ(manager->screenStacks.size(), 1u);
}

TEST_F(ScreenTest, ShowingAScreenFromTheBackgroundBringsItToTheTop) {
    TracedScreen& a = make("A");
    TracedScreen& b = make("B");
    TracedScreen& c = make("C");
    for (TracedScreen* s : {&a, &b, &c}) s->Show();
    // The cached positions have gone stale as siblings shifted: A and B both claim 1, and the
    // screen that asks to come forward must still be the one that moves.
    ASSERT_EQ(a.mSortOrder, b.mSortOrder);
    // Read before Show(), because the log entry names the position A had before the move.
    const int order = a.mSortOrder;
    a.Show();
    EXPECT_TRUE(logged("mysdk: Screen base MoveElementToTopStack A, order=" + std::to_string(order)));
    ASSERT_EQ(manager->screenStacks.size(), 3u);
    EXPECT_EQ(manager->screenStacks[0].get(), &b);
    EXPECT_EQ(manager->screenStacks[1].get(), &c);
    EXPECT_EQ(manager->screenStacks[2].get(), &a);
    EXPECT_LT(b.transform().siblingIndex(), c.transform().siblingIndex());
    EXPECT_LT(c.transform().siblingIndex(), a.transform().siblingIndex());
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf()) << "screens beneath stay in the background";
    EXPECT_FALSE(c.gameObject().activeSelf());
}

TEST_F(ScreenTest, AScreenShownAgainComesBackWhenTheOneOverItIsFinished) {
    TracedScreen& a = make("A");
    TracedScreen& b = make("B");
    TracedScreen& c = make("C");
    a.Show();
    b.Show();
    // Stale cached positions: the top screen claims A's position, and A must still come forward.
    ASSERT_EQ(a.mSortOrder, b.mSortOrder);
    a.Show();
    EXPECT_EQ(manager->top(), &a);
    c.Show();
    // Had A come forward without changing its place in the stack, the order would be A, B, C and
    // finishing C would bring back B. The move makes it B, A, C, so A returns.
    c.Finish();
    EXPECT_EQ(manager->currentScreen.get(), &a) << "the screen that was current before C returns";
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(ScreenTest, ACachedScreenFinishedAloneCanBeShownAgain) {
    TracedScreen& a = make("A");
    a.isCache = true;
    a.Show();
    // With no screen beneath, nothing becomes current and A goes to the reuse list. Showing it
    // again must take it off that list and put it on the stack once.
    a.Finish();
    ASSERT_EQ(manager->cacheScreen.size(), 1u);
    EXPECT_EQ(manager->currentScreen.get(), nullptr) << "a finished screen is no longer current";
    a.Show();
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(manager->currentScreen.get(), &a);
    EXPECT_EQ(manager->screenStacks.size(), 1u);
    EXPECT_TRUE(manager->cacheScreen.empty());
}

TEST_F(ScreenTest, LateHideStepDoesNotHideAScreenShownAgain) {
    TracedScreen& a = make("A", 0.3f);
    TracedScreen& b = make("B", 0.3f);
    a.Show(true);
    b.Show(true);  // A's hide clip starts
    app->runSeconds(0.1);
    // A's hide step is due 0.3 s after B's show, but A is shown again at 0.1 s. The checks come at
    // 1.1 s, long after the old step could have switched off the screen that is now current.
    b.Finish(false);  // B finishes at once (its show was animated: after its clip)
    a.Show(false);
    app->runSeconds(1.0);
    EXPECT_EQ(manager->currentScreen.get(), &a);
    EXPECT_TRUE(a.gameObject().activeSelf()) << "the stale step of the earlier hide must not act";
    EXPECT_EQ(a.screenStatus, ScreenStatus::Foreground);
}

TEST_F(ScreenTest, AScreenThatLeftWithItsFadeOutComesBackDrawnInFull) {
    struct Case {
        const char* when;
        double secondsCovered;  // before the screen over it finishes
    };
    // A's fade-out lasts 0.3 s, so 0.5 s under B lets it end with A switched off, while 0.1 s
    // breaks it off halfway. Both ways A must return opaque, at full size and with a button that
    // can be pressed.
    for (Case c : {Case{"after its fade-out", 0.5}, Case{"during its fade-out", 0.1}}) {
        TracedScreen& a = make("A", 0.3f);
        uitest::addButton(a.gameObject(), "Play");
        TracedScreen& b = make("B");
        a.Show(true);
        app->runSeconds(0.5);
        ASSERT_TRUE(uitest::drawnOf(a.gameObject(), "Play").controlReachable) << c.when;
        b.Show();  // A fades out
        app->runSeconds(c.secondsCovered);
        b.Finish();
        app->runSeconds(0.5);
        ASSERT_EQ(manager->currentScreen.get(), &a) << c.when;
        const uitest::DrawnView drawn = uitest::drawnOf(a.gameObject(), "Play");
        EXPECT_FLOAT_EQ(drawn.alpha, 1) << c.when;
        EXPECT_FLOAT_EQ(drawn.scale, 1) << c.when;
        EXPECT_TRUE(drawn.controlReachable) << c.when;
        EXPECT_TRUE(a.controls) << c.when;
        // Finishes A and waits out its clip, so that the next case does not start with this A
        // still current.
        a.Finish();
        app->runSeconds(0.5);
    }
}

TEST_F(ScreenTest, AScreenFinishedDuringItsHideClipStillLeaves) {
    TracedScreen& a = make("A", 0.3f);
    TracedScreen& b = make("B", 0.3f);
    a.Show(true);
    b.Show(true);  // A's hide clip starts
    app->runSeconds(0.1);
    // The counterpart of the late step that must not act: here the pending step still has to
    // switch A off, although A is no longer marked as background. A step that checked for that
    // status alone would leave A drawn.
    a.Finish(false);  // not showing any more: only its status changes
    app->runSeconds(1.0);
    EXPECT_FALSE(a.gameObject().activeSelf()) << "A must not stay drawn under B";
    EXPECT_EQ(manager->currentScreen.get(), &b);
}

TEST_F(ScreenTest, AtStartUpOnlyTheFirstActiveScreenStaysActive) {
    app->registerTemplate("Test/Screens", [](engine::GameObject& root) {
        auto& parent = engine::GameObject::create("Screens", &root);
        engine::GameObject::create("Menu", &parent).addComponent<MenuScreen>();
        engine::GameObject::create("Shop", &parent).addComponent<ShopScreen>();
        engine::GameObject::create("Decor", &parent);
        // The parent is assigned only after addComponent() has returned, so the manager can look
        // through the children no earlier than that.
        root.addComponent<ScreenManager>().parent = engine::Handle<engine::GameObject>(&parent);
    });
    // The fixture's manager has to be gone before the template makes its own, since Instance() is
    // expected to return the new one.
    engine::GameObject::destroyImmediate(&manager->gameObject());
    engine::GameObject* made = app->instantiate("Test/Screens");
    ScreenManager* fresh = made->getComponent<ScreenManager>();
    ASSERT_EQ(ScreenManager::Instance(), fresh);
    const auto& children = fresh->parent->children();
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_FALSE(children[1]->activeSelf());
    // Decor carries no screen at all, yet it is switched off along with the second screen.
    EXPECT_FALSE(children[2]->activeSelf());
    ShopScreen* shop = ShopScreen::Instance();
    EXPECT_EQ(shop, children[1]->getComponent<ShopScreen>()) << "a screen placed in the scene comes first";
    // The template holds two screens; with Shop handed out, one remains in the list.
    EXPECT_EQ(fresh->ExistScreen.size(), 1u) << "and is handed out once";
}

TEST_F(ScreenTest, AScreenWithNoListedTemplateIsCopiedFromTheOneNamedAfterItsClassInTheFolder) {
    app->registerTemplate("Screens\\" + fullTypeName<MenuScreen>(), [](engine::GameObject& root) {
        root.addComponent<engine::RectTransform>();
        root.addComponent<MenuScreen>();
    });
    // An empty folder name ends the search without a copy, even though a matching template is
    // registered.
    manager->pathResScreenTemplates = "";
    EXPECT_EQ(manager->CheckInstanceScreen<MenuScreen>(), nullptr) << "no folder set";
    manager->pathResScreenTemplates = "Screens";
    MenuScreen* menu = MenuScreen::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject().parent(), manager->parent.get());
    // A second call must find the first copy instead of making another from the template.
    EXPECT_EQ(MenuScreen::Instance(), menu) << "the copy is the registered one";
    EXPECT_EQ(manager->CheckInstanceScreen<ShopScreen>(), nullptr) << "no template of that name";
}

TEST_F(ScreenTest, AScreenThatSkipsABaseStepReportsTheFlowError) {
    auto& object = engine::GameObject::create("Broken", manager->parent.get());
    object.addComponent<BrokenScreen>();
    // The object is active, so the first frame would normally show the screen. The base enable
    // step was skipped, and the error lands in the fixture's list of exceptions while step()
    // itself returns.
    app->step();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("Screen flow is incorrect"), std::string::npos);
    EXPECT_EQ(manager->currentScreen.get(), nullptr) << "such a screen does not show itself";
}

}  // namespace
