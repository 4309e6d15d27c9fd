#include "content/FigureClips.h"

#include <string>

#include "game/crowd/Markers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"

namespace muster::content {

namespace {

using namespace engine;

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
    auto& r = c.node(path).rotation;
    r = {eulerKey(0, {from, 0, 0}), eulerKey(length / 2, {to, 0, 0}), eulerKey(length, {from, 0, 0})};
}

void bob(AnimationClip& c, const char* path, float baseY, float rise, float length, int beats) {
    auto& p = c.node(path).position;
    p.clear();
    for (int i = 0; i <= beats * 2; ++i)
        p.push_back({length * float(i) / float(beats * 2), {0, baseY + (i % 2 ? rise : 0), 0}});
}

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
    c->addEvent(0.25f, "OnAttackHit");
    return c;
}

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
        base.states.push_back(j);
        base.states.push_back(a);
        base.defaultState = "Locomotion0";
        controller->layers = {base};
        std::string error;
        if (!controller->prepare(error)) Log::error("content: figure controller: " + error);
        return controller;
    }();
    return made;
}

}  // namespace muster::content
