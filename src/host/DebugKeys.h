#pragma once
// The test keys of a debug run (--debug): the digits 1 to 9 open the app shell's popups and guards
// as the services would, so that each can be seen and closed by hand.
//   1 the connection check            2 the no-connection popup   3 the rate popup
//   4 the optional update             5 the forced update         6 purchases not supported
//   7 the own open-ad popup           8 the own open-ad popup of the popup framework
//   9 an ad click (app-open ads wait for the return)
// The own open ads show the sandbox's promotion poster and this app's own package.

#include <string>

#include "platform/engine/FrameHook.h"

namespace engine {
class Engine;
}

namespace host {

class DebugKeys {
  public:
    struct Target {
        std::string packageId;  // this app's own store id
        std::string promoUrl;   // where the sandbox serves promotion pictures
    };
    // Watches the keys every frame, in the input phase, for as long as the handle lives.
    static engine::FrameHook install(engine::Engine& engine, Target target);
    // Does what key `digit` (1 to 9) does; false for any other.
    static bool press(int digit, const Target& target);

    // The drawn own-ad picture of the sandbox's promotion folder.
    static constexpr const char* kPosterFile = "ownad.svg";
};

}  // namespace host
