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
    /* ---- the orchestrator's start-up and policy adoption ---- */ \
    /* First open of the app, device-local seconds; -1 until the first creation stores it. */ \
    KEY(Int, kFirstOpenSeconds, "mem_topen_game", -1) \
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
    /* The start-up load variant of the launch's first ad (AdsHelper::isNewlogFirtOpen). */ \
    KEY(Int, kFirstOpenVariant, "cf_open_newlogic", 24) \
    /* The placement rules' JSON from remote configuration; empty: the built-in rules. */ \
    KEY(Text, kAdsPlacementRules, "cf_ads_placement", "")
// clang-format on

namespace muster::ad_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_AD_KEYS)
}  // namespace muster::ad_keys
