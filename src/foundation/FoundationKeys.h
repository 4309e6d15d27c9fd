#pragma once
// The stored keys of the foundation: the device facade's country, language, identifier and
// consent, the event log's address and counters, the player's name, and GameRes's level
// counters and balances. See foundation/PrefKey.h for the form of a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_FOUNDATION_KEYS(KEY, FAMILY, READ_AS) \
    KEY(Text, kCountryCode, "mem_countryCode", "") \
    KEY(Text, kLanguageCode, "mem_languageCode", "default") \
    KEY(Text, kAdsIdentifier, "key_ads_identify", "") \
    /* 1 when detected in Vietnam, else the plug-in's answer; 3 unknown. */ \
    KEY(Int, kVietnamFlag, "mem_dt_iam", 3) \
    KEY(Int, kConsentShown, "mem_show_CMP", 0) \
    KEY(Int, kIdfaRequestLevel, "lv_show_request_idfa", 0) \
    /* Remote configuration reads it with 2: once a 0 is stored, later remote values are ignored. */ \
    READ_AS(kIdfaRequestLevelRemote, kIdfaRequestLevel, 2) \
    /* The event log's base address, its switch, and the ad counter of resource events. */ \
    KEY(Text, kLogUrl, "mem_url_log", "") \
    KEY(Int, kLogOn, "mem_flag_log", 1) \
    KEY(Int, kLoggedAds, "gameResCountAds", 1) \
    KEY(Text, kPlayerName, "mem_name_player", "") \
    /* GameRes: the common level, the level before the counters per mode, a mode's level, and */ \
    /* a balance (-100000234, GameRes::kUnsetBalance, counts as unset). */ \
    KEY(Int, kCommonLevel, "game_res_lv_cm", 1) \
    KEY(Int, kOldLevel, "game_res_level", 1) \
    FAMILY(Int, kModeLevel, "game_res_lv_", 1) \
    FAMILY(Int, kBalance, "game_res_", -100000234)
// clang-format on

namespace muster::foundation_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_FOUNDATION_KEYS)
}  // namespace muster::foundation_keys
