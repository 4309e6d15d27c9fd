/*
 * Keeps one text and the wall-clock moment it was shown, and works out from their age in each
 * paint whether to draw the strip and how opaque it is. No timer runs and nothing is cleared: an
 * expired text simply stops being drawn.
 */
#include "host/NoticeToast.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/graphics/Palette.h"
#include "platform/ui/ImmediateGui.h"

namespace host {

namespace {
namespace palette = engine::palette;

// Sizes at the reference height of 960 pixels, scaled with the screen's height.
constexpr float kReferenceHeight = 960;
constexpr float kSideMargin = 24;
constexpr float kStripHeight = 78;
constexpr float kCornerRadius = 18;
constexpr float kTextPadding = 16;
constexpr float kTextSize = 21;
constexpr float kOutline = 2;
// The strip's top, as a fraction of the screen's height: above a bottom banner.
constexpr float kStripTop = 0.78f;
constexpr float kStripAlpha = 0.82f;
}  // namespace

// The painter captures `this`, so it must be removed before the object goes, as the destructor
// does.
NoticeToast::NoticeToast(engine::Engine& engine) : engine_(engine) {
    painter_ =
        engine::ImmediateGui::of(engine_).addPainter([this](engine::ImmediateGui& gui) { paint(gui); });
}

NoticeToast::~NoticeToast() {
    // Looked up as a pointer and checked, so a service that is absent by then is passed over.
    if (auto* gui = engine_.service<engine::ImmediateGui>()) gui->removePainter(painter_);
}

void NoticeToast::show(std::string text) {
    text_ = std::move(text);
    shownAtMillis_ = engine_.wallClock().utcMillis();
}

void NoticeToast::paint(engine::ImmediateGui& gui) {
    if (text_.empty()) return;
    const int64_t age = engine_.wallClock().utcMillis() - shownAtMillis_;
    // A negative age means the wall clock was set back since show(); the notice stays hidden then.
    if (age < 0 || age >= kShowMillis) return;
    // Full strength until age 2100, then linear: at age 2300, 200 / 400 gives 0.5.
    const float fade = std::min(1.0f, float(kShowMillis - age) / float(kFadeMillis));
    const engine::Vec2 screen = gui.screenSize();
    // A screen 1920 high gives scale 2, so the margin is 48 and the strip 156 high.
    const float scale = screen.y / kReferenceHeight;
    const float margin = kSideMargin * scale;
    const engine::UiRect strip{margin, screen.y * kStripTop, screen.x - 2 * margin, kStripHeight * scale};
    gui.panel(strip, palette::withAlpha(palette::textOutline, kStripAlpha * fade), kCornerRadius * scale);
    engine::ImmediateTextStyle style;
    style.pixelSize = kTextSize * scale;
    style.colour = palette::withAlpha(palette::textWhite, fade);
    style.outlineWidth = kOutline * scale;
    style.outlineColour = palette::withAlpha(palette::textOutline, fade);
    style.align = engine::TextAlign::Centre;
    style.valign = engine::TextVAlign::Middle;
    style.wrap = true;
    const float padding = kTextPadding * scale;
    gui.label({strip.x + padding, strip.y, strip.w - 2 * padding, strip.h}, text_, style);
}

}  // namespace host
