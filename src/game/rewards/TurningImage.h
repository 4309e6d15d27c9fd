#pragma once
// A picture drawn turned by its object's z rotation, for the glows that spin behind rewards.
// Where the layout already turns a UI branch with its rotation, that turn stands and nothing is
// added here.

#include "platform/ui/Image.h"

namespace muster {

class TurningImage : public engine::Image {
  public:
    void emit(engine::UiDrawList& out, const engine::LayoutFrame& frame, float alpha,
              const engine::UiResources& resources) override;
};

}  // namespace muster
