#pragma once
// What the event system tells UI components about the pointer, and the interfaces through which
// it tells them. A component takes part by also deriving from the handler interfaces it needs;
// the event system hands each event to the first object, from the hit object up through its
// parents, that has an active, enabled component with that interface. Positions and deltas are
// screen pixels, y down.

#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position{0};
    Vec2 delta{0};  // since the previous pointer event
    Vec2 pressPosition{0};
    bool dragging = false;
    GameObject* hit = nullptr;        // the topmost raycast target under the pointer
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> pointerDrag;   // the object that takes drag events
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};

// The press ended; sent to the object that took the press, wherever the pointer is now.
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};

// Press and release on the same control.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& event) = 0;
};

// The held pointer moved past the drag threshold.
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
