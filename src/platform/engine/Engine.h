#pragma once
// The engine: the owner of the fixed 60 Hz frame and its order. One engine runs at a time;
// `Engine::current()` reaches it. A frame runs, in this order:
//   scene activation of a finished background load,
//   Input (input and UI pointer events), Start (first-frame steps), FixedUpdate and Update
//   (frame steps), Navigation (agents), Routines (main-thread dispatch, routines, delayed
//   calls), Tweens, Animation, Triggers, Destruction (objects destroyed this frame), Commit
//   (settings).
// The host draws after the step and then calls endFrame, which resumes the routines waiting for
// the end of the frame; a frame that nobody drew ends when the next one begins.
// The work is done by collaborators the engine owns: the scene loader and templates, the
// lifecycle of components and objects, and the scheduler of routines and delayed calls.
// Subsystems plug into a phase with a frame hook, which they own through its handle, and reach
// each other as services. Frames still run at time scale 0; none run while the app is paused,
// which it is for as long as anything holds it so (a full-screen ad, the app in the background).
// Tearing the engine down runs every registered reset of process-wide state, so a test can
// launch, quit and launch again.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/FrameHook.h"
#include "platform/engine/PauseHold.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clocks.h"
#include "platform/time/Time.h"

namespace engine {

class Engine;

enum class Phase {
    Input,
    Start,
    FixedUpdate,
    Update,
    Navigation,
    Routines,
    Tweens,
    Animation,
    Triggers,
    Destruction,
    Commit
};
constexpr size_t kPhaseCount = size_t(Phase::Commit) + 1;

// One hook in the engine's lists. A removed one is only marked, and dropped after the frame's
// last phase, so that a hook can end itself while it runs.
struct FrameHookEntry {
    std::string name;
    std::function<void()> call;
    Engine* engine = nullptr;
    bool removed = false;
};

// The holds that keep the app paused; held by the engine alone, reached weakly by each hold.
struct PauseHolds {
    Engine* engine = nullptr;
    int count = 0;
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

    // The running engine; throws when none runs.
    static Engine& current();
    // The running engine, or null.
    static Engine* currentOrNull();

    // ---- frame ----
    // Runs one frame of 1/60 s (unless paused).
    void step();
    void runFrames(int count);
    // Runs as many frames as fit in `seconds` of unscaled time, rounded to the nearest.
    void runSeconds(double seconds);
    // The frame has been drawn and is not yet shown: routines waiting for its end resume.
    void endFrame();
    const FrameTime& frameTime() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = clampedTimeScale(scale); }
    // Runs `hook` in `phase` of every frame, after the hooks added before it. Its step name in
    // exception reports reads "Class.step", as a component's do: the class that owns the hook
    // and what it does there ("TweenDriver.step", "Settings.commit"). The hook runs for as long
    // as the returned handle lives.
    FrameHook addFrameHook(Phase phase, std::string name, std::function<void()> hook);
    // Runs `call`, logging an exception under the step's name instead of letting it escape.
    static void guarded(std::string_view step, const std::function<void()>& call);

    // ---- app lifecycle ----
    // Keeps the app paused while the hold lives. At the first hold active components hear the
    // pause, then frames stop; at the last release frames run again, then they hear the resume.
    // Anything in between (more holds, releases that leave one) is heard by nobody.
    PauseHold holdPause();
    // The app goes to the background: the system's own hold, taken once however often it is
    // asked for, so that a storm of pauses and resumes never ends an ad's hold.
    void pause();
    // The app comes back: the system's hold is released (the app stays paused while others hold).
    void resume();
    bool paused() const { return holds_->count > 0; }
    // How many holds keep the app paused (the system's among them).
    int pauseHolds() const { return holds_->count; }
    // Tells active components that the app gained or lost the input focus.
    void setFocus(bool focused);
    // Tells active components that the device runs short of memory.
    void lowMemory();

    // ---- clocks, chance and services ----
    WallClock& wallClock() { return *wallClock_; }
    Random& random() { return random_; }
    // Installs the engine's one service of interface I, replacing any before; it lives as long
    // as the engine (or until replaced).
    template <class I>
    void provide(std::shared_ptr<I> service) {
        services_[std::type_index(typeid(I))] = std::static_pointer_cast<void>(std::move(service));
    }
    // The service of type T, made and installed on first use: built from the engine when T takes
    // one, else from nothing. Every subsystem made on first use is made here, and names its
    // lookups alike: `T::of(engine)` makes it on first use, `T::current()` is
    // `T::of(Engine::current())`, and a lookup that answers null when there is none is
    // `T::currentOrNull()`, as the engine's own.
    template <class T>
    T& serviceOrMake() {
        if (T* found = service<T>()) return *found;
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        T& ref = *made;
        provide<T>(std::move(made));
        return ref;
    }
    // Installs `service` as `provide` does, and runs its `step` in `phase` of every frame for as
    // long as it lives; the hook does not keep it alive, and stays as long as the engine.
    template <class I, class R>
    void provideWithStep(std::shared_ptr<I> service, Phase phase, std::string name, R (I::*step)()) {
        std::weak_ptr<I> weak = service;
        provide<I>(std::move(service));
        addHook(phase, std::move(name), [weak, step] {
            if (auto live = weak.lock()) ((*live).*step)();
        });
    }
    // The service of interface I, or null.
    template <class I>
    I* service() const {
        auto it = services_.find(std::type_index(typeid(I)));
        return it == services_.end() ? nullptr : static_cast<I*>(it->second.get());
    }

    // The service of interface I shared, or null: for work on other threads, which must keep it
    // alive should the engine go first.
    template <class I>
    std::shared_ptr<I> sharedService() const {
        auto it = services_.find(std::type_index(typeid(I)));
        return it == services_.end() ? nullptr : std::static_pointer_cast<I>(it->second);
    }

    // ---- scenes ----
    using SceneBuilder = SceneLoader::SceneBuilder;
    // Makes a scene loadable by its build index; `build` creates its objects.
    void registerScene(int buildIndex, std::string name, SceneBuilder build);
    // Replaces the active scene (objects marked to survive stay): at once between frames; asked
    // for during a frame, at the start of the next, so that no caller is destroyed under itself.
    void loadScene(int buildIndex);
    // Loads a scene in the background over a few frames; see AsyncOperation.
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    Scene& activeScene() { return loader_.activeScene(); }
    // The scene of objects that survive scene loads.
    Scene& persistentScene() { return loader_.persistentScene(); }
    // Moves the object's root into the scene that survives loads.
    void dontDestroyOnLoad(GameObject& object) { loader_.dontDestroyOnLoad(object); }
    // How many frames a background load takes before it reaches 0.9.
    void setBackgroundLoadFrames(int frames) { loader_.setBackgroundLoadFrames(frames); }

    // ---- templates ----
    using TemplateBuilder = Templates::TemplateBuilder;
    // Makes a template available under a resource path; `build` fills the copy's root.
    void registerTemplate(std::string path, TemplateBuilder build);
    bool hasTemplate(std::string_view path) const;
    // Builds a copy of the template under `parent` (null: a root of the active scene); the
    // object is named after the path's last part. Null, with an error logged, when none exists.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    // The same, placed at a world position and rotation before its creation steps run.
    GameObject* instantiate(std::string_view path, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);

    // The one listener told of listed components going live and leaving (scene/LiveListener.h).
    void setLiveListener(LiveListener* listener) { lifecycle_.setLiveListener(listener); }

    // ---- lookup ----
    // The first component of type T in either scene, or null.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        return loader_.findObjectOfType<T>(includeInactive);
    }
    // Every object of both scenes, parents before children.
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    // Live objects, routines and delayed calls.
    EngineStats stats() const;
    // Live counts that subsystems report for the driver's `stats` record ("tweens", "queued", ...).
    void addStatsCounter(std::string name, std::function<long()> read);
    std::vector<std::pair<std::string, long>> statsCounters() const;
    // Entries of the `stats` record that are there only while `read` answers, with a number or a
    // list of numbers (a board's cell while the board is open, say).
    using StatsEntry = std::variant<long, std::vector<long>>;
    void addStatsEntry(std::string name, std::function<std::optional<StatsEntry>()> read);
    std::vector<std::pair<std::string, StatsEntry>> statsEntries() const;

  private:
    friend class FrameHook;
    friend class PauseHold;

    std::shared_ptr<FrameHookEntry> addHook(Phase phase, std::string name, std::function<void()> hook);
    void runPhase(Phase phase);
    void broadcast(const std::function<void(Component&)>& call, std::string_view step);
    void releaseHold();

    FrameTime time_;
    std::shared_ptr<WallClock> wallClock_;
    Random random_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    // Per phase, in the order added. Held by pointer: a hook may add hooks while it runs. Only
    // these lists own the entries; a handle holds its entry weakly.
    std::array<std::vector<std::shared_ptr<FrameHookEntry>>, kPhaseCount> hooks_;
    bool hooksRemoved_ = false;
    std::shared_ptr<PauseHolds> holds_ = std::make_shared<PauseHolds>(PauseHolds{this});
    PauseHold systemHold_;  // the background's hold, taken by `pause`
    bool stepping_ = false;
    bool frameEnded_ = true;

    Scheduler scheduler_{time_};
    Lifecycle lifecycle_{scheduler_};
    SceneLoader loader_{lifecycle_};
    Templates templates_{lifecycle_};
    SceneRuntime runtime_{lifecycle_, loader_};
    std::vector<std::pair<std::string, std::function<long()>>> counters_;
    std::vector<std::pair<std::string, std::function<std::optional<StatsEntry>()>>> entries_;
};

}  // namespace engine
