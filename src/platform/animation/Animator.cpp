/*
 * Plays an AnimatorController on a figure: each layer runs one state, or two while it cross-fades.
 * ready() binds the controller and starts its states; the setters and play calls go through it, so
 * they work before awake. Each animate step tells behaviours of newly entered states, advances the
 * layers, checks transitions, poses the rig and sends clip events last. State time is counted in
 * loops of the state rather than seconds, and values_ holds every parameter as a float, in the
 * controller's order. weights_ is scratch space that blendWeights overwrites.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// An empty state still passes time, so exit times work on it.
constexpr float kEmptyStateSeconds = 1;

// Seconds into a clip of that length at a point given in loops of its state.
float clipTime(bool loop, float length, double loops) {
    // A looping clip keeps only the fraction: 2.25 loops of a 0.8 s clip are 0.2 s in. One that
    // does not loop holds its end from 1 on.
    if (loops <= 0) return 0;
    if (loop) return float((loops - std::floor(loops)) * length);
    return float(std::min(loops, 1.0) * length);
}

}  // namespace

// ---- set-up ----

void Animator::awake() {
    ready();
}

// Cheap when the controller is already bound, so callers may call it freely. It also notices that
// the public controller was swapped and then starts afresh, which resets parameters and states.
bool Animator::ready() {
    if (controller && bound_ == controller) return true;
    if (!controller) return false;
    std::string error;
    if (!controller->prepare(error)) {
        // Every later call tries prepare again, so the flag keeps a broken controller from filling
        // the log on each frame.
        if (!warnedInvalid_) Log::error("Animator on " + name() + ": " + error);
        warnedInvalid_ = true;
        return false;
    }
    // Restoring needs the old controller's clips, so it comes before the rig is cleared and bound_
    // moves on.
    if (bound_) rig_.restore(bound_->clips());
    rig_.clear();
    bound_ = controller;
    startStates();
    return true;
}

// Puts parameters back to their defaults and every layer into its default state. Entries not yet
// told are dropped, since their indices belong to the earlier run.
void Animator::startStates() {
    values_.clear();
    for (const AnimatorParameter& p : bound_->parameters) values_.push_back(p.defaultValue);
    layers_.assign(bound_->layers.size(), {});
    entered_.clear();
    for (size_t l = 0; l < layers_.size(); ++l) {
        layers_[l].weight = bound_->layers[l].weight;
        enter(int(l), layers_[l].current, bound_->layers[l].defaultIndex, 0);
    }
}

void Animator::bindNow() {
    rig_.bind(transform(), bound_->clips());
}

// Clearing bound_ forces ready() through its full path even for the same controller. ready() then
// has no old clips to restore from, so the restore happens here first.
void Animator::rebind() {
    if (bound_) rig_.restore(bound_->clips());
    bound_.reset();
    ready();
}

// Keeps the rig's bindings when the controller is unchanged and the rig intact; otherwise a full
// rebind is needed.
void Animator::restart() {
    if (!bound_ || bound_ != controller || !rig_.intact()) return rebind();
    rig_.restore(bound_->clips());
    startStates();
}

// ---- parameters ----

int Animator::parameter(std::string_view name, ParameterType type) const {
    if (!bound_) return -1;
    int index = bound_->parameterIndex(name);
    return index >= 0 && bound_->parameters[size_t(index)].type == type ? index : -1;
}

void Animator::setFloat(std::string_view name, float value) {
    ready();
    if (int i = parameter(name, ParameterType::Float); i >= 0) values_[size_t(i)] = value;
}

// The getters do not bind, so before the first ready() they return 0 or false rather than the
// controller's defaults.
float Animator::getFloat(std::string_view name) const {
    int i = parameter(name, ParameterType::Float);
    return i >= 0 ? values_[size_t(i)] : 0;
}

void Animator::setInteger(std::string_view name, int value) {
    ready();
    if (int i = parameter(name, ParameterType::Int); i >= 0) values_[size_t(i)] = float(value);
}

int Animator::getInteger(std::string_view name) const {
    int i = parameter(name, ParameterType::Int);
    return i >= 0 ? int(values_[size_t(i)]) : 0;
}

void Animator::setBool(std::string_view name, bool value) {
    ready();
    if (int i = parameter(name, ParameterType::Bool); i >= 0) values_[size_t(i)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    int i = parameter(name, ParameterType::Bool);
    return i >= 0 && values_[size_t(i)] != 0;
}

// The trigger stays set until a transition that tests it fires, resetTrigger clears it or the
// states start over.
void Animator::setTrigger(std::string_view name) {
    ready();
    if (int i = parameter(name, ParameterType::Trigger); i >= 0) values_[size_t(i)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    ready();
    if (int i = parameter(name, ParameterType::Trigger); i >= 0) values_[size_t(i)] = 0;
}

bool Animator::hasParameter(std::string_view name) const {
    return bound_ && bound_->parameterIndex(name) >= 0;
}

// ---- states ----

const AnimatorState& Animator::stateAt(int layer, int state) const {
    return bound_->layers[size_t(layer)].states[size_t(state)];
}

// A negative layer searches all of them and the first that has the state wins. A given layer is
// checked alone, and -1 means not found.
int Animator::layerOf(std::string_view state, int layer) const {
    if (!bound_) return -1;
    if (layer >= 0) return bound_->stateIndex(layer, state) >= 0 ? layer : -1;
    for (size_t l = 0; l < bound_->layers.size(); ++l)
        if (bound_->stateIndex(int(l), state) >= 0) return int(l);
    return -1;
}

// Gives at most two neighbouring motions a weight, and the weights add up to 1. With thresholds 0
// and 4, a parameter of 1 gives 0.75 and 0.25. Beyond either end the outermost motion takes all.
// The thresholds must be in rising order.
void Animator::blendWeights(const AnimatorState& state, std::vector<float>& weights) const {
    const auto& motions = state.blend;
    weights.assign(motions.size(), 0);
    if (motions.empty()) return;
    float p = values_[size_t(state.blendParameterIndex)];
    if (p <= motions.front().threshold) {
        weights.front() = 1;
        return;
    }
    if (p >= motions.back().threshold) {
        weights.back() = 1;
        return;
    }
    for (size_t i = 0; i + 1 < motions.size(); ++i) {
        float low = motions[i].threshold, high = motions[i + 1].threshold;
        if (p >= low && p < high) {
            float w = high > low ? (p - low) / (high - low) : 1;
            weights[i] = 1 - w;
            weights[i + 1] = w;
            return;
        }
    }
}

// A blend's length follows its weights: clips of 1 s and 0.6 s at 0.25 and 0.75 last 0.7 s. The
// lower bound keeps advance from dividing by zero. For a blend this overwrites weights_, so do not
// call it while reading them.
float Animator::lengthOf(const AnimatorState& state) const {
    const ClipSet& clips = bound_->clips();
    if (state.clip) return clips.duration(state.clipIndex);
    if (state.blend.empty()) return kEmptyStateSeconds;
    blendWeights(state, weights_);
    float length = 0;
    for (size_t i = 0; i < weights_.size(); ++i)
        length += weights_[i] * clips.duration(state.blend[i].clipIndex);
    return std::max(length, 1e-4f);
}

// The entry is only queued here; behaviours hear of it at the start of the next animate.
void Animator::enter(int layer, Playing& playing, int state, double time) {
    playing = {state, std::max(0.0, time), true};
    entered_.emplace_back(layer, state);
}

void Animator::startFade(int layer, int state, float seconds, double offset) {
    LayerRun& run = layers_[size_t(layer)];
    // Cut short, a cross-fade goes on from whichever side weighs more by now.
    if (run.fading && run.fadeElapsed >= run.fadeDuration * 0.5f) run.current = run.next;
    // No duration means a cut, which also keeps fadeDuration above zero for the division in
    // animate.
    if (seconds <= 0) {
        run.fading = false;
        enter(layer, run.current, state, offset);
        return;
    }
    run.fading = true;
    run.fadeElapsed = 0;
    run.fadeDuration = seconds;
    enter(layer, run.next, state, offset);
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (!ready()) return;
    int l = layerOf(state, layer);
    if (l < 0) return Log::warning("Animator on " + name() + ": no state \"" + std::string(state) + "\"");
    // Drops a running cross-fade, or its incoming state would go on to replace the one played
    // here.
    layers_[size_t(l)].fading = false;
    enter(l, layers_[size_t(l)].current, bound_->stateIndex(l, state), normalizedTime);
}

void Animator::crossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedOffset) {
    if (!ready()) return;
    int l = layerOf(state, layer);
    if (l < 0) return Log::warning("Animator on " + name() + ": no state \"" + std::string(state) + "\"");
    const LayerRun& run = layers_[size_t(l)];
    // The duration is a share of the current state's length: 0.25 of a 0.8 s state fades for 0.2
    // s.
    float seconds = normalizedDuration * lengthOf(stateAt(l, run.current.state));
    startFade(l, bound_->stateIndex(l, state), seconds, normalizedOffset);
}

void Animator::crossFadeInFixedTime(std::string_view state, float seconds, int layer, float offsetSeconds) {
    if (!ready()) return;
    int l = layerOf(state, layer);
    if (l < 0) return Log::warning("Animator on " + name() + ": no state \"" + std::string(state) + "\"");
    int target = bound_->stateIndex(l, state);
    // startFade takes the offset in loops, so 0.3 s into a target of 1.2 s becomes 0.25.
    startFade(l, target, seconds, offsetSeconds / lengthOf(stateAt(l, target)));
}

float Animator::layerWeight(int layer) const {
    return layer >= 0 && size_t(layer) < layers_.size() ? layers_[size_t(layer)].weight : 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    ready();
    if (layer >= 0 && size_t(layer) < layers_.size())
        layers_[size_t(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// During a cross-fade this is still the state being left, until the fade has run out; nextState
// names the incoming one.
std::string_view Animator::currentState(int layer) const {
    if (!bound_ || layer < 0 || size_t(layer) >= layers_.size()) return {};
    return stateAt(layer, layers_[size_t(layer)].current.state).name;
}

std::string_view Animator::nextState(int layer) const {
    if (!isInTransition(layer)) return {};
    return stateAt(layer, layers_[size_t(layer)].next.state).name;
}

bool Animator::isInTransition(int layer) const {
    return bound_ && layer >= 0 && size_t(layer) < layers_.size() && layers_[size_t(layer)].fading;
}

// Counts whole loops too and is not held at 1: 2.5 is halfway through the third loop.
float Animator::normalizedTime(int layer) const {
    if (!bound_ || layer < 0 || size_t(layer) >= layers_.size()) return 0;
    return float(layers_[size_t(layer)].current.time);
}

// ---- the step ----

bool Animator::holds(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        float v = values_[size_t(c.parameterIndex)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // Integers are stored as floats, so both sides are rounded; a Float parameter of
                // 2.4 therefore equals 2.
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only when the transition fires, so a trigger survives the steps in which another
// condition still fails.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions)
        if (bound_->parameters[size_t(c.parameterIndex)].type == ParameterType::Trigger)
            values_[size_t(c.parameterIndex)] = 0;
}

// Fires at most one transition: any-state ones go first, then the state's own, each in list order.
// before is the state's time ahead of this step, needed to see an exit point being crossed.
void Animator::checkTransitions(int layer, double before) {
    LayerRun& run = layers_[size_t(layer)];
    const AnimatorLayer& data = bound_->layers[size_t(layer)];
    const AnimatorState& state = stateAt(layer, run.current.state);
    const double now = run.current.time;
    auto due = [&](const AnimatorTransition& t) {
        // Without conditions a transition waits for the state's end.
        if (!t.hasExitTime && !t.conditions.empty()) return holds(t);
        double exit = t.hasExitTime ? t.exitTime : 1.0;
        // An exit below 1 comes round in every loop and counts only in the step that crosses it:
        // with exit 0.25, going from 1.2 to 1.3 takes the floor from 0 to 1. An exit of 1 or more
        // stays reached, so conditions may come true later.
        bool reached = exit >= 1 ? now >= exit : std::floor(now - exit) > std::floor(before - exit);
        return reached && holds(t);
    };
    auto fire = [&](const AnimatorTransition& t) {
        consumeTriggers(t);
        // Worked out before startFade, while state is still the one being left.
        float seconds = t.fixedDuration ? t.duration : t.duration * lengthOf(state);
        startFade(layer, t.target, seconds, t.offset);
    };
    // Skipping the current state keeps an any-state transition from restarting its own target on
    // each step while its conditions hold.
    for (const AnimatorTransition& t : data.anyState)
        if (t.target != run.current.state && due(t)) return fire(t);
    for (const AnimatorTransition& t : state.transitions)
        if (due(t)) return fire(t);
}

// Moves the time on in loops: 0.1 s at speed 2 in a 0.5 s state adds 0.4. When no time passes it
// returns early and leaves fresh set, so the first real step after an entry still collects its
// events as fresh.
void Animator::advance(int layer, Playing& playing, float deltaTime, bool eventsDue) {
    const AnimatorState& state = stateAt(layer, playing.state);
    if (deltaTime <= 0 || state.speed <= 0) return;
    const double before = playing.time;
    playing.time += double(deltaTime) * state.speed / lengthOf(state);
    int clip = state.clipIndex;
    if (clip < 0 && !state.blend.empty()) {
        // A blend tells the events of the clip that weighs most.
        blendWeights(state, weights_);
        size_t heaviest = size_t(std::max_element(weights_.begin(), weights_.end()) - weights_.begin());
        clip = state.blend[heaviest].clipIndex;
    }
    const ClipSet& clips = bound_->clips();
    if (clip >= 0 && eventsDue && !clips.clip(clip).events.empty()) {
        // Loops are turned into seconds of this one clip, whose length may differ from that of the
        // whole blend.
        double length = clips.duration(clip);
        collectEvents(clips.clip(clip), before * length, playing.time * length, playing.fresh, events_);
    }
    playing.fresh = false;
}

void Animator::sample(const Playing& playing, int layer, float weight) {
    if (weight <= 0) return;
    const AnimatorState& state = stateAt(layer, playing.state);
    const ClipSet& clips = bound_->clips();
    // Every clip of a blend is sampled at the same point in loops, so clips of unequal length stay
    // in step: at 1.25 loops, looping clips of 0.8 s and 0.4 s stand at 0.2 s and 0.1 s.
    auto at = [&](int clip) { return clipTime(clips.clip(clip).loop, clips.duration(clip), playing.time); };
    if (state.clip) return rig_.addSample(clips, state.clipIndex, at(state.clipIndex), weight);
    if (state.blend.empty()) return;
    blendWeights(state, weights_);
    for (size_t i = 0; i < weights_.size(); ++i)
        if (weights_[i] > 0)
            rig_.addSample(clips, state.blend[i].clipIndex, at(state.blend[i].clipIndex),
                           weight * weights_[i]);
}

void Animator::animate(float deltaTime) {
    if (!ready()) return;
    std::shared_ptr<AnimatorController> keep = bound_;  // a behaviour may swap the controller
    // Checked on each step, so nodes that were missing earlier can still be bound once they exist.
    if (rig_.boundPaths() < int(bound_->clips().paths().size())) bindNow();
    // A negative speed counts as zero: time stands still, but entries are told and the pose is
    // applied.
    deltaTime *= std::max(0.0f, speed);
    if (!entered_.empty()) {
        std::vector<std::pair<int, int>> told;
        // Swapped out first, because a behaviour that calls play adds to entered_ during the loop.
        // Such entries wait for the next step.
        told.swap(entered_);
        for (auto [layer, state] : told)
            for (const auto& behaviour : stateAt(layer, state).behaviours)
                behaviour->onStateEnter(*this, layer);
        // With another controller bound the step ends here, and the new one is posed from the next
        // frame.
        if (bound_ != keep) return;
    }
    for (size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        double before = run.current.time;
        // Layers advance and collect events whatever their weight, even at 0.
        advance(int(l), run.current, deltaTime, true);
        if (run.fading) {
            advance(int(l), run.next, deltaTime, true);
            run.fadeElapsed += deltaTime;
            if (run.fadeElapsed >= run.fadeDuration) {
                // The incoming state brings its time along, so its motion goes on without a jump.
                // Transitions are not checked while a fade runs, nor in the step that ends it.
                run.current = run.next;
                run.fading = false;
            }
        } else {
            checkTransitions(int(l), before);
        }
    }
    rig_.beginPose();
    for (size_t l = 0; l < layers_.size(); ++l) {
        const LayerRun& run = layers_[l];
        // The base layer counts fully, whatever weight was set for it.
        float weight = l == 0 ? 1.0f : run.weight;
        // An empty state alone leaves the pose below as it is.
        const AnimatorState& current = stateAt(int(l), run.current.state);
        if (!run.fading && !current.clip && current.blend.empty()) continue;
        rig_.beginLayer();
        if (run.fading) {
            // At 0.05 s of a 0.2 s fade the old state has 0.75 of the layer's weight and the new
            // one 0.25.
            float w = std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f);
            sample(run.current, int(l), weight * (1 - w));
            sample(run.next, int(l), weight * w);
        } else {
            sample(run.current, int(l), weight);
        }
        rig_.endLayer();
    }
    rig_.apply(bound_->clips());
    // Sent after the loops over the layers and after the pose, so a handler that calls play does
    // not change layers_ in the middle of a step.
    if (!events_.empty()) sendEvents(gameObject(), events_);
}

}  // namespace engine
