#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaRegistry.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Tolerance for game-time waits, so that a wait of exactly n frames ends on the n-th frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : wallClock_(options.wallClock ? std::move(options.wallClock) : std::make_shared<SystemWallClock>()),
      random_(options.seed) {
    if (g_current) throw std::logic_error("only one engine may run at a time");
    g_current = this;
    active_ = std::make_unique<Scene>("Untitled", -1);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    // First hook of the routine phase: calls from other threads land before routines run.
    MainThreadDispatcher::install(*this);
}

Engine::~Engine() {
    // Tear down every object with its steps, then the routines, then the statics.
    for (Scene* s : {active_.get(), persistent_.get()})
        while (!s->roots_.empty()) destroyObjectNow(*s->roots_.back());
    for (auto& r : routines_)
        if (r.root) r.root.destroy();
    routines_.clear();
    delayed_.clear();
    hooks_.clear();
    counters_.clear();
    services_.clear();
    // The Java bridge's classes, instance numbers and call listeners belong to this run, so a
    // second launch in the same process numbers its plug-in objects from 1 again.
    JavaRegistry::reset();
    JavaCallLog::reset();
    // A filter set by the app ends with it, so the next engine logs everything again.
    Log::setFilter(LogFilter::All);
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::currentOrNull() {
    return g_current;
}

namespace {
// Runs `call`; an exception ends it only and is reported under the step name that `name()`
// gives, which is made only then.
template <class Name, class F>
void runGuarded(const Name& name, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::exception(name(), e.what());
    } catch (...) {
        Log::exception(name(), "unknown exception");
    }
}

// Runs one step of a component, reported as "Class.step". The class name is demangled, and
// making it for every call would cost more than the calls themselves. The type is taken before
// the call, as the step may destroy its own component.
template <class F>
void guardedStep(const Component& c, std::string_view step, F&& call) {
    const std::type_info& type = typeid(c);
    runGuarded([&] { return Component::typeNameOf(type) + "." + std::string(step); }, call);
}
}  // namespace

void Engine::guarded(std::string_view step, const std::function<void()>& call) {
    runGuarded([step] { return std::string(step); }, call);
}

// ---- frame ----

void Engine::step() {
    if (paused_) return;
    struct SteppingScope {
        bool& flag;
        bool was;
        explicit SteppingScope(bool& f) : flag(f), was(f) { flag = true; }
        ~SteppingScope() { flag = was; }
    } stepping(stepping_);
    if (!frameEnded_) runEndOfFrameRoutines();  // the last frame was not drawn
    frameEnded_ = false;
    time_.frameCount++;
    time_.unscaledDeltaTime = float(kFrameSeconds);
    time_.deltaTime = float(kFrameSeconds * time_.timeScale);
    time_.unscaledTime += kFrameSeconds;
    time_.time += kFrameSeconds * time_.timeScale;

    advanceLoads();
    runPhase(Phase::Input);
    runStarts();
    runPhase(Phase::Start);
    runUpdates(true);
    runPhase(Phase::FixedUpdate);
    runUpdates(false);
    runPhase(Phase::Update);
    runPhase(Phase::Routines);  // the main-thread dispatcher drains here, before routines
    runRoutines();
    runDelayedCalls();
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    runPhase(Phase::Triggers);
    runDestruction();
    runPhase(Phase::Destruction);
    runPhase(Phase::Commit);
}

void Engine::endFrame() {
    if (paused_) return;  // a paused app runs no routines, though the host may still draw
    frameEnded_ = true;
    runEndOfFrameRoutines();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) step();
}

void Engine::runSeconds(double seconds) {
    runFrames(int(seconds / kFrameSeconds + 0.5));
}

int Engine::addFrameHook(Phase phase, std::string name, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(name), std::move(hook)});
    return id;
}

void Engine::removeFrameHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.call = nullptr;
}

void Engine::runPhase(Phase phase) {
    size_t count = hooks_.size();
    for (size_t i = 0; i < count && i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].call) continue;
        auto call = hooks_[i].call;  // a hook may add hooks and move the vector
        guarded(hooks_[i].name, call);
    }
    if (phase == Phase::Commit) std::erase_if(hooks_, [](const Hook& h) { return !h.call; });
}

void Engine::runStarts() {
    std::vector<Handle<Component>> due;
    due.swap(pendingStarts_);
    for (auto& h : due) {
        Component* c = h.get();
        if (!c || c->started_ || c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again at its next enable
        c->started_ = true;
        guardedStep(*c, "start", [c] { c->start(); });
    }
}

void Engine::runUpdates(bool fixed) {
    size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (!c || !c->started_) continue;
        if (fixed)
            guardedStep(*c, "fixedUpdate", [c] { c->fixedUpdate(); });
        else
            guardedStep(*c, "update", [c] { c->update(); });
    }
    if (!fixed && updatersDirty_) {
        std::erase(updaters_, nullptr);
        for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateSlot_ = int(i);
        updatersDirty_ = false;
    }
}

// ---- lifecycle of components ----

void Engine::activateComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        guardedStep(c, "awake", [&c] { c.awake(); });
    }
    if (!c.enabled_ || c.enableCalled_ || c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    c.enableCalled_ = true;
    c.updateSlot_ = int(updaters_.size());
    updaters_.push_back(&c);
    if (!c.started_) pendingStarts_.push_back(Handle<Component>(&c));
    guardedStep(c, "onEnable", [&c] { c.onEnable(); });
}

void Engine::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.updateSlot_ >= 0 && size_t(c.updateSlot_) < updaters_.size() &&
        updaters_[size_t(c.updateSlot_)] == &c) {
        updaters_[size_t(c.updateSlot_)] = nullptr;
        updatersDirty_ = true;
    }
    c.updateSlot_ = -1;
    guardedStep(c, "onDisable", [&c] { c.onDisable(); });
}

void Engine::deactivateComponent(Component& c) {
    disableComponent(c);
    stopRoutinesOf(c);
}

void Engine::scheduleDestroy(GameObject* object) {
    destroyObjects_.push_back(Handle<GameObject>(object));
}
void Engine::scheduleDestroy(Component* component) {
    destroyComponents_.push_back(Handle<Component>(component));
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    deactivateComponent(c);
    if (c.awoken_) guardedStep(c, "onDestroy", [&c] { c.onDestroy(); });
    c.destroyed_ = true;
    c.markDead();
    cancelInvokesOf(c);
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
}

void Engine::destroyObjectNow(GameObject& object) {
    if (!object.alive()) return;
    object.destroyPending_ = true;
    if (object.activeInHierarchy()) {
        // Disable steps of the whole subtree, as though hidden.
        object.activeSelf_ = false;
        object.propagateActive(false);
    }
    std::function<void(GameObject&)> finish = [&](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (c->destroyed_) continue;
            stopRoutinesOf(*c);
            if (c->awoken_) guardedStep(*c, "onDestroy", [c] { c->onDestroy(); });
            c->destroyed_ = true;
            c->markDead();
            cancelInvokesOf(*c);
        }
        for (size_t i = 0; i < o.children_.size(); ++i) finish(*o.children_[i]);
        o.markDead();
    };
    finish(object);
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &object) {
            std::unique_ptr<GameObject> doomed = std::move(*it);
            list.erase(it);
            doomed.reset();
            break;
        }
}

void Engine::runDestruction() {
    // Destroy steps may destroy more; keep going until the lists are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (GameObject* o = h.get()) destroyObjectNow(*o);
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components)
            if (Component* c = h.get()) destroyComponentNow(*c);
    }
    sweepRoutines();
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled || !d.owner; });
}

// ---- routines and delayed calls ----

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.owner_ || !owner.owner_->activeInHierarchy() || owner.destroyed_) {
        Log::warning("a routine cannot start on an inactive object: " + owner.name());
        return 0;
    }
    RunningRoutine r;
    r.id = nextRoutineId_++;
    r.owner = Handle<Component>(&owner);
    r.state = std::make_shared<RoutineState>();
    r.root = routine.release();
    r.root.promise().state = r.state;
    r.state->leaf = r.root;
    RoutineId id = r.id;
    routines_.push_back(std::move(r));
    resumeRoutine(routines_.back());
    return id;
}

void Engine::resumeRoutine(RunningRoutine& entry) {
    // The vector may grow while the routine runs, so work on copies of what we need.
    auto state = entry.state;
    auto root = entry.root;
    const std::type_info* ownerType = entry.owner ? &typeid(*entry.owner.get()) : nullptr;
    bool wasRunning = runningRoutines_;
    runningRoutines_ = true;
    state->wait = RoutineWait{};
    state->wait.frame = time_.frameCount;
    state->leaf.resume();
    runningRoutines_ = wasRunning;
    if (root.done() || state->finished) {
        if (root.promise().error) {
            runGuarded(
                [ownerType] {
                    return ownerType ? Component::typeNameOf(*ownerType) + ".routine"
                                     : std::string("routine");
                },
                [&] { std::rethrow_exception(root.promise().error); });
        }
        state->finished = true;
    }
}

void Engine::stopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.cancelled = true;
}

void Engine::stopRoutinesOf(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner.rawPointer() == &owner) r.cancelled = true;
}

void Engine::runRoutines() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& r = routines_[i];
        if (r.cancelled || r.state->finished) continue;
        Component* owner = r.owner.get();
        if (!owner || !owner->owner_->activeInHierarchy()) {
            r.cancelled = true;
            continue;
        }
        const RoutineWait& w = r.state->wait;
        if (time_.frameCount <= w.frame || w.kind == RoutineWait::Kind::EndOfFrame) continue;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame:
                ready = true;
                break;
            case RoutineWait::Kind::GameSeconds:
                ready = time_.time + kTimeEpsilon >= w.until;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = time_.unscaledTime + kTimeEpsilon >= w.until;
                break;
            case RoutineWait::Kind::Condition: {
                std::function<bool()> test = w.ready;
                guarded("routine condition", [&] { ready = !test || test(); });
                break;
            }
            case RoutineWait::Kind::EndOfFrame:
                break;
        }
        if (ready) resumeRoutine(routines_[i]);
    }
    sweepRoutines();
}

void Engine::runEndOfFrameRoutines() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& r = routines_[i];
        if (r.cancelled || r.state->finished || r.state->wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        Component* owner = r.owner.get();
        if (!owner || !owner->owner_->activeInHierarchy()) {
            r.cancelled = true;
            continue;
        }
        resumeRoutine(routines_[i]);
    }
    sweepRoutines();
}

void Engine::sweepRoutines() {
    if (runningRoutines_) return;
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->cancelled || it->state->finished) {
            if (it->root) it->root.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

DelayedCallId Engine::invoke(Component& owner, std::function<void()> call, double seconds, double interval) {
    DelayedCall d;
    d.id = nextDelayedId_++;
    d.owner = Handle<Component>(&owner);
    d.due = time_.time + std::max(0.0, seconds);
    d.interval = interval;
    d.call = std::move(call);
    delayed_.push_back(std::move(d));
    return delayed_.back().id;
}

void Engine::cancelInvoke(DelayedCallId id) {
    for (auto& d : delayed_)
        if (d.id == id) d.cancelled = true;
}

void Engine::cancelInvokesOf(const Component& owner) {
    for (auto& d : delayed_)
        if (d.owner.rawPointer() == &owner) d.cancelled = true;
}

bool Engine::isInvoking(const Component& owner) const {
    for (auto& d : delayed_)
        if (!d.cancelled && d.owner.rawPointer() == &owner && d.owner) return true;
    return false;
}

void Engine::runDelayedCalls() {
    size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        if (delayed_[i].cancelled || !delayed_[i].owner) continue;
        if (time_.time + kTimeEpsilon < delayed_[i].due) continue;
        std::function<void()> call = delayed_[i].call;
        Component& owner = *delayed_[i].owner.get();
        if (delayed_[i].interval >= 0)
            delayed_[i].due += std::max(delayed_[i].interval, kFrameSeconds);
        else
            delayed_[i].cancelled = true;
        guardedStep(owner, "invoke", call);
    }
}

// ---- app lifecycle ----

void Engine::broadcast(const std::function<void(Component&)>& call, std::string_view step) {
    std::vector<Handle<Component>> targets;
    forEachObject([&](GameObject& o) {
        for (auto& c : o.components_)
            if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    });
    for (auto& h : targets)
        if (Component* c = h.get()) guardedStep(*c, step, [&] { call(*c); });
}

void Engine::pause() {
    if (paused_) return;
    broadcast([](Component& c) { c.onApplicationPause(true); }, "onApplicationPause");
    paused_ = true;
}

void Engine::resume() {
    if (!paused_) return;
    paused_ = false;
    broadcast([](Component& c) { c.onApplicationPause(false); }, "onApplicationPause");
}

void Engine::setFocus(bool focused) {
    broadcast([focused](Component& c) { c.onApplicationFocus(focused); }, "onApplicationFocus");
}

void Engine::lowMemory() {
    broadcast([](Component& c) { c.onLowMemory(); }, "onLowMemory");
}

// ---- scenes ----

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder build) {
    sceneBuilders_[buildIndex] = {std::move(name), std::move(build)};
}

void Engine::loadScene(int buildIndex) {
    if (!stepping_) {
        activateScene(buildIndex);
        return;
    }
    if (!sceneBuilders_.count(buildIndex)) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    loads_.push_back({buildIndex, std::make_shared<AsyncOperation>(), 0});
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!sceneBuilders_.count(buildIndex)) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return op;
    }
    loads_.push_back({buildIndex, op, loadFrames_});
    return op;
}

void Engine::advanceLoads() {
    for (size_t i = 0; i < loads_.size();) {
        PendingLoad& load = loads_[i];
        if (load.framesLeft > 0) {
            --load.framesLeft;
            load.op->progress = 0.9f * float(loadFrames_ - load.framesLeft) / float(loadFrames_);
        }
        if (load.framesLeft == 0 && load.op->allowSceneActivation) {
            auto op = load.op;
            int index = load.buildIndex;
            loads_.erase(loads_.begin() + long(i));
            activateScene(index);
            op->progress = 1;
            op->isDone = true;
            continue;
        }
        ++i;
    }
}

void Engine::activateScene(int buildIndex) {
    auto it = sceneBuilders_.find(buildIndex);
    if (it == sceneBuilders_.end()) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    while (!active_->roots_.empty()) destroyObjectNow(*active_->roots_.back());
    active_ = std::make_unique<Scene>(it->second.first, buildIndex);
    {
        ConstructionScope building(*this);
        auto build = it->second.second;
        guarded("scene " + it->second.first, [&] { build(*active_); });
    }
    // All creation steps of the scene come before any first-frame step. Over a snapshot: a
    // creation step may move its root out of the scene (to survive loads).
    std::vector<Handle<GameObject>> built;
    for (auto& root : active_->roots_) built.emplace_back(root.get());
    for (auto& root : built)
        if (GameObject* o = root.get()) awakeTree(*o);
}

void Engine::awakeTree(GameObject& root) {
    if (root.activeInHierarchy()) root.propagateActive(true);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    auto& list = root->scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == root) {
            persistent_->roots_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    root->setSceneRecursive(persistent_.get());
}

// ---- templates ----

void Engine::registerTemplate(std::string path, TemplateBuilder build) {
    templates_[std::move(path)] = std::move(build);
}

bool Engine::hasTemplate(std::string_view path) const {
    return templates_.count(std::string(path)) > 0;
}

GameObject* Engine::instantiate(std::string_view path, GameObject* parent) {
    auto it = templates_.find(std::string(path));
    if (it == templates_.end()) {
        Log::error("no template at " + std::string(path));
        return nullptr;
    }
    size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    GameObject* made = nullptr;
    {
        ConstructionScope building(*this);
        made = &GameObject::create(name, parent);
        auto build = it->second;
        guarded("template " + std::string(path), [&] { build(*made); });
    }
    if (!constructing()) awakeTree(*made);
    return made;
}

// ---- lookup ----

void Engine::forEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (Scene* s : {active_.get(), persistent_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
}

EngineStats Engine::stats() const {
    EngineStats s;
    forEachObject([&](GameObject&) { ++s.objects; });
    for (auto& r : routines_)
        if (!r.cancelled && !r.state->finished) ++s.routines;
    for (auto& d : delayed_)
        if (!d.cancelled && d.owner) ++s.delayedCalls;
    return s;
}

void Engine::addStatsCounter(std::string name, std::function<long()> read) {
    counters_.emplace_back(std::move(name), std::move(read));
}

std::vector<std::pair<std::string, long>> Engine::statsCounters() const {
    std::vector<std::pair<std::string, long>> out;
    for (auto& [name, read] : counters_) {
        auto it = std::find_if(out.begin(), out.end(), [&](auto& entry) { return entry.first == name; });
        long value = read ? read() : 0;
        if (it == out.end())
            out.emplace_back(name, value);
        else
            it->second += value;
    }
    return out;
}

}  // namespace engine
