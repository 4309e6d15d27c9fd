#pragma once
// A unit's core sits on a child object of the unit, so that hiding the core (at death, or when
// the unit celebrates) stops its movement without hiding the figure. It finds the unit's
// `Movement` among its children and passes it the unit.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class Controller;
class Movement;

class Core : public engine::Component {
  public:
    engine::Handle<Controller> controller;
    engine::Handle<Movement> movement;
    bool pause = false;

    void Initialize(Controller* owner);
    // Shown and running.
    void Active();
    // Hidden, and the unit's agent and character controller switched off.
    void Deactive();
    void Pause() { pause = true; }
    void Resume() { pause = false; }
    void UpdateLogicCore();
};

}  // namespace muster
