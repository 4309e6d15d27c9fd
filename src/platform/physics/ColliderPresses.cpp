/*
 * Turns a fresh pointer press into at most one ray cast per frame and passes the hit to the
 * listeners on the struck object. The hook made in the constructor runs the step, which stores its
 * result before calling any listener, so a callback can already read it through pressed().
 */
#include "platform/physics/ColliderPresses.h"

#include <memory>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace engine {

ColliderPresses::ColliderPresses(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::Input, "ColliderPresses.step", [this] { step(); });
}

ColliderPresses& ColliderPresses::of(Engine& engine) {
    if (auto* presses = engine.service<ColliderPresses>()) return *presses;
    EventSystem::of(engine);  // its frame hook must come first: it tells presses on the UI
    return engine.serviceOrMake<ColliderPresses>();
}

void ColliderPresses::step() {
    // Reset ahead of the early returns, so a frame without a press leaves no old hit behind.
    pressed_.reset();
    Input& input = Input::of(engine_);
    if (!input.pointerPressedThisFrame() || EventSystem::of(engine_).pressBeganOverUi()) return;
    Camera* camera = Camera::main(engine_);
    if (!camera) return;
    Vec2 at = input.pointerPosition();
    // The first Down event fixes the point: with Down at (10, 10) and a later event at (50, 10),
    // the ray goes through (10, 10).
    for (const PointerEvent& e : input.pointerEvents())
        if (e.kind == PointerEvent::Kind::Down) {
            at = e.position;
            break;
        }
    Ray ray = Screen::of(engine_).screenPointToRay(*camera, at);
    pressed_ = PhysicsWorld::current().raycast(ray.origin, ray.direction, kReach);
    if (!pressed_) return;
    // A listener may hide or destroy what was pressed: the others are told from a snapshot.
    std::vector<Handle<Component>> listeners;
    for (auto& owned : pressed_->collider->gameObject().components())
        if (dynamic_cast<ColliderPressListener*>(owned.get())) listeners.emplace_back(owned.get());
    // A copy, so the reference listeners receive does not depend on pressed_, which another step()
    // would reset.
    const RaycastHit hit = *pressed_;
    for (const Handle<Component>& listener : listeners) {
        Component* c = listener.get();
        // Checked just before each call, since an earlier listener may have destroyed or disabled
        // this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        guardedStep(*c, "onColliderPressed",
                    [&] { dynamic_cast<ColliderPressListener*>(c)->onColliderPressed(hit); });
    }
}

}  // namespace engine
