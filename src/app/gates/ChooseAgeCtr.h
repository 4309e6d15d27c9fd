#pragma once
// The age picker of the age gate: a number between a left and a right arrow, starting at "---"
// until an arrow is pressed, clamped to [minValue, maxValue]. The chosen age is neither stored
// nor reported.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace muster {

class ChooseAgeCtr : public engine::Component {
  public:
    engine::Handle<engine::Text> Agetxt;
    engine::Handle<engine::Button> ConfirmBtn;
    engine::Handle<engine::Button> LeftBtn;
    engine::Handle<engine::Button> RightBtn;
    int minValue = 0;
    int maxValue = 0;
    int currValue = 18;
    float currentTime = 0;
    bool countdownStarted = false;

    // The default age, which every pair of limits must hold.
    static constexpr int kStartAge = 18;
    static constexpr bool limitsHold(int minValue, int maxValue) {
        return minValue <= kStartAge && kStartAge <= maxValue;
    }

    void PreClick();
    void NextClick();

    void awake() override;
    void start() override;

  private:
    void setValue(int value);
};

}  // namespace muster
