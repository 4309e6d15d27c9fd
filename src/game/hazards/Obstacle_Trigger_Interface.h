#pragma once
// A trap that does nothing until a button on the track fires it.

namespace muster {

class Obstacle_Trigger_Interface {
  public:
    virtual ~Obstacle_Trigger_Interface() = default;
    virtual void ChangeTrapStatus() {}
};

}  // namespace muster
