#pragma once
// Where a UI element sits inside its parent's rectangle. Layout values are canvas units with y
// up, measured from the parent's lower-left corner: anchors (0..1 of the parent's size) mark a
// reference area in the parent, the size delta is how much larger the element is than that area,
// the pivot (0..1 of the element's own size) is the point that the anchored position moves away
// from the anchors' reference point, and scales are applied about. The anchored position lives in
// the object's Transform (its local x and y), and the Transform's local scale scales the element
// and everything inside it, so moving and scaling tweens work on UI as on the world. The
// Transform's turn about z (positive: counter-clockwise on screen) turns the element and
// everything inside it about its pivot, as drawn and as hit by the pointer.
// Re-parent UI objects with worldPositionStays false to keep their layout.

#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

// A laid-out rectangle in screen pixels (y down), with the pixels per canvas unit that hold
// inside it (the canvas scale times every local scale on the way down). A turned element keeps
// its unturned size: `rect` is centred where its turned centre lies, and `rotation` (degrees,
// counter-clockwise on screen) is its turn and every turn above it, about that centre.
struct LayoutFrame {
    UiRect rect;
    Vec2 unitScale{1, 1};
    float rotation = 0;

    Vec2 centre() const { return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }
    // Whether a screen point lies inside the turned rectangle.
    bool contains(Vec2 screenPoint) const;
    // A point given in the unturned rectangle's screen space, where it lies once turned.
    Vec2 turned(Vec2 unturnedPoint) const;
    // The smallest screen rectangle that holds the turned rectangle.
    UiRect bounds() const;
};

// `v` turned by `degrees` counter-clockwise on a screen whose y runs down.
Vec2 turnOnScreen(Vec2 v, float degrees);

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // The anchored position with the element's depth before its canvas (the local z) as its third part.
    Vec3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vec3 position);
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta * (Vec2(1) - pivot); }
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // ---- shorthands ----
    // Anchors together at `anchor`, the pivot there too, this size, this position from it.
    void place(Vec2 anchor, Vec2 size, Vec2 position = Vec2(0));
    // Anchors at the parent's corners, inset by `inset` units on every side.
    void stretch(float inset = 0);
    // Anchors spanning the given fractions of the parent, with no offsets.
    void stretchBetween(Vec2 min, Vec2 max);

    // This element laid out inside its parent's frame.
    LayoutFrame frameIn(const LayoutFrame& parent) const;
    // The element's frame on screen, through its parents up to its canvas.
    LayoutFrame screenFrame() const;
    UiRect screenRect() const { return screenFrame().rect; }
    // The element's own size in canvas units, under its current parent.
    Vec2 size() const;
    // A screen point as fractions of this element's rectangle: (0, 0) lower left, (1, 1) upper right.
    Vec2 screenToNormalized(Vec2 screenPoint) const;
    // The element's own turn about z in degrees, within (-180, 180].
    float localTurn() const;
};

// The frame an object's children are laid out in: its RectTransform's, or its parent's when it
// has none; a canvas gives the whole screen. Objects outside any canvas get the bare screen.
LayoutFrame layoutFrameOf(const GameObject& object);

}  // namespace engine
