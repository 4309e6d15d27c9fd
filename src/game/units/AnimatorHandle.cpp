#include "game/units/AnimatorHandle.h"

#include "game/units/Controller.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr const char* kIdleParameter = "CountIdle";
constexpr const char* kLocomotion = "Locomotion";
}  // namespace

engine::Animator* AnimatorHandle::animator() {
    if (!looked_) {
        looked_ = true;
        animator_ = engine::Handle<engine::Animator>(getComponent<engine::Animator>());
    }
    return animator_.get();
}

void AnimatorHandle::Initialize(Controller* unit) {
    unit_ = engine::Handle<Controller>(unit);
}

void AnimatorHandle::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    engine::Animator* a = animator();
    if (!a) return;
    a->setFloat(name, value);
    // Each idle has its own locomotion state: a new idle choice moves there.
    if (name == kIdleParameter) a->play(kLocomotion + std::to_string(int(value)));
}

void AnimatorHandle::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    if (engine::Animator* a = animator()) a->setBool(name, value);
}

float AnimatorHandle::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

bool AnimatorHandle::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void AnimatorHandle::PlayAnimation(const std::string& state, float fade) {
    state_ = state;
    if (engine::Animator* a = animator()) a->crossFadeInFixedTime(state, fade);
    if (onState) onState(state);
}

void AnimatorHandle::ResetAnimator() {
    floats_.clear();
    bools_.clear();
    state_.clear();
    if (engine::Animator* a = animator()) a->rebind();
}

}  // namespace muster
