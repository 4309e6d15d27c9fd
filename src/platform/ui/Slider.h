#pragma once
// A value between a minimum and a maximum, shown by a fill that grows with it (and a handle
// that rides its end), set by pressing or dragging along the slider. The fill and handle are
// laid out by their anchors inside their parent, the slider's track: setting the value moves
// them. onValueChanged runs when the value really changes.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(const PointerEventData& event) override;
    void onBeginDrag(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onEnable() override { updateVisuals(); }
    void start() override { updateVisuals(); }  // the fill is often set after the slider is made

  private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void setFromPointer(Vec2 screenPoint);
    void updateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
