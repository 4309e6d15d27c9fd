/*
 * Builds a jointed figure's animation clips in code and joins them into one animator controller
 * with two layers. Small helpers fill the key lists of the parts by path, the move functions
 * compose clips from them, and the controller puts those clips in states. The base layer holds
 * locomotion, the jump and the plain attack; the second holds fighting moves, the cheer and the
 * float. The bool IsFloating links the two: it moves the second layer into and out of the float,
 * and the jump clears it.
 */
#include "content/FigureClips.h"

#include <string>

#include "game/crowd/Markers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"

namespace muster::content {

namespace {

using namespace engine;

// Position keys hold whole positions, not offsets, so these two heights have to agree with where
// the figure's body and head stand, or both would shift when a clip moves them.
constexpr float kBodyY = 0.72f;
constexpr float kHeadY = 1.22f;

using Clip = std::shared_ptr<AnimationClip>;

Clip clip(const char* name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

// A swing of a part about x between two angles, over a loop of `length`.
void swing(AnimationClip& c, const char* path, float from, float to, float length) {
    // The first and last keys are equal, so the loop has no seam; the assignment replaces any
    // earlier rotation keys.
    auto& r = c.node(path).rotation;
    r = {eulerKey(0, {from, 0, 0}), eulerKey(length / 2, {to, 0, 0}), eulerKey(length, {from, 0, 0})};
}

// Lifts a part `beats` times per loop, with keys half a beat apart. For length 0.55 and 2 beats, i
// runs from 0 to 4: keys fall every 0.1375 s, the odd ones raised, and the last is back at baseY,
// so the loop closes. `beats` must be at least 1, as zero would divide by zero.
void bob(AnimationClip& c, const char* path, float baseY, float rise, float length, int beats) {
    auto& p = c.node(path).position;
    p.clear();
    for (int i = 0; i <= beats * 2; ++i)
        p.push_back({length * float(i) / float(beats * 2), {0, baseY + (i % 2 ? rise : 0), 0}});
}

// Each arm swings against the leg on its own side, and body and head share one bob to keep their
// distance. The lean is a single rotation key, so it leaves the body's position keys alone.
Clip run(const char* name, float lean, float length) {
    Clip c = clip(name, length, true);
    swing(*c, "Model/LegL", 38, -38, length);
    swing(*c, "Model/LegR", -38, 38, length);
    swing(*c, "Model/ArmL", -30, 30, length);
    swing(*c, "Model/ArmR", 30, -30, length);
    bob(*c, "Model/Body", kBodyY, 0.08f, length, 2);
    bob(*c, "Model/Head", kHeadY, 0.08f, length, 2);
    c->node("Model/Body").rotation = {eulerKey(0, {lean, 0, 0})};
    return c;
}

// The kinds share the bob and the length; kind 1 adds a sway of the body, kind 2 a raised left arm
// that waves twice.
Clip idle(int kind) {
    Clip c = clip(kind == 0 ? "Idle0" : kind == 1 ? "Idle1" : "Idle2", 1.6f, true);
    bob(*c, "Model/Body", kBodyY, 0.03f, 1.6f, 1);
    bob(*c, "Model/Head", kHeadY, 0.03f, 1.6f, 1);
    if (kind == 1)
        c->node("Model/Body").rotation = {eulerKey(0, {0, 0, -4}), eulerKey(0.8f, {0, 0, 4}),
                                          eulerKey(1.6f, {0, 0, -4})};
    if (kind == 2)
        c->node("Model/ArmL").rotation = {eulerKey(0, {-150, 0, -10}), eulerKey(0.4f, {-150, 0, 20}),
                                          eulerKey(0.8f, {-150, 0, -10}), eulerKey(1.2f, {-150, 0, 20}),
                                          eulerKey(1.6f, {-150, 0, -10})};
    return c;
}

Clip jump() {
    Clip c = clip("Jump", 0.6f, false);
    for (const char* leg : {"Model/LegL", "Model/LegR"})
        c->node(leg).rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.15f, {-55, 0, 0}),
                                 eulerKey(0.6f, {-10, 0, 0})};
    for (const char* arm : {"Model/ArmL", "Model/ArmR"})
        c->node(arm).rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.15f, {-150, 0, 0}),
                                 eulerKey(0.6f, {-40, 0, 0})};
    return c;
}

Clip attack() {
    Clip c = clip("Attack", 0.45f, false);
    c->node("Model/ArmR").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.15f, {-160, 0, 0}),
                                      eulerKey(0.3f, {20, 0, 0}), eulerKey(0.45f, {0, 0, 0})};
    c->node("Model/Body").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.2f, {14, 0, 0}),
                                      eulerKey(0.45f, {0, 0, 0})};
    // The hit falls inside the downswing, between the raised arm at 0.15 s and its lowest point at
    // 0.3 s; if those keys move, this time must move too.
    c->addEvent(0.25f, "OnAttackHit");
    return c;
}

// A strike of the sword arm with a forward lunge; the hit lands at 0.2 s.
Clip slash() {
    Clip c = clip("Slash", 0.42f, false);
    c->node("Model/ArmR").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.12f, {-170, 0, 20}),
                                      eulerKey(0.24f, {30, 0, -20}), eulerKey(0.42f, {0, 0, 0})};
    c->node("Model/ArmL").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.2f, {-40, 0, 0}),
                                      eulerKey(0.42f, {0, 0, 0})};
    c->node("Model/Body").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.12f, {-8, -20, 0}),
                                      eulerKey(0.24f, {16, 25, 0}), eulerKey(0.42f, {0, 0, 0})};
    c->addEvent(0.2f, "TriggerSkill");
    return c;
}

// A second strike from the other side.
Clip chop() {
    Clip c = clip("Chop", 0.42f, false);
    c->node("Model/ArmR").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.12f, {-120, 0, -60}),
                                      eulerKey(0.24f, {-20, 0, 50}), eulerKey(0.42f, {0, 0, 0})};
    c->node("Model/Body").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.12f, {0, 25, 0}),
                                      eulerKey(0.24f, {10, -25, 0}), eulerKey(0.42f, {0, 0, 0})};
    c->addEvent(0.2f, "TriggerSkill");
    return c;
}

// Draws the bow, lets go at 0.3 s and the body recoils.
Clip shoot() {
    Clip c = clip("Shoot", 0.5f, false);
    c->node("Model/ArmR").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.2f, {-90, 0, 0}),
                                      eulerKey(0.3f, {-90, 0, 0}), eulerKey(0.5f, {0, 0, 0})};
    c->node("Model/ArmL").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.2f, {-90, 30, 0}),
                                      eulerKey(0.3f, {-80, 0, 0}), eulerKey(0.5f, {0, 0, 0})};
    // The second zero key holds the body still until the shot at 0.3 s; without it the body would
    // lean back from the start of the draw.
    c->node("Model/Body").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.3f, {0, 0, 0}),
                                      eulerKey(0.36f, {-12, 0, 0}), eulerKey(0.5f, {0, 0, 0})};
    c->addEvent(0.3f, "TriggerSkill");
    return c;
}

// Both arms raised, then thrown forward: spells, beams and rockets leave at 0.3 s.
Clip cast() {
    Clip c = clip("Cast", 0.55f, false);
    for (const char* arm : {"Model/ArmL", "Model/ArmR"})
        c->node(arm).rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.2f, {-170, 0, 0}),
                                 eulerKey(0.32f, {-80, 0, 0}), eulerKey(0.55f, {0, 0, 0})};
    c->node("Model/Body").rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.2f, {-10, 0, 0}),
                                      eulerKey(0.32f, {14, 0, 0}), eulerKey(0.55f, {0, 0, 0})};
    c->addEvent(0.3f, "TriggerSkill");
    return c;
}

// The long hands' reach: arms straight ahead while they stretch and come back.
Clip reach() {
    // The name Attack is also used by `attack`, but this clip becomes a state of the second layer
    // and that one of the base layer. No event is raised here.
    Clip c = clip("Attack", 1.0f, false);
    for (const char* arm : {"Model/ArmL", "Model/ArmR"})
        c->node(arm).rotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.15f, {-90, 0, 0}),
                                 eulerKey(0.85f, {-90, 0, 0}), eulerKey(1.0f, {0, 0, 0})};
    return c;
}

// Arms up and a hop, over and over.
Clip victory() {
    Clip c = clip("Victory", 0.7f, true);
    for (const char* arm : {"Model/ArmL", "Model/ArmR"})
        c->node(arm).rotation = {eulerKey(0, {-160, 0, 0}), eulerKey(0.35f, {-175, 0, 0}),
                                 eulerKey(0.7f, {-160, 0, 0})};
    bob(*c, "Model/Body", kBodyY, 0.25f, 0.7f, 1);
    bob(*c, "Model/Head", kHeadY, 0.25f, 0.7f, 1);
    return c;
}

// The pose of a unit being dragged: legs tucked, arms out.
Clip floating() {
    Clip c = clip("Floating", 0.8f, true);
    for (const char* leg : {"Model/LegL", "Model/LegR"}) c->node(leg).rotation = {eulerKey(0, {-35, 0, 0})};
    c->node("Model/ArmL").rotation = {eulerKey(0, {0, 0, -50}), eulerKey(0.4f, {0, 0, -70}),
                                      eulerKey(0.8f, {0, 0, -50})};
    c->node("Model/ArmR").rotation = {eulerKey(0, {0, 0, 50}), eulerKey(0.4f, {0, 0, 70}),
                                      eulerKey(0.8f, {0, 0, 50})};
    return c;
}

// Leaves a state when its clip is nearly played out: no condition is set, so the exit time alone
// decides. `state` names a state of the same layer.
AnimatorTransition backTo(const std::string& state) {
    AnimatorTransition t;
    t.to = state;
    t.hasExitTime = true;
    t.exitTime = 0.95f;
    t.duration = 0.1f;
    t.fixedDuration = true;
    return t;
}

}  // namespace

// Every caller gets the same controller, built on the first call, so a change made through the
// returned pointer reaches all figures that use it.
std::shared_ptr<AnimatorController> figureController() {
    static std::shared_ptr<AnimatorController> made = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {{"MoveAmount", ParameterType::Float, 0},
                                  {"CountIdle", ParameterType::Float, 0},
                                  {"IsFloating", ParameterType::Bool, 0}};
        AnimatorLayer base;
        base.name = "Base";
        Clip running = run("Run", 10, 0.55f);
        Clip backwards = run("RunBackwards", -8, 0.6f);
        // The three states differ only in their idle and share both run clips. MoveAmount sets the
        // mix: -1 runs backwards, 0 idles, 1 runs, and 0.5 lies midway between idle and run.
        for (int k = 0; k < 3; ++k) {
            AnimatorState loco;
            loco.name = "Locomotion" + std::to_string(k);
            loco.blendParameter = "MoveAmount";
            loco.blend = {{-1, backwards}, {0, idle(k)}, {1, running}};
            base.states.push_back(loco);
        }
        AnimatorState j;
        j.name = "Jump";
        j.clip = jump();
        j.transitions = {backTo("Locomotion0")};
        AnimatorState a;
        a.name = "Attack";
        a.clip = attack();
        a.transitions = {backTo("Locomotion0")};
        // Landing from a float ends it: the jump tells the animator on entry.
        auto landed = std::make_shared<ResetStatus>();
        landed->parameterName = "IsFloating";
        landed->status = false;
        j.behaviours.push_back(landed);
        // The layer takes a copy of each state, so clips, transitions and behaviours must be set
        // before this point.
        base.states.push_back(j);
        base.states.push_back(a);
        base.defaultState = "Locomotion0";
        // Fighting moves over the legs' walk: strikes, shots, spells, the long reach, the cheer,
        // and the float of a dragged unit.
        AnimatorLayer actions;
        actions.name = "Actions";
        AnimatorState empty;
        empty.name = "Empty";
        AnimatorTransition lifted;
        lifted.to = "Floating";
        lifted.conditions = {{"IsFloating", ConditionMode::If, 0}};
        lifted.duration = 0.1f;
        lifted.fixedDuration = true;
        // Of the transitions, only this one leads to the float, so a unit lifted in mid-strike
        // returns to Empty first.
        empty.transitions = {lifted};
        actions.states.push_back(empty);
        // The clip's name becomes the state's name. None of these five clips keys the legs, so the
        // base layer's stride can go on beneath them.
        for (Clip move : {slash(), chop(), shoot(), cast(), reach()}) {
            AnimatorState st;
            st.name = move->name;
            st.clip = move;
            st.transitions = {backTo("Empty")};
            actions.states.push_back(st);
        }
        // No transition leads into or out of the cheer: it has to be played directly, and it loops
        // until another state is played.
        AnimatorState cheer;
        cheer.name = "Victory";
        cheer.clip = victory();
        actions.states.push_back(cheer);
        AnimatorState held;
        held.name = "Floating";
        held.clip = floating();
        AnimatorTransition dropped;
        dropped.to = "Empty";
        // A jump on the base layer also ends the float this way, since its ResetStatus clears
        // IsFloating.
        dropped.conditions = {{"IsFloating", ConditionMode::IfNot, 0}};
        dropped.duration = 0.1f;
        dropped.fixedDuration = true;
        held.transitions = {dropped};
        actions.states.push_back(held);
        actions.defaultState = "Empty";
        controller->layers = {base, actions};
        std::string error;
        // A failed prepare is only logged; the controller is still returned and stays the shared
        // one.
        if (!controller->prepare(error)) Log::error("content: figure controller: " + error);
        return controller;
    }();
    return made;
}

}  // namespace muster::content
