#pragma once
// The stored keys of the ads: the app-open configuration that remote configuration writes
// (cf_open_ad_*), the rest of the ad policy, the built-in app-open unit id, the adapters' ad-unit
// ids from remote configuration, and the remove-ads mask. See foundation/PrefKey.h for the form
// of a line.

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
    /* ---- the ad policy (ObjectAdsCf): its stored fields with their load defaults ---- */ \
    /* Placement entries and floor lists default to the build's id table (AdIdsConfig), so */ \
    /* their lines say "". Times are ms, but "cf_fullTimeStart", which is seconds. */ \
    KEY(Int, kOpenAdMyType, "cf_type_myopenad", 0) \
    KEY(Text, kOpenAdPlacement, "cf_placement_openad", "") \
    KEY(Int, kBannerBuildVersion, "android_build_ver_show_bn", 0) \
    KEY(Int, kBannerReloadTime, "cf_time_reload_banner", 36000) \
    KEY(Int, kBannerChangeTime, "cf_time_change_banner", 15) \
    KEY(Int, kBannerAutoReload, "cf_time_autoreload_banner", -1) \
    KEY(Int, kCollapseAutoReload, "cf_time_autoreload_bannercl", -1) \
    KEY(Int, kCollapseAutoReloadType, "cf_type_autoreload_bannercl", 0) \
    KEY(Text, kBannerSteps, "cf_step_banner", "cir:3#re:0") \
    KEY(Text, kCollapseIntervals, "cf_clNumover", "") \
    KEY(Text, kBannerPlacement, "cf_placement_banner", "") \
    KEY(Text, kCollapsePlacement, "cf_placement_collapse", "") \
    KEY(Text, kRectPlacement, "cf_placement_rect", "") \
    KEY(Text, kBannerNativePlacement, "cf_placement_bnnt", "") \
    KEY(Text, kNativeCollapsePlacement, "cf_placement_ntcl", "") \
    KEY(Text, kNativeSteps, "cf_step_native", "0,10") \
    KEY(Text, kNativePlacement, "cf_placement_native", "") \
    KEY(Int, kFullPerDay, "cf_fullTotalOfday", 200) \
    KEY(Int, kFullLevelStart, "cf_fullLevelStart", 1) \
    KEY(Int, kFullSessionStart, "cf_fullSessionStart", 1) \
    KEY(Int, kFullStartSeconds, "cf_fullTimeStart", 0) \
    KEY(Int, kFullInterval, "cf_fullDeltatime", 30000) \
    KEY(Int, kFullWhilePlaying, "cf_fullShowPlaying", 0) \
    KEY(Int, kFullDefaultNumover, "cf_fulldefaultnumover", 1) \
    KEY(Int, kFullImageInterval, "cf_fullImgDeltatime", 90000) \
    KEY(Int, kFullFlagFor2vscl, "cf_fullFlagFor2vscl", 7) \
    KEY(Int, kFullDeltaLose, "cf_full_deltalose", 1) \
    KEY(Int, kFullAfterGift, "cf_full_deltatfugift", 0) \
    KEY(Text, kFullDayRules, "cf_full_dayactive", "") \
    KEY(Int, kFullNativeIsIcon, "cf_fullNtIsIc", 1) \
    KEY(Text, kFullSteps, "cf_step_full", "cir:3#re:0,10,20") \
    KEY(Text, kFullLevelSteps, "cf_fullsteplevel", "") \
    KEY(Text, kFullIntervals, "cf_fullNumover", "") \
    KEY(Text, kNativeFullPlacement, "cf_placement_ntfull", "") \
    KEY(Text, kNativeIconFullPlacement, "cf_placement_nticfull", "") \
    KEY(Text, kFullPlacement, "cf_placement_full", "") \
    KEY(Text, kFullRwInterPlacement, "cf_placement_fullrwinter", "") \
    KEY(Text, kFullRwRwPlacement, "cf_placement_fullrwrw", "") \
    KEY(Text, kFullExcludedWhileRunning, "cf_full_excluse_run", "") \
    KEY(Int, kFullLoadStartType, "cf_type_full_start", 1) \
    KEY(Int, kFullLoadMaxLow, "cf_load_maxlow", 0) \
    KEY(Int, kFull2LevelStart, "cf_full2LevelStart", 1) \
    KEY(Int, kFull2Interval, "cf_full2Deltatime", 30000) \
    KEY(Int, kFull2ShowType, "cf_full2TypeShow", 3) \
    KEY(Int, kFull2Numover, "cf_full2numover", 1) \
    KEY(Int, kFull2StartTime, "cf_full2Starttime", 0) \
    KEY(Int, kFull2SessionTime, "cf_full2Sessiontime", 3600000) \
    KEY(Int, kFull2CountFull, "cf_full2CountFull", 0) \
    KEY(Int, kFull2DeviceFlag, "cf_full2Flag4VN", 0) \
    KEY(Text, kFull2Steps, "cf_full2StepShow", "cir:20#re:60,61,21,10") \
    KEY(Text, kFullRw, "cf_fullrw", "-1,2,5,90,90,240") \
    KEY(Int, kAdKindsMask, "cf_mask_ads_status", 15) \
    KEY(Int, kGiftPerDay, "cf_giftTotalOfday", 200) \
    KEY(Int, kGiftInterval, "cf_giftDeltatime", 5000) \
    KEY(Text, kGiftSteps, "cf_step_gift", "cir:3#re:0") \
    KEY(Text, kGiftPlacement, "cf_placement_gift", "") \
    KEY(Text, kMyTargetBannerFloors, "mytarget_banner_floor_ecpm", "") \
    KEY(Text, kMyTargetFullFloors, "mytarget_full_floor_ecpm", "") \
    KEY(Text, kMyTargetGiftFloors, "mytarget_gift_floor_ecpm", "") \
    KEY(Text, kYandexBannerFloors, "yandex_banner_floor_ecpm", "") \
    KEY(Text, kYandexFullFloors, "yandex_full_floor_ecpm", "") \
    KEY(Text, kYandexGiftFloors, "yandex_gift_floor_ecpm", "") \
    KEY(Int, kSpecialType, "cf_special_type", 0) \
    KEY(Text, kSpecialData, "cf_special_data", "") \
    /* ---- end of the ad policy ---- */ \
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
    /* ---- the orchestrator's start-up and policy adoption ---- */ \
    /* First open of the app, device-local seconds; -1 until the first creation stores it. */ \
    KEY(Int, kFirstOpenSeconds, "mem_topen_game", -1) \
    /* Full-screen ads shown over all launches. */ \
    KEY(Int, kCountToShow, "mem_count_to_show", 0) \
    /* 1: collapsible banners are served as collapsible native ads. */ \
    KEY(Int, kUseNativeCollapse, "cf_use_native_cl", 1) \
    /* 1: a collapsible native ad closes when tapped. */ \
    KEY(Int, kNativeCollapseCloseOnClick, "cf_ntcl_clos_w_click", 0) \
    /* Rewarded interstitials shown over all launches, and the last one's time (seconds). */ \
    KEY(Int, kFullRwCount, "mem_num_fullrw", 0) \
    KEY(Int, kFullRwShownSeconds, "mem_fullrw_tshow", 0) \
    /* The ironSource logic switch, kept only for users the ironSource source brought. */ \
    KEY(Int, kIronLogic, "mem_cf_login_iron", 0) \
    /* 1: the plug-in checks ad errors. */ \
    KEY(Int, kCheckAdErrors, "cf_check_ad_err", 0) \
    /* The placement rules' JSON from remote configuration; empty: the built-in rules. */ \
    KEY(Text, kAdsPlacementRules, "cf_ads_placement", "") \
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
    KEY(Int, kFirstOpenVariant, "cf_open_newlogic", 24) \
    /* ---- interstitials ---- */ \
    /* Seconds after which a native full-screen ad shown as an interstitial may be closed. */ \
    KEY(Int, kNativeFullCloseSeconds, "cf_time_close_ntfull", 5) \
    /* ---- second and rewarded ads ---- */ \
    /* Seconds after which a native second full-screen ad may be closed. */ \
    KEY(Int, kSecondNativeCloseSeconds, "cf_time_close_ntfull2", 3) \
    /* ---- the adapters' and in-game ads' settings that remote configuration writes ---- */ \
    /* AdMob: native full-screen click areas, their Facebook exclusion grid (rows;columns;area), */ \
    /* the collapsible native's click area and exclusion (rows;columns;area;level), banner-native */ \
    /* media (1) and refresh seconds, and the targeting (child,under-age consent,rating). */ \
    KEY(Text, kNativeFullClick, "mem_cf_ntfull_lic", "30,105,70,2,10") \
    KEY(Text, kNativeFullFbExclude, "cf_ntfull_fb_excluse", "8;8;7") \
    KEY(Text, kNativeCollapseClick, "mem_cf_ntcl_flic", "20,85,2,50") \
    KEY(Text, kNativeCollapseFbExclude, "cf_ntcl_fb_excluse", "6;5;0;2") \
    KEY(Int, kBannerNativeMedia, "cf_bnnt_showmedia", 0) \
    KEY(Int, kBannerNativeRefresh, "cf_bnnt_refresh", 20) \
    KEY(Text, kAdmobTargeting, "cf_admob_targeting", "0,0,3") \
    /* Billboards: on, default pictures shown, tap mask (0x01 Gadsme, 0x10 Google), the default */ \
    /* pictures ("img;link" groups joined by "#"), network rotation and video networks, and the */ \
    /* Google network's loading rule; the consent switch is only stored. */ \
    KEY(Int, kBillboardCmp, "cf_adcanvas_CMP", 0) \
    KEY(Int, kBillboardEnable, "cf_adcanvas_enable", 1) \
    KEY(Int, kBillboardDefaultShown, "cf_adcanvas_alshow", 1) \
    KEY(Int, kBillboardClickMask, "cf_adcanvas_click", 255) \
    KEY(Text, kBillboardDefaults, "adcanvas_v1_6x5", "") \
    KEY(Text, kBillboardNetworks, "cf_list_adcanvas", "0,1,0") \
    KEY(Text, kBillboardVideoNetworks, "cf_adcanvas_video", "3,0,1") \
    KEY(Int, kBillboardLoadOtherGoogle, "cf_adcanvas_loadotherfgg", 1) \
    /* Billboards' own state: the next default picture, kept across runs. */ \
    KEY(Int, kBillboardDefaultIdx, "adcanvas_6x5_idx", 0) \
    /* Audio ads: on, seconds between two, interstitials needed first (0 for the rectangle form, */ \
    /* 3 for the offset form), shows per audio network and the network rotation. */ \
    KEY(Int, kAudioCmp, "cf_adaudio_CMP", 0) \
    KEY(Int, kAudioEnable, "cf_adaudio_enable", 1) \
    KEY(Int, kAudioInterval, "cf_adaudio_deltatime", 90) \
    KEY(Int, kAudioAfterFull, "cf_adaudio_cofull", 0) \
    READ_AS(kAudioAfterFullOffset, kAudioAfterFull, 3) \
    KEY(Int, kAudioMobShows, "cf_count_show_aodiomob", 3) \
    KEY(Text, kAudioNetworks, "cf_list_adaudio", "0,1,0") \
    /* ---- in-game ads' consent ---- */ \
    /* The last consent string (IAB TCF v2) the billboard and audio managers received; the */ \
    /* billboard networks read it at their start. */ \
    KEY(Text, kInGameConsent, "mem_iab_tcv2", "") \
    /* ironSource: the user's age (nothing here writes it) and the consent it was given (1 */ \
    /* granted, 0 refused, -1 not answered yet). */ \
    KEY(Int, kIronAge, "mem_age_child", 14) \
    KEY(Int, kIronConsent, "mem_ss_consent_ir", -1)
// clang-format on

namespace muster::ad_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_AD_KEYS)
}  // namespace muster::ad_keys
