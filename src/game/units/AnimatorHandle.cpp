#include "game/units/AnimatorHandle.h"

#include <cmath>

#include "game/units/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace muster {

namespace {
constexpr float kRunCycle = 11;  // radians per second of the stride
constexpr float kLegSwing = 38;  // degrees
constexpr float kArmSwing = 30;
constexpr float kRunBob = 0.08f;
constexpr float kJumpSeconds = 0.6f;
constexpr float kAttackSeconds = 0.45f;
constexpr float kIdleBreath = 2.2f;
}  // namespace

void AnimatorHandle::Initialize(Controller* unit) {
    unit_ = engine::Handle<Controller>(unit);
    bind();
}

void AnimatorHandle::bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* model = transform().find("Model");
    if (!model) return;
    auto part = [&](const char* name) {
        Part p;
        p.node = model->find(name);
        if (p.node) p.rest = p.node->localPosition();
        return p;
    };
    body_ = part("Body");
    head_ = part("Head");
    armL_ = part("ArmL");
    armR_ = part("ArmR");
    legL_ = part("LegL");
    legR_ = part("LegR");
}

float AnimatorHandle::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

bool AnimatorHandle::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void AnimatorHandle::PlayAnimation(const std::string& state, float /*fade*/) {
    state_ = state;
    stateTime_ = 0;
    if (onState) onState(state);
}

void AnimatorHandle::ResetAnimator() {
    floats_.clear();
    bools_.clear();
    state_.clear();
    stateTime_ = 0;
}

void AnimatorHandle::update() {
    bind();
    float dt = engine::Engine::current().frameTime().deltaTime;
    stateTime_ += dt;
    if ((state_ == "Jump" && stateTime_ > kJumpSeconds) ||
        (state_ == "Attack" && stateTime_ > kAttackSeconds))
        state_.clear();
    float move = std::fabs(GetFloat("MoveAmount"));
    bool running = move > 0.5f && state_.empty();
    phase_ += dt * (running ? kRunCycle : kIdleBreath);
    float s = std::sin(phase_);

    float legL = 0, legR = 0, armL = 0, armR = 0, bob = 0, lean = 0;
    if (state_ == "Jump") {
        legL = legR = -50;
        armL = armR = -140;
    } else if (state_ == "Attack") {
        float t = stateTime_ / kAttackSeconds;
        armR = -150 * std::sin(t * 3.14159f);
        lean = 12 * std::sin(t * 3.14159f);
    } else if (running) {
        legL = kLegSwing * s;
        legR = -kLegSwing * s;
        armL = -kArmSwing * s;
        armR = kArmSwing * s;
        bob = kRunBob * std::fabs(std::cos(phase_));
        lean = 10;
    } else {
        // Three idles: breathing, a sway, a wave.
        int idle = int(GetFloat("CountIdle"));
        bob = 0.03f * s;
        if (idle == 1) lean = 4 * s;
        if (idle == 2) armL = -25 + 20 * s;
    }
    auto pose = [](Part& p, engine::Vec3 euler, engine::Vec3 shift = engine::Vec3(0)) {
        if (!p.node) return;
        p.node->setLocalEulerAngles(euler);
        p.node->setLocalPosition(p.rest + shift);
    };
    pose(legL_, {legL, 0, 0});
    pose(legR_, {legR, 0, 0});
    pose(armL_, {armL, 0, 0}, {0, bob, 0});
    pose(armR_, {armR, 0, 0}, {0, bob, 0});
    pose(body_, {lean, 0, 0}, {0, bob, 0});
    pose(head_, {0, 0, 0}, {0, bob, 0});
}

}  // namespace muster
