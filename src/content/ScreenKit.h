#pragma once
// Small builders the screens' layouts share, on top of the UI kit.

#include <string>

#include "platform/ui/Kit.h"

namespace muster::content {

// The foot of a game screen that a bottom banner takes, in canvas units: a 50 dp strip is 100 units
// on the narrowest window played (540 wide at 160 dpi, the canvas matched to its width), and less on
// wider ones. Controls anchored at the foot start at least this high.
inline constexpr float kBannerFoot = 110;

// A child with a rect transform at its default place, for its caller to place.
engine::GameObject& rectChild(engine::GameObject& parent, std::string name);
// A child that covers the whole of its parent.
engine::GameObject& stretched(engine::GameObject& parent, const char* name);
// A game screen's audio-ad slot: an empty rectangle at the upper right, under the coin counter and
// clear of the screens' top labels, that an audio ad draws itself over (an icon, or the skippable
// card laid out like it). Nothing shows there while no audio ad plays.
engine::RectTransform& audioAdSlot(engine::GameObject& screen);
// A label in the dark text colour without an outline, for text on a light panel.
engine::Text& darkText(engine::GameObject& parent, const char* name, const char* text, float size,
                       engine::Vec2 box);

}  // namespace muster::content
