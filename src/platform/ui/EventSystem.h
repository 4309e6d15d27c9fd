#pragma once
// The UI's event system: each frame, in the engine's input phase, it hit-tests every pointer
// event against the canvases and hands pointer events (down, up, click, enter, exit, begin
// drag, drag, end drag) to the components that handle them (see PointerEvents.h). It also
// answers what lies under a point and which controls are on screen, for the test driver's
// `ui` record and its taps by name, and hands the back key to the topmost close control. One lives in each
// engine, as a service; canvases register with it while enabled. Points are screen pixels, y down.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/engine/FrameHook.h"
#include "platform/graphics/DrawList.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Engine;
class UiOverlay;
class GameObject;
class Selectable;

// A control as the test driver sees it.
struct VisibleControl {
    std::string name;   // the object's name
    std::string label;  // the first active text inside it, if any
    std::string kind;   // "button", "slider", "toggle" or "control"
    UiRect rect;        // its visible part, in screen pixels
    Vec2 centre{0};     // where a tap lands on it
    bool interactable = false;
    bool reachable = false;         // a tap at the centre reaches this control (nothing covers it)
    Selectable* control = nullptr;  // good until the UI changes
};

class EventSystem {
  public:
    // How far, in screen pixels, a held pointer moves before it counts as a drag.
    static constexpr float kDefaultDragThreshold = 10;

    // The engine's event system, made (with its input) on first use.
    static EventSystem& of(Engine& engine);
    // The running engine's event system, or null when it has none yet.
    static EventSystem* currentOrNull();

    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float dragThreshold = kDefaultDragThreshold;

    // ---- canvases ----
    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);
    // The root canvases that are on, in drawing order (sort order, then registration).
    std::vector<Canvas*> canvasesInOrder() const;

    // ---- overlays above every canvas ----
    // The overlay lies above those added before it; it stays until removed.
    void addOverlay(UiOverlay& overlay);
    void removeOverlay(UiOverlay& overlay);
    // Whether an overlay hides the whole screen: the world and the canvases need no drawing.
    bool screenCovered() const;
    // The texts on the overlays, the topmost overlay's first, as (name, text).
    std::vector<std::pair<std::string, std::string>> overlayTexts() const;

    // ---- queries ----
    // The topmost raycast target under the point, or null.
    GameObject* raycast(Vec2 screenPoint) const;
    // Every raycast target under the point, the topmost first (world taps look past some of them).
    std::vector<GameObject*> hitsUnder(Vec2 screenPoint) const;
    // The control of a canvas that a tap at the point reaches, or null (also under an overlay).
    Selectable* controlAt(Vec2 screenPoint) const;
    // Whether the pointer is over a UI raycast target now (tested when asked, so that layout
    // moved under a still pointer counts), and whether the press that is held (or was last)
    // began over one: the game leaves such presses to the UI.
    bool pointerOverUi() const;
    bool pressBeganOverUi() const { return pressOverUi_; }
    // The overlays' controls first, the topmost overlay's first; then the canvases' controls.
    std::vector<VisibleControl> visibleControls() const;
    // The visible control with this object name, or else with this label; reachable ones first.
    std::optional<VisibleControl> findControl(std::string_view nameOrLabel) const;

    // Handles this frame's pointer events; the input phase calls it.
    void processFrame();
    void processPointer(const PointerEvent& event);
    // The back key: presses the topmost close control (a `BackControl`) that a tap could reach;
    // false when there is none, as with no popup open or one that cannot be left.
    bool pressBackControl();

  private:
    UiOverlay* overlayAt(Vec2 point) const;
    // Takes the events of presses that begin on an overlay, before they are queued.
    bool filterPointer(const PointerEvent& event);
    bool filterKey(Key key, bool down);
    void updateHover(GameObject* hit);
    void beginDragIfFar();

    Engine& engine_;
    FrameHook hook_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<UiOverlay*> overlays_;   // the last lies on top
    bool overlayPress_ = false;          // a press that began on an overlay is held
    UiOverlay* pressOverlay_ = nullptr;  // that overlay, while it is still there
    PointerEventData data_;
    bool held_ = false;
    bool havePosition_ = false;
    bool pressOverUi_ = false;
    Handle<GameObject> clickTarget_;
    std::vector<Handle<GameObject>> hoverChain_;  // the hovered object and its parents
};

}  // namespace engine
