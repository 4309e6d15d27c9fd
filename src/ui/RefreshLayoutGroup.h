#pragma once
// Rebuilds the layout group on its object a while after it is shown (game time), for content
// that settles a few frames late; `Refresh` does the same on request.

#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class LayoutGroup;
}

namespace muster {

class RefreshLayoutGroup : public engine::Component {
  public:
    bool refreshWhenEnabled = false;
    float delay = 0;  // seconds
    engine::Handle<engine::LayoutGroup> group;

    void awake() override;
    void onEnable() override;
    // Rebuilds the group after `wait` seconds.
    void Refresh(float wait);

  private:
    engine::Routine refreshAfter(float wait);
};

}  // namespace muster
