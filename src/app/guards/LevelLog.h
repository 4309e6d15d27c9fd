#pragma once
// The level play and end log: the start and end of a level as analytics events
// ("level_{mode_}{lv:000}_play", "..._win" and the rest) and app-log records, the level in
// progress remembered in settings so that a level the app died in is closed at the next launch,
// and a level timer on unscaled time that stands while the game clock is stopped.
// The start-up controller keeps the fields under their own names; the state lives here.

#include <string>

#include "foundation/LogEventApi.h"

namespace muster {

class LevelLog {
  public:
    int statusCheckFollowPlay = 0;  // 1 while a level is in progress
    float duarationPlayLv = 0;      // seconds of the level in progress
    int totalTimePlayGame = 0;      // seconds played in all

    // A level that lasted longer than this asks the ads layer to re-check its special rule.
    static constexpr int kSpecialConditionSeconds = 10;

    void onPlayGame(int lv, Myapi::LevelPassStatus statusplay, const std::string& where,
                    const std::string& mode, int type);
    void onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where);
    // The level timer; once a frame.
    void frameStep();

    // The event name of a level: "level_" + "mode_" (when there is a mode) + lv as three digits
    // + "_" + word.
    static std::string eventName(const std::string& mode, int lv, const std::string& word);
};

}  // namespace muster
