#pragma once
// A component gives a scene object behaviour. The engine calls its steps in a fixed order each
// frame (see engine/Engine.h): creation (`awake`) once, `onEnable`/`onDisable` at every change of
// its active state, `start` before its first frame step, then `fixedUpdate` and `update` every
// frame while it is active and enabled, and `onDestroy` when it goes. Pause, focus and low-memory
// calls reach every active component. An exception thrown in a step ends that step only.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

using RoutineId = int;
using DelayedCallId = int;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component's object; it runs at once up to its first wait.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // A delayed call on game time. It runs while the object is hidden and dies with the component.
    DelayedCallId invoke(std::function<void()> call, double seconds);
    DelayedCallId invokeRepeating(std::function<void()> call, double seconds, double interval);
    void cancelInvoke(DelayedCallId id);
    void cancelInvoke();
    bool isInvoking() const;

    template <class T>
    T* getComponent() const;

    // The class name, as used in step names of exception reports.
    std::string typeName() const { return typeNameOf(typeid(*this)); }
    // The class name of a type, without its namespaces.
    static std::string typeNameOf(const std::type_info& type);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onLowMemory() {}
    // A message sent to the object by name (plug-in messages); true when handled.
    virtual bool receiveMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // between onEnable and onDisable
    bool destroyPending_ = false;
    bool destroyed_ = false;
    int updateSlot_ = -1;
};

}  // namespace engine
