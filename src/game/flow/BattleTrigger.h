#pragma once
// The trigger at the end of a track: the first runner of the crowd to reach it ends the run and
// starts the battle (normal mode) or the ending defence; then it is gone for the level.

#include "platform/core/Handle.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace muster {

class BattleController;
class EndingDefend;

class BattleTrigger : public engine::Component, public engine::TriggerListener {
  public:
    engine::Handle<BattleController> battleController;
    engine::Handle<EndingDefend> endingDefend;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace muster
