#pragma once
// What the bot sees at one moment: the controls on the screen (the same the driver's `ui` record
// lists) and the marks the main camera shows. It sees nothing else of the app.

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

struct Look {
    double t = 0;  // the app's unscaled time, in seconds
    engine::Vec2 screen{0};
    std::vector<engine::VisibleControl> controls;
    engine::SightView sight;

    // The control with this object name or label that a tap at its centre reaches and that takes
    // taps now; null when none shows.
    const engine::VisibleControl* ready(std::string_view nameOrLabel) const;
    // The control with this name or label that shows, whether or not it takes taps yet.
    const engine::VisibleControl* shown(std::string_view nameOrLabel) const;
    // Whether any control can be reached at all.
    bool anyReachable() const;
    int count(std::string_view kind) const;
    // A digest of everything seen, to tell whether anything changed between two looks.
    uint64_t digest() const;
    // The controls in words, as a failure names them: `Continue "CONTINUE" at 270,580, waiting`.
    std::string describeControls() const;
};

Look takeLook(engine::Engine& engine);

}  // namespace muster::bot
