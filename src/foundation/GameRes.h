#pragma once
// The player's level counters and resource balances: one integer settings key each, under the
// prefix "game_res_" (foundation/FoundationKeys.h). The common level counts every level passed in any mode
// and is what the services layer reads; each game mode has its own counter; each resource kind has a balance.
// The common level is cached in memory and always written through. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/FoundationKeys.h"

namespace muster {

// The attribution reporter's event names (services/analytics/AdjustHelper.h).
enum class AdjustEventName;

enum class Level_type { Common = 0, Normal = 1, Backward = 2 };
enum class RES_type { GOLD = 0, CRYSTAL = 1, HEART = 2 };

class GameRes {
  public:
    GameRes() = delete;

    // A balance read with this default, or a stored value equal to it, counts as unset.
    static constexpr int kUnsetBalance = foundation_keys::kBalance.fallback;

    // Called with the balance before a change and the balance before plus the change.
    using ResCallback = std::function<void(int before, int after)>;

    static int LevelCommon();
    static int GetLevel(Level_type type);
    // The name is used as given; an empty name means the common level.
    static int GetLevel(std::string_view name);
    static void SetLevel(Level_type type, int lv);
    static void SetLevel(std::string_view name, int lv);
    static void IncreaseLevel(Level_type type);
    static void IncreaseLevel(std::string_view name);

    static int getRes(RES_type type, int defaultva);
    static int getRes(std::string_view name, int defaultva);
    // Whether a change by `value` is covered: always for 0 or more, for a spend when the
    // balance is at least its size.
    static bool isAddRes(RES_type type, int value);
    static bool isAddRes(std::string_view name, int value);
    // Adds `value` (negative: a spend) now, or after `delayTime` seconds of game time. The result
    // says whether the change is covered by the balance at the moment of the call.
    static bool AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                       ResCallback cbAddRes);
    static bool AddRes(std::string_view name, int value, std::string_view desUpdate, bool isLog,
                       float delayTime, ResCallback cbAddRes);

    // Moves the level counter of older builds to the normal level when that is behind.
    static void transLevelOld2New();

    // How a change is reported: spends (and zero) are a "sink", gains a "source".
    struct ResourceFlow {
        AdjustEventName event;
        const char* flowType;
    };
    static ResourceFlow flowOf(int value);

    // The lower-case name of a level counter or resource, as in its settings key.
    static std::string nameOf(Level_type type);
    static std::string nameOf(RES_type type);

  private:
    static bool applyChange(const std::string& name, int value, const std::string& desUpdate, bool isLog,
                            const ResCallback& cbAddRes);
};

}  // namespace muster
