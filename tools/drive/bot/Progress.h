#pragma once
// Whether play gets anywhere, judged from the looks alone.
//
// A level has ended, and the next is built, when the menu's Play shows again after a run: a run
// is a look with no control to reach and runners in sight (the crowd racing down the track), and
// the menu that follows it is only there once the next track has been built. Counting the
// menu's Play, not a result or a particular record, holds whatever lies between the run and the
// next menu (a board, a battle, results, offers, ads). Play goes on from wherever the app is: a
// run under way when it starts counts once it ends; a menu already showing does not.
//
// Play is stuck when nothing it sees changes for a minute, or when no level ends within
// `kLevelSeconds`; the verdict then names the controls last seen.

#include <cstdint>
#include <string>

#include "bot/Look.h"

namespace muster::bot {

class Progress {
  public:
    static constexpr double kStillSeconds = 60;
    static constexpr double kLevelSeconds = 600;

    enum class Verdict { Playing, Done, Still, Slow };

    Progress(int levels, double now) : levels_(levels), since_(now), changed_(now) {}
    // Judges the next look.
    Verdict see(const Look& look);
    int ended() const { return ended_; }
    // Why play stopped, naming the controls of the last look.
    std::string why(Verdict verdict, const Look& look) const;

  private:
    int levels_;
    int ended_ = 0;
    bool running_ = false;
    double since_;    // when the last level ended, or play began
    double changed_;  // when the look last changed
    uint64_t digest_ = 0;
};

}  // namespace muster::bot
