#pragma once
// Plays an AnimatorController on its object's rig: the clips pose the object's descendants by
// the paths they name, layer over layer, while parameters, transitions, `play` and the
// cross-fades pick the states. It steps in the engine's animation phase on game time, times its
// own `speed` (0 holds the pose), while its object is active and it is enabled. Clip events reach
// the components of its object as messages, after the pose is written, in the order they were
// passed. Parameters of an unknown name, or of another type, are ignored; so are states of an
// unknown name, with a warning.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationDriver.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipEvents.h"
#include "platform/animation/Rig.h"

namespace engine {

class Animator : public AnimatedComponent {
  public:
    // Set before the object wakes, or call rebind after changing it.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Jumps to the state, at a point given in loops of it (0: its start). Layer -1: the first
    // layer that has a state of that name.
    void play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Cross-fades to the state over a fraction of the present state's length.
    void crossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0);
    // Cross-fades to the state over `seconds`; it starts `offsetSeconds` in.
    void crossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float offsetSeconds = 0);
    // Back to the start: the rest pose, every layer in its default state, parameters at their
    // defaults, and the rig bound again (children may have changed).
    void rebind();
    // The same start on a figure whose children stay as they were (a pooled unit taken again):
    // the bones found by the last binding are kept, so no path is looked up anew.
    void restart();

    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    // The state playing on the layer (the one being left during a cross-fade); empty when none.
    std::string_view currentState(int layer = 0) const;
    // The state a cross-fade leads to; empty when none runs.
    std::string_view nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    // How far the current state has played, in loops of it (1.5: half-way through its second).
    float normalizedTime(int layer = 0) const;

    void awake() override;
    void animate(float deltaTime) override;

  private:
    struct Playing {
        int state = -1;
        double time = 0;    // in loops of the state, unwrapped
        bool fresh = true;  // no step yet: events at its very start are still due
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool fading = false;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
    };

    bool ready();
    void startStates();  // parameters at their defaults, every layer entering its default state
    void bindNow();
    int parameter(std::string_view name, ParameterType type) const;
    int layerOf(std::string_view state, int layer) const;
    const AnimatorState& stateAt(int layer, int state) const;
    // Seconds of one loop of the state with the present blend.
    float lengthOf(const AnimatorState& state) const;
    // The blend's weight for each motion (two at most are above 0).
    void blendWeights(const AnimatorState& state, std::vector<float>& weights) const;
    void enter(int layer, Playing& playing, int state, double time);
    void startFade(int layer, int state, float seconds, double offset);
    void advance(int layer, Playing& playing, float deltaTime, bool eventsDue);
    bool holds(const AnimatorTransition& t) const;
    void consumeTriggers(const AnimatorTransition& t);
    void checkTransitions(int layer, double before);
    void sample(const Playing& playing, int layer, float weight);

    std::shared_ptr<AnimatorController> bound_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::vector<std::pair<int, int>> entered_;  // (layer, state) not yet told to behaviours
    Rig rig_;
    std::vector<PendingEvent> events_;
    mutable std::vector<float> weights_;  // scratch for blend weights
    bool warnedInvalid_ = false;
};

}  // namespace engine
