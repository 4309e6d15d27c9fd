#pragma once
// The persistent host of the game's timers: one scene object that survives scene loads, runs
// `Helper`'s timed routines and tells `Helper`'s countdown timers each frame's game-time step.

#include <functional>

#include "foundation/StaticEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster::Immortal {

class ImmortalObject : public engine::Component {
  public:
    static ImmortalObject* Instance() { return Registration::get(); }

    // Raised every frame with the frame's game-time step in seconds.
    StaticEvent<float> OnUpdate{"ImmortalObject.OnUpdate"};

    void awake() override;
    void update() override;

  private:
    using Registration = engine::RegisteredInstance<ImmortalObject, engine::SecondInstance::TakeOver>;
};

}  // namespace muster::Immortal

namespace muster {
using Immortal::ImmortalObject;
}
