#pragma once
// The defence at the end of a backward track. With no chasers to fight, a defence is won at
// once and the board is prepared as after a normal run.

#include "platform/scene/Component.h"

namespace muster {

class AllyRunner;

class EndingDefend : public engine::Component {
  public:
    void StartDefend();
    void OnUnitDie(AllyRunner* runner);
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace muster
