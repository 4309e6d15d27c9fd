#pragma once
// The stored keys of the app shell: the launch and active-day counters, the attribution memory,
// the start-up gates, the guards' counters, the level log's open level, the rate prompt, the
// local notifications and the more-games list. The cf_ keys are written by remote
// configuration; the shell reads them. See foundation/PrefKey.h for the form of a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_SHELL_KEYS(KEY, FAMILY, READ_AS) \
    /* Launches so far, this one included; also read by the ads and the connection guard. */ \
    KEY(Int, kLaunches, "mem_gl_count_play", 0) \
    KEY(Int, kActiveDays, "mem_gl_count_acdy", 0) \
    /* The app version of the first launch. */ \
    KEY(Int, kInstallVersion, "mem_ver_app_ins", -1) \
    /* The local date of the last counted active day. */ \
    KEY(Int, kDayYear, "mem_year_4new", -1) \
    KEY(Int, kDayMonth, "mem_month_4new", -1) \
    KEY(Int, kDayOfMonth, "mem_day_4new", -1) \
    /* Attribution memory. */ \
    KEY(Text, kMediaSource, "mem_af_media_source", "UnKnown") \
    KEY(Text, kMediaCampaign, "mem_af_media_campain", "UnKnown") \
    KEY(Text, kAdSet, "mem_af_adset", "") \
    KEY(Text, kAd, "mem_af_ad", "") \
    KEY(Text, kAdId, "mem_af_ad_id", "") \
    /* Seconds played in all, and the level log's open level (1 while one is open). */ \
    KEY(Int, kTotalPlaySeconds, "mem_tot_tim_gpla", 0) \
    KEY(Int, kPlayOpen, "mem_status_play", 0) \
    KEY(Int, kLoggedLevel, "mem_lv_play_4_log", 1) \
    KEY(Text, kLoggedMode, "mem_mode_play_4_log", "") \
    KEY(Int, kLoggedDifficulty, "mem_dif_play_4_log", 1) \
    /* Splash and start-up gates. */ \
    KEY(Int, kSplashSeconds, "time_splash_scr", 8) \
    KEY(Int, kSplashVnShow, "cf_show_splash_vn", 0) \
    KEY(Int, kSplashVnDuration, "cf_duration_splash_vn", 0) \
    KEY(Int, kGateMask, "cf_show_langage", 0) \
    KEY(Int, kGatesShown, "mem_show_langage", 0) \
    KEY(Text, kLanguage, "mem_set_lang", "") \
    /* The first app-open ad of a launch. */ \
    KEY(Int, kShowFirstOpen, "cf_show_first_open", 1) \
    KEY(Int, kLastSecondChanceLaunch, "cf_ss_show2_first", 1000) \
    /* Guards. */ \
    KEY(Int, kUnloadWhenLowMemory, "is_unload_when_lowmem", 0) \
    KEY(Int, kOfflineLaunches, "cf_count_open_checkcon", 10) \
    KEY(Int, kOfflineLevel, "cf_lv_checkcon", 50) \
    /* The rate prompt: its levels, and 1 once the player rated. */ \
    KEY(Text, kRatePlan, "mem_lv_showrate", ",4,22,41,") \
    KEY(Int, kRated, "is_show_rate", 0) \
    /* The notification schedule's version last handed to the device. */ \
    KEY(Int, kNotifyVersion, "mem_ver_data_noti", 0) \
    /* The more-games list and its button's picture. */ \
    KEY(Text, kMoreGames, "my_more_game_data_mem", "") \
    KEY(Text, kMoreGamesButton, "my_more_game_btmore_mem", "")
// clang-format on

namespace muster::shell_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_SHELL_KEYS)
}  // namespace muster::shell_keys
