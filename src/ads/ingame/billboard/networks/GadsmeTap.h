#pragma once
// Which presses on a billboard are taps: a press that began over a placement and ends within 10
// pixels each way and 2000 ms (UTC) of its start. A pure function of the frame's pointer events,
// the clock and what lies under a press.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ingame_ads/GadsmeService.h"
#include "platform/input/Input.h"

namespace muster::billboard {

constexpr float kTapSlopPixels = 10;
constexpr int64_t kTapWindowMs = 2000;

// The press being followed.
struct GadsmePress {
    engine::Vec2 posClick{0};
    engine::Handle<engine::GadsmePlacement> placementClick;
    int64_t tClickDown = 0;
};

// What lies under a press: blocked by the UI, no camera to cast from, or the placement the ray
// met (none for a miss or a collider without one).
struct PressHit {
    bool blocked = false;
    bool noCamera = false;
    engine::GadsmePlacement* placement = nullptr;
};

struct TapFrame {
    std::vector<engine::GadsmePlacement*> taps;
    // A press found no camera: the frame's billboard steps are skipped.
    bool noCamera = false;
};

TapFrame readTaps(GadsmePress& press, const std::vector<engine::PointerEvent>& events, int64_t nowUtcMs,
                  const std::function<PressHit(engine::Vec2)>& hitAt);

// Whether UI hits, topmost first, block a press: the first hit whose name does not occur in the
// ignore text does (so with an empty text, only an object with an empty name is passed over).
bool uiBlocks(const std::vector<std::string>& hitNames, std::string_view ignore);

}  // namespace muster::billboard
