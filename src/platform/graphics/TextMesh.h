#pragma once
// Text standing in the world, such as the number over a gate: one line in the heavy rounded face
// of the project, outlined, `size` world units tall, centred on its object (or starting or
// ending there, by `align`) and laid in the object's x-y plane, read by a viewer looking along
// the object's +z. With `faceCamera` it is turned as the camera is instead, so that it stands
// square to the screen and upright on it wherever its object turns (its position and scale
// still count). It is drawn while its object is active and it is enabled, hidden by what
// stands in front of it and fogged with distance.

#include <string>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

class TextMesh : public Component {
  public:
    TextMesh() { setListedKind(int(DrawableKind::Text)); }
    std::string text;
    float size = 1;
    Colour colour{1, 1, 1, 1};
    float outlineWidth = 0.12f;  // a share of the size
    Colour outlineColour{0.16f, 0.12f, 0.25f, 1};
    TextAlign align = TextAlign::Centre;
    bool faceCamera = false;
};

}  // namespace engine
