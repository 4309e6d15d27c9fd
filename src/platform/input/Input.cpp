/*
 * Collects raw pointer and key events in queues and turns them, once per frame, into the state the
 * game reads. A push passes the filter first and changes nothing visible until beginFrame runs
 * from the input phase's hook.
 */
#include "platform/input/Input.h"

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

Input& Input::of(Engine& engine) {
    return engine.serviceOrMake<Input>();
}

// Unlike of(), this never creates the service.
Input* Input::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<Input>() : nullptr;
}

Input::Input(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::Input, "Input.beginFrame", [this] { beginFrame(); });
}

void Input::pushPointerDown(Vec2 position) {
    pushPointer({PointerEvent::Kind::Down, position});
}
void Input::pushPointerMove(Vec2 position) {
    pushPointer({PointerEvent::Kind::Move, position});
}
void Input::pushPointerUp(Vec2 position) {
    pushPointer({PointerEvent::Kind::Up, position});
}
void Input::pushKeyDown(Key key) {
    pushKey(key, true);
}
void Input::pushKeyUp(Key key) {
    pushKey(key, false);
}

void Input::setFilters(PointerFilter pointer, KeyFilter key) {
    pointerFilter_ = std::move(pointer);
    keyFilter_ = std::move(key);
}

void Input::pushPointer(PointerEvent event) {
    // Filters run at push time, so events already queued are not tested again after setFilters. An
    // empty filter lets everything through.
    if (pointerFilter_ && pointerFilter_(event)) return;
    queue_.push_back(event);
}

void Input::pushKey(Key key, bool down) {
    if (keyFilter_ && keyFilter_(key, down)) return;
    keyQueue_.push_back({key, down});
}

void Input::beginFrame() {
    Vec2 before = position_;
    pressed_ = released_ = false;
    frameEvents_.clear();
    // The list was just cleared, so the swap also leaves the queue empty for the next frame.
    frameEvents_.swap(queue_);
    // A second down without an up, or an up without a down, is only a move: the pointer has
    // one state, and the events that reach the UI must alternate.
    for (auto& e : frameEvents_) {
        // Down, Down, Up in one frame becomes Down, Move, Up. Down and Up together leave pressed_
        // and released_ true but held_ false, so a quick tap is still seen.
        if (e.kind == PointerEvent::Kind::Down && held_) e.kind = PointerEvent::Kind::Move;
        if (e.kind == PointerEvent::Kind::Up && !held_) e.kind = PointerEvent::Kind::Move;
        if (e.kind == PointerEvent::Kind::Down) held_ = pressed_ = true;
        if (e.kind == PointerEvent::Kind::Up) {
            held_ = false;
            released_ = true;
        }
        position_ = e.position;
    }
    // Net movement from the last frame's position to the last event's; zero when no event came.
    delta_ = position_ - before;

    keysPressed_.clear();
    for (auto& k : keyQueue_) {
        if (k.down) {
            // insert reports true only for a key not yet held, so auto-repeat downs do not count
            // as new presses. A key pressed and let go in one frame stays in keysPressed_ but not
            // in keysHeld_.
            if (keysHeld_.insert(int(k.key)).second) keysPressed_.insert(int(k.key));
        } else {
            keysHeld_.erase(int(k.key));
        }
    }
    keyQueue_.clear();
}

}  // namespace engine
