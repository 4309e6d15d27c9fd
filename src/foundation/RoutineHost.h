#pragma once
// The services layer's host for timed routines that belong to no component of their own (a
// delayed resource change, say). It is one persistent scene object, made on first use and kept
// across scene loads, so its routines survive the switch to the game scene.

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class RoutineHost : public engine::Component {
  public:
    // Runs the routine on the host; it runs at once up to its first wait.
    static void run(engine::Routine routine);
    // The host, made on first use.
    static RoutineHost& current();

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<RoutineHost, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
