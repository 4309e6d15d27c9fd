#pragma once
// An on/off switch: a click flips it, and its mark (a graphic) shows only while it is on.
// onValueChanged runs when the state really changes.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
  public:
    Handle<Graphic> mark;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(const PointerEventData& event) override;
    void onEnable() override { showMark(); }
    void start() override { showMark(); }  // the mark is often set after the toggle is made

  private:
    void showMark();
    bool on_ = false;
};

}  // namespace engine
