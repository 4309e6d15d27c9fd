/*
 * Runs the frame and ties the engine's parts together. The constructor makes the engine the
 * current one and installs the dispatcher as the first hook; step then moves the clock and
 * alternates built-in work with the hooks of each phase. The hold count decides whether frames run
 * at all, and stepping_ tells the loader whether a scene is asked for inside a frame. The
 * destructor takes objects, routines, hooks and services down before the process-wide resets.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Guard.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Teardown.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : wallClock_(options.wallClock ? std::move(options.wallClock) : std::make_shared<SystemWallClock>()),
      random_(options.seed) {
    // Thrown before anything is bound, so the engine already running keeps its bindings.
    if (g_current) throw std::logic_error("only one engine may run at a time");
    g_current = this;
    Time::bind(&time_);
    SceneRuntime::bind(&runtime_);
    // First hook of the routine phase: calls from other threads land before routines run.
    auto dispatcher = std::make_shared<MainThreadDispatcher>();
    MainThreadDispatcher::setCurrent(dispatcher);
    provideWithStep(std::move(dispatcher), Phase::Routines, "MainThreadDispatcher.drain",
                    &MainThreadDispatcher::drain);
}

Engine::~Engine() {
    // Holds released from here on are only counted: nobody hears a resume at teardown.
    holds_->engine = nullptr;
    // Tear down every object with its steps, then the routines, then the statics.
    loader_.destroyAll();
    scheduler_.clear();
    for (auto& list : hooks_) list.clear();
    counters_.clear();
    services_.clear();
    // Runs while this engine is still the current one, with its objects and services already gone.
    Teardown::run();
    SceneRuntime::bind(nullptr);
    Time::bind(nullptr);
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::currentOrNull() {
    return g_current;
}

void Engine::guarded(std::string_view step, const std::function<void()>& call) {
    runGuarded([step] { return std::string(step); }, call);
}

// ---- frame ----

void Engine::step() {
    // A paused frame changes nothing: neither the clocks nor the frame count move.
    if (paused()) return;
    struct SteppingScope {
        bool& flag;
        bool was;
        explicit SteppingScope(bool& f) : flag(f), was(f) { flag = true; }
        // Puts back the former value even if an exception leaves the frame; a step nested in
        // another leaves the flag set.
        ~SteppingScope() { flag = was; }
    } stepping(stepping_);
    // Runs before the clock moves, so these routines still see the time of the frame they waited
    // in.
    if (!frameEnded_) scheduler_.runEndOfFrameRoutines();  // the last frame was not drawn
    frameEnded_ = false;
    time_.frameCount++;
    time_.unscaledDeltaTime = float(kFrameSeconds);
    // At time scale 0.5 the scaled step is 1/120 s while the unscaled one stays 1/60 s; at 0 it is
    // nothing, yet every phase still runs.
    time_.deltaTime = float(kFrameSeconds * time_.timeScale);
    time_.unscaledTime += kFrameSeconds;
    time_.time += kFrameSeconds * time_.timeScale;

    loader_.advance();
    runPhase(Phase::Input);
    lifecycle_.runStarts();
    runPhase(Phase::Start);
    // Called once with true and once with false in a frame: fixed steps are not repeated to catch
    // up with real time.
    lifecycle_.runUpdates(true);
    runPhase(Phase::FixedUpdate);
    lifecycle_.runUpdates(false);
    runPhase(Phase::Update);
    runPhase(Phase::Navigation);
    runPhase(Phase::Routines);  // the main-thread dispatcher drains here, before routines
    scheduler_.runRoutines();
    scheduler_.runDelayedCalls();
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    runPhase(Phase::Triggers);
    lifecycle_.runDestruction();
    runPhase(Phase::Destruction);
    runPhase(Phase::Commit);
}

void Engine::endFrame() {
    if (paused()) return;  // a paused app runs no routines, though the host may still draw
    frameEnded_ = true;
    scheduler_.runEndOfFrameRoutines();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) step();
}

void Engine::runSeconds(double seconds) {
    // Adding 0.5 before the cut rounds to the nearest: 0.03 s is 1.8 frames, becomes 2.3 and runs
    // 2. Frames asked for while paused are used up without effect.
    runFrames(int(seconds / kFrameSeconds + 0.5));
}

FrameHook Engine::addFrameHook(Phase phase, std::string name, std::function<void()> hook) {
    return FrameHook(addHook(phase, std::move(name), std::move(hook)));
}

std::shared_ptr<FrameHookEntry> Engine::addHook(Phase phase, std::string name, std::function<void()> hook) {
    auto entry = std::make_shared<FrameHookEntry>(FrameHookEntry{std::move(name), std::move(hook), this});
    hooks_[size_t(phase)].push_back(entry);
    return entry;
}

void Engine::runPhase(Phase phase) {
    // Hooks added meanwhile wait for the next frame. Each runs from its own place, not a copy:
    // a removed hook is only marked, and dropped after the frame's last phase.
    auto& list = hooks_[size_t(phase)];
    // The count is fixed before the loop: with three hooks, a fourth added by the second waits,
    // though one added to a later phase still runs this frame. Indexing survives the list growing,
    // which could invalidate iterators.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        FrameHookEntry& h = *list[i];
        if (!h.removed) guarded(h.name, h.call);
    }
    if (phase == Phase::Commit && hooksRemoved_) {
        hooksRemoved_ = false;
        for (auto& each : hooks_)
            std::erase_if(each, [](const std::shared_ptr<FrameHookEntry>& h) { return h->removed; });
    }
}

// ---- app lifecycle ----

void Engine::broadcast(const std::function<void(Component&)>& call, std::string_view step) {
    // Targets are gathered before any is called, as a call may create or destroy objects. A handle
    // that no longer finds its component is skipped.
    std::vector<Handle<Component>> targets;
    forEachObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    });
    for (auto& h : targets)
        if (Component* c = h.get()) guardedStep(*c, step, [&] { call(*c); });
}

PauseHold Engine::holdPause() {
    PauseHold hold(holds_);
    // The count rises first, so paused() is already true when components hear of it, and a hold
    // taken inside such a call is the second and stays silent.
    if (++holds_->count == 1)
        broadcast([](Component& c) { c.onApplicationPause(true); }, "onApplicationPause");
    return hold;
}

void Engine::releaseHold() {
    // An ad's hold makes 1 and pause() makes 2; resume() leaves 1 in silence, and only the ad's
    // release reaches 0 and is heard.
    if (holds_->count > 0 && --holds_->count == 0)
        broadcast([](Component& c) { c.onApplicationPause(false); }, "onApplicationPause");
}

void Engine::pause() {
    // A repeated pause takes no second hold, so a single resume is enough.
    if (!systemHold_.held()) systemHold_ = holdPause();
}

void Engine::resume() {
    systemHold_.release();
}

void Engine::setFocus(bool focused) {
    broadcast([focused](Component& c) { c.onApplicationFocus(focused); }, "onApplicationFocus");
}

void Engine::lowMemory() {
    broadcast([](Component& c) { c.onLowMemory(); }, "onLowMemory");
}

// ---- scenes and templates ----

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder build) {
    loader_.registerScene(buildIndex, std::move(name), std::move(build));
}

void Engine::loadScene(int buildIndex) {
    loader_.loadScene(buildIndex, stepping_);
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int buildIndex) {
    return loader_.loadSceneAsync(buildIndex);
}

void Engine::registerTemplate(std::string path, TemplateBuilder build) {
    templates_.registerTemplate(std::move(path), std::move(build));
}

bool Engine::hasTemplate(std::string_view path) const {
    return templates_.has(path);
}

GameObject* Engine::instantiate(std::string_view path, GameObject* parent) {
    return templates_.instantiate(path, parent);
}

GameObject* Engine::instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent) {
    return templates_.instantiate(path, parent, Pose{position, rotation});
}

// ---- lookup ----

void Engine::forEachObject(const std::function<void(GameObject&)>& visit) const {
    loader_.forEachObject(visit);
}

EngineStats Engine::stats() const {
    EngineStats s;
    forEachObject([&](GameObject&) { ++s.objects; });
    s.routines = scheduler_.liveRoutines();
    s.delayedCalls = scheduler_.liveDelayedCalls();
    return s;
}

void Engine::addStatsCounter(std::string name, std::function<long()> read) {
    counters_.emplace_back(std::move(name), std::move(read));
}

void Engine::addStatsEntry(std::string name, std::function<std::optional<StatsEntry>()> read) {
    entries_.emplace_back(std::move(name), std::move(read));
}

std::vector<std::pair<std::string, Engine::StatsEntry>> Engine::statsEntries() const {
    std::vector<std::pair<std::string, StatsEntry>> out;
    // An entry without a reader, or whose reader gives no value, is left out; equal names are not
    // merged.
    for (auto& [name, read] : entries_)
        if (std::optional<StatsEntry> value = read ? read() : std::nullopt) out.emplace_back(name, *value);
    return out;
}

std::vector<std::pair<std::string, long>> Engine::statsCounters() const {
    std::vector<std::pair<std::string, long>> out;
    for (auto& [name, read] : counters_) {
        // Counters of one name are summed where the first stood: two named "tweens" reading 3 and
        // 4 give one entry of 7. One without a reader adds 0 but is still listed.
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
