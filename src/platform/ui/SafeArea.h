#pragma once
// Fits its object's rectangle to the screen's safe area, so that what lies inside keeps clear
// of cut-outs and rounded corners. Put it on a full-screen child of a canvas; it sets the
// anchors (as fractions of the screen) and zeroes the offsets, and refits when the screen changes.

#include <cstdint>

#include "platform/scene/Component.h"

namespace engine {

class SafeArea : public Component {
  public:
    void onEnable() override { refit(); }
    void update() override;
    // Fits at once.
    void refit();

  private:
    uint64_t fittedRevision_ = 0;
};

}  // namespace engine
