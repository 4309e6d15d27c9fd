/*
 * Steps an age up or down from two arrow buttons and shows it as text. start connects the arrows,
 * and both clicks go through setValue, which keeps the number within the limits.
 */
#include "app/gates/ChooseAgeCtr.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace muster {

void ChooseAgeCtr::awake() {
    // Only logs; the picker still runs. The default limits 0..0 fail this test.
    if (!limitsHold(minValue, maxValue))
        engine::Log::error(fmt::format("mysdk: age picker {} limits {}..{} do not hold the start age {}",
                                       gameObject().name(), minValue, maxValue, kStartAge));
}

void ChooseAgeCtr::start() {
    // The listeners hold a handle, so a click after the picker is gone does nothing.
    engine::Handle<ChooseAgeCtr> self(this);
    if (engine::Button* left = LeftBtn.get())
        left->onClick.addListener([self] {
            if (ChooseAgeCtr* picker = self.get()) picker->PreClick();
        });
    if (engine::Button* right = RightBtn.get())
        right->onClick.addListener([self] {
            if (ChooseAgeCtr* picker = self.get()) picker->NextClick();
        });
    if (engine::Text* text = Agetxt.get()) text->text = "---";
    countdownStarted = false;
}

void ChooseAgeCtr::PreClick() {
    setValue(currValue - 1);
}

void ChooseAgeCtr::NextClick() {
    setValue(currValue + 1);
}

void ChooseAgeCtr::setValue(int value) {
    if (value < minValue)
        value = minValue;
    else if (value > maxValue)
        value = maxValue;
    // With an upper limit of 60, a right press at 60 asks for 61 and stays at 60.
    currValue = value;
    if (engine::Text* text = Agetxt.get()) text->text = fmt::format("{}", value);
}

}  // namespace muster
