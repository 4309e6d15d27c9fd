#pragma once
// The app's own event log, posted to the app's log endpoint. This holds the operations the
// start-up road and the level counters call; the posting itself, its event records and the
// retry file join it later. Until then each call is accepted and nothing is sent, as with no
// log address configured.

#include <string>
#include <string_view>

namespace muster {

// How a level ended, or began, in the app's level log.
enum class LevelPassStatus {
    Play = 0,
    PlayRe = 1,
    PlayAgain = 2,
    Win = 3,
    WinAgain = 4,
    Lose = 5,
    LoseAgain = 6,
    Skip = 7,
    End4Re = 8,
    EndOther = 9
};

class LogEventApi {
  public:
    LogEventApi() = delete;

    // The launch's login record.
    static void logLogin();
    // Sends the records kept back in memory.
    static void pushMemLog();
    // A change of a resource balance: level, flow ("sink" or "source"), item, currency, amount,
    // and the balance before and after.
    static void logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                            std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
};

}  // namespace muster
