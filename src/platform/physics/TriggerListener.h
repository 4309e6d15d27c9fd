#pragma once
// Trigger contacts reach the components of a collider's object that also derive from this
// interface, while they are active and enabled:
//
//   class GateItem : public Component, public TriggerListener {
//       void onTriggerEnter(Collider& other) override;
//   };

namespace engine {

class Collider;

class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
