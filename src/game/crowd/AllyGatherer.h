#pragma once
// The gathering trigger of a waiting runner: when a runner of the crowd touches it, its own
// runner joins the crowd.

#include "platform/core/Handle.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
}

namespace muster {

class AllyRunner;

class AllyGatherer : public engine::Component, public engine::TriggerListener {
  public:
    engine::Handle<engine::Collider> coll;
    engine::Handle<AllyRunner> runner;

    void Initialize(AllyRunner* owner);
    void ResetScript();
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace muster
