#pragma once
// The stored keys of the game: the player's options, progress counters and saved state, read and
// written through PlayerPrefsUtil's properties and by the game's components. The cf_ keys are
// written by remote configuration; the game reads them. See foundation/PrefKey.h for the form of
// a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_GAME_KEYS(KEY, FAMILY, READ_AS) \
    /* PlayerPrefsUtil's properties. */ \
    KEY(Text, kYesterday, "bt_yesterday", "") \
    KEY(Text, kChessInfo, "chess_info", "") \
    KEY(Int, kEnemyLevelKind, "qrn_ctlve", 0) \
    KEY(Int, kTurningLevels, "count_turning_level", 0) \
    KEY(Int, kGameMode, "current_game_mode", 0) \
    KEY(Int, kTheme, "count_theme", 0) \
    KEY(Int, kFirstTime, "first_time", 0) \
    KEY(Int, kTutorialsShown, "count_show_tutorial", 0) \
    KEY(Int, kLosses, "count_lose", 0) \
    KEY(Int, kNormalPlays, "countPlayNormal", 0) \
    /* The player's own switches; the device facade reads vibration too. */ \
    KEY(Int, kMusic, "key_config_music", 1) \
    KEY(Int, kVibration, "key_config_vibrate", 1) \
    KEY(Int, kSuppliesShown, "count_show_supply", 0) \
    KEY(Int, kAdAfterLevel, "bt_show_after_level", 0) \
    KEY(Text, kMapData, "qrn_mapdata", "") \
    KEY(Int, kHard3Count, "Count4Hard3", 0) \
    KEY(Int, kHard4Count, "Count4Hard4", 0) \
    KEY(Int, kSecondPlay, "is_second_play", 0) \
    KEY(Int, kMoveFollowsTouch, "IsMoveFollowATouch", 0) \
    KEY(Float, kMaxMoveWhenOne, "maxMoveWhen1", 0.8f) \
    KEY(Int, kChooseLanguage, "cf_chooselanguage", 1) \
    KEY(Int, kChooseAge, "cf_chooseage", 1) \
    KEY(Text, kChannelLink, "cf_linkytb", "http://sandbox.test/channel/muster") \
    KEY(Int, kLoading, "cf_Loading", 1) \
    KEY(Int, kNativeInSettings, "cf_nt_setting", 1) \
    KEY(Int, kNativeInLuckySpin, "cf_nt_luckyspin", 1) \
    /* Game switches that remote configuration stores and nothing reads yet. */ \
    KEY(Int, kMusicLevel, "key_config_bgmusic_level", 0) \
    KEY(Int, kChooseDecent, "key_config_choose_decent", 0) \
    KEY(Int, kShowBuilding, "cf_show_building", 0) \
    KEY(Int, kShowHalfSpeed, "cf_show_50speed", 0) \
    KEY(Text, kPowerBarSpeed, "cf_speed_powerbar", "") \
    KEY(Int, kShowXmas, "cf_show_xmas", 0) \
    KEY(Int, kShowStockButton, "cf_show_button_stock", 0) \
    KEY(Int, kShowRankingButton, "cf_show_button_ranking", 0) \
    KEY(Int, kShowMissionButton, "cf_show_button_mission", 0) \
    KEY(Int, kShowSpinButton, "cf_show_button_spin", 0) \
    KEY(Int, kShowTrollMode, "cf_show_troll_mode", 0) \
    /* DataManager's flags and the player's saved board. */ \
    KEY(Int, kFirstPlay, "check_firstplay", 0) \
    KEY(Int, kClickedSubscribe, "check_click_subcribeytb", 0) \
    KEY(Int, kClickedRate, "check_click_show_rate", 0) \
    KEY(Int, kGiftKeys, "KeyGift", 0) \
    KEY(Int, kKeyEaten, "checkKeyAte", 0) \
    KEY(Text, kUserData, "qrn_user_data", "") \
    /* The battle's enemy army, the chest's first opening, the offline earning's time. */ \
    KEY(Text, kEnemyArmy, "chess_enemy_pref", "") \
    KEY(Int, kChestOpenedFirst, "focrw", 0) \
    KEY(Text, kLoggedTime, "time_logged", "") \
    /* The lucky spin: ads watched and spins today, the day's start and the next free spin. */ \
    KEY(Int, kSpinAds, "spin_ad_count", 0) \
    KEY(Int, kSpins, "spin_count", 0) \
    KEY(Text, kLastSpinTime, "last_time_spin", "") \
    KEY(Text, kNextFreeSpin, "next_time_spin", "") \
    /* The level last built and the table entry of its track, so that a level built again, */ \
    /* after a loss or a relaunch, keeps its theme and its track. */ \
    KEY(Int, kBuiltLevel, "built_level", -1) \
    KEY(Int, kBuiltTrack, "built_track", -1) \
    /* The treasure hunt's level; a stored value that is no whole number is a fault it reports. */ \
    KEY(Int, kTreasureLevel, "find_treasure_level", 1) \
    /* A level's module codes from remote configuration, by level number. */ \
    FAMILY(Text, kRemoteLevel, "cf_map_level_", "")
// clang-format on

namespace muster::game_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_GAME_KEYS)
}  // namespace muster::game_keys
