#pragma once
// What an animator plays: typed parameters and layers of states. A state plays one clip, a blend
// of clips by a float parameter (say idle at "MoveAmount" 0 and run at 1), or nothing (an empty
// state, which leaves the pose to the layers below). Transitions lead from a state, or from any
// state of the layer, when their conditions on parameters hold, optionally once the state has
// played to an exit time; they cross-fade over a fixed time or a fraction of the state's length.
// The first layer is the base; each later one overrides the nodes its clips key, by its weight.
// Behaviours on a state are told whenever it is entered. One controller serves many animators;
// it is built in code or read from JSON:
//   {"parameters": [{"name": "MoveAmount", "type": "float"}, {"name": "Hit", "type": "trigger"}],
//    "layers": [{"name": "Base", "default": "Move",
//                "states": [{"name": "Move", "blend": {"parameter": "MoveAmount",
//                                                       "motions": [[0, "Idle"], [1, "Run"]]}},
//                           {"name": "Jump", "clip": "Jump", "speed": 1.2,
//                            "transitions": [{"to": "Move", "exitTime": 0.9, "duration": 0.1}]}],
//                "any": [{"to": "Jump", "conditions": [["Hit", "if"]], "duration": 0.05,
//                         "fixed": true}]},
//               {"name": "Actions", "weight": 1, "states": [{"name": "Empty"}, ...]}]}
// Condition modes: "if", "ifNot" (bools and triggers), "greater", "less" (floats and ints),
// "equals", "notEqual" (ints), with a threshold as the third element.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Rig.h"

namespace engine {

class Animator;
class Json;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // filled in by prepare
};

struct AnimatorTransition {
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // in loops of the state: 0.9 is near the end of its first (or each) loop
    float duration = 0.1f;
    bool fixedDuration = false;  // seconds; otherwise a fraction of the state's length
    float offset = 0;            // where the next state starts, as a fraction of its length
    int target = -1;             // filled in by prepare
};

// Told when the state that carries it is entered, in the animator's step after the change.
class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& animator, int layer) = 0;
};

struct BlendMotion {
    float threshold = 0;
    std::shared_ptr<const AnimationClip> clip;
    int clipIndex = -1;  // filled in by prepare
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // with no clip and no blend: an empty state
    std::string blendParameter;                 // a float parameter
    std::vector<BlendMotion> blend;             // thresholds rising
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    int clipIndex = -1;            // filled in by prepare
    int blendParameterIndex = -1;  // filled in by prepare
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;          // the base layer always counts fully
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int defaultIndex = 0;  // filled in by prepare
};

class AnimatorController {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Resolves every name and gathers the clips. False, with `error` naming the layer, state and
    // name, when one leads nowhere. The first animator to use the controller prepares it; content
    // calls it at load to find mistakes early. Change nothing once it is prepared.
    bool prepare(std::string& error);
    bool prepared() const { return prepared_; }
    const ClipSet& clips() const { return clips_; }

    int parameterIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const;
    // A state by name, to attach behaviours to; null when there is none.
    AnimatorState* state(std::string_view name, int layer = 0);

  private:
    bool resolve(AnimatorTransition& t, int layer, const std::string& where, std::string& error);
    ClipSet clips_;
    bool prepared_ = false;
};

// Finds a clip by name for a controller read from JSON; null when there is none.
using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;
// A prepared controller from its JSON form; null with `error` on a mistake.
std::shared_ptr<AnimatorController> parseAnimatorController(const Json& json, const ClipLookup& clips,
                                                            std::string& error);

}  // namespace engine
