#pragma once
// Small builders the screens' layouts share, on top of the UI kit.

#include <string>

#include "platform/ui/Kit.h"

namespace muster::content {

// A child with a rect transform at its default place, for its caller to place.
engine::GameObject& rectChild(engine::GameObject& parent, std::string name);
// A child that covers the whole of its parent.
engine::GameObject& stretched(engine::GameObject& parent, const char* name);
// A label in the dark text colour without an outline, for text on a light panel.
engine::Text& darkText(engine::GameObject& parent, const char* name, const char* text, float size,
                       engine::Vec2 box);

}  // namespace muster::content
