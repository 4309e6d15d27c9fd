/*
 * Turns an animator's names into indices and builds controllers from JSON. Parsing fills
 * parameters, layers, states and transitions with names only, then hands the result to the
 * preparing step, which looks the names up once the whole graph exists, so a transition may lead
 * to a state listed after it. State targets are indices within the transition's own layer, while
 * parameter indices are shared by the whole controller. Both halves stop at the first mistake and
 * leave its text in `error`.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/text/Json.h"

namespace engine {

// A linear search by exact name: of two parameters with the same name the first is found. -1 means
// none, which the preparing step turns into an error.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number.
    if (layer < 0 || size_t(layer) >= layers.size()) return -1;
    const auto& states = layers[size_t(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Searches by name rather than by resolved index, so it works before the controller is prepared
// too. The pointer leads into the layer's vector of states: adding states to that layer may leave
// it dangling.
AnimatorState* AnimatorController::state(std::string_view name, int layer) {
    int index = stateIndex(layer, name);
    return index < 0 ? nullptr : &layers[size_t(layer)].states[size_t(index)];
}

// Fills in the indices of one transition. `where` only opens the error text, as in: layer "Base"
// state "Jump": no state "Mov" to go to.
bool AnimatorController::resolve(AnimatorTransition& t, int layer, const std::string& where,
                                 std::string& error) {
    // The search stays in the transition's own layer, so a state of that name in another layer
    // does not count.
    t.target = stateIndex(layer, t.to);
    if (t.target < 0) {
        error = where + ": no state \"" + t.to + "\" to go to";
        return false;
    }
    for (TransitionCondition& c : t.conditions) {
        c.parameterIndex = parameterIndex(c.parameter);
        if (c.parameterIndex < 0) {
            error = where + ": no parameter \"" + c.parameter + "\"";
            return false;
        }
    }
    return true;
}

bool AnimatorController::prepare(std::string& error) {
    // After a success further calls return at once, so many animators can share the controller.
    // After a failure the flag is still false and the next call goes through everything again.
    if (prepared_) return true;
    if (layers.empty()) {
        error = "a controller needs a layer";
        return false;
    }
    for (size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        std::string where = "layer \"" + layer.name + "\"";
        // This must come before the default is chosen: index 0, used when no default is named,
        // needs at least one state.
        if (layer.states.empty()) {
            error = where + " has no state";
            return false;
        }
        layer.defaultIndex = layer.defaultState.empty() ? 0 : stateIndex(int(l), layer.defaultState);
        if (layer.defaultIndex < 0) {
            error = where + ": no default state \"" + layer.defaultState + "\"";
            return false;
        }
        for (AnimatorTransition& t : layer.anyState)
            if (!resolve(t, int(l), where + " any state", error)) return false;
        for (AnimatorState& s : layer.states) {
            std::string at = where + " state \"" + s.name + "\"";
            // The index is not checked here, unlike that of a blend motion below, because a state
            // without a clip is allowed.
            s.clipIndex = clips_.add(s.clip);
            // The blend parameter is looked up only when there are motions; otherwise its index
            // stays -1.
            if (!s.blend.empty()) {
                s.blendParameterIndex = parameterIndex(s.blendParameter);
                if (s.blendParameterIndex < 0) {
                    error = at + ": no blend parameter \"" + s.blendParameter + "\"";
                    return false;
                }
                for (BlendMotion& m : s.blend) {
                    m.clipIndex = clips_.add(m.clip);
                    if (m.clipIndex < 0) {
                        error = at + ": a blend motion has no clip";
                        return false;
                    }
                }
            }
            for (AnimatorTransition& t : s.transitions)
                if (!resolve(t, int(l), at, error)) return false;
        }
    }
    prepared_ = true;
    return true;
}

namespace {

// Appends the transitions of one list to `out`, keeping their order. On a mistake those read
// before it stay in `out`, and the caller drops the whole controller. Targets and parameters are
// still names here; only the shape of each entry is checked.
bool readTransitions(const Json& list, std::vector<AnimatorTransition>& out, const std::string& where,
                     std::string& error) {
    static const std::pair<const char*, ConditionMode> kModes[] = {
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual},
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& j = list[i];
        std::string at = where + " transition " + std::to_string(i);
        AnimatorTransition t;
        t.to = j["to"].asText();
        if (t.to.empty()) {
            error = at + ": \"to\" is missing";
            return false;
        }
        // The key's presence alone switches the exit time on; a value that is no number then
        // counts as 1, the end of the first loop.
        if (j.contains("exitTime")) {
            t.hasExitTime = true;
            t.exitTime = float(j["exitTime"].asDouble(1));
        }
        // Without "duration" and "fixed" the fade takes a tenth of the state's length: 0.2 seconds
        // for a state of 2 seconds.
        t.duration = float(j["duration"].asDouble(0.1));
        t.fixedDuration = j["fixed"].asBool(false);
        t.offset = float(j["offset"].asDouble(0));
        const Json& conditions = j["conditions"];
        for (size_t c = 0; c < conditions.size(); ++c) {
            const Json& cj = conditions[c];
            TransitionCondition condition;
            condition.parameter = cj[0].asText();
            // The mode may be left out: ["Hit"] reads the same as ["Hit", "if"].
            std::string mode = cj[1].asText("if");
            bool known = false;
            for (const auto& [name, value] : kModes)
                if (mode == name) {
                    condition.mode = value;
                    known = true;
                }
            if (condition.parameter.empty() || !known) {
                error = at + " condition " + std::to_string(c) + ": [parameter, mode, threshold] is expected";
                return false;
            }
            condition.threshold = float(cj[2].asDouble(0));
            t.conditions.push_back(std::move(condition));
        }
        out.push_back(std::move(t));
    }
    return true;
}

}  // namespace

// Reads parameters first, then each layer with its states, and prepares the controller last, so a
// non-null result has every name resolved. Any mistake returns null and the half-built controller
// is freed with its shared pointer.
std::shared_ptr<AnimatorController> parseAnimatorController(const Json& json, const ClipLookup& clips,
                                                            std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    const Json& parameters = json["parameters"];
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Json& p = parameters[i];
        AnimatorParameter parameter{p["name"].asText(), ParameterType::Float,
                                    float(p["default"].asDouble(0))};
        std::string type = p["type"].asText("float");
        if (type == "int")
            parameter.type = ParameterType::Int;
        else if (type == "bool")
            parameter.type = ParameterType::Bool;
        else if (type == "trigger")
            parameter.type = ParameterType::Trigger;
        else if (type != "float") {
            error = "parameter \"" + parameter.name + "\": unknown type \"" + type + "\"";
            return nullptr;
        }
        // Lets a default be written as true or false as well as a number: true is stored as 1,
        // since all parameter types keep their default as a float.
        if (p["default"].isBool()) parameter.defaultValue = p["default"].asBool() ? 1.0f : 0.0f;
        controller->parameters.push_back(std::move(parameter));
    }
    // Sets `error` itself when the clip is not found, so callers only test for null and return. An
    // empty `clips` function is never called; every name then counts as not found.
    auto clipNamed = [&](const Json& name, const std::string& at) -> std::shared_ptr<const AnimationClip> {
        auto clip = clips ? clips(name.text()) : nullptr;
        if (!clip) error = at + ": no clip \"" + name.asText() + "\"";
        return clip;
    };
    const Json& layers = json["layers"];
    for (size_t l = 0; l < layers.size(); ++l) {
        const Json& lj = layers[l];
        AnimatorLayer layer;
        layer.name = lj["name"].asText();
        layer.weight = float(lj["weight"].asDouble(1));
        layer.defaultState = lj["default"].asText();
        std::string where = "layer \"" + layer.name + "\"";
        const Json& states = lj["states"];
        for (size_t s = 0; s < states.size(); ++s) {
            const Json& sj = states[s];
            AnimatorState state;
            state.name = sj["name"].asText();
            state.speed = float(sj["speed"].asDouble(1));
            std::string at = where + " state \"" + state.name + "\"";
            // The assignment inside the condition is meant: a named clip must be found, while a
            // state without the "clip" key passes with a null one.
            if (sj.contains("clip") && !(state.clip = clipNamed(sj["clip"], at))) return nullptr;
            if (const Json& blend = sj["blend"]; blend.isDict()) {
                state.blendParameter = blend["parameter"].asText();
                const Json& motions = blend["motions"];
                for (size_t m = 0; m < motions.size(); ++m) {
                    // Each motion is a pair of threshold and clip name. They are kept in the order
                    // listed, so the JSON itself must give rising thresholds, such as 0 for "Idle"
                    // and then 1 for "Run".
                    BlendMotion motion{float(motions[m][0].asDouble(0)), clipNamed(motions[m][1], at)};
                    if (!motion.clip) return nullptr;
                    state.blend.push_back(std::move(motion));
                }
            }
            if (!readTransitions(sj["transitions"], state.transitions, at, error)) return nullptr;
            layer.states.push_back(std::move(state));
        }
        if (!readTransitions(lj["any"], layer.anyState, where + " any state", error)) return nullptr;
        controller->layers.push_back(std::move(layer));
    }
    // Has to wait until all layers are in place, as it resolves names against the finished lists.
    if (!controller->prepare(error)) return nullptr;
    return controller;
}

}  // namespace engine
