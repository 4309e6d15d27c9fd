#pragma once
// A push button. Pressing and releasing it with the pointer still over it raises onClick;
// a press dragged off and let go elsewhere is no click. While it is held, its face (when set)
// sinks by `sinkDistance` canvas units onto the base beneath, and rises again on release.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  public:
    UiEvent<> onClick;
    // The part that sinks when pressed, and how far.
    Handle<RectTransform> face;
    float sinkDistance = 0;

    void onPointerClick(const PointerEventData& event) override;
    // Raises onClick as a tap would, if the button responds; for keys and tests.
    void press();

  protected:
    void onStateChanged() override;

  private:
    float sunk_ = 0;  // how far the face is down now
};

}  // namespace engine
