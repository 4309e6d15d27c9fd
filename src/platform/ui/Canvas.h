#pragma once
// A canvas: the root of a tree of UI elements drawn over the 3D scene, covering the whole
// screen. Canvases draw in order of their sort order (lower first), and within one canvas in
// hierarchy order: a child over its parent, a later sibling over an earlier one. A canvas inside
// another canvas is only a container of its parent's. The canvas's scale (screen pixels per
// canvas unit) comes from a CanvasScaler on the same object, or from its own scale factor.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

class Camera;

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    float scaleFactor = 1;  // used when there is no CanvasScaler
    // The camera a UI layer names as the one it renders through. The canvas is drawn in screen
    // pixels whatever this holds; it tells which layer's camera is live.
    Handle<Camera> renderCamera;

    // Screen pixels per canvas unit.
    float scale() const;
    // The canvas's size in canvas units.
    Vec2 size() const;
    // The whole screen, at the canvas's scale.
    LayoutFrame rootFrame() const;
    // False for a canvas nested in another, which only groups its parent's elements.
    bool isRootCanvas() const;

    void onEnable() override;
    void onDisable() override;
};

// Keeps a canvas at one apparent size across screens, from a reference resolution in canvas
// units (1080x1920 by default, the portrait layout everything is designed at).
class CanvasScaler : public Component {
  public:
    enum class Mode {
        // Blends, on a log scale, between fitting the width (match 0) and the height (match 1).
        MatchWidthOrHeight,
        // The whole reference area stays visible; the canvas grows along the longer side.
        Expand,
        // The reference area fills the screen; parts of it may fall outside.
        Shrink,
    };
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    Mode mode = Mode::MatchWidthOrHeight;
    Vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit on a screen of this size.
    float scaleFor(Vec2 screenSize) const;
};

}  // namespace engine
