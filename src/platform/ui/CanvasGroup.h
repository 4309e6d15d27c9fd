#pragma once
// Settings for a whole branch of UI: its alpha multiplies into every element below it (and into
// nested groups' alphas), `interactable` false makes every control below ignore the pointer,
// and `blocksRaycasts` false lets the pointer pass through the branch to what lies beneath.
// A branch whose alpha reaches 0 is not drawn, but it still blocks the pointer unless told not to.

#include "platform/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The group starts afresh instead of inheriting the groups above it.
    bool ignoreParentGroups = false;
};

}  // namespace engine
