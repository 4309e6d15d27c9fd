#pragma once
// Turns the UI into the renderer's draw list: every canvas in drawing order, each object's
// graphics before its children's, masks as clip pushes and pops, then the immediate-mode painters. Hidden
// objects, disabled graphics and branches whose group alpha is 0 add nothing. Rectangles and sizes come out
// in screen pixels, y down.

#include "platform/graphics/DrawList.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Engine;

// Appends the engine's UI to `out`.
void buildUiDrawList(Engine& engine, UiDrawList& out, const UiResources& resources = {});

}  // namespace engine
