#pragma once
// The keys of the two ad-policy sections of remote configuration, each with its form, in the
// order they are applied. One table per section, written once as a list of rows: the section
// readers expand it to names and forms, the part that applies them (RemoteSections.cpp) to the
// policy fields and parsers each row names. Row kinds:
//   INT(key, field)              an integer into the field
//   MS(key, field)               an integer in seconds, kept in milliseconds
//   TEXT(key, field, parser)     the text (or null) into the field, then field's parser over it
//   TEXT_CALL(key, call)         the text handed to a call of the applier's own
//   INTERVAL(key, field, isFull) the text into the field, then the interval parser
//   OBJECT(key, parser)          the object (or null) handed to the parser
// Remote keys spelled like a stored key of the ads name it by its key (ads/core/AdKeys.h, which
// the expanding file includes).

// clang-format off
#define MUSTER_REGION_POLICY_KEYS(INT, MS, TEXT, TEXT_CALL, INTERVAL, OBJECT) \
    INT("maskAdsStatus", maskAdsStatus) \
    INT("bnReload", timeReloadBanner) \
    INT("bnChangeCl", timeChangeCl2Banner) \
    INT("bnAutoReload", timeAutoReloadBanner) \
    INT("bnclAutoReload", timeAutoReloadBannerCl) \
    INT("bnclTypeAutoReload", typeAutoReloadBannerCl) \
    INT("Sdk_version_show_banner", verShowBanner) \
    TEXT("step_show_banner", stepShowBanner, parSerStepBN) \
    INTERVAL("interval_showcl", clIntervalnumover, false) \
    TEXT_CALL("step_show_native", stepShowNative) \
    INT("fullTotalOfday", fullTotalOfday) \
    INT("fullLevelStart", fullLevelStart) \
    INT("fullSessionStart", fullSessionStart) \
    MS("fullTimeStart", fullTimeStart) \
    INT("fullFlagFor2vscl", fullFlagFor2vscl) \
    INT("fullNtIsIc", fullNtIsIc) \
    INT("defaultFullNumover", fullDefaultNumover) \
    INT("fullShowPlaying", fullShowPlaying) \
    TEXT("fullExcluseRun", excluseFullrunning, parSerExcluseFull) \
    MS("fullDeltatime", fullDeltatime) \
    MS("fullImgDeltatime", fullImgDeltatime) \
    INT("loadMaxLow", isLoadMaxLow) \
    INTERVAL("interval_showfull", fullIntervalnumover, true) \
    TEXT("steplevel_showfull", fullStepLevel, parserFullStepLevelShow) \
    TEXT("step_show_full", stepShowFull, parSerStepFull) \
    TEXT("logic_fullrw", cfFullRw, parserFullRw) \
    INT("deltaLose", fullDeltaLose) \
    MS("deltaTimeFullGift", fullDeltaTime4Gift) \
    OBJECT("cf_day_active", parserDayActive) \
    INT("giftTotalOfday", giftTotalOfday) \
    MS("giftDeltatime", giftDeltatime) \
    TEXT("step_show_gift", stepShowGift, parSerStepGift) \
    OBJECT("special_con", parSerSpecial) \
    INT("cf_open_ad_typen", OpenAdShowtype) \
    INT(ad_keys::kOpenAdShowAt.name, OpenAdShowat) \
    INT(ad_keys::kOpenAdFirstOpen.name, OpenAdIsShowFirstOpen) \
    INT(ad_keys::kOpenAdInterval.name, OpenAdDelTimeOpen) \
    INT(ad_keys::kOpenAdLevel.name, OpenadLvshow) \
    INT(ad_keys::kOpenAdFirstWait.name, OpenAdTimeWaitShowFirst) \
    INT(ad_keys::kOpenAdMyType.name, typeMyopenAd)

#define MUSTER_REGION2_POLICY_KEYS(INT, MS, TEXT, TEXT_CALL, INTERVAL, OBJECT) \
    INT("full2LevelStartn", full2LevelStart) \
    MS("full2StartTime", full2Starttime) \
    MS("full2SessionTime", full2Sessiontime) \
    INT("full2CountFull", full2CountFull) \
    MS("full2Deltatime", full2Deltatime) \
    INT("full2TypeShow", full2TypeShow) \
    INT("full2FlagVn", full2Flag4VN) \
    INT("full2Numover", full2Numover) \
    TEXT("full2Step", full2StepShow, parSerStepFull2) \
    TEXT_CALL("cf_ntfull_click", nativeFullClick) \
    TEXT_CALL("cf_ntfbfull_click", nativeFullClickFb)
// clang-format on
