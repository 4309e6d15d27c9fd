/*
 * Draws one test ad through the immediate GUI from its view and the rects laid out for it.
 * paintTestAd picks the painter by the shape of the kind, the same choice the layout makes, so the
 * rects must come from the same view. The painters take their words from wordsOf and their
 * background from testAdColour. Later calls draw over earlier ones, which is why backgrounds and
 * shadows come first. Nothing is kept between calls.
 */
#include "host/sandbox/TestAdPainter.h"

#include <algorithm>
#include <string>

#include "platform/graphics/Palette.h"
#include "platform/ui/ImmediateGui.h"

namespace host {

namespace {

using engine::UiRect;
namespace palette = engine::palette;

// Type sizes and rounding, in dp.
constexpr float kTitleSize = 64;
constexpr float kNetworkSize = 32;
constexpr float kKindSize = 24;
constexpr float kPlacementSize = 19;
constexpr float kControlSize = 22;
constexpr float kCloseGlyphSize = 30;
constexpr float kBannerTextSize = 18;
constexpr float kTagSize = 15;
constexpr float kCardRadius = 24;
constexpr float kPillRadius = 22;
constexpr float kOutline = 2;
constexpr float kShadowDrop = 6;
constexpr float kLineDp = 48;
constexpr float kIconTextSize = 36;  // a line of the card's text
constexpr float kCharShare = 0.62f;
const char* const kBetween = " \u2013 ";  // between the network and the kind on one line

// The size comes in pixels, already scaled by the caller; s is used for the outline width alone.
engine::ImmediateTextStyle textStyle(float size, engine::Colour colour, float s, bool outlined) {
    engine::ImmediateTextStyle style;
    style.pixelSize = size;
    style.colour = colour;
    style.align = engine::TextAlign::Centre;
    style.valign = engine::TextVAlign::Middle;
    if (outlined) {
        style.outlineWidth = kOutline * s;
        style.outlineColour = palette::textOutline;
    }
    return style;
}

// A full-width band of r that starts `from` pixels below its top.
UiRect row(const UiRect& r, float from, float height) {
    return {r.x, r.y + from, r.w, height};
}
float right(const UiRect& r) {
    return r.x + r.w;
}

// A rounded button-like pill with its text.
void pill(engine::ImmediateGui& gui, const UiRect& r, engine::Colour fill, const std::string& text,
          engine::Colour ink, float textSize, float s) {
    // Half the height is the largest radius that still makes sense: at scale 1 a 32 tall tag gets
    // 16 and so round ends, a 56 tall button gets 22.
    gui.panel(r, fill, std::min(r.h / 2, kPillRadius * s));
    gui.label(r, text, textStyle(textSize, ink, s, false));
}

void paintFullScreen(engine::ImmediateGui& gui, const TestAdView& view, const TestAdRects& r) {
    const float s = r.scale;
    const TestAdWords words = wordsOf(view);
    // Coloured by the id in the view, since the network word may be display text that matches no
    // colour.
    gui.panel(r.area, testAdColour(view.network), 0);
    pill(gui, r.badge, palette::adMark, words.tag, palette::textDark, kTagSize * s, s);
    if (r.skip) pill(gui, *r.skip, palette::adShade, "Skip", palette::textWhite, kControlSize * s, s);
    // The close control and the countdown share one place, so the countdown is drawn just while no
    // close is offered. A close still waiting shows its seconds in the shaded style of the other
    // inactive-looking pills.
    if (r.close) {
        if (view.close == CloseState::Live)
            pill(gui, *r.close, palette::textWhite, words.close, palette::textDark, kCloseGlyphSize * s, s);
        else
            pill(gui, *r.close, palette::adShade, words.close, palette::textWhite, kControlSize * s, s);
    } else if (!words.countdown.empty()) {
        pill(gui, r.countdown, palette::adShade, words.countdown, palette::textWhite, kControlSize * s, s);
    }

    // The shadow is the card's own rect moved down, drawn first so that just its lower edge shows
    // from under the card.
    UiRect shadow = r.body;
    shadow.y += kShadowDrop * s;
    gui.panel(shadow, palette::adShade, kCardRadius * s);
    gui.panel(r.body, palette::adCard, kCardRadius * s);
    if (view.kind == engine::AdKind::NativeIconFull) {
        gui.panel(r.icon, palette::adMark, r.icon.w * 0.22f);
        gui.label(r.icon, "AD", textStyle(kIconTextSize * s, palette::textDark, s, false));
    }
    // Bound by the width as well: at scale 1 a 412 wide title keeps 64, a 210 wide one gets 50.
    const float title = std::min(kTitleSize * s, r.title.w / 4.2f);
    gui.label(r.title, words.title, textStyle(title, palette::textWhite, s, true));
    // Network, kind and placement close under the title, as much room as the card gives.
    const float line = std::min(r.lines.h / 4, kLineDp * s);
    // The rows start half a line down and end at 3.5 lines, inside the 4 that fit. With 200 to
    // fill at scale 1 a line is 48 and the rows start at 24, 72 and 120.
    gui.label(row(r.lines, line * 0.5f, line), words.network,
              textStyle(kNetworkSize * s, palette::textGold, s, true));
    gui.label(row(r.lines, line * 1.5f, line), words.kind,
              textStyle(kKindSize * s, palette::textWhite, s, true));
    gui.label(row(r.lines, line * 2.5f, line), words.placement,
              textStyle(kPlacementSize * s, palette::textWhite, s, false));
    pill(gui, r.action, palette::textWhite, "Learn more", palette::textDark, kControlSize * s, s);

    if (!view.rewarded) return;
    if (view.earned) {
        pill(gui, r.rewardStrip, palette::adMark, words.reward, palette::textDark, kControlSize * s, s);
        return;
    }
    gui.panel(r.rewardStrip, palette::progressTrack, r.rewardStrip.h / 2);
    UiRect fill = r.rewardStrip;
    // The bar is kept at least as wide as it is tall so its round ends hold their shape. On a 460
    // by 48 strip a progress of 0.05 would be 23 wide and is drawn 48 wide; 0.5 gives 230.
    fill.w = std::max(fill.h, fill.w * std::clamp(view.rewardProgress, 0.0f, 1.0f));
    gui.panel(fill, palette::progressFill, fill.h / 2);
    gui.label(r.rewardStrip, words.reward, textStyle(kPlacementSize * s, palette::textWhite, s, true));
}

void paintBanner(engine::ImmediateGui& gui, const TestAdView& view, const TestAdRects& r) {
    const float s = r.scale;
    const TestAdWords words = wordsOf(view);
    // The limit is 100 dp: a 50 dp strip or a folded banner gets one line, an unfolded one of 200
    // dp the stacked text.
    const bool box = view.kind == engine::AdKind::Rectangle || r.body.h > 2 * test_ad_size::kBannerDp * s;
    gui.panel(r.body, testAdColour(view.network), view.kind == engine::AdKind::Rectangle ? 12 * s : 0);
    pill(gui, r.badge, palette::adMark, words.tag, palette::textDark, kTagSize * s, s);
    const bool native = engine::adKindInfo(view.kind).native;
    if (native) pill(gui, r.action, palette::textWhite, "Open", palette::textDark, kTagSize * s, s);
    if (!box) {
        UiRect text = r.lines;
        // Without an action button the text may run on to the right edge: on a 540 wide strip at
        // scale 1 its width grows from 376 to 458.
        if (!native) text.w = right(r.body) - text.x - 6 * s;
        gui.label(text, words.network + kBetween + words.kind,
                  textStyle(kBannerTextSize * s, palette::textWhite, s, true));
    } else {
        const UiRect& b = r.body;
        // The three rows cover the box from a quarter to four fifths of its height, below the
        // small tag at the top.
        gui.label({b.x, b.y + b.h * 0.25f, b.w, b.h * 0.25f}, words.tag,
                  textStyle(std::min(44 * s, b.w / 5), palette::textWhite, s, true));
        gui.label({b.x, b.y + b.h * 0.5f, b.w, b.h * 0.15f}, words.network,
                  textStyle(kKindSize * s, palette::textGold, s, true));
        gui.label({b.x, b.y + b.h * 0.65f, b.w, b.h * 0.15f}, words.kind,
                  textStyle(kBannerTextSize * s, palette::textWhite, s, true));
    }
    if (r.collapse)
        pill(gui, *r.collapse, palette::adShade, words.collapse, palette::textWhite, kControlSize * s, s);
}

// The largest size up to `size` at which one line of `text` stays inside `width`: the bold face
// takes about kCharShare of its size a character, outline included.
float fitted(const std::string& text, float width, float size) {
    // Counts characters, not bytes, by passing over UTF-8 continuation bytes: the dash between
    // network and kind is three bytes but one character.
    const auto chars =
        float(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    // Twenty characters in a width of 124 give 124 / (20 * 0.62) = 10. An empty text keeps the
    // full size, which also avoids a division by zero.
    return chars > 0 ? std::min(size, width / (chars * kCharShare)) : size;
}

void paintInGame(engine::ImmediateGui& gui, const TestAdView& view, const TestAdRects& r) {
    const float s = r.scale;
    const TestAdWords words = wordsOf(view);
    gui.panel(r.body, testAdColour(view.network), 8 * s);
    pill(gui, r.badge, palette::adMark, words.tag, palette::textDark, kTagSize * s, s);
    if (r.skip) pill(gui, *r.skip, palette::adShade, "Skip", palette::textWhite, kTagSize * s, s);
    // The outline spreads past the glyphs on both sides, so its width is taken off twice.
    const float room = r.lines.w - 2 * kOutline * s;
    const float size = std::min(kBannerTextSize * s, r.lines.h * 0.8f);
    // Judged by height alone, apart from the layout's own strip test. At scale 1 the text size is
    // 18 and the limit 43.2, so a 40 tall strip gets one line and a 44 tall one two rows.
    if (r.lines.h < 2.4f * size) {  // one line beside the tag
        const std::string line = words.network + kBetween + words.kind;
        gui.label(r.lines, line, textStyle(fitted(line, room, size), palette::textWhite, s, true));
        return;
    }
    // A card: the network in gold over the kind, each within the card's width.
    const float half = r.lines.h / 2;
    gui.label({r.lines.x, r.lines.y, r.lines.w, half}, words.network,
              textStyle(fitted(words.network, room, std::min(kKindSize * s, half * 0.8f)), palette::textGold,
                        s, true));
    gui.label({r.lines.x, r.lines.y + half, r.lines.w, half}, words.kind,
              textStyle(fitted(words.kind, room, std::min(kBannerTextSize * s, half * 0.8f)),
                        palette::textWhite, s, true));
}

}  // namespace

void paintTestAd(engine::ImmediateGui& gui, const TestAdView& view, const TestAdRects& rects) {
    switch (engine::adKindInfo(view.kind).shape) {
        case engine::AdShape::FullScreen:
            paintFullScreen(gui, view, rects);
            break;
        case engine::AdShape::Banner:
            paintBanner(gui, view, rects);
            break;
        case engine::AdShape::InGame:
            paintInGame(gui, view, rects);
            break;
    }
}

}  // namespace host
