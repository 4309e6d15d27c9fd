// The test keys of a debug run, pressed through the host's key handling: each opens its popup
// or guard, and without --debug the digits do nothing.
#include "host/DebugKeys.h"

#include <gtest/gtest.h>

#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "host/App.h"
#include "host/TempDir.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/web/Web.h"

namespace host {

namespace {

// Runs the whole app headless on a data folder of its own, with log output silenced, and works it
// through queued input as a player would.
class DebugKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::setQuiet(true); }
    void TearDown() override {
        // The app goes first, so that its shutdown is still quiet.
        app.reset();
        engine::Log::setQuiet(false);
    }
    void launch(bool debug) {
        // argv keeps only a pointer into this string, so it has to live until the options are
        // parsed.
        std::string data = (dir.path() / "data").string();
        std::vector<const char*> argv = {"muster", "--data-dir", data.c_str()};
        if (debug) argv.push_back("--debug");
        auto parsed = parseOptions(Program::Game, int(argv.size()), argv.data(), MUSTER_ASSET_DIR);
        ASSERT_TRUE(parsed.options) << parsed.message;
        app = std::make_unique<App>(*parsed.options, AppMode::Headless);
        // Past the splash, the launch's test ad (closed as a player closes it) and the hand-over.
        for (int i = 0; i < 60 * 12; ++i) {
            // 720 frames are twelve seconds at sixty a second. The close button is looked for
            // after each frame and pressed only when it can be used; press and release are queued
            // together for the next step.
            app->step();
            auto close = engine::EventSystem::of(app->engine()).findControl("TestAdClose");
            if (close && close->interactable && close->reachable) {
                engine::Input::of(app->engine()).pushPointerDown(close->centre);
                engine::Input::of(app->engine()).pushPointerUp(close->centre);
            }
        }
    }
    void key(int digit) {
        auto& input = engine::Input::of(app->engine());
        // Press and release each get a frame, so the next call counts as a new press. The digit
        // must lie between 0 and 9: 3 becomes the character '3'.
        input.pushKeyDown(engine::keyFor(char('0' + digit)));
        app->step();
        input.pushKeyUp(engine::keyFor(char('0' + digit)));
        app->step();
    }
    engine::GameObject* visible(const std::string& name) {
        engine::GameObject* found = nullptr;
        // Keeps the first active match; the walk goes on, but later objects no longer change the
        // result. A hidden popup counts as absent.
        app->engine().forEachObject([&](engine::GameObject& o) {
            if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
        });
        return found;
    }
    void hide(const std::string& name) {
        if (engine::GameObject* o = visible(name)) o->setActive(false);
    }
    testing::TempDir dir;
    std::unique_ptr<App> app;
};

TEST_F(DebugKeysTest, EachDigitOpensItsPopupOrGuard) {
    launch(true);
    struct Case {
        int digit;
        const char* shows;
    };
    // Digits that need only one check; 5, 7, 9 and 1 follow on their own. Hiding each popup
    // matters most for 4, since 5 opens the same PopupUpdate and would otherwise find it already
    // there.
    for (Case c : {Case{2, "PopupNotConnection"}, Case{3, "PopupRate"}, Case{4, "PopupUpdate"},
                   Case{6, "PopupNotSupportIAP"}, Case{8, "MyOpenAdsStaticCtrl"}}) {
        key(c.digit);
        EXPECT_NE(visible(c.shows), nullptr) << c.digit;
        hide(c.shows);
    }
    key(5);
    ASSERT_NE(visible("PopupUpdate"), nullptr);
    EXPECT_EQ(visible("PopupUpdate")->transform().find("Frame/Panel/Close")->gameObject().activeSelf(), false)
        << "the forced update has no close";
    hide("PopupUpdate");

    key(7);  // the poster comes from the sandbox's server
    for (int i = 0; i < 120 && !visible("PopupMyOpenAds"); ++i) app->step();
    EXPECT_NE(visible("PopupMyOpenAds"), nullptr);
    hide("PopupMyOpenAds");

    key(9);
    // This key opens no popup; it shows in the ad-click flag and in the hold on app-open ads.
    EXPECT_TRUE(muster::SDKManager::Instance()->isClickAd);
    EXPECT_FALSE(muster::GameHelper::Instance()->isAlowShowOpen);

    // The network goes off only now, because the poster of key 7 needed the server.
    app->web().setReachable(false);
    key(1);
    EXPECT_EQ(visible("PopupNotConnection"), nullptr) << "a first launch may play offline";
}

TEST_F(DebugKeysTest, WithoutDebugTheDigitsDoNothing) {
    launch(false);
    // The same key opens PopupRate in the debug run above, so only the option makes the
    // difference.
    key(3);
    EXPECT_EQ(visible("PopupRate"), nullptr);
}

}  // namespace

}  // namespace host
