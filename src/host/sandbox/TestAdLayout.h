#pragma once
// Where the parts of one test ad lie on the screen, and what it shows at a moment: a pure
// function of the ad's view (kind, place, which controls it offers now) and the screen (size,
// safe area, dpi). Banners are measured in dp (dpi / 160 pixels each): 50 dp tall for a banner
// or a banner-native, 300x250 dp for a rectangle, taller for a collapsible kind until folded.
// Full-screen ads cover the whole screen. The presenter draws and hit-tests by the same rects.

#include <optional>
#include <string>

#include "host/sandbox/TestAdPresenter.h"
#include "platform/graphics/DrawList.h"

namespace host {

// The close control of a full-screen ad.
enum class CloseState {
    None,     // not offered: a native ad without one, or a rewarded ad still counting down
    Waiting,  // shown, with the seconds left, not yet taking taps
    Live,
};

// One ad as it shows now.
struct TestAdView {
    engine::AdKind kind = engine::AdKind::Interstitial;
    std::string network;
    std::string placement;
    BannerPosition position = BannerPosition::Bottom;
    std::optional<engine::UiRect> frame;  // in-game ads: the place the game gives
    bool collapsible = false;             // a collapsible banner still unfolded, with its control
    bool collapsed = false;
    CloseState close = CloseState::None;
    int closeSecondsLeft = 0;
    bool skip = false;          // a rewarded ad before its reward: Skip takes taps
    int rewardSecondsLeft = 0;  // shown while counting down
    float rewardProgress = 0;   // of the countdown, 0 to 1
    bool rewarded = false;      // the kind can earn a reward
    bool earned = false;
    int stackIndex = 1;  // this full-screen ad's place among those up, from 1 at the bottom
    int stackCount = 1;
};

struct TestAdScreen {
    engine::Vec2 size{540, 960};
    engine::UiRect safe{0, 0, 540, 960};
    float dpi = 160;
};

struct TestAdRects {
    engine::UiRect area;  // all it covers
    engine::UiRect body;  // the ad itself: a tap there is a click
    std::optional<engine::UiRect> close, skip, collapse;
    engine::UiRect topBar;  // full-screen: the strip of the controls and the badge
    engine::UiRect badge;   // the "Test ad" tag
    engine::UiRect countdown;
    engine::UiRect icon;    // an icon ad's icon
    engine::UiRect title;   // the big "Test ad"
    engine::UiRect lines;   // network, kind and placement
    engine::UiRect action;  // the body's call to action
    engine::UiRect rewardStrip;
    float scale = 1;  // pixels per dp
};

namespace test_ad_size {
inline constexpr float kBannerDp = 50;
inline constexpr float kCollapsibleDp = 200;  // unfolded
inline constexpr float kRectangleWidthDp = 300;
inline constexpr float kRectangleHeightDp = 250;
}  // namespace test_ad_size

TestAdRects layoutTestAd(const TestAdView& view, const TestAdScreen& screen);

// The words the ad shows now; empty where it shows none.
struct TestAdWords {
    std::string tag;    // "Test ad", or "Test ad 2 of 2" over another
    std::string title;  // the big "Test ad" of a full-screen ad
    std::string network, kind, placement;
    std::string countdown;  // "Reward in 3"
    std::string reward;     // "Reward earned", or what earns it
    std::string close;      // the close control's face: "×", or the seconds until it is live
    std::string collapse;   // a collapsible banner's control: "×"
};

TestAdWords wordsOf(const TestAdView& view);

// The network's colour, from the palette; an unknown network's is grey.
engine::Colour testAdColour(std::string_view network);

}  // namespace host
