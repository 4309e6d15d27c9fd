#pragma once
// The sandbox's test ads on screen, for every kind of ad: banners in their place (sized in dp),
// full-screen ads over the game in their network's colour with a big "Test ad", the network,
// kind and placement, a close control that goes live after a while, a countdown and "Reward
// earned" for rewarded ads, and a second ad lying over the first. Every sandbox network draws
// through it; the window's mouse and the test driver's taps close it alike.
//
// While a full-screen ad is up the app is paused (one pause hold for all of them, taken by the
// first and released by the last to close), so the presenter draws, takes taps and ticks its
// clocks on the wall clock, as an overlay above every canvas: its controls come first among the
// visible controls and the game's controls beneath are unreachable.
//
// It reports each ad's life to the network that showed it (shown, clicked, rewarded, closed) and
// records `ad shown` and `ad closed` with the ad's network and kind. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/ads/AdKinds.h"
#include "platform/graphics/DrawList.h"

namespace engine {
class Engine;
}

namespace host {

// When an earned reward is reported, against the close: the sandbox's per-network `reward`.
enum class RewardTiming {
    BeforeClose,  // as the countdown ends, while the ad is still up ("before_close")
    AfterClose,   // just after the close ("after_close")
    None,         // never, though the reward was earned ("none")
};

// Where a banner sits on the screen.
enum class BannerPosition { Bottom, Top, Centre };

// One ad to put on screen.
struct TestAdShow {
    std::string network;  // as in the sandbox's `fill`: "admob", "ironsource", ...
    engine::AdKind kind = engine::AdKind::Interstitial;
    std::string placement;  // the app's placement name, written on the ad
    std::string unitId;
    // Seconds (wall clock, the app paused or not) from the show to the ad taking the screen. A
    // phone takes a moment to hand the screen to a full-screen ad, and the app runs on meanwhile
    // and pauses only as the ad comes up; so an ad shown a little after another one, while that
    // one is still coming up, lies over it. Until it is up an ad draws nothing and reports nothing.
    double comeUpSeconds = 0;
    // Full-screen ads: seconds (wall clock) until the close control is live; a native
    // full-screen ad passes its own.
    double closeAfterSeconds = 1;
    // Rewarded ads: the countdown to sit through for the reward, in seconds (wall clock).
    double rewardSeconds = 5;
    RewardTiming rewardTiming = RewardTiming::BeforeClose;
    // A native full-screen ad without its close control (it ends on a click or a hide), and a
    // collapsible banner without its collapse control (it shows folded).
    bool hideClose = false;
    // A native full-screen ad that closes when its body is tapped.
    bool closeOnClick = false;
    BannerPosition position = BannerPosition::Bottom;
    // An ad drawn in the game's own views (a native, a billboard): where, in screen pixels.
    std::optional<engine::UiRect> frame;
    // ---- audio ads ----
    // An in-game ad that follows a place of the game's: asked at every tick, a rect moves the ad
    // there, none leaves it where it last was.
    std::function<std::optional<engine::UiRect>()> follow;
    // An in-game ad that can be skipped: seconds (wall clock) from its show until Skip takes taps;
    // negative: never.
    double skipAfterSeconds = -1;
    // ---- end of audio ads ----
};

// The time a phone takes to hand the screen to a full-screen ad, as the stand-ins of networks
// pass it (`comeUpSeconds`): longer than the short delay that puts a first ad over a second one
// shown with it.
inline constexpr double kFullScreenComeUpSeconds = 0.25;

// What an ad on screen goes through, reported in this order: Shown once; Clicked for each tap
// on its body; Rewarded at most once, when earned and as its timing says; Closed. Nothing comes
// after Closed but a reward timed after the close.
enum class TestAdPresented { Shown, Clicked, Rewarded, Closed };

// The names of the presenter's controls, as `ui` lists them and `tap NAME` finds them.
namespace test_ad_controls {
inline constexpr const char* kClose = "TestAdClose";        // closes a full-screen ad
inline constexpr const char* kSkip = "TestAdSkip";          // leaves a rewarded ad unearned
inline constexpr const char* kBody = "TestAdBody";          // a click on the ad
inline constexpr const char* kCollapse = "TestAdCollapse";  // folds a collapsible banner
}  // namespace test_ad_controls

using PresentedAdId = uint64_t;  // 0 is none

class TestAdPresenter {
  public:
    using Listener = std::function<void(TestAdPresented)>;

    // Shows a short line to the user (a click's notice).
    using Notice = std::function<void(std::string)>;

    TestAdPresenter(engine::Engine& engine, Notice notice);
    ~TestAdPresenter();
    TestAdPresenter(const TestAdPresenter&) = delete;
    TestAdPresenter& operator=(const TestAdPresenter&) = delete;

    // Puts the ad on screen, at once or once its come-up time has passed; `listener` hears Shown
    // as it comes up (from inside this call when at once) and the rest later. A full-screen ad
    // lies over any already up. Returns 0, logged, with nothing reported, for a kind it cannot
    // show.
    PresentedAdId show(TestAdShow ad, Listener listener);
    // Takes the ad off screen as its network would: Closed, unless it is gone already. An ad
    // still coming up never comes up; it hears Closed alone.
    void hide(PresentedAdId id);

    // Moves the ads' clocks on to the wall clock's present: ads whose come-up time has passed
    // come up, and a rewarded countdown that has run out earns its reward. The host calls it
    // every frame, the app paused or not.
    void tick();

    // The ads up now, full-screen ones and all (not those still coming up).
    int adsUp() const;
    int fullScreenUp() const;
    bool isUp(PresentedAdId id) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// ---- audio ads ----
// Show and hide through a presenter held weakly, by a stand-in that may outlive it: once it has
// gone nothing shows (0) and nothing is hidden.
inline PresentedAdId showThrough(const std::weak_ptr<TestAdPresenter>& presenter, TestAdShow ad,
                                 TestAdPresenter::Listener listener) {
    auto live = presenter.lock();
    return live ? live->show(std::move(ad), std::move(listener)) : 0;
}
inline void hideThrough(const std::weak_ptr<TestAdPresenter>& presenter, PresentedAdId id) {
    if (auto live = presenter.lock(); live && id) live->hide(id);
}
// ---- end of audio ads ----

}  // namespace host
