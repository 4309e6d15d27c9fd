#pragma once
// A component gives a scene object behaviour. The engine calls its steps in a fixed order each
// frame (see engine/Engine.h): creation (`awake`) once, `onEnable`/`onDisable` at every change of
// its active state, `start` before its first frame step, then `fixedUpdate` and `update` every
// frame while it is active and enabled, and `onDestroy` when it goes. Pause, focus and low-memory
// calls reach every active component. An exception thrown in a step ends that step only.
// Where a component stands in that life is one `ComponentStage`, moved on by the scene's
// lifecycle (scene/Lifecycle.h); whether it is switched on is its enabled flag beside it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/routine/Scheduler.h"

namespace engine {

class GameObject;
class Transform;
class Lifecycle;

enum class ComponentStage {
    Created,   // no step has run yet
    Awoken,    // `awake` ran; off (disabled or hidden), and not yet started
    Enabled,   // `onEnable` ran; `start` is due
    Started,   // started and on: its frame steps run
    Disabled,  // started, then switched off or hidden
    Destroyed  // `onDestroy` ran; handles to it test false
};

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
    ComponentStage stage() const { return stage_; }
    // The kind under which a subsystem lists this component while it is live (scene/LiveListener.h);
    // 0 for none.
    int listedKind() const { return listedKind_; }
    // Increases with each component attached anywhere: an object's components in their order.
    uint64_t attachOrder() const { return attachOrder_; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The base steps do nothing; running one tells the lifecycle that this class has no such
    // step, so that it stops calling it (most components have neither).
    virtual void fixedUpdate() { noFixedStep_ = true; }
    virtual void update() { noFrameStep_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onLowMemory() {}
    // A message sent to the object by name (plug-in messages); true when handled.
    virtual bool receiveMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

  protected:
    // Set by a listed component's constructor.
    void setListedKind(int kind) { listedKind_ = kind; }

  private:
    friend class GameObject;
    friend class Lifecycle;
    // Between `onEnable` and `onDisable`.
    bool on() const { return stage_ == ComponentStage::Enabled || stage_ == ComponentStage::Started; }
    bool destroyed() const { return stage_ == ComponentStage::Destroyed; }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    ComponentStage stage_ = ComponentStage::Created;
    int updateSlot_ = -1;  // the lifecycle's place for it in the list of frame steps
    // Set once the base `fixedUpdate` or `update` ran: the class has no such step of its own.
    bool noFixedStep_ = false;
    bool noFrameStep_ = false;
    int listedKind_ = 0;
    uint64_t attachOrder_ = 0;
};

}  // namespace engine
