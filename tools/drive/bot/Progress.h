#pragma once
// Whether play gets anywhere, and when it is done.
//
// `play N` is done once N levels have ended since it began (the referee's count, Referee.h) and
// the next level's first screen is up: the menu with its start control to tap, or a first-play
// screen. `play until` is done as soon as its record has come. Whatever lies between (a board,
// a battle, results, a chest, offers, ads) is play.
//
// Play is stuck when nothing the bot sees changes for a minute, or when no level ends within
// the limit (`play until`: when the record has not come within it). The verdict then names the
// controls last seen. Time is the bot's clock, so a paused app cannot hold it up.

#include <cstdint>
#include <string>

#include "bot/Look.h"

namespace muster::bot {

// What a `play` is after.
struct Goal {
    static constexpr double kDefaultSeconds = 600;
    int levels = 0;
    bool untilRecord = false;  // play until the driver's record; `levels` does not count then
    std::string record;        // that record in words, for the failure
    double seconds = kDefaultSeconds;
};

// Whether the look shows the first screen of a level.
bool firstScreenUp(const Look& look);

class Progress {
  public:
    static constexpr double kStillSeconds = 60;

    enum class Verdict { Playing, Done, Still, Slow };

    Progress(Goal goal, double now) : goal_(std::move(goal)), start_(now), since_(now), changed_(now) {}
    // Judges the next look, given the levels ended so far and whether the record has come.
    Verdict see(const Look& look, int ended, bool recordCame);
    int ended() const { return ended_; }
    // Why play stopped, naming the controls of the last look.
    std::string why(Verdict verdict, const Look& look) const;

  private:
    Goal goal_;
    int ended_ = 0;
    double start_;    // when play began
    double since_;    // when the last level ended, or play began
    double changed_;  // when the look last changed
    uint64_t digest_ = 0;
};

}  // namespace muster::bot
