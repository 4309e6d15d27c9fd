#pragma once
// The bot's one finger, and the driver's: it presses, moves and lifts the pointer through the
// engine's input, as a player's touch arrives, and lets the app run frames between. Taps and
// drags go through the app's own hit-testing like any touch.

#include <functional>

#include "platform/math/Math.h"

namespace engine {
class Engine;
class Selectable;
}  // namespace engine

namespace muster::bot {

class Hand {
  public:
    // `frame` runs one frame of the app.
    Hand(engine::Engine& engine, std::function<void()> frame) : engine_(engine), frame_(std::move(frame)) {}

    // Down, held for a frame, up, and a frame for the release; lifts a held finger first.
    void tap(engine::Vec2 point);
    // Presses, moves to the end in even steps over `seconds` (a frame each) and lifts.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    // A held finger: it goes down here (lifting first if it was down), then follows `moveTo`.
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void lift();
    bool held() const { return held_; }
    engine::Vec2 at() const { return at_; }
    // Taps made so far, and the control the last one went down on (only to compare: it may be
    // gone since); null when it missed every control.
    int taps() const { return taps_; }
    const engine::Selectable* lastTapped() const { return lastTapped_; }

    // Lets the app run; every move and lift above takes effect in the next frame.
    void wait(int frames);

  private:
    engine::Engine& engine_;
    std::function<void()> frame_;
    bool held_ = false;
    engine::Vec2 at_{0};
    int taps_ = 0;
    const engine::Selectable* lastTapped_ = nullptr;
};

}  // namespace muster::bot
