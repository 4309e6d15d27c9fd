#pragma once
// A marker across a backward track where the chasers turn.

#include "platform/scene/Component.h"

namespace muster {

class TriggerChangeDirection : public engine::Component {
  public:
    int direction = 0;
    float turnAngle = 0;
    float width = 0;
};

}  // namespace muster
