#pragma once
// A line drawn through points as a flat ribbon that turns about the line to face the camera, as
// beams and trails are drawn. Its width and colour run from the start's to the end's over the
// line's length (by distance along it, not by point count). Points are in world space, or in
// its object's space when `useWorldSpace` is off. It is drawn while its object is active and it
// is enabled, unlit, blended and fogged like the world.

#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
  public:
    LineRenderer() { setListedKind(int(DrawableKind::Line)); }
    bool useWorldSpace = true;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Colour startColour{1, 1, 1, 1};
    Colour endColour{1, 1, 1, 1};

    int positionCount() const { return int(positions_.size()); }
    // New points stand at the origin.
    void setPositionCount(int count);
    // A bad index changes nothing (and reads the origin).
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    // The points in world space.
    std::vector<Vec3> worldPositions() const;

  private:
    std::vector<Vec3> positions_;
};

// Appends the line's ribbon as triangles, turned to face an eye at `eye`: two for each segment.
// Nothing for fewer than two points.
void appendRibbon(const LineRenderer& line, Vec3 eye, std::vector<UnlitVertex>& out);

}  // namespace engine
