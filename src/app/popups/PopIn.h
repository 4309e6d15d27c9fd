#pragma once
// Pops a panel in each time its popup shows: the panel rises into place from a little below and
// overshoots once, over a short clip on unscaled time, so it animates while the game clock is
// stopped. It keeps its size and opacity, so its texts are drawn once, at their size. Hides stay
// immediate. Sits on the popup's root; the panel carries the UiAnimation.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "ui/UiAnimation.h"

namespace muster {

class PopIn : public engine::Component {
  public:
    engine::Handle<UiAnimation> panel;

    static constexpr const char* kClipName = "pop_in";
    static constexpr float kClipSeconds = 0.28f;
    // Adds the pop-in clip to the panel's animation.
    static UiAnimation& prepare(engine::GameObject& panel);
    // A picture that bounces when it appears (a rate star): the bounce clip on its animation.
    static constexpr const char* kBounceName = "bounce";
    static constexpr float kBounceSeconds = 0.35f;
    static UiAnimation& prepareBounce(engine::GameObject& picture);

    void onEnable() override;
};

}  // namespace muster
