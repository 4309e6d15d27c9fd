#pragma once
// The engine: scenes, the fixed 60 Hz frame and the lifecycle calls. One engine runs at a time;
// `Engine::current()` reaches it. A frame runs, in this order:
//   scene activation of a finished background load,
//   Input (input and UI pointer events), Start (first-frame steps), FixedUpdate and Update
//   (frame steps), Routines (main-thread dispatch, routines, delayed calls), Tweens, Animation,
//   Triggers, Destruction (objects destroyed this frame), Commit (settings).
// The host draws after the step and then calls endFrame, which resumes the routines waiting for
// the end of the frame; a frame that nobody drew ends when the next one begins.
// Subsystems plug into a phase with a frame hook. Frames still run at time scale 0; none run
// while the app is paused. Tearing the engine down resets every static it holds, so a test can
// launch, quit and launch again.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clocks.h"
#include "platform/time/Time.h"

namespace engine {

enum class Phase {
    Input,
    Start,
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animation,
    Triggers,
    Destruction,
    Commit
};

// A background scene load. Progress climbs to 0.9 and holds there until activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Live counts for the driver's `stats` record.
struct EngineStats {
    int objects = 0;
    int routines = 0;
    int delayedCalls = 0;
};

class Engine {
  public:
    struct Options {
        std::shared_ptr<WallClock> wallClock;  // default: the system clock
        uint64_t seed = 1;
    };
    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // ---- frame ----
    // Runs one frame of 1/60 s (unless paused).
    void step();
    void runFrames(int count);
    void runSeconds(double seconds);
    // The frame has been drawn and is not yet shown: routines waiting for its end resume.
    void endFrame();
    const FrameTime& frameTime() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    int addFrameHook(Phase phase, std::string name, std::function<void()> hook);
    void removeFrameHook(int id);
    // Runs `call`, logging an exception under the step's name instead of letting it escape.
    static void guarded(std::string_view step, const std::function<void()>& call);

    // ---- app lifecycle ----
    void pause();
    void resume();
    bool paused() const { return paused_; }
    void setFocus(bool focused);
    void lowMemory();

    // ---- clocks, chance and services ----
    WallClock& wallClock() { return *wallClock_; }
    Random& random() { return random_; }
    template <class I>
    void provide(std::shared_ptr<I> service) {
        services_[std::type_index(typeid(I))] = std::static_pointer_cast<void>(std::move(service));
    }
    template <class I>
    I* service() const {
        auto it = services_.find(std::type_index(typeid(I)));
        return it == services_.end() ? nullptr : static_cast<I*>(it->second.get());
    }

    // ---- scenes ----
    using SceneBuilder = std::function<void(Scene&)>;
    void registerScene(int buildIndex, std::string name, SceneBuilder build);
    // Replaces the active scene (objects marked to survive stay): at once between frames; asked
    // for during a frame, at the start of the next, so that no caller is destroyed under itself.
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    void dontDestroyOnLoad(GameObject& object);
    // How many frames a background load takes before it reaches 0.9.
    void setBackgroundLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // ---- templates ----
    using TemplateBuilder = std::function<void(GameObject& root)>;
    void registerTemplate(std::string path, TemplateBuilder build);
    bool hasTemplate(std::string_view path) const;
    // Builds a copy of the template under `parent` (null: a root of the active scene); the
    // object is named after the path's last part. Null, with an error logged, when none exists.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);

    // ---- lookup ----
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Scene* s : {active_.get(), persistent_.get()})
            for (auto& root : s->roots())
                if (auto* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    EngineStats stats() const;
    // Live counts that subsystems report for the driver's `stats` record ("tweens", "queued", ...).
    void addStatsCounter(std::string name, std::function<long()> read);
    std::vector<std::pair<std::string, long>> statsCounters() const;

    // ---- used by scene objects ----
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component& owner);
    DelayedCallId invoke(Component& owner, std::function<void()> call, double seconds, double interval);
    void cancelInvoke(DelayedCallId id);
    void cancelInvokesOf(const Component& owner);
    bool isInvoking(const Component& owner) const;
    // True while objects are being built (scene or template): creation steps wait for its end.
    bool constructing() const { return constructionDepth_ > 0; }
    // Creation step (once) and enable step of a component whose object is active.
    void activateComponent(Component& c);
    // Disable step of a component whose object is being hidden; its routines die.
    void deactivateComponent(Component& c);
    // Disable step of a component switched off while its object stays active.
    void disableComponent(Component& c);
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void scheduleDestroy(GameObject* object);
    void scheduleDestroy(Component* component);

  private:
    struct Hook {
        int id;
        Phase phase;
        std::string name;
        std::function<void()> call;
    };
    struct RunningRoutine {
        RoutineId id;
        Handle<Component> owner;
        std::shared_ptr<RoutineState> state;
        Routine::Handle root;
        bool cancelled = false;
    };
    struct DelayedCall {
        DelayedCallId id;
        Handle<Component> owner;
        double due;
        double interval;  // below 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };

    void runPhase(Phase phase);
    void runStarts();
    void runUpdates(bool fixed);
    void runRoutines();
    void runEndOfFrameRoutines();
    void runDelayedCalls();
    void runDestruction();
    void advanceLoads();
    void activateScene(int buildIndex);
    void awakeTree(GameObject& root);
    void broadcast(const std::function<void(Component&)>& call, std::string_view step);
    void resumeRoutine(RunningRoutine& r);
    void sweepRoutines();
    friend struct ConstructionScope;

    FrameTime time_;
    std::shared_ptr<WallClock> wallClock_;
    Random random_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    bool paused_ = false;
    bool stepping_ = false;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unordered_map<int, std::pair<std::string, SceneBuilder>> sceneBuilders_;
    std::vector<PendingLoad> loads_;
    int loadFrames_ = 6;
    std::unordered_map<std::string, TemplateBuilder> templates_;

    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Component*> updaters_;
    bool updatersDirty_ = false;
    std::vector<RunningRoutine> routines_;
    bool runningRoutines_ = false;
    bool frameEnded_ = true;
    RoutineId nextRoutineId_ = 1;
    std::vector<DelayedCall> delayed_;
    DelayedCallId nextDelayedId_ = 1;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    int constructionDepth_ = 0;
    std::vector<std::pair<std::string, std::function<long()>>> counters_;
};

// While alive, creation steps of new components wait; at its end they run for the built tree.
struct ConstructionScope {
    explicit ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }
    ~ConstructionScope() { --engine_.constructionDepth_; }
    Engine& engine_;
};

}  // namespace engine
