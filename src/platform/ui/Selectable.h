#pragma once
// The base of every UI control (button, slider, toggle): it can be switched off, it knows
// whether the pointer holds it down, and it tints the graphics that show it by that state.
// A control responds only while it and every canvas group above it are interactable; a control
// that does not respond still hides what lies beneath it from the pointer.

#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  public:
    Colour normalTint{1, 1, 1, 1};
    Colour pressedTint{0.92f, 0.92f, 0.92f, 1};
    Colour disabledTint{0.62f, 0.62f, 0.66f, 1};

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Its own switch and every canvas group's above it.
    bool isInteractable() const;
    // Held down with the pointer still over it.
    bool isPressed() const { return pressed_ && inside_; }
    Colour currentTint() const;

    // A graphic that shows the control's state; more can be added with Graphic::setTintSource.
    void setTargetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const { return target_.get(); }

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onPointerEnter(const PointerEventData& event) override;
    void onPointerExit(const PointerEventData& event) override;
    void onDisable() override;

  protected:
    // Called whenever isPressed() or interactable() may have changed.
    virtual void onStateChanged() {}

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    Handle<Graphic> target_;
};

}  // namespace engine
