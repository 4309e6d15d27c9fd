#pragma once
// The reference figure of the low-poly look: a round-headed toy soldier with eyes, body, arms,
// legs and a sword, 196 triangles, standing on y = 0 and facing +z, 1.6 units tall. The
// benchmark draws crowds of it, and unit models can start from it.

#include "platform/graphics/DrawList.h"

namespace engine::mesh {

struct FigureColours {
    Colour body;
    Colour bodyDark;  // legs and hands
    Colour skin;
    Colour weapon;
};

MeshData referenceFigure(const FigureColours& colours);
// The figure in ally blue.
MeshData referenceFigure();

}  // namespace engine::mesh
