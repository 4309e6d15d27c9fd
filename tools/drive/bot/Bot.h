#pragma once
// The bot behind the driver's `play`: it plays the app as a player would, seeing only the
// controls on the screen and the marks the camera shows (Look.h), and acting by the pointer
// alone (Hand.h). Each situation has its policy (Policy.h); every choice comes from its seed.
// It never taps again a control whose tap changed nothing it sees (Futile.h).
//
// Its clock counts the frames it has run, so a limit holds even while the app stands paused.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/Futile.h"
#include "bot/Hand.h"
#include "bot/Policy.h"
#include "bot/Progress.h"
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

    // Plays until the goal is reached (Progress.h); `recordCame` tells, after each look, whether
    // a `play until` has met its record. Empty when it got there, else why it stopped.
    std::string play(const Goal& goal, const std::function<bool()>& recordCame = {});
    // Plays until `levels` more levels have ended and the next level's first screen is up.
    std::string play(int levels) { return play(Goal{.levels = levels}); }
    Hand& hand() { return hand_; }
    // Seconds on the bot's clock.
    double now() const;

  private:
    engine::Engine& engine_;
    double start_;
    long frames_ = 0;
    Hand hand_;
    engine::Random chance_;
    Futile futile_;
    std::vector<std::unique_ptr<Policy>> policies_;
};

}  // namespace muster::bot
