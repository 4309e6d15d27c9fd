#pragma once
// The bot behind the driver's `play N`: it plays the app as a player would, seeing only the
// controls on the screen and the marks the camera shows (Look.h), and acting by the pointer
// alone (Hand.h). Each situation has its policy (Policy.h); every choice comes from its seed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/Hand.h"
#include "bot/Policy.h"
#include "platform/time/Clocks.h"

namespace engine {
class Engine;
}

namespace muster::bot {

class Bot {
  public:
    // The bot looks every this many frames and acts on what it saw.
    static constexpr int kLookFrames = 6;

    // `frame` runs one frame of the app whose engine this is.
    Bot(engine::Engine& engine, std::function<void()> frame, uint64_t seed);
    ~Bot();

    // Plays until `levels` more levels have ended and the next is built (Progress.h). Empty when
    // it did, else why it stopped.
    std::string play(int levels);
    Hand& hand() { return hand_; }

  private:
    engine::Engine& engine_;
    Hand hand_;
    engine::Random chance_;
    std::vector<std::unique_ptr<Policy>> policies_;
};

}  // namespace muster::bot
