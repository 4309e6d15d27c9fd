// What the animation phase costs a frame for a crowd: each runner a rig of eight parts with an
// animator blending idle and run by "MoveAmount" under an override layer, and a few particle
// effects bursting. The engine steps headless; nothing is drawn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace engine;

// Paths from the runner's own object, which is the eighth part of the rig. They must match the
// names and parents of the objects created in `BM_AnimatedCrowd`.
constexpr const char* kParts[] = {"Body", "Body/Head", "Body/ArmL",  "Body/ArmR",
                                  "LegL", "LegR",      "Body/Weapon"};

// Every part turns about x from one side to the other at half the length and back. The first and
// last keys are equal, so the loop closes without a jump.
std::shared_ptr<AnimationClip> swingAll(std::string name, float amplitude, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = true;
    float sign = 1;
    for (const char* part : kParts) {
        NodeTrack& t = clip->node(part);
        t.rotation = {eulerKey(0, {sign * amplitude, 0, 0}), eulerKey(length / 2, {-sign * amplitude, 0, 0}),
                      eulerKey(length, {sign * amplitude, 0, 0})};
        // Neighbours in the list swing in opposition: with an amplitude of 40, "LegL" starts at 40
        // and "LegR" at -40.
        sign = -sign;
    }
    clip->node("Body").position = {{0, {0, 0.8f, 0}}, {length / 2, {0, 0.9f, 0}}, {length, {0, 0.8f, 0}}};
    return clip;
}

std::shared_ptr<AnimatorController> runnerController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"MoveAmount", ParameterType::Float, 1}};
    AnimatorLayer base;
    AnimatorState move;
    move.name = "Move";
    move.blendParameter = "MoveAmount";
    // The clips sit at 0 and 1 on the blend parameter, so a value of 0.5 lies halfway and needs
    // both sampled.
    move.blend = {{0, swingAll("Idle", 3, 1.2f)}, {1, swingAll("Run", 40, 0.5f)}};
    base.states = {move};
    AnimatorLayer actions;
    AnimatorState empty, attack;
    empty.name = "Empty";
    attack.name = "Attack";
    attack.clip = swingAll("Attack", 80, 0.6f);
    actions.states = {empty, attack};
    c->layers = {base, actions};
    return c;
}

void BM_AnimatedCrowd(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    auto controller = runnerController();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& runner = GameObject::create("Runner");
        GameObject& body = GameObject::create("Body", &runner);
        for (const char* part : {"Head", "ArmL", "ArmR", "Weapon"}) GameObject::create(part, &body);
        GameObject::create("LegL", &runner);
        GameObject::create("LegR", &runner);
        Animator& animator = runner.addComponent<Animator>();
        // All runners share one controller, while the parameter below is set on each animator.
        animator.controller = controller;
        // The runners take 0, 0.5 and 1 in turn: idle, an even mix, and run.
        animator.setFloat("MoveAmount", float(i % 3) * 0.5f);
    }
    // The number of effects does not follow the number of runners, so it adds the same load to
    // both crowd sizes.
    for (int i = 0; i < 8; ++i) {
        ParticleSystem& fx = GameObject::create("FX").addComponent<ParticleSystem>();
        fx.loop = true;
        fx.bursts = {{0, 30}};
        fx.startLifetime = {0.8f, 1.2f};
        fx.gravity = 1;
        fx.play();
    }
    // Ten frames run untimed first, which keeps first-frame work out of the figure. The loop then
    // times whole engine steps, not the animation phase alone.
    engine.runFrames(10);
    for (auto _ : state) engine.step();
    state.counters["runners"] = double(state.range(0));
}

BENCHMARK(BM_AnimatedCrowd)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
