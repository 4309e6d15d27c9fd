/*
 * Turns gestures into pointer events on the engine's input and runs app frames between them, so
 * the app handles each step in turn. tap and drag are built from press, moveTo, lift and wait,
 * which share whether the finger is down and where it last was.
 */
#include "bot/Hand.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace muster::bot {

void Hand::tap(engine::Vec2 point) {
    ++taps_;
    // Looked up before the press, since the frames run below may change what lies there.
    lastTapped_ = engine::EventSystem::of(engine_).controlAt(point);
    press(point);
    wait(1);
    lift();
    wait(1);
}

void Hand::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    // At least one step, so a drag of zero seconds still reaches its end and k never divides by
    // zero.
    int steps = std::max(1, int(std::lround(seconds / engine::kFrameSeconds)));
    press(from);
    wait(1);
    for (int i = 1; i <= steps; ++i) {
        float k = float(i) / float(steps);
        moveTo(from + (to - from) * k);
        wait(1);
    }
    lift();
    wait(1);
}

void Hand::press(engine::Vec2 point) {
    if (held_) lift();
    engine::Input& input = engine::Input::of(engine_);
    input.pushPointerMove(point);
    input.pushPointerDown(point);
    held_ = true;
    at_ = point;
}

void Hand::moveTo(engine::Vec2 point) {
    engine::Input::of(engine_).pushPointerMove(point);
    at_ = point;
}

void Hand::lift() {
    if (!held_) return;
    engine::Input::of(engine_).pushPointerUp(at_);
    held_ = false;
}

void Hand::wait(int frames) {
    for (int i = 0; i < frames; ++i) frame_();
}

}  // namespace muster::bot
