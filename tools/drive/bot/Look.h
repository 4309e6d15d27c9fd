#pragma once
// What the bot sees at one moment: the controls on the screen (the same the driver's `ui` record
// lists) and the marks the main camera shows. It sees nothing else of the app. A control that
// the bot tapped before in this very look, to no effect, is spent (Futile.h): `ready` passes it
// over, so that no policy taps it again while nothing else changes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sight/Sight.h"
#include "platform/ui/EventSystem.h"

namespace engine {
class Engine;
}

namespace muster::bot {

// Names and labels by which one control is known, tried in order.
using Names = std::vector<std::string_view>;

struct Look {
    double t = 0;  // the bot's clock: seconds of frames run, which goes on while the app is paused
    engine::Vec2 screen{0};
    std::vector<engine::VisibleControl> controls;
    std::vector<char> spent;  // per control: tapped in this look before, to no effect
    engine::SightView sight;

    // The control with this object name or label that a tap at its centre reaches, that takes
    // taps now and is not spent; null when none shows. Names come before labels.
    const engine::VisibleControl* ready(std::string_view nameOrLabel) const;
    const engine::VisibleControl* ready(const Names& names) const;
    // The control with this name or label that shows, whether or not it takes taps yet.
    const engine::VisibleControl* shown(std::string_view nameOrLabel) const;
    const engine::VisibleControl* shown(const Names& names) const;
    // Whether a tap on the control would reach it, and it takes taps and is not spent.
    bool tappable(const engine::VisibleControl& control) const;
    // Whether the control is known by one of these names or labels.
    static bool known(const engine::VisibleControl& control, const Names& names);
    // Whether any control can be reached, a test ad's untouched ones (a banner's body) aside.
    bool anyReachable() const;
    // Whether the game shows any control of its own (a banner's body is the ad's).
    bool anyGameControl() const;
    int count(std::string_view kind) const;
    // A digest of everything seen, to tell whether anything changed between two looks.
    uint64_t digest() const;
    // The controls in words, as a failure names them: `Continue "CONTINUE" at 270,580, waiting`.
    std::string describeControls() const;
};

// The look at `t` on the bot's clock.
Look takeLook(engine::Engine& engine, double t);

// A control's identity from look to look: its name, label and place.
std::string controlKey(const engine::VisibleControl& control);

}  // namespace muster::bot
