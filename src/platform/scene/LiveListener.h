#pragma once
// Hears the components of a listed kind go live and stop being live, so that a subsystem keeps a
// flat list of the live components it serves instead of walking the scenes for them each frame.
// A component is live between its enable and disable steps: its object is active in the
// hierarchy and the component is enabled. A component carries a listed kind (a number of the
// subsystem's, 0 for none) from its construction; the lifecycle tells the one listener installed.

namespace engine {

class Component;

class LiveListener {
  public:
    virtual ~LiveListener() = default;
    // Just before the component's enable step.
    virtual void wentLive(Component& component) = 0;
    // Just after its disable step, and again when it is destroyed (a listener ignores a
    // component it does not hold).
    virtual void leftLive(Component& component) = 0;
};

}  // namespace engine
