#pragma once
// The common frame of the app shell's gates and popups: a backdrop over the whole screen that
// takes every tap, a frame (the popup's first child, which a tablet-shaped screen scales) and a
// kit panel in it that pops in each time the popup shows. Sizes are canvas units of the
// reference layout.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace muster::content::shellkit {

struct PopupFrame {
    engine::GameObject& frame;
    engine::Image& panel;
};

// `opaque`: the start-up gates hide the game completely, in the splash's colours; the other
// popups dim it.
PopupFrame popupFrame(engine::GameObject& root, engine::Vec2 panelSize, float panelY, bool opaque);
// A drawn picture in a box of this size, read at the pixel size that the box has on a screen of the
// reference layout's size, so that a large drawing costs no more than a small one.
engine::Image& icon(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                    engine::Vec2 size);
// A drawn picture that sits across the panel's top edge.
engine::Image& badge(engine::Image& panel, const std::string& sprite, float size);
// An image of a sprite from the shell's icon folder ("star" is assets/ui/shell/star.svg).
std::string iconPath(const std::string& name);
// A kit button with a drawn picture on its face instead of a label.
engine::Button& iconButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vec2 size, float iconSize);
// Places an element at `position` from its parent's centre.
void at(engine::Component& element, engine::Vec2 position);
// Binds a label to its localisation key, so that it follows the language and its font.
engine::Text& localised(engine::Text& label, const std::string& key);

}  // namespace muster::content::shellkit
