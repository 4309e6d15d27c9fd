/*
 * Logs each level's start and end to analytics and to the app log, and times the level in between.
 * onPlayGame() resets the timer and writes the level, mode and difficulty to settings; onEndGame()
 * reads them back from there, so it can close a level that an earlier run began. frameStep() adds
 * time only between the two. A start or end out of turn is reported as an error but still logged.
 */
#include "app/guards/LevelLog.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "app/ShellKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
using Myapi::LevelPassStatus;
// The level timer stands while the game clock is (nearly) stopped.
constexpr float kStoppedScale = 0.00001f;
// An extra word shorter than this is no word.
constexpr size_t kMinExtraWord = 4;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

struct EndWords {
    const char* result;
    const char* extra;
};

// Any status not listed, a play status included, ends as "endother".
EndWords endWords(LevelPassStatus status) {
    switch (status) {
        case LevelPassStatus::Win:
            return {"win", ""};
        case LevelPassStatus::WinAgain:
            return {"win", "winagain"};
        case LevelPassStatus::Lose:
            return {"lose", ""};
        case LevelPassStatus::LoseAgain:
            return {"lose", "loseagain"};
        case LevelPassStatus::Skip:
            return {"skip", ""};
        default:
            return {"endother", ""};
    }
}

Myapi::TypeDif difficultyOf(int type) {
    return Myapi::TypeDif(type);
}
}  // namespace

std::string LevelLog::eventName(const std::string& mode, int lv, const std::string& word) {
    const std::string prefix = mode.empty() ? "" : mode + "_";
    // Mode "hard", level 7 and "win" give "level_hard_007_win"; without a mode it is
    // "level_007_win". Levels above 999 keep all their digits.
    return fmt::format("level_{}{:03}_{}", prefix, lv, word);
}

void LevelLog::onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where,
                          const std::string& mode, int type) {
    duarationPlayLv = 0;
    if (statusCheckFollowPlay == 1)
        engine::Log::error("mysdk: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
    statusCheckFollowPlay = 1;
    // Marks the level as open until onEndGame() writes 0, and keeps what its end record will need.
    prefs().set(shell_keys::kPlayOpen, 1);
    prefs().set(shell_keys::kLoggedLevel, lv);
    prefs().set(shell_keys::kLoggedMode, mode);
    prefs().set(shell_keys::kLoggedDifficulty, type);

    FIRhelper::logEvent(eventName(mode, lv, "play"));
    // A replay sends its own event on top of "play", so "play" counts every start.
    if (statusplay == LevelPassStatus::PlayRe) FIRhelper::logEvent(eventName(mode, lv, "playre"));
    if (statusplay == LevelPassStatus::PlayAgain) FIRhelper::logEvent(eventName(mode, lv, "playagain"));
    Myapi::LogEventApi::Instance().logLevel(lv, mode, difficultyOf(type), statusplay, 0, where);
}

void LevelLog::onEndGame(LevelPassStatus stateEnd, const std::string& where) {
    if (statusCheckFollowPlay != 1)
        engine::Log::error("mysdk: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
    // Read from settings, not from members, because the members do not survive a restart.
    const int lv = prefs().get(shell_keys::kLoggedLevel);
    const std::string mode = prefs().get(shell_keys::kLoggedMode);
    const int type = prefs().get(shell_keys::kLoggedDifficulty);
    prefs().set(shell_keys::kPlayOpen, 0);
    statusCheckFollowPlay = 0;

    // Whole seconds, cut rather than rounded: 12.9 is logged and added as 12.
    const int seconds = int(duarationPlayLv);
    // The member is the running total and overwrites the stored one, so it must hold the stored
    // seconds before the first end.
    totalTimePlayGame += seconds;
    prefs().set(shell_keys::kTotalPlaySeconds, totalTimePlayGame);

    const EndWords words = endWords(stateEnd);
    FIRhelper::logEvent(eventName(mode, lv, words.result));
    // WinAgain sends "win" and then "winagain"; a plain win has an empty extra word and sends one
    // event.
    if (std::string_view(words.extra).size() >= kMinExtraWord)
        FIRhelper::logEvent(eventName(mode, lv, words.extra));
    Myapi::LogEventApi::Instance().logLevel(lv, mode, difficultyOf(type), stateEnd, seconds, where);
    // Compares the uncut time, so 10.4 s passes although 10 is logged.
    if (duarationPlayLv > kSpecialConditionSeconds)
        if (AdsHelper* ads = AdsHelper::Instance()) ads->checkChangeSpecialCon();
}

void LevelLog::frameStep() {
    // Unscaled time keeps slow motion from shortening the level: at scale 0.5 a real second still
    // counts as one.
    if (statusCheckFollowPlay == 1 && engine::Time::timeScale() >= kStoppedScale)
        duarationPlayLv += engine::Time::unscaledDeltaTime();
}

}  // namespace muster
