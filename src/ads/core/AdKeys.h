#pragma once
// The stored keys of the ads: the app-open configuration that remote configuration writes
// (cf_open_ad_*), the built-in app-open unit id, the adapters' ad-unit ids from remote
// configuration, and the remove-ads mask. See
// foundation/PrefKey.h for the form of a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_AD_KEYS(KEY, FAMILY, READ_AS) \
    KEY(Int, kOpenAdType, "cf_open_ad_type", 3) \
    /* Readers disagree on these three: the ads' configuration (ObjectAdsCf) reads the defaults */ \
    /* of the KEY lines; the app-open rule (AdsHelper::isShowOpenAds) reads those of READ_AS, and */ \
    /* so does the shell's splash check for the launch at which app-open ads start (-1: never). */ \
    KEY(Int, kOpenAdShowAt, "cf_open_ad_showat", 1) \
    READ_AS(kOpenAdShowAtOrNever, kOpenAdShowAt, -1) \
    KEY(Int, kOpenAdFirstOpen, "cf_open_ad_show_firstopen", 1) \
    READ_AS(kOpenAdFirstOpenOrNone, kOpenAdFirstOpen, 0) \
    KEY(Int, kOpenAdLevel, "cf_open_ad_level_show", 1) \
    READ_AS(kOpenAdLevelForRule, kOpenAdLevel, 3) \
    KEY(Int, kOpenAdInterval, "cf_open_ad_deltime", 30) \
    KEY(Int, kOpenAdFirstWait, "cf_open_ad_wait_first", 60) \
    /* The app-open ad-unit id that remote configuration names; read with the built-in one */ \
    /* (AdsHelper::OpenAdIdAndroid, from the id table) as its default. */ \
    KEY(Text, kOpenAdUnitId, "mem_df0_open_id", "") \
    /* An adapter's banner, interstitial and rewarded unit ids from remote configuration, by its */ \
    /* network id; each adapter reads them with the id its scene gives as the default. */ \
    FAMILY(Text, kAdapterBannerId, "mem_df{}_bn_id", "") \
    FAMILY(Text, kAdapterFullId, "mem_df{}_full_id", "") \
    FAMILY(Text, kAdapterGiftId, "mem_df{}_gift_id", "") \
    /* Bit mask of the remove-ads purchases and rewards (see AdsHelper::isRemoveAds). */ \
    KEY(Int, kRemoveAdsMask, "key_mem_rm_ads", 0) \
    /* ---- removal, hooks and counters ---- */ \
    /* The time-limited removal (mask bit 8): its length in hours, its start in device seconds. */ \
    KEY(Int, kTimedRemovalHours, "key_mem_rm_time_ads", 0) \
    KEY(Int, kTimedRemovalStart, "key_mem_rm_timebuy_ads", 0) \
    /* The removal measured on server time: its length in minutes (0: none), its start in server */ \
    /* minutes since 1970. */ \
    KEY(Int, kServerRemovalMinutes, "ads_remove_inval", 0) \
    KEY(Int, kServerRemovalBegin, "ads_remove_inval_tbegin", 0) \
    /* Start of the four-hour no-ads window, device minutes since 1970 (0: none). */ \
    KEY(Int, kNoAdsWindowStart, "time_start_noads_fi", 0) \
    /* Interstitials and rewarded ads still allowed today; read with the policy's day totals as */ \
    /* their defaults (ObjectAdsCf::fullTotalOfday, giftTotalOfday). */ \
    KEY(Int, kFullLeftToday, "mem_ads_count_showFull", 0) \
    KEY(Int, kGiftLeftToday, "mem_ads_count_showGift", 0) \
    /* Interstitials and rewarded ads shown since install, and the last score milestone sent. */ \
    KEY(Int, kFullShownCount, "count_full_4_point", 0) \
    KEY(Int, kGiftShownCount, "count_gift_4_point", 0) \
    KEY(Int, kLastScoreMilestone, "point_last_log_vipads", 0) \
    /* The start-up load variant of the launch's first ad (AdsHelper::isNewlogFirtOpen). */ \
    KEY(Int, kFirstOpenVariant, "cf_open_newlogic", 24)
// clang-format on

namespace muster::ad_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_AD_KEYS)
}  // namespace muster::ad_keys
