/*
 * Matches pointer releases with the press that came before them. A Down records position,
 * placement and time in the caller's GadsmePress, which must outlive the call because the Up may
 * come in a later frame.
 */
#include "ads/ingame/billboard/networks/GadsmeTap.h"

#include <cmath>

namespace muster::billboard {

TapFrame readTaps(GadsmePress& press, const std::vector<engine::PointerEvent>& events, int64_t nowUtcMs,
                  const std::function<PressHit(engine::Vec2)>& hitAt) {
    TapFrame frame;
    for (const auto& event : events) {
        if (event.kind == engine::PointerEvent::Kind::Down) {
            // Cleared before the hit test, so a blocked press or one without a camera leaves no
            // older placement for the next Up to tap.
            press.placementClick.reset();
            press.tClickDown = 0;
            press.posClick = event.position;
            PressHit hit = hitAt(event.position);
            if (hit.blocked) continue;
            if (hit.noCamera) {
                frame.noCamera = true;
                return frame;
            }
            press.placementClick = engine::Handle<engine::GadsmePlacement>(hit.placement);
            if (hit.placement) press.tClickDown = nowUtcMs;
        } else if (event.kind == engine::PointerEvent::Kind::Up) {
            engine::GadsmePlacement* placement = press.placementClick.get();
            if (!placement) continue;
            // Both limits are inclusive: a move of 10 pixels on each axis after 2000 ms is a tap,
            // while 11 pixels on one axis or 2001 ms is not.
            const bool still = std::fabs(event.position.x - press.posClick.x) <= kTapSlopPixels &&
                               std::fabs(event.position.y - press.posClick.y) <= kTapSlopPixels;
            if (still && nowUtcMs - press.tClickDown <= kTapWindowMs) frame.taps.push_back(placement);
        }
    }
    return frame;
}

bool uiBlocks(const std::vector<std::string>& hitNames, std::string_view ignore) {
    for (const auto& name : hitNames)
        if (ignore.find(name) == std::string_view::npos) return true;
    return false;
}

}  // namespace muster::billboard
