#pragma once
// The lifecycle of components and objects: creation, enable, first-frame, frame, disable and
// destroy steps, in the order the engine's rules fix. All creation steps of a built tree come
// before any first-frame step; an object made inactive gets its creation step at its first
// activation; enable and disable steps run at every change; destruction waits for the frame's
// end, except for scene replacement and teardown. A component moves through `ComponentStage`;
// hiding it stops its routines, destroying it also its delayed calls.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LiveListener.h"

namespace engine {

class Scene;

class Lifecycle {
  public:
    explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    // The one listener told of listed components going live and leaving (null: none).
    void setLiveListener(LiveListener* listener) { liveListener_ = listener; }

    // While alive, creation steps of new components wait; at its end the builder wakes the tree.
    class ConstructionScope {
      public:
        explicit ConstructionScope(Lifecycle& lifecycle) : lifecycle_(lifecycle) {
            ++lifecycle_.constructionDepth_;
        }
        ~ConstructionScope() { --lifecycle_.constructionDepth_; }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        Lifecycle& lifecycle_;
    };
    // True while objects are being built (scene or template).
    bool constructing() const { return constructionDepth_ > 0; }

    // Creation step (once) and enable step of a component whose object is active.
    void activate(Component& c);
    // Disable step of a component whose object is being hidden; its routines die.
    void deactivate(Component& c);
    // Disable step of a component switched off while its object stays active.
    void disable(Component& c);
    // Enable (or disable) steps of an object's subtree whose active state changed.
    void propagateActive(GameObject& object, bool nowActive);
    // Creation and enable steps of a built tree, if it is active.
    void awakeTree(GameObject& root);

    // Defers destruction to the end of the frame.
    void scheduleDestroy(GameObject& object);
    void scheduleDestroy(Component& component);
    // Destroys at once: disable steps of what was active, then destroy steps.
    void destroyNow(GameObject& object);
    void destroyNow(Component& component);
    // Destroys every root of `scene`, last first.
    void destroyRoots(Scene& scene);

    // The frame's phases that the lifecycle runs.
    void runStarts();
    void runUpdates(bool fixed);
    void runDestruction();

  private:
    // The destroy steps of one component, for a component destroyed alone or with its object.
    void finish(Component& c);
    void finishTree(GameObject& object);
    // Disable steps of the subtree, as though hidden, and destroy steps.
    void tearDown(GameObject& object);
    static std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject& object);

    Scheduler& scheduler_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Component*> updaters_;
    bool updatersDirty_ = false;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    int constructionDepth_ = 0;
    LiveListener* liveListener_ = nullptr;
};

}  // namespace engine
