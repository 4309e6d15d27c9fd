#include "platform/animation/AnimationDriver.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

void AnimatedComponent::onEnable() {
    AnimationDriver::of(Engine::current()).add(this);
}

void AnimatedComponent::onDisable() {
    // Never makes a driver: at teardown the engine's may be gone already.
    if (Engine* e = Engine::currentOrNull())
        if (auto* driver = e->service<AnimationDriver>()) driver->remove(this);
}

void AnimatedComponent::onDestroy() {
    AnimatedComponent::onDisable();
}

AnimationDriver::AnimationDriver(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::Animation, "AnimationDriver.step", [this] { step(); });
}

AnimationDriver& AnimationDriver::of(Engine& engine) {
    return engine.serviceOrMake<AnimationDriver>();
}

// Each one knows its place in the list, so that a crowd of hundreds comes and goes without a
// search of the list per member.
void AnimationDriver::add(Animated* animated) {
    const int slot = animated->driverSlot_;
    if (slot >= 0 && size_t(slot) < animated_.size() && animated_[size_t(slot)] == animated) return;
    animated->driverSlot_ = int(animated_.size());
    animated_.push_back(animated);
}

void AnimationDriver::remove(Animated* animated) {
    const int slot = animated->driverSlot_;
    if (slot < 0 || size_t(slot) >= animated_.size() || animated_[size_t(slot)] != animated) return;
    animated_[size_t(slot)] = nullptr;
    animated->driverSlot_ = -1;
    ++gaps_;
    if (!stepping_ && gaps_ > animated_.size() / 2) compact();
}

void AnimationDriver::compact() {
    size_t kept = 0;
    for (Animated* a : animated_)
        if (a) {
            a->driverSlot_ = int(kept);
            animated_[kept++] = a;
        }
    animated_.resize(kept);
    gaps_ = 0;
}

int AnimationDriver::count() const {
    return int(std::count_if(animated_.begin(), animated_.end(), [](Animated* a) { return a != nullptr; }));
}

void AnimationDriver::step() {
    const float deltaTime = engine_.frameTime().deltaTime;
    stepping_ = true;
    // Ones added during the step wait for the next frame.
    const size_t count = animated_.size();
    for (size_t i = 0; i < count; ++i) {
        Animated* a = animated_[i];
        if (!a) continue;
        try {
            a->animate(deltaTime);
        } catch (...) {
            // Reported through the engine's guard, under a name made only when needed.
            std::exception_ptr error = std::current_exception();
            Engine::guarded(a->animatedName(), [error] { std::rethrow_exception(error); });
        }
    }
    stepping_ = false;
    if (gaps_ > 0) compact();
}

}  // namespace engine
