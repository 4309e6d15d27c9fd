#pragma once
// What every policy that steers the crowd along a road shares: it keeps an eye on the crowd
// from look to look, measures what lies ahead in the crowd's frame, chooses the line (Lane.h)
// and slides the finger towards it. The finger is held down low on the screen and slides by
// what the bot sees, a share of the way on the screen at a time; the bot knows nothing of how
// far a slide moves the crowd and looks again. Each policy keeps its own choices: which marks
// count, what it makes of them, and how it tracks the crowd's speed.

#include <string>
#include <vector>

#include "bot/Crowd.h"
#include "bot/Hand.h"
#include "bot/Lane.h"
#include "bot/Look.h"
#include "platform/time/Clocks.h"

namespace muster::bot {

class Steering {
  public:
    // The share of the way the finger slides per look, and the most it slides at once.
    static constexpr float kGain = 0.5f;
    static constexpr float kMostSlide = 60;
    // How near the sides of the screen the finger may go.
    static constexpr float kSideMargin = 0.1f;
    // A guess of the screen's pixels per unit across, until the crowd shows it.
    static constexpr float kGuessPixels = 40;
    // How long a leaning between lines that are worth the same lasts, in seconds.
    static constexpr double kBiasSeconds = 3;

    // Whether the last choice is kept from look to look (unless another line is clearly better)
    // or every look chooses afresh, with a new leaning each time.
    enum class Memory { Keep, Fresh };

    // `pressHeight`: where the finger goes down, as a share of the screen's height; closer than
    // `close` units to the chosen line the finger rests; `heading`: which way the crowd runs.
    Steering(float pressHeight, float close, Memory memory, Heading heading = Heading::AwayFromCamera)
        : pressHeight_(pressHeight), close_(close), memory_(memory), watch_(heading) {}

    // Starts over after a break in the looks (a new run, or back after a screen); true when it
    // did, so that the policy forgets what it tracks of its own.
    bool resume(const Look& look);
    // The crowd in this look; it also learns the screen's scale from it.
    Crowd see(const Look& look);
    // Whether a mark counts for the line: every mark but the crowd's own runners.
    static bool counts(const Crowd& crowd, const engine::Sighting& mark);
    // What a mark takes up of the road, in the crowd's frame, under the kind the lane choice
    // knows it by; it stands where it is seen.
    static Ahead measure(const Crowd& crowd, const engine::Sighting& mark, std::string kind);
    // Chooses the line through what lies ahead, and slides the finger towards it.
    void steer(const Look& look, const Crowd& crowd, const std::vector<Ahead>& ahead, Hand& hand,
               engine::Random& chance);

  private:
    float pressHeight_;
    float close_;
    Memory memory_;
    float pixels_ = kGuessPixels;
    float bias_ = 0;
    double biasSince_ = 0;
    double lastLook_ = -10;
    bool hasTarget_ = false;
    engine::Vec3 target_{0};
    CrowdWatch watch_;
};

}  // namespace muster::bot
