/*
 * Keeps a unit's animation parameters and current state name, and mirrors them to the engine's
 * animator when the object has one. The values are stored here first, so the getters and `onState`
 * also work for figures without a rig. Clip events come back through receiveMessage and leave
 * through `OnEvent`.
 */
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
    // The search runs once and remembers failure too: an animator added after the first call is
    // not found.
    if (!looked_) {
        looked_ = true;
        animator_ = engine::Handle<engine::Animator>(getComponent<engine::Animator>());
    }
    return animator_.get();
}

engine::GameObject& AnimatorHandle::figure() {
    if (engine::GameObject* m = model.get()) return *m;
    return gameObject();
}

void AnimatorHandle::Initialize(Controller* unit) {
    controller = engine::Handle<Controller>(unit);
}

void AnimatorHandle::PauseAnimator() {
    if (engine::Animator* a = animator()) a->speed = 0;
}

void AnimatorHandle::ResumeAnimator() {
    if (engine::Animator* a = animator()) a->speed = 1;
}

void AnimatorHandle::DeactiveCharacter() {
    figure().setActive(false);
}

void AnimatorHandle::ShowCharacter() {
    // Undoes DeactiveCharacter; ResetAnimator here does not, so a reused figure must be shown
    // separately.
    figure().setActive(true);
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
    // A name never set, or cleared by ResetAnimator, reads as 0; looking it up adds no entry.
    return it == floats_.end() ? 0 : it->second;
}

bool AnimatorHandle::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void AnimatorHandle::PlayAnimation(const std::string& state, float normalizedTransitionDuration, int layer,
                                   bool /*isInteracting*/) {
    // Recorded at the request, not when the fade ends, so state() already names the new state
    // during the transition.
    state_ = state;
    if (engine::Animator* a = animator()) a->crossFade(state, normalizedTransitionDuration, layer);
    if (onState) onState(state);
}

void AnimatorHandle::SendEvent(const std::string& eventName) {
    if (OnEvent) OnEvent(eventName);
}

bool AnimatorHandle::receiveMessage(std::string_view method, std::string_view argument) {
    // False tells the caller the message was not handled; subclasses test their own names first
    // and then fall back to this.
    if (method != "SendEvent") return false;
    SendEvent(std::string(argument));
    return true;
}

void AnimatorHandle::ResetAnimator() {
    // Clears only the stored copies; restart below resets the animator itself.
    floats_.clear();
    bools_.clear();
    state_.clear();
    // A pooled figure keeps its bones between lives: the animator starts over on the ones it
    // found, and binds anew only if one has gone.
    if (engine::Animator* a = animator()) a->restart();
}

}  // namespace muster
