/*
 * Keeps the level counters and resource balances in the settings and reports balance changes to
 * the attribution reporter and the event log. Calls that take an enum value are turned into calls
 * by name, and the name completes the settings key. Level reads and writes for the common level go
 * through a cache that is filled on first use. AddRes() ends in applyChange(), either at once or
 * from a routine after a delay, and that is where a balance is checked, reported and stored.
 */
#include "foundation/GameRes.h"

#include "foundation/FoundationKeys.h"
#include "foundation/LogEventApi.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/RoutineHost.h"
#include "platform/routine/Routine.h"
#include "services/analytics/AdjustHelper.h"

namespace muster {

namespace {
constexpr int kLoggedItemId = 1;

// The cached common level; -1 until it is first read.
struct CommonLevelCache {
    int lvCommon = -1;
};

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
ComposedKey<IntKey> levelKey(std::string_view name) {
    return foundation_keys::kModeLevel(name);
}
ComposedKey<IntKey> resKey(std::string_view name) {
    return foundation_keys::kBalance(name);
}

// Writes cache and setting together. A common level stored elsewhere would not be seen by
// LevelCommon() once the cache is filled.
void storeCommon(int lv) {
    perEngine<CommonLevelCache>().lvCommon = lv;
    prefs().set(foundation_keys::kCommonLevel, lv);
}

// The texts are taken by value because the routine outlives the caller's string views. The change
// comes in as a function pointer since applyChange() is private to GameRes.
engine::Routine delayedChange(std::string name, int value, std::string desUpdate, bool isLog, float delayTime,
                              GameRes::ResCallback cbAddRes,
                              bool (*apply)(const std::string&, int, const std::string&, bool,
                                            const GameRes::ResCallback&)) {
    co_await engine::seconds(delayTime);  // game time: it stands still while the game is paused
    apply(name, value, desUpdate, isLog, cbAddRes);
}
}  // namespace

std::string GameRes::nameOf(Level_type type) {
    switch (type) {
        case Level_type::Common:
            return "common";
        case Level_type::Normal:
            return "normal";
        case Level_type::Backward:
            return "backward";
    }
    return "common";
}

std::string GameRes::nameOf(RES_type type) {
    switch (type) {
        case RES_type::GOLD:
            return "gold";
        case RES_type::CRYSTAL:
            return "crystal";
        case RES_type::HEART:
            return "heart";
    }
    return "gold";
}

int GameRes::LevelCommon() {
    auto& cache = perEngine<CommonLevelCache>();
    // Any negative number means "not read yet", so a negative stored level would be read again on
    // each call.
    if (cache.lvCommon < 0) cache.lvCommon = prefs().get(foundation_keys::kCommonLevel);
    return cache.lvCommon;
}

int GameRes::GetLevel(Level_type type) {
    if (type == Level_type::Common) return LevelCommon();
    return prefs().get(levelKey(nameOf(type)));
}

int GameRes::GetLevel(std::string_view name) {
    if (name.empty()) return LevelCommon();
    return prefs().get(levelKey(name));
}

void GameRes::SetLevel(Level_type type, int lv) {
    if (type == Level_type::Common)
        storeCommon(lv);
    else
        prefs().set(levelKey(nameOf(type)), lv);
}

void GameRes::SetLevel(std::string_view name, int lv) {
    if (name.empty())
        storeCommon(lv);
    else
        prefs().set(levelKey(name), lv);
}

void GameRes::IncreaseLevel(Level_type type) {
    // The empty name raises the common level alone; passing "common" would raise it and also start
    // a separate counter of that name.
    if (type == Level_type::Common)
        IncreaseLevel(std::string_view{});
    else
        IncreaseLevel(nameOf(type));
}

void GameRes::IncreaseLevel(std::string_view name) {
    // A pass in a mode counts twice: with common 7 and normal 4, a normal pass stores 8 and 5.
    storeCommon(LevelCommon() + 1);
    if (name.empty()) return;
    const ComposedKey<IntKey> key = levelKey(name);
    prefs().set(key, prefs().get(key) + 1);
}

int GameRes::getRes(RES_type type, int defaultva) {
    return getRes(nameOf(type), defaultva);
}

int GameRes::getRes(std::string_view name, int defaultva) {
    const ComposedKey<IntKey> key = resKey(name);
    int stored = prefs().get(key);
    if (stored != kUnsetBalance) return stored;
    // A default of 0 is not stored, so the balance stays unset and a later caller can still give
    // it a start value: getRes("gold", 0) returns 0, then getRes("gold", 500) stores and returns
    // 500.
    if (defaultva == 0) return 0;
    prefs().set(key, defaultva);
    return defaultva;
}

bool GameRes::isAddRes(RES_type type, int value) {
    return isAddRes(nameOf(type), value);
}

bool GameRes::isAddRes(std::string_view name, int value) {
    // Widened to 64 bits because the lowest int has no positive counterpart. With a balance of 30,
    // a change of -50 asks whether 30 >= 50 and is not covered.
    return int64_t(getRes(name, 0)) >= -int64_t(value);
}

GameRes::ResourceFlow GameRes::flowOf(int value) {
    if (value <= 0) return {AdjustEventName::ResSpend, "sink"};
    return {AdjustEventName::ResGet, "source"};
}

bool GameRes::applyChange(const std::string& name, int value, const std::string& desUpdate, bool isLog,
                          const ResCallback& cbAddRes) {
    const int old = getRes(name, 0);
    // 32-bit arithmetic that wraps rather than overflowing; balances are not bounded above.
    const int after = int(int64_t(old) + value);
    // Runs before the balance is stored, so a callback that calls getRes() still sees the old one.
    // It must not change the same balance: the store below works from the value read earlier and
    // would overwrite it.
    if (cbAddRes) cbAddRes(old, after);
    if (isLog) {
        AdjustHelper::Params details{{name, std::to_string(value)}, {"des", desUpdate}};
        ResourceFlow flow = flowOf(value);
        AdjustHelper::LogEvent(flow.event, &details);
        Myapi::LogEventApi::Instance().logResource(LevelCommon(), flow.flowType, name, kLoggedItemId, name,
                                                   value, old, after, desUpdate);
    }
    const bool covered = int64_t(old) >= -int64_t(value);
    // An uncovered spend is not refused; it empties the balance. From 30, a change of -50 gives
    // the callback and the reports -20, stores 0 and returns false.
    prefs().set(resKey(name), covered ? after : 0);
    return covered;
}

bool GameRes::AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     ResCallback cbAddRes) {
    return AddRes(nameOf(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view name, int value, std::string_view desUpdate, bool isLog,
                     float delayTime, ResCallback cbAddRes) {
    if (delayTime > 0) {
        // The answer is the one the balance gives now; the change itself is made, and checked
        // again, when the wait ends.
        const bool coveredNow = isAddRes(name, value);
        RoutineHost::run(delayedChange(std::string(name), value, std::string(desUpdate), isLog, delayTime,
                                       std::move(cbAddRes), &GameRes::applyChange));
        return coveredNow;
    }
    return applyChange(std::string(name), value, std::string(desUpdate), isLog, cbAddRes);
}

// Only ever raises the normal level, so it can run at every launch: an old 12 against a normal 1
// gives 12, and a normal 15 stays. The common level is left alone.
void GameRes::transLevelOld2New() {
    const int old = prefs().get(foundation_keys::kOldLevel);
    if (GetLevel(Level_type::Normal) < old) SetLevel(Level_type::Normal, old);
}

}  // namespace muster
