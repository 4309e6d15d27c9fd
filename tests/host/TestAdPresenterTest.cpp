// The sandbox's test ads on screen: the pause hold of full-screen ads, the close that goes live
// after a while, rewarded countdowns and when their reward is reported, stacked ads, clicks,
// banners in dp and their collapse control, and the records of ads coming and going.

#include "host/sandbox/TestAdPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/sandbox/TestAdLayout.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clocks.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace host {
namespace {

using engine::AdKind;
using Heard = std::vector<TestAdPresented>;
namespace names = test_ad_controls;

constexpr TestAdPresented kShown = TestAdPresented::Shown;
constexpr TestAdPresented kClicked = TestAdPresented::Clicked;
constexpr TestAdPresented kRewarded = TestAdPresented::Rewarded;
constexpr TestAdPresented kClosed = TestAdPresented::Closed;

// Hears the app's pause and resume calls.
struct PauseProbe final : engine::Component {
    // Borrowed from the fixture, and to be set before the first pause or resume, because the
    // override writes straight through it.
    std::vector<std::string>* heard = nullptr;
    void onApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
};

// The engine and the tests share one hand-driven clock, so no real time passes. What the presenter
// tells the app ends up in `notices`, its ad reports in `records`, and the app's pauses in
// `lifecycle`. Tests compare these as exact lists, so an extra event fails them just as a lost one
// does.
class TestAdPresenterTest : public ::testing::Test {
  protected:
    TestAdPresenterTest() : clock(std::make_shared<engine::ManualWallClock>()), engine({.wallClock = clock}) {
        engine::Log::setQuiet(true);
        // The layout numbers below rest on this size: a banner spans 540 pixels and its bottom
        // edge lies at 960.
        engine::Screen::of(engine).setSize(540, 960);
        presenter =
            std::make_unique<TestAdPresenter>(engine, [this](std::string text) { notices.push_back(text); });
        engine::ServiceReports::of(engine).addListener([this](const engine::ServiceReport& r) {
            // Other kinds of report are dropped. The second argument of an ad report is its kind,
            // so a report named "shown" for an interstitial is kept as "shown interstitial".
            if (r.kind == engine::ServiceReportKind::Ad)
                records.push_back(r.name + " " + r.args.at(1).second);
        });
        engine::GameObject::create("probe").addComponent<PauseProbe>().heard = &lifecycle;
        engine.step();
    }
    ~TestAdPresenterTest() override {
        // Members are destroyed in reverse order, so `notices` would go before the presenter whose
        // callback writes to it. Ending the presenter here lets it go while the lists and the
        // engine still stand.
        presenter.reset();
        engine::Log::reset();
    }

    // Kind and placement are set here whatever `ad` holds, and an empty network becomes "admob";
    // the other fields keep what the test gave. The listener holds `heard` by reference, so that
    // list has to outlive the events of its ad.
    PresentedAdId show(AdKind kind, Heard& heard, TestAdShow ad = {}) {
        ad.network = ad.network.empty() ? "admob" : ad.network;
        ad.kind = kind;
        ad.placement = "full_test";
        return presenter->show(ad, [&heard](TestAdPresented e) { heard.push_back(e); });
    }
    void advance(double seconds) {
        // Time moves in whole microseconds, 0.25 seconds being 250000. The presenter is ticked
        // directly and no engine frame runs, which is why this also works while an ad holds the
        // engine paused.
        clock->advanceMicros(int64_t(seconds * 1e6));
        presenter->tick();
    }
    std::optional<engine::VisibleControl> control(const char* name) {
        return engine::EventSystem::of(engine).findControl(name);
    }
    // The text of that name on the ads a player sees, or "(none)".
    std::string text(const std::string& name) {
        // The first text of that name wins. A missing one gives "(none)", so a failed comparison
        // shows that nothing was there.
        for (const auto& [n, t] : engine::EventSystem::of(engine).overlayTexts())
            if (n == name) return t;
        return "(none)";
    }
    // A tap as the driver or the mouse gives it: through the input, frame or no frame.
    bool tap(const char* name) {
        auto c = control(name);
        // False means the control is missing or covered by something else. Whether it is
        // interactable is not asked: a tap on a close that is still counting down returns true and
        // has no effect, so tests check the outcome as well as this result.
        if (!c || !c->reachable) return false;
        engine::Input::of(engine).pushPointerDown(c->centre);
        engine::Input::of(engine).pushPointerUp(c->centre);
        return true;
    }

    // Declared before the engine because the constructor hands it over while building the engine,
    // and members are built in the order they are declared.
    std::shared_ptr<engine::ManualWallClock> clock;
    engine::Engine engine;
    std::unique_ptr<TestAdPresenter> presenter;
    std::vector<std::string> notices;
    std::vector<std::string> records;
    std::vector<std::string> lifecycle;
};

TEST_F(TestAdPresenterTest, AnInterstitialHoldsTheAppUntilItsCloseGoesLiveAndIsTapped) {
    Heard heard;
    // No time to come up is given, so the ad is up and has reported Shown before this call
    // returns.
    show(AdKind::Interstitial, heard, {.closeAfterSeconds = 1});
    EXPECT_EQ(heard, Heard{kShown});
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(records, std::vector<std::string>{"shown interstitial"});
    // A minimise and a storm of system pauses and resumes leave the app paused behind the ad.
    engine.pause();
    // With the calls around the loop this makes four pauses and four resumes, so the app's own
    // side ends resumed. What still keeps the engine paused is the hold of the ad.
    for (int i = 0; i < 3; ++i) {
        engine.resume();
        engine.pause();
    }
    engine.resume();
    EXPECT_TRUE(engine.paused());

    auto close = control(names::kClose);
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->interactable);
    // The label counts the seconds left, here the whole of `closeAfterSeconds`.
    EXPECT_EQ(close->label, "1");
    EXPECT_TRUE(tap(names::kClose));
    EXPECT_EQ(presenter->adsUp(), 1) << "a close that is not yet live does nothing";

    // Exactly the delay asked for: the close is live at one second, not some time after it.
    advance(1);
    EXPECT_TRUE(control(names::kClose)->interactable);
    EXPECT_TRUE(tap(names::kClose));
    EXPECT_EQ(heard, (Heard{kShown, kClosed}));
    EXPECT_FALSE(engine.paused());
    // The probe heard one pause and one resume in total, so the storm of calls during the ad was
    // not passed on to the game.
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(records, (std::vector<std::string>{"shown interstitial", "closed interstitial"}));
    // The tap went through the input between frames. This frame is where the game would get its
    // events if the ad had not kept them.
    engine.step();
    EXPECT_TRUE(engine::Input::of(engine).pointerEvents().empty())
        << "no event of the closing tap reaches the game";
    EXPECT_FALSE(control(names::kClose));
}

TEST_F(TestAdPresenterTest, ARewardedAdPaysOnlyForTheCountdownAndReportsItAsItsTimingSays) {
    // `tapped` has to fit `watched`: from 5 seconds on the ad is left by its close, and before
    // that by Skip, as there is no close yet.
    struct Case {
        const char* what;
        RewardTiming timing;
        double watched;  // seconds before the tap
        const char* tapped;
        Heard want;
    };
    // The rows at 4.9 and 5 seconds stand on the two sides of the five-second countdown. At 4.9
    // even BeforeClose reports no reward, and at 5 the reward is earned and the timing decides
    // whether it comes before Closed, after it or not at all.
    const Case cases[] = {
        {"sat through, before the close",
         RewardTiming::BeforeClose,
         5,
         names::kClose,
         {kShown, kRewarded, kClosed}},
        {"sat through, after the close",
         RewardTiming::AfterClose,
         5,
         names::kClose,
         {kShown, kClosed, kRewarded}},
        {"sat through, never reported", RewardTiming::None, 5, names::kClose, {kShown, kClosed}},
        {"skipped", RewardTiming::BeforeClose, 4.9, names::kSkip, {kShown, kClosed}},
        {"skipped, after the close", RewardTiming::AfterClose, 2, names::kSkip, {kShown, kClosed}},
    };
    // One presenter serves all rows, so each row has to end with its ad gone and the engine
    // running. Otherwise the next ad would lie on top of it.
    for (const Case& c : cases) {
        Heard heard;
        show(AdKind::Rewarded, heard, {.rewardSeconds = 5, .rewardTiming = c.timing});
        EXPECT_FALSE(control(names::kClose)) << c.what << ": no close during the countdown";
        EXPECT_EQ(text("TestAdCountdown"), "Reward in 5") << c.what;
        EXPECT_TRUE(control(names::kSkip)->interactable) << c.what;
        advance(c.watched);
        EXPECT_EQ(text("TestAdReward"), c.watched >= 5 ? "Reward earned" : "Watch to the end for the reward")
            << c.what;
        // With BeforeClose the reward comes from the tick that ends the countdown, so it is
        // already heard before the tap.
        if (c.timing == RewardTiming::BeforeClose && c.watched >= 5) {
            EXPECT_EQ(heard, (Heard{kShown, kRewarded})) << c.what << ": earned as the countdown ends";
        }
        EXPECT_TRUE(tap(c.tapped)) << c.what;
        EXPECT_EQ(heard, c.want) << c.what;
        EXPECT_FALSE(engine.paused()) << c.what;
    }
}

TEST_F(TestAdPresenterTest, ASecondAdLiesOverTheFirstUnderOneHold) {
    Heard first, second;
    show(AdKind::Interstitial, first);
    // Long enough for the first ad's close to go live by its default delay, so a tap that fell
    // through the second ad would close the first.
    advance(2);
    show(AdKind::NativeFull, second, {.network = "ironsource", .closeAfterSeconds = 3});
    auto controls = engine::EventSystem::of(engine).visibleControls();
    // Stops the test here if the list is too short for the indexes read below.
    ASSERT_GE(controls.size(), 4u);
    EXPECT_EQ(controls[0].name, names::kClose);
    EXPECT_TRUE(controls[0].reachable) << "the top ad's close comes first";
    EXPECT_FALSE(controls[0].interactable);
    // The controls of the top ad come first and take up indexes 0 and 1, so those of the covered
    // ad start at 2.
    for (size_t i = 2; i < controls.size(); ++i)
        EXPECT_FALSE(controls[i].reachable) << controls[i].name << " of the ad beneath";
    EXPECT_TRUE(tap(names::kClose));
    EXPECT_EQ(presenter->adsUp(), 2) << "the live close beneath cannot be reached";
    EXPECT_EQ(text("TestAdTag"), "Test ad 2 of 2");
    EXPECT_EQ(text("TestAdNetwork"), "ironsource") << "only the top ad can be read";

    // Both closes are live after this, yet the back key ends the top ad alone.
    advance(3);
    engine::Input::of(engine).pushKeyDown(engine::Key::Back);  // the back key, once the close is live
    engine::Input::of(engine).pushKeyUp(engine::Key::Back);
    EXPECT_EQ(second, (Heard{kShown, kClosed}));
    EXPECT_TRUE(engine.paused()) << "the first ad still holds the app";
    EXPECT_TRUE(tap(names::kClose));
    EXPECT_EQ(first, (Heard{kShown, kClosed}));
    // Two ads up together give the app one pause and one resume: the hold starts with the first ad
    // and ends when the last is gone.
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"pause", "resume"}));
}

// Ads that take a moment to come up: the app runs on until the first is up, and one shown a
// little later, while the other is still coming up, lies over it; a hide before an ad is up ends
// it unseen.
TEST_F(TestAdPresenterTest, AnAdShownWhileAnotherComesUpLiesOverItAndAHideBeforeItIsUpEndsItUnseen) {
    // `second` hears the ad asked for at 0 seconds and `first` the one asked for at 0.1, which
    // ends up on top. With 0.25 seconds to come up, they are due at 0.25 and 0.35.
    Heard second, first, hidden;
    show(AdKind::Interstitial, second, {.network = "admob_low", .comeUpSeconds = 0.25});
    advance(0.1);
    show(AdKind::Interstitial, first, {.network = "mytarget", .comeUpSeconds = 0.25});
    EXPECT_FALSE(engine.paused()) << "nothing is up yet";
    EXPECT_EQ(presenter->adsUp(), 0);
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(control(names::kClose));

    // The clock now stands at 0.25, so the earlier ad is up, while the later has had 0.15 of its
    // 0.25 seconds.
    advance(0.15);
    EXPECT_EQ(second, Heard{kShown});
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(engine.paused()) << "the app pauses as the first ad comes up";
    EXPECT_EQ(text("TestAdNetwork"), "Test ad · AdMob low floor") << "the low floor's own mark";

    advance(0.1);  // the app is paused: the presenter's clock goes on
    EXPECT_EQ(first, Heard{kShown});
    EXPECT_EQ(text("TestAdTag"), "Test ad 2 of 2");
    EXPECT_EQ(text("TestAdNetwork"), "mytarget") << "the later show lies on top";
    EXPECT_EQ(records, (std::vector<std::string>{"shown interstitial", "shown interstitial"}));

    const PresentedAdId gone = show(AdKind::Rewarded, hidden, {.comeUpSeconds = 0.25});
    presenter->hide(gone);
    // Well past the 0.25 seconds the hidden ad needed, so it would have come up by now had the
    // hide merely delayed it. Its listener hears Closed without a Shown.
    advance(1);
    EXPECT_EQ(hidden, Heard{kClosed});
    EXPECT_FALSE(presenter->isUp(gone));
    EXPECT_EQ(presenter->adsUp(), 2);
    EXPECT_EQ(records.size(), 2u) << "an ad never up has no records";

    EXPECT_TRUE(tap(names::kClose));
    EXPECT_EQ(first, (Heard{kShown, kClosed}));
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(tap(names::kClose));
    EXPECT_EQ(second, (Heard{kShown, kClosed}));
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(TestAdPresenterTest, ATapOnTheBodyIsAClickWithANotice) {
    Heard interstitial, native;
    show(AdKind::Interstitial, interstitial);
    EXPECT_TRUE(tap(names::kBody));
    EXPECT_EQ(interstitial, (Heard{kShown, kClicked}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("admob interstitial"), std::string::npos) << notices[0];

    // A native full-screen ad may lose its close, and may close on a click.
    show(AdKind::NativeFull, native, {.hideClose = true, .closeOnClick = true});
    auto close = control(names::kClose);
    // The lookup goes by name and may find the close of the interstitial beneath, so a close that
    // exists but is covered also passes.
    EXPECT_TRUE(!close || !close->reachable) << "the native ad offers no close of its own";
    EXPECT_TRUE(tap(names::kBody));
    // The click is reported before the close it causes.
    EXPECT_EQ(native, (Heard{kShown, kClicked, kClosed}));
    EXPECT_EQ(interstitial, (Heard{kShown, kClicked})) << "the click went to the top ad alone";
}

TEST_F(TestAdPresenterTest, ANetworkHideEndsTheAdOnceAndListenersMayAskForTheNext) {
    Heard heard, next;
    PresentedAdId id = 0;
    id = presenter->show({.network = "yandex", .kind = AdKind::Interstitial}, [&](TestAdPresented e) {
        heard.push_back(e);
        // This runs inside `hide`, so the presenter has to take a new show while it is still
        // ending an ad.
        if (e == kClosed) show(AdKind::Rewarded, next);  // the close callback asks for the next ad
    });
    presenter->hide(id);
    // The id has already ended: a second hide neither repeats Closed nor touches the ad that came
    // up in its place.
    presenter->hide(id);
    EXPECT_EQ(heard, (Heard{kShown, kClosed}));
    EXPECT_EQ(next, Heard{kShown});
    EXPECT_TRUE(engine.paused()) << "the next ad holds the app";
    // The hold of the first ad is let go before its listener hears Closed, so the app gets a
    // resume and then a second pause.
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"pause", "resume", "pause"}));
    // An id of 0 means that nothing was shown.
    EXPECT_EQ(presenter->show({.kind = AdKind::Native}, {}), 0u)
        << "a native ad without its place in the game";
}

TEST_F(TestAdPresenterTest, BannersSitInTheirPlaceInDpAndLeaveTheGameRunning) {
    struct Case {
        AdKind kind;
        float dpi;
        float width, height;  // pixels
    };
    const Case cases[] = {
        {AdKind::Banner, 160, 540, 50},
        {AdKind::Banner, 320, 540, 100},
        {AdKind::BannerNative, 240, 540, 75},
        {AdKind::Rectangle, 160, 300, 250},
        {AdKind::Rectangle, 320, 600, 500},
        {AdKind::CollapsibleBanner, 160, 540, 200},
        {AdKind::CollapsibleNative, 240, 540, 300},
    };
    for (const Case& c : cases) {
        TestAdView view;
        view.kind = c.kind;
        // The layout is called on its own, without showing an ad, so a row can pick its dpi
        // freely. Sizes scale by dpi / 160: a banner 50 dp high is 75 pixels at 240, and a
        // rectangle of 300 by 250 dp is 600 by 500 at 320.
        TestAdRects r = layoutTestAd(view, {{540, 960}, {0, 0, 540, 960}, c.dpi});
        EXPECT_FLOAT_EQ(r.body.w, c.width) << engine::adKindName(c.kind) << " at " << c.dpi;
        EXPECT_FLOAT_EQ(r.body.h, c.height) << engine::adKindName(c.kind) << " at " << c.dpi;
        // Banners touch the bottom of the screen. A rectangle floats 8 dp above it, so at 320 dpi
        // its lower edge is at 960 - 16 = 944.
        EXPECT_FLOAT_EQ(r.body.y + r.body.h, 960 - (c.kind == AdKind::Rectangle ? 8 * c.dpi / 160 : 0));
    }

    Heard heard;
    show(AdKind::CollapsibleBanner, heard);
    EXPECT_FALSE(engine.paused());
    auto collapse = control(names::kCollapse);
    ASSERT_TRUE(collapse);
    // The lower edge of the control meets the banner's top edge at 760, so the control sits above
    // the banner and not on it.
    EXPECT_NEAR(collapse->rect.y + collapse->rect.h, 960 - 200, 0.01) << "on the banner's edge";
    EXPECT_TRUE(tap(names::kCollapse));
    EXPECT_FALSE(control(names::kCollapse));
    EXPECT_NEAR(control(names::kBody)->rect.h, 50, 0.01) << "folded to a plain banner";
    // Collapsing counts neither as a click nor as a close.
    EXPECT_EQ(heard, Heard{kShown});
}

TEST_F(TestAdPresenterTest, AnInGameCardKeepsItsWordsInsideItAndClearOfItsControls) {
    // Touching edges count as inside.
    auto inside = [](const engine::UiRect& a, const engine::UiRect& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    struct Case {
        engine::UiRect frame;
        bool card;  // the words under the tag, across the width; else beside it
    };
    const Case cases[] = {
        {{300, 175, 220, 90}, true},   // the battle's audio slot at 540 wide
        {{200, 520, 300, 120}, true},  // a board's screen place
        {{40, 300, 300, 44}, false},   // a strip
    };
    for (const Case& c : cases)
        for (bool skip : {false, true}) {
            TestAdView view;
            view.kind = AdKind::Audio;
            view.frame = c.frame;
            view.skip = skip;
            const TestAdRects r = layoutTestAd(view, {{540, 960}, {0, 0, 540, 960}, 160});
            EXPECT_TRUE(inside(r.lines, r.body)) << c.frame.y;
            EXPECT_GE(r.lines.x, r.body.x + 6) << "a margin on the left";
            EXPECT_LE(r.lines.x + r.lines.w, r.body.x + r.body.w - 6) << "and on the right";
            // Checked both ways: in a card the words start at or below the tag's lower edge, and
            // in the strip they must start above it, which puts them beside the tag.
            EXPECT_EQ(r.lines.y >= r.badge.y + r.badge.h, c.card) << c.frame.y;
            // `skip` is empty when the view asks for none, so it is tested before it is read. This
            // sideways gap is asked of the strip alone.
            if (r.skip && !c.card) {
                EXPECT_LE(r.lines.x + r.lines.w, r.skip->x) << "clear of Skip";
            }
        }
}

}  // namespace
}  // namespace host
