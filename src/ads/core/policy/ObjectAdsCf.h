#pragma once
// One complete ad policy: for one country code and one campaign selector, the switches,
// allowances, pacing times, network step lists, placement entries, floor lists and special
// conditions of every ad kind. The orchestrator keeps the one in force (`AdsHelper::currConfig`)
// and loads it from the settings store at its creation; remote configuration builds one per
// region or campaign and copies the matching ones into it; adopting one saves it, so the next
// start begins with the last policy.
//
// Every stored field is one row of the policy's row table (its key on the ads' key list, its
// load default, its construction value, its unit), which loading, saving and copying walk in the
// one order the policy's log lines follow. Times are milliseconds unless a name says otherwise;
// "cf_fullTimeStart" alone is stored in seconds. Texts may be null (never set) as well as empty.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/policy/ConditionRecords.h"
#include "ads/core/policy/ConditionTexts.h"
#include "platform/text/Json.h"

namespace muster {

class AdIdsConfig;

// A text field that may never have been set.
using PolicyText = std::optional<std::string>;

struct ObjectAdsCf {
    // The policy of the default country and campaign, with the construction values.
    ObjectAdsCf() : ObjectAdsCf("default", "default") {}
    // `media` is kept lower-cased; a null or empty one is "default".
    ObjectAdsCf(std::string_view code, std::optional<std::string_view> media);

    // Reads every stored field with its load default and parses the derived lists. The built-in
    // ad-unit ids of the placement and floor defaults come from `ids`; the form without it uses
    // the shipped id table.
    void loadFromPlayerPrefs();
    void loadFromPlayerPrefs(const AdIdsConfig& ids);
    // Writes the stored fields back (after the device-flag rule).
    void saveAllConfig();
    void saveBNConfig();
    void saveFullConfig();
    void savefull2Cf();
    void saveGiftConfig();
    // Takes the policy of `other`, all but its identity and `verShowBanner`; nothing when it is
    // null. `other` may be this object itself.
    void coppyFromOther(const ObjectAdsCf* other);
    // The interstitial group of a copy.
    void copyCfFullFromOther(const ObjectAdsCf* other);
    // The device-flag rule of the second interstitial: a device flag ("mem_dt_iam") sharing a bit
    // with `full2Flag4VN` turns its show type off and its session time to an hour.
    void checkFlagVn();

    // The condition texts (see ConditionTexts.h for their shapes). Each applies to this object
    // what the pure parser of its text gives.
    void parSerStepBN(const PolicyText& data);
    void parSerStepFull(const PolicyText& data);
    void parSerStepFull2(const PolicyText& data);
    void parSerStepGift(const PolicyText& data);
    void parSerStepNative(const PolicyText& data);
    void parSerExcluseFull(const PolicyText& data);
    void parserIntervalnumoverShow(const PolicyText& data, bool isFull);
    void parserFullStepLevelShow(const PolicyText& data);
    void parserFullRw(const PolicyText& data);
    void parserDayActive(const PolicyText& data);
    // The object form as remote configuration delivers it; a member value that is no object
    // throws `policy::PolicyShapeError` after the rules before it were appended.
    void parserDayActive(const engine::Json* data);
    // {"type": int, "data": [...]}; an element that is no object throws
    // `policy::PolicyShapeError`, the conditions before it kept with their stored text.
    void parSerSpecial(const engine::Json* data);
    // The stored JSON list of special conditions; an element that is no object throws
    // `policy::PolicyShapeError` (loading and copying log it and go on).
    void parSerSpecialStep(const PolicyText& data);
    static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& list);
    std::string dayActiveToString();
    // The first level-range step list holding `lv`, or null.
    const StepLevelShowfull* GetStepLevelShowfull(int lv) const;
    // Sets `fullDayActiveIdx` to the first rule holding today's active-day count.
    void checkDayActive();
    // The rule at `fullDayActiveIdx`, or null.
    const DayActiveCondition* getDayImpact() const;

    // Identity: neither is loaded, saved or copied.
    std::string countrycode;
    std::string mediaCampain;

    // App-open ads.
    int OpenAdShowtype = 0;
    int OpenAdShowat = 0;
    int OpenAdIsShowFirstOpen = 0;
    int OpenAdDelTimeOpen = 0;
    int OpenadLvshow = 0;
    int OpenAdTimeWaitShowFirst = 0;
    int typeMyopenAd = 0;
    PolicyText adCfPlacementOpen;

    // Banners.
    int verShowBanner = 0;  // saved only, to "android_build_ver_show_bn"
    int timeReloadBanner = 0;
    int timeChangeCl2Banner = 0;
    int timeAutoReloadBanner = 0;
    int timeAutoReloadBannerCl = 0;
    int typeAutoReloadBannerCl = 0;
    PolicyText stepShowBanner;
    PolicyText clIntervalnumover;
    PolicyText adCfPlacementBanner;
    PolicyText adCfPlacementCollapse;
    PolicyText adCfPlacementRect;
    PolicyText adCfPlacementBnNt;
    PolicyText adCfPlacementNattiveCl;
    std::vector<int> bnStepShowCircle;
    std::vector<int> bnStepShowRe;
    std::vector<IntervalLevelShowfull> clListIntervalShow;

    // Native ads.
    std::vector<int> nativeStepShow;
    PolicyText adCfPlacementNative;

    // Interstitials.
    int fullTotalOfday = 0;
    int fullLevelStart = 0;
    int fullSessionStart = 0;
    int fullTimeStart = 0;  // ms; stored in seconds
    int fullDeltatime = 0;
    int fullShowPlaying = 0;
    int fullDefaultNumover = 0;
    int fullImgDeltatime = 0;
    int fullFlagFor2vscl = 0;
    int fullDeltaLose = 0;
    int fullDeltaTime4Gift = 0;
    int fullDayActiveIdx = -1;
    // Shared with the policies it was copied to or from.
    std::vector<std::shared_ptr<DayActiveCondition>> fullDayActiveCon;
    int fullNtIsIc = 0;
    PolicyText stepShowFull;
    PolicyText fullStepLevel;
    PolicyText fullIntervalnumover;
    PolicyText adCfPlacementNtFull;
    PolicyText adCfPlacementNtIcFull;
    PolicyText adCfPlacementFull;
    PolicyText adCfPlacementFullRwInter;
    PolicyText adCfPlacementFullRwRw;
    PolicyText excluseFullrunning;
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    std::vector<StepLevelShowfull> fullListStepLevelShow;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;
    std::vector<int> fullExcluseShowRunning;
    int typeLoadStart = 0;
    int isLoadMaxLow = 0;

    // Second interstitial.
    int full2LevelStart = 0;
    int full2Deltatime = 0;
    int full2TypeShow = 0;
    int full2Numover = 0;
    int full2Starttime = 0;
    int full2Sessiontime = 0;
    int full2CountFull = 0;
    int full2Flag4VN = 0;
    PolicyText full2StepShow;
    std::vector<int> full2StepShowCircle;
    std::vector<int> full2StepShowRe;

    // Rewarded-interstitial logic: the text and its six numbers.
    PolicyText cfFullRw;
    int fullRwType = 0;
    int fullRwNumSession = 0;
    int fullRwNumTotal = 0;
    int fullRwTimeStart = 0;
    int fullRwTimeSession = 0;
    int fullRwDeltatime = 0;

    // Ad kinds switched on, a bit mask.
    int maskAdsStatus = 0;

    // Rewarded ads.
    int giftTotalOfday = 0;
    int giftDeltatime = 0;
    PolicyText stepShowGift;
    PolicyText adCfPlacementGift;
    std::vector<int> giftStepShowCircle;
    std::vector<int> giftStepShowRe;

    // Floor lists of the myTarget and Yandex adapters, ";"-joined, highest floor first.
    PolicyText mytargetStepFloorECPMBanner;
    PolicyText mytargetStepFloorECPMFull;
    PolicyText mytargetStepFloorECPMGift;
    PolicyText yandexStepFloorECPMBanner;
    PolicyText yandexStepFloorECPMFull;
    PolicyText yandexStepFloorECPMGift;

    // Special conditions.
    int specialType = 0;
    PolicyText specialData;
    std::vector<SpecialConditionShow> listSpecialShow;
};

}  // namespace muster
