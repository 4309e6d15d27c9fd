#pragma once
// Whether the app runs with its debug panels and test keys (the programs' --debug option). The
// host installs it as a service; without one, debug mode is off.

namespace engine {

class Engine;

struct DebugMode {
    bool enabled = false;

    // Whether the running engine is in debug mode.
    static bool on();
};

}  // namespace engine
