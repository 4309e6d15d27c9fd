#pragma once
// The stored keys of analytics, remote configuration and purchases. See foundation/PrefKey.h for
// the form of a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_SERVICE_KEYS(KEY, FAMILY, READ_AS) \
    /* ---- the event log ---- */ \
    /* The records not yet delivered to the ingest service: a JSON array of record objects. */ \
    KEY(Text, kLogsCache, "logs_cache", "") \
    /* 1 switches the ingest sink on (remote configuration writes it). */ \
    KEY(Int, kEnableLogVorlith, "cf_enable_log_vor_lith", 1) \
    /* A JSON array of the names of the settings that hold the user's A/B groups. */ \
    KEY(Text, kLogAbTestKey, "cf_log_ab_test_key", "") \
    KEY(Text, kLogUserId, "log_user_id", "") \
    /* The next record's sequence id. */ \
    KEY(Int, kLogSequenceId, "logsequenceid", 1) \
    KEY(Int, kLogSessionNumber, "log_session_number", 0) \
    /* Device-clock milliseconds of the first start and of the last day change, as decimal text. */ \
    KEY(Text, kLogFirstTimeJoinGame, "log_first_time_join_game", "0") \
    KEY(Text, kLogLastDayLogin, "log_last_day_login", "0") \
    /* Days on which the app was active, counted from 0; -1 before the first day check. */ \
    KEY(Int, kLogActiveDay, "active_day", -1) \
    /* The tracking consent, written by the consent answer. */ \
    KEY(Int, kUserAllowTrackAds, "user_allow_track_ads", 0) \
    /* ---- analytics facade, revenue reporting and attribution ---- */ \
    /* The push token, and whether the device follows the push topic. */ \
    KEY(Text, kPushToken, "get_gcm_id", "") \
    KEY(Int, kPushEnabled, "is_enable_push_notification", 1) \
    /* The notification permission's last request (UTC seconds) and how many were made. */ \
    KEY(Int, kNotifyAskedAt, "mem_t_req_noti", 0) \
    KEY(Int, kNotifyAskCount, "mem_count_req_noti", 0) \
    /* 101 switches the diagnostic events on. */ \
    KEY(Int, kCheckErrFlag, "flag_log_4check_err", 0) \
    /* Revenue tuning: the AdMob divisor, AdMob revenue to attribution (also through ironSource), */ \
    /* the reported share in percent and the native ads' shares. */ \
    KEY(Int, kAdmobDivide, "ad_va_divide", 1000000000) \
    KEY(Int, kAdmobToAttribution, "is_log_admob_va2af", 1) \
    KEY(Int, kAdmobToAttributionViaIron, "is_log_admob_va2af_me", 0) \
    KEY(Int, kPostPercent, "mem_va_of_ad_postfir", 100) \
    KEY(Float, kPostNativeSplash, "cf_post_ad_ntsplash", 1.0f) \
    KEY(Float, kPostNativeFull2, "cf_post_ad_ntfull2", 1.0f) \
    /* The revenue chunk in ten-thousandths of a dollar; the tier check reads 0 as "not set". */ \
    KEY(Int, kChunkThreshold, "cf_threshold_troas", 40) \
    READ_AS(kChunkThresholdSet, kChunkThreshold, 0) \
    KEY(Text, kTierThresholds, "cf_threshold_troasgr", "1000,40,10") \
    KEY(Text, kMilestoneThresholds, "cf_threshold_top", "470,660,920,1350,2340") \
    /* Revenue since the last chunk: AdMob in whole value units, the others in dollars; and the */ \
    /* lifetime revenue in dollars, which only grows. */ \
    KEY(Float, kAdmobSinceChunk, "mem_paid_admob_ltv", 0.0f) \
    KEY(Float, kIronSinceChunk, "mem_paid_iron_ltv", 0.0f) \
    KEY(Float, kMaxSinceChunk, "mem_paid_max_ltv", 0.0f) \
    KEY(Float, kLifetimeRevenue, "mem_tcpa_ltv_top", 0.0f) \
    /* Analytics counters kept for the ads. */ \
    KEY(Int, kCountShowAdsFull, "analy_pr_countShowAdsFull", 0) \
    KEY(Int, kCountShowAdsGift, "analy_pr_countShowAdsGift", 0) \
    KEY(Int, kSpendMoneyBuySkin, "analy_pr_spendMoneyBuySkin", 0) \
    KEY(Int, kSelectCurrentGun, "analy_pr_selectCurrentGun", 0) \
    KEY(Int, kSpendMoneyBuyGun, "analy_pr_spendMoneyBuyGun", 0) \
    KEY(Int, kTotalEarnMoney, "analy_pr_totalEarnMoney", 0) \
    /* ---- cross-promotion, the update prompt and the more-games list ---- */ \
    /* The stored promotion list (a JSON object with one member "games") and its version. */ \
    KEY(Text, kPromoList, "cf_game_promo", "") \
    KEY(Int, kPromoListVersion, "mem_ver_gamepromo", 0) \
    /* The package to pick next for the button and for native slots. */ \
    KEY(Text, kPromoNext, "mem_game_will_promo", "") \
    KEY(Text, kPromoNextNative, "mem_game_will_ntpromo", "") \
    /* Clicks: ";" + package + "," + device milliseconds, one after another. */ \
    KEY(Text, kPromoClicks, "mem_game_promo_click", "") \
    KEY(Text, kPromoClicksNative, "mem_game_ntpromo_click", "") \
    /* Where the next more-games panel list starts. */ \
    KEY(Int, kPromoListStart, "mem_idx_promo_ed", 0) \
    /* The update offered: version, 0 none / 1 optional / 2 forced, days after install, what */ \
    /* opens and what the popup says; when the optional prompt last showed (device minutes); */ \
    /* the local day number of the first check. */ \
    KEY(Int, kUpdateVersion, "update_ver", 21) \
    KEY(Int, kUpdateStatus, "update_status", 0) \
    KEY(Int, kUpdateDays, "update_day_cf", 0) \
    KEY(Text, kUpdateGameId, "update_gameid", "") \
    KEY(Text, kUpdateLink, "update_link", "") \
    KEY(Text, kUpdateTitle, "update_title", "") \
    KEY(Text, kUpdateDes, "update_des", "") \
    KEY(Int, kUpdateShownVersion, "update_ver_show", 0) \
    KEY(Int, kUpdateShownMinutes, "update_memtime_show", 0) \
    KEY(Int, kUpdateInstallDay, "update_day_install", -1) \
    /* The id of the more-games list in force. */ \
    KEY(Int, kMoreGamesId, "my_more_game_id_mem", 0) \
    /* ---- purchases ---- */ \
    /* Nothing writes it: there is no store connection. */ \
    KEY(Int, kIapIsPurchase, "iap_isPurchase", 0) \
    /* A daily pack's rewards so far, its purchase day and its last rewarded day (day numbers: */ \
    /* year x 365 + day of the year). */ \
    FAMILY(Int, kIapDailyCount, "iap_{}_dayrcv", 0) \
    FAMILY(Int, kIapDayPurchased, "iap_{}_daypur", 0) \
    FAMILY(Int, kIapDayRewarded, "iap_{}_dayrcvpur", 0) \
    /* A subscription's status (0 off, 1 bought, 2 running), rewards given, and its purchase, */ \
    /* expiry and last reward times as "{0},{1},{2}" device seconds; by package id. */ \
    FAMILY(Int, kSubStatus, "{}_status", 0) \
    FAMILY(Int, kSubCount, "{}_countRcv", 0) \
    FAMILY(Text, kSubDates, "{}_date", "") \
    /* ---- remote configuration ---- */ \
    /* The launch's first-ad variant as remote configuration spells it; the orchestrator reads */ \
    /* "cf_open_newlogic", which the parse writes too. */ \
    KEY(Int, kOpenNewLogicRemote, "cf_open_newlogicn", 24) \
    /* The in-game placement id groups ("#" between groups, ";" between ids): the name the */ \
    /* parse was given, and the one the in-game ads read; the parse writes both. */ \
    KEY(Text, kImmersiveIdsRemote, "mem_list_ids_low", "") \
    KEY(Text, kImmersiveIds, "mem_list_immirsive", "") \
    /* The low-floor interstitial adapter's placement entries. */ \
    KEY(Text, kLowFloorPlacements, "mem_ad_placement_low", "") \
    /* Default ad-unit ids of remote configuration that no reader here reads. */ \
    KEY(Text, kAdmobFullImageId, "mem_df_full_img_id", "") \
    KEY(Text, kMaxOpenAdId, "mem_df6_open_id", "") \
    KEY(Text, kIronOpenAdId, "mem_df3_open_id", "") \
    /* Native full-screen click areas of the Facebook adapter: five or six "," integers. */ \
    KEY(Text, kFbNativeFullClick, "mem_cf_ntfbfull_lic", "") \
    /* The purchase catalogue's address: a three-character state ("105": downloaded), then the URL. */ \
    KEY(Text, kCatalogueLink, "mem_link_inapp", "") \
    /* Flat keys that only are stored. */ \
    KEY(Int, kLvKtro, "cf_lv_ktro", 0) \
    KEY(Int, kIdfaOsVersion, "cf_ver_os_show_idfa", 0) \
    KEY(Int, kIdfaGameVersion, "cf_ver_game_show_idfa", 0) \
    KEY(Int, kTrathaiXadu, "cf_trathai_xadu", 0) \
    KEY(Int, kValidateAttribution, "is_vali_appsf", 0) \
    KEY(Int, kPostPercentPurchases, "cf_per_post_iap", 0)
// clang-format on

namespace muster::service_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_SERVICE_KEYS)
}  // namespace muster::service_keys
