/*
 * Turns the view of a test ad and the screen into pixel rects, words and a network colour. It
 * holds no state, so the same input gives the same answer. layoutTestAd picks one of three layouts
 * by the shape of the kind and passes it the pixels per dp, by which the dp sizes are multiplied
 * as the rects are built. wordsOf reads the view alone, so the text can be had without a layout.
 * An optional rect is set just when the view offers that control.
 */
#include "host/sandbox/TestAdLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/graphics/Palette.h"

namespace host {

namespace {

using engine::UiRect;
namespace palette = engine::palette;

// Full-screen sizes, in dp.
constexpr float kMargin = 16;
constexpr float kBarTop = 12;
constexpr float kBarHeight = 44;
constexpr float kCloseSize = 44;
constexpr float kSkipWidth = 96;
constexpr float kBadgeWidth = 150;
constexpr float kBadgeHeight = 32;
constexpr float kCountdownWidth = 150;
constexpr float kCardMaxWidth = 460;
constexpr float kCardSide = 24;
constexpr float kCardGap = 24;
constexpr float kRewardStrip = 48;
constexpr float kActionHeight = 56;
constexpr float kTitleHeight = 110;
constexpr float kLinesHeight = 200;
constexpr float kIcon = 96;
// Banner sizes, in dp.
constexpr float kCollapseWidth = 44;
constexpr float kCollapseHeight = 30;
constexpr float kBannerTag = 64;
constexpr float kBannerAction = 76;
constexpr float kRectangleInset = 8;
constexpr float kAudioWidth = 240;
constexpr float kAudioHeight = 44;
constexpr float kAudioTop = 72;
const char* const kCross = "\u00D7";

float right(const UiRect& r) {
    return r.x + r.w;
}
float bottom(const UiRect& r) {
    return r.y + r.h;
}
UiRect inset(const UiRect& r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// Works down from the top bar and up from the safe bottom, and gives the card what is left
// between. On the default 540x960 screen at 160 dpi a rewarded card runs from y 80 to 864 and its
// reward strip from 888 to 936.
TestAdRects fullScreen(const TestAdView& view, const TestAdScreen& screen, float s) {
    TestAdRects r;
    r.scale = s;
    const UiRect& safe = screen.safe;
    // The area takes the whole screen, past the safe rect, so a tap at the edges does not fall
    // through to what lies beneath.
    r.area = {0, 0, screen.size.x, screen.size.y};
    const float margin = kMargin * s;
    r.topBar = {safe.x, safe.y + kBarTop * s, safe.w, kBarHeight * s};
    const float barMiddle = r.topBar.y + r.topBar.h / 2;
    r.badge = {safe.x + (safe.w - kBadgeWidth * s) / 2, barMiddle - kBadgeHeight * s / 2, kBadgeWidth * s,
               kBadgeHeight * s};
    if (view.skip) r.skip = UiRect{safe.x + margin, r.topBar.y, kSkipWidth * s, r.topBar.h};
    if (view.close != CloseState::None)
        r.close = UiRect{right(safe) - margin - kCloseSize * s, r.topBar.y, kCloseSize * s, kCloseSize * s};
    // Shares the right end of the bar with the close control and is laid out in either case; the
    // painter draws one or the other.
    r.countdown = {right(safe) - margin - kCountdownWidth * s, r.topBar.y, kCountdownWidth * s, r.topBar.h};

    // At scale 1 a 540 wide safe area would allow 492 and is held to 460, while a 360 wide one
    // gives 312.
    const float cardWidth = std::min(safe.w - 2 * kCardSide * s, kCardMaxWidth * s);
    const float cardTop = bottom(r.topBar) + kCardGap * s;
    const float cardBottom =
        bottom(safe) - kCardGap * s - (view.rewarded ? kRewardStrip * s + kCardGap * s : 0);
    // A screen too short for the bar and gaps gives a card of height 0, not a negative one.
    r.body = {safe.x + (safe.w - cardWidth) / 2, cardTop, cardWidth, std::max(0.0f, cardBottom - cardTop)};
    const float side = kCardSide * s;
    r.action = {r.body.x + side, bottom(r.body) - side - kActionHeight * s, r.body.w - 2 * side,
                kActionHeight * s};
    // The title and the lines under it, centred in the card above its call to action (and below
    // the icon of an icon ad).
    const float iconRoom = view.kind == engine::AdKind::NativeIconFull ? kIcon * s + kCardGap * s : 0;
    // The title gives way on a short card: at scale 1 a 784 tall card keeps the full 110, a 400
    // tall one gets 80.
    const float title = std::min(kTitleHeight * s, r.body.h * 0.2f);
    const float lines = std::min(kLinesHeight * s, std::max(0.0f, r.action.y - r.body.y - title - iconRoom));
    // Half the spare height goes above the text. With the card at 80 and the action at 784, 704 -
    // 110 - 200 leaves 394, so the title starts at 80 + 197 = 277.
    const float top = r.body.y + std::max(0.0f, (r.action.y - r.body.y - title - lines - iconRoom) / 2);
    r.icon = {r.body.x + (r.body.w - kIcon * s) / 2, top, kIcon * s, kIcon * s};
    r.title = {r.body.x + side, top + iconRoom, r.body.w - 2 * side, title};
    r.lines = {r.body.x + side, bottom(r.title), r.body.w - 2 * side, lines};
    r.rewardStrip = {r.body.x, bottom(r.body) + kCardGap * s, r.body.w, kRewardStrip * s};
    return r;
}

// A strip or a box at its place, with the collapse control on the edge that faces the game.
TestAdRects banner(const TestAdView& view, const TestAdScreen& screen, float s) {
    using engine::AdKind;
    TestAdRects r;
    r.scale = s;
    const UiRect& safe = screen.safe;
    float w = screen.size.x;
    float h = test_ad_size::kBannerDp * s;
    // The kind and the fold decide the height here, while view.collapsible further down decides
    // whether the control is offered. An ad that came folded is of such a kind but has no control.
    const bool collapsible = view.kind == AdKind::CollapsibleBanner || view.kind == AdKind::CollapsibleNative;
    if (collapsible && !view.collapsed) h = test_ad_size::kCollapsibleDp * s;
    float x = 0;
    float inset = 0;
    if (view.kind == AdKind::Rectangle) {
        w = test_ad_size::kRectangleWidthDp * s;
        h = test_ad_size::kRectangleHeightDp * s;
        // A rectangle is centred in the safe width and keeps an inset from the edge, where the
        // strips span the full screen width.
        x = safe.x + (safe.w - w) / 2;
        inset = kRectangleInset * s;
    }
    float y = 0;
    switch (view.position) {
        case BannerPosition::Bottom:
            y = bottom(safe) - h - inset;
            break;
        case BannerPosition::Top:
            y = safe.y + inset;
            break;
        case BannerPosition::Centre:
            y = safe.y + (safe.h - h) / 2;
            break;
    }
    r.body = {x, y, w, h};
    r.area = r.body;
    if (view.collapsible && !view.collapsed) {
        const float cw = kCollapseWidth * s;
        const float ch = kCollapseHeight * s;
        // The control lies outside the body, so hit tests must look at it apart from the area. At
        // scale 1 an unfolded banner at the bottom of a 960 tall screen starts at 760 and its
        // control at 730.
        const float cy = view.position == BannerPosition::Top ? bottom(r.body) : r.body.y - ch;
        r.collapse = UiRect{right(r.body) - kMargin * s - cw, cy, cw, ch};
    }
    const float pad = 6 * s;
    r.badge = {r.body.x + pad, r.body.y + pad, kBannerTag * s, std::min(h - 2 * pad, kBadgeHeight * s)};
    r.action = {right(r.body) - pad - kBannerAction * s, r.body.y + pad, kBannerAction * s,
                std::min(h - 2 * pad, kBadgeHeight * s)};
    // The text fills the gap between tag and action, less a pad on both sides: on a 540 wide strip
    // at scale 1 it runs from 76 to 452.
    r.lines = {right(r.badge) + pad, r.body.y, r.action.x - right(r.badge) - 2 * pad, h};
    return r;
}

TestAdRects inGame(const TestAdView& view, const TestAdScreen& screen, float s) {
    TestAdRects r;
    r.scale = s;
    if (view.frame) {
        r.body = *view.frame;
    } else {  // an audio ad's small player, near the top corner
        r.body = {right(screen.safe) - kMargin * s - kAudioWidth * s, screen.safe.y + kAudioTop * s,
                  kAudioWidth * s, kAudioHeight * s};
    }
    r.area = r.body;
    const float pad = 6 * s;
    r.badge = {r.body.x + pad, r.body.y + pad, kBannerTag * s,
               std::min(r.body.h - 2 * pad, kBadgeHeight * s)};
    if (view.skip)
        r.skip = UiRect{right(r.body) - pad - kSkipWidth * s, r.body.y + pad, kSkipWidth * s, r.badge.h};
    // At scale 1 the tag is up to 32 tall, so the limit is then 2 * 32 + 3 * 6 = 82: a 44 tall
    // player is a strip, a 100 tall frame a card.
    if (r.body.h < 2 * r.badge.h + 3 * pad) {  // a strip: the text beside the tag
        // Skip cuts the text short: in the 240 wide audio player at scale 1 the words get 56 with
        // it and 158 without.
        const float end = r.skip ? r.skip->x : right(r.body);
        r.lines = {right(r.badge) + pad, r.body.y, std::max(0.0f, end - right(r.badge) - 2 * pad), r.body.h};
        return r;
    }
    // A card: the tag and Skip along the top, the words across the width below them.
    r.lines = inset(r.body, pad);
    r.lines.y = bottom(r.badge);
    // The words reach from the tag's lower edge to one pad above the card's: 56 of a 100 tall card
    // at scale 1.
    r.lines.h = std::max(0.0f, bottom(r.body) - pad - r.lines.y);
    return r;
}

}  // namespace

TestAdRects layoutTestAd(const TestAdView& view, const TestAdScreen& screen) {
    // One dp is one pixel at 160 dpi and two at 320.
    const float s = screen.dpi / 160.0f;
    switch (engine::adKindInfo(view.kind).shape) {
        case engine::AdShape::FullScreen:
            return fullScreen(view, screen, s);
        case engine::AdShape::Banner:
            return banner(view, screen, s);
        case engine::AdShape::InGame:
            return inGame(view, screen, s);
    }
    return {};
}

TestAdWords wordsOf(const TestAdView& view) {
    TestAdWords w;
    w.tag = view.stackCount < 2
                ? "Test ad"
                : "Test ad " + std::to_string(view.stackIndex) + " of " + std::to_string(view.stackCount);
    w.network = view.network;
    w.kind = std::string(engine::adKindName(view.kind));
    if (view.collapsible) w.collapse = kCross;
    // Banners and in-game ads stop here, so their title, placement, countdown, reward and close
    // words stay empty.
    if (!engine::isFullScreen(view.kind)) return w;
    w.title = "Test ad";
    // The low-floor interstitials come from a second source of one network: their ads say so.
    if (view.network == "admob_low") w.network = "Test ad · AdMob low floor";
    // A network whose plug-in is not told the placement (the slot plug-ins) leaves the line out.
    if (!view.placement.empty()) w.placement = "placement " + view.placement;
    if (view.rewarded) {
        w.reward = view.earned ? "Reward earned" : "Watch to the end for the reward";
        if (!view.earned) w.countdown = "Reward in " + std::to_string(view.rewardSecondsLeft);
    }
    if (view.close == CloseState::Live) w.close = kCross;
    if (view.close == CloseState::Waiting) w.close = std::to_string(view.closeSecondsLeft);
    return w;
}

// Looks for an exact match with the network's id. Pass the id from the view, not the network word,
// which wordsOf may have replaced with display text.
engine::Colour testAdColour(std::string_view network) {
    static constexpr std::array<std::pair<std::string_view, engine::Colour>, 9> kColours{{
        {"admob", palette::adAdmob},
        {"admob_low", palette::adAdmobLow},
        {"ironsource", palette::adIronsource},
        {"mytarget", palette::adMytarget},
        {"yandex", palette::adYandex},
        {"gadsme", palette::adGadsme},
        {"adverty", palette::adAdverty},
        {"odeeo", palette::adOdeeo},
        {"audiomob", palette::adAudiomob},
    }};
    for (const auto& [name, colour] : kColours)
        if (name == network) return colour;
    return palette::adUnknownNetwork;
}

}  // namespace host
