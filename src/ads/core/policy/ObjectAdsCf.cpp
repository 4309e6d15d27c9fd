#include "ads/core/policy/ObjectAdsCf.h"

#include <array>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/policy/ConditionTexts.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {

using policy::PolicyNotes;
using Admob = AdIdsConfig::Admob;
using Floor = AdIdsConfig::Floor;

constexpr int kMsPerSecond = 1000;
// The second interstitial's session time once the device flag turns it off: an hour.
constexpr int kFull2SessionForFlaggedDevice = 3'600'000;
// The built-in step texts a kind falls back to when its text gave no code.
constexpr std::string_view kBannerStepsBuiltIn = "cir:3#re:0";
constexpr std::string_view kFullStepsBuiltIn = "cir:3#re:0,10,20";
constexpr std::string_view kGiftStepsBuiltIn = "cir:3#re:0";

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

void flush(const PolicyNotes& notes) {
    for (const policy::PolicyNote& note : notes) engine::Log::write(note.level, note.text);
}

bool hasText(const PolicyText& text) {
    return text && !text->empty();
}

// What the policy reads of the app around it: the start-up controller's active days and the
// orchestrator's ironSource logic, each absent while its owner is.
std::optional<int> activeDay() {
    if (SDKManager* sdk = SDKManager::Instance()) return sdk->activeDay;
    return std::nullopt;
}
std::optional<int> statusLogicIron() {
    if (AdsHelper* ads = AdsHelper::Instance()) return ads->statusLogicIron;
    return std::nullopt;
}

// ---- the row table ----
// One row per stored field, in the order loading and copying take them (the order of their log
// lines). A row reads its key (an int or a text field), and may run a step after it, which
// loading and copying share: the parse of the text just taken. Rows without a key are fields a
// copy takes but the store never holds; a row without a field is a step of its own.

enum class Group { Common, Banner, Native, Full, Full2, Gift };
enum class Walk { Load, Copy };
// Held in ms, stored in seconds.
enum class Unit { Plain, Seconds };

// A step after a row: `source` is the object copied from, or this one while loading.
using Step = void (*)(ObjectAdsCf& self, const ObjectAdsCf& source, Walk walk);
// The text a row saves, when it is not the held field.
using SavedText = std::string (*)(ObjectAdsCf& self);

struct Row {
    Group group = Group::Common;
    IntKey intKey{};
    int ObjectAdsCf::*intField = nullptr;
    int intConstruction = 0;
    Unit unit = Unit::Plain;
    TextKey textKey{};
    PolicyText ObjectAdsCf::*textField = nullptr;
    const char* textConstruction = nullptr;  // null: the text starts null
    // The built-in placement entry or floor list a text defaults to.
    std::optional<Admob> entryDefault{};
    std::optional<Floor> floorDefault{};
    Step after = nullptr;
    SavedText saved = nullptr;
    bool saveOnly = false;  // written by saving, never loaded nor copied
};

// Parses a kind's step text; when both its lists are still empty, the built-in text.
void parseWithFallback(ObjectAdsCf& self, void (ObjectAdsCf::*parse)(const PolicyText&),
                       const PolicyText& text, const std::vector<int>& circle, const std::vector<int>& re,
                       std::string_view builtIn) {
    (self.*parse)(text);
    if (circle.empty() && re.empty()) (self.*parse)(std::string(builtIn));
}

void afterCollapseIntervals(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.parserIntervalnumoverShow(self.clIntervalnumover, false);
}
void afterBannerTimes(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    parseWithFallback(self, &ObjectAdsCf::parSerStepBN, self.stepShowBanner, self.bnStepShowCircle,
                      self.bnStepShowRe, kBannerStepsBuiltIn);
}
// The native step list is the stored one also on a copy.
void nativeSteps(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.parSerStepNative(prefs().get(ad_keys::kNativeSteps));
}
void fullGroupStart(ObjectAdsCf& self, const ObjectAdsCf& source, Walk walk) {
    if (walk == Walk::Copy)
        engine::Log::info("mysdk: ads full coppy cf from  " + source.countrycode + " to " + self.countrycode);
}
void afterFullIntervals(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.parserIntervalnumoverShow(self.fullIntervalnumover, true);
}
void afterFullLevelSteps(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.parserFullStepLevelShow(self.fullStepLevel);
}
void afterFullSteps(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    parseWithFallback(self, &ObjectAdsCf::parSerStepFull, self.stepShowFull, self.fullStepShowCircle,
                      self.fullStepShowRe, kFullStepsBuiltIn);
}
void afterExcluded(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.parSerExcluseFull(self.excluseFullrunning);
}
// Loading parses the six numbers from the text; a copy takes them as numbers (their rows).
void afterFullRw(ObjectAdsCf& self, const ObjectAdsCf&, Walk walk) {
    if (walk == Walk::Load) self.parserFullRw(self.cfFullRw);
}
// The day rules: loading parses the stored text; a copy shares the other's rule objects. The
// other's list is taken first, as it may be this very list.
void dayRules(ObjectAdsCf& self, const ObjectAdsCf& source, Walk walk) {
    if (walk == Walk::Load) {
        self.parserDayActive(PolicyText(prefs().get(ad_keys::kFullDayRules)));
        return;
    }
    const std::vector<std::shared_ptr<DayActiveCondition>> rules = source.fullDayActiveCon;
    self.fullDayActiveCon.clear();
    self.fullDayActiveCon.insert(self.fullDayActiveCon.end(), rules.begin(), rules.end());
}
void afterFull2Steps(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.parSerStepFull2(self.full2StepShow);  // no built-in fallback for this kind
}
void afterFull2(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    self.checkFlagVn();
}
void afterGiftSteps(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    parseWithFallback(self, &ObjectAdsCf::parSerStepGift, self.stepShowGift, self.giftStepShowCircle,
                      self.giftStepShowRe, kGiftStepsBuiltIn);
}
// A broken stored list is logged and leaves the conditions as they were: the app starts.
void afterSpecialData(ObjectAdsCf& self, const ObjectAdsCf&, Walk) {
    try {
        self.parSerSpecialStep(self.specialData);
    } catch (const policy::PolicyShapeError& e) {
        engine::Log::warning(std::string("mysdk: ObjectAdsCf parSerSpecialStep ex=") + e.what());
    }
}

std::string savedCollapseIntervals(ObjectAdsCf& self) {
    return ObjectAdsCf::listIntervaltoString(self.clListIntervalShow);
}
std::string savedDayRules(ObjectAdsCf& self) {
    return self.dayActiveToString();
}

using O = ObjectAdsCf;
namespace k = ad_keys;

// clang-format off
const Row kRows[] = {
    // 1. The ad kinds switch; the collapsible banners' call-count intervals.
    {.intKey = k::kAdKindsMask, .intField = &O::maskAdsStatus, .intConstruction = 15},
    {.group = Group::Banner, .textKey = k::kCollapseIntervals, .textField = &O::clIntervalnumover, .after = afterCollapseIntervals, .saved = savedCollapseIntervals},
    // 2. Banners.
    {.group = Group::Banner, .textKey = k::kBannerSteps, .textField = &O::stepShowBanner},
    {.group = Group::Banner, .intKey = k::kBannerReloadTime, .intField = &O::timeReloadBanner},
    {.group = Group::Banner, .intKey = k::kBannerChangeTime, .intField = &O::timeChangeCl2Banner},
    {.group = Group::Banner, .intKey = k::kBannerAutoReload, .intField = &O::timeAutoReloadBanner},
    {.group = Group::Banner, .intKey = k::kCollapseAutoReload, .intField = &O::timeAutoReloadBannerCl},
    {.group = Group::Banner, .intKey = k::kCollapseAutoReloadType, .intField = &O::typeAutoReloadBannerCl, .after = afterBannerTimes},
    // 3. The native step list, always from the store.
    {.group = Group::Native, .after = nativeSteps},
    // 4. Interstitials.
    {.group = Group::Full, .after = fullGroupStart},
    {.group = Group::Full, .intKey = k::kFullPerDay, .intField = &O::fullTotalOfday},
    {.group = Group::Full, .intKey = k::kFullLevelStart, .intField = &O::fullLevelStart},
    {.group = Group::Full, .intKey = k::kFullSessionStart, .intField = &O::fullSessionStart},
    {.group = Group::Full, .intKey = k::kFullFlagFor2vscl, .intField = &O::fullFlagFor2vscl, .intConstruction = 7},
    {.group = Group::Full, .intKey = k::kFullNativeIsIcon, .intField = &O::fullNtIsIc, .intConstruction = 1},
    {.group = Group::Full, .intKey = k::kFullStartSeconds, .intField = &O::fullTimeStart, .unit = Unit::Seconds},
    {.group = Group::Full, .intKey = k::kFullDefaultNumover, .intField = &O::fullDefaultNumover, .intConstruction = 2},
    {.group = Group::Full, .textKey = k::kFullIntervals, .textField = &O::fullIntervalnumover, .after = afterFullIntervals},
    {.group = Group::Full, .textKey = k::kFullLevelSteps, .textField = &O::fullStepLevel, .after = afterFullLevelSteps},
    {.group = Group::Full, .intKey = k::kFullInterval, .intField = &O::fullDeltatime},
    {.group = Group::Full, .intKey = k::kFullImageInterval, .intField = &O::fullImgDeltatime},
    {.group = Group::Full, .intKey = k::kFullLoadStartType, .intField = &O::typeLoadStart, .intConstruction = 1},
    {.group = Group::Full, .intKey = k::kFullWhilePlaying, .intField = &O::fullShowPlaying},
    {.group = Group::Full, .intKey = k::kFullLoadMaxLow, .intField = &O::isLoadMaxLow},
    // 5. The interstitial step text, after every number before it.
    {.group = Group::Full, .textKey = k::kFullSteps, .textField = &O::stepShowFull, .after = afterFullSteps},
    // 6. Exclusions, the rewarded-interstitial numbers, the loss and gift gaps, the day rules.
    {.group = Group::Full, .textKey = k::kFullExcludedWhileRunning, .textField = &O::excluseFullrunning, .after = afterExcluded},
    {.group = Group::Full, .textKey = k::kFullRw, .textField = &O::cfFullRw, .textConstruction = "-1,2,5,90,90,240", .after = afterFullRw},
    {.group = Group::Full, .intField = &O::fullRwType, .intConstruction = 2},
    {.group = Group::Full, .intField = &O::fullRwNumSession, .intConstruction = 2},
    {.group = Group::Full, .intField = &O::fullRwNumTotal, .intConstruction = 5},
    {.group = Group::Full, .intField = &O::fullRwTimeStart, .intConstruction = 90},
    {.group = Group::Full, .intField = &O::fullRwTimeSession, .intConstruction = 90},
    {.group = Group::Full, .intField = &O::fullRwDeltatime, .intConstruction = 180},
    {.group = Group::Full, .intKey = k::kFullDeltaLose, .intField = &O::fullDeltaLose, .intConstruction = 1},
    {.group = Group::Full, .intKey = k::kFullAfterGift, .intField = &O::fullDeltaTime4Gift},
    {.group = Group::Full, .intField = &O::fullDayActiveIdx, .intConstruction = -1},
    {.group = Group::Full, .textKey = k::kFullDayRules, .after = dayRules, .saved = savedDayRules},
    // 7. The second interstitial, then the device-flag rule.
    {.group = Group::Full2, .intKey = k::kFull2LevelStart, .intField = &O::full2LevelStart},
    {.group = Group::Full2, .intKey = k::kFull2Numover, .intField = &O::full2Numover, .intConstruction = 2},
    {.group = Group::Full2, .intKey = k::kFull2Interval, .intField = &O::full2Deltatime},
    {.group = Group::Full2, .intKey = k::kFull2ShowType, .intField = &O::full2TypeShow},
    {.group = Group::Full2, .intKey = k::kFull2StartTime, .intField = &O::full2Starttime},
    {.group = Group::Full2, .intKey = k::kFull2SessionTime, .intField = &O::full2Sessiontime},
    {.group = Group::Full2, .intKey = k::kFull2CountFull, .intField = &O::full2CountFull},
    {.group = Group::Full2, .intKey = k::kFull2DeviceFlag, .intField = &O::full2Flag4VN},
    {.group = Group::Full2, .textKey = k::kFull2Steps, .textField = &O::full2StepShow, .after = afterFull2Steps},
    {.group = Group::Full2, .after = afterFull2},
    // 8. Rewarded ads.
    {.group = Group::Gift, .intKey = k::kGiftPerDay, .intField = &O::giftTotalOfday},
    {.group = Group::Gift, .intKey = k::kGiftInterval, .intField = &O::giftDeltatime},
    {.group = Group::Gift, .textKey = k::kGiftSteps, .textField = &O::stepShowGift, .after = afterGiftSteps},
    // 9. App-open ads, the placement entries, the floor lists.
    {.intKey = k::kOpenAdType, .intField = &O::OpenAdShowtype, .intConstruction = 4},
    {.intKey = k::kOpenAdShowAt, .intField = &O::OpenAdShowat},
    {.intKey = k::kOpenAdFirstOpen, .intField = &O::OpenAdIsShowFirstOpen},
    {.intKey = k::kOpenAdInterval, .intField = &O::OpenAdDelTimeOpen},
    {.intKey = k::kOpenAdLevel, .intField = &O::OpenadLvshow},
    {.intKey = k::kOpenAdFirstWait, .intField = &O::OpenAdTimeWaitShowFirst},
    {.textKey = k::kOpenAdPlacement, .textField = &O::adCfPlacementOpen, .entryDefault = Admob::OpenAd},
    {.intKey = k::kOpenAdMyType, .intField = &O::typeMyopenAd},
    // Saved after the app-open rows, ahead of the placement entries; never loaded nor copied.
    {.intKey = k::kBannerBuildVersion, .intField = &O::verShowBanner, .saveOnly = true},
    {.textKey = k::kNativePlacement, .textField = &O::adCfPlacementNative, .entryDefault = Admob::Native},
    {.textKey = k::kBannerPlacement, .textField = &O::adCfPlacementBanner, .entryDefault = Admob::Banner},
    {.textKey = k::kBannerNativePlacement, .textField = &O::adCfPlacementBnNt, .entryDefault = Admob::BannerNative},
    {.textKey = k::kNativeCollapsePlacement, .textField = &O::adCfPlacementNattiveCl, .entryDefault = Admob::NativeCollapse},
    {.textKey = k::kCollapsePlacement, .textField = &O::adCfPlacementCollapse, .entryDefault = Admob::Collapse},
    {.textKey = k::kRectPlacement, .textField = &O::adCfPlacementRect, .entryDefault = Admob::Rect},
    {.textKey = k::kNativeFullPlacement, .textField = &O::adCfPlacementNtFull, .entryDefault = Admob::NativeFull},
    {.textKey = k::kNativeIconFullPlacement, .textField = &O::adCfPlacementNtIcFull, .entryDefault = Admob::NativeIconFull},
    {.textKey = k::kFullPlacement, .textField = &O::adCfPlacementFull, .entryDefault = Admob::FullAll},
    {.textKey = k::kFullRwInterPlacement, .textField = &O::adCfPlacementFullRwInter, .entryDefault = Admob::FullRwInter},
    {.textKey = k::kFullRwRwPlacement, .textField = &O::adCfPlacementFullRwRw, .entryDefault = Admob::FullRwRw},
    {.textKey = k::kGiftPlacement, .textField = &O::adCfPlacementGift, .entryDefault = Admob::Gift},
    {.textKey = k::kMyTargetBannerFloors, .textField = &O::mytargetStepFloorECPMBanner, .floorDefault = Floor::TargetBanner},
    {.textKey = k::kMyTargetFullFloors, .textField = &O::mytargetStepFloorECPMFull, .floorDefault = Floor::TargetFull},
    {.textKey = k::kMyTargetGiftFloors, .textField = &O::mytargetStepFloorECPMGift, .floorDefault = Floor::TargetGift},
    {.textKey = k::kYandexBannerFloors, .textField = &O::yandexStepFloorECPMBanner, .floorDefault = Floor::YandexBanner},
    {.textKey = k::kYandexFullFloors, .textField = &O::yandexStepFloorECPMFull, .floorDefault = Floor::YandexFull},
    {.textKey = k::kYandexGiftFloors, .textField = &O::yandexStepFloorECPMGift, .floorDefault = Floor::YandexGift},
    // 10. Special conditions.
    {.intKey = k::kSpecialType, .intField = &O::specialType},
    {.textKey = k::kSpecialData, .textField = &O::specialData, .textConstruction = "", .after = afterSpecialData},
};
// clang-format on

bool stored(const IntKey& key) {
    return !key.name.empty();
}
bool stored(const TextKey& key) {
    return !key.name.empty();
}

// The load default of a text row: the key's own, or the built-in entry or floor list.
std::string textDefault(const Row& row, const AdIdsConfig& ids) {
    if (row.entryDefault) return ids.entry(*row.entryDefault);
    if (row.floorDefault) return ids.floor(*row.floorDefault);
    return std::string(row.textKey.fallback);
}

int loaded(const Row& row) {
    const int value = prefs().get(row.intKey);
    // Wraps at 32 bits as the store's integers do, never overflowing.
    return row.unit == Unit::Seconds ? int(int64_t(value) * kMsPerSecond) : value;
}

void saveRow(ObjectAdsCf& self, const Row& row) {
    if (row.intField && stored(row.intKey)) {
        const int value = self.*row.intField;
        prefs().set(row.intKey, row.unit == Unit::Seconds ? value / kMsPerSecond : value);
    }
    if (!stored(row.textKey)) return;
    if (row.saved) {
        prefs().set(row.textKey, row.saved(self));
        return;
    }
    // A text never set has nothing to store; the key keeps what it held.
    if (row.textField && self.*row.textField) prefs().set(row.textKey, *(self.*row.textField));
}

void saveGroup(ObjectAdsCf& self, Group group) {
    for (const Row& row : kRows)
        if (row.group == group) saveRow(self, row);
}

}  // namespace

ObjectAdsCf::ObjectAdsCf(std::string_view code, std::optional<std::string_view> media) {
    for (const Row& row : kRows) {
        if (row.intField) this->*row.intField = row.intConstruction;
        if (row.textField)
            this->*row.textField = row.textConstruction ? PolicyText(row.textConstruction) : std::nullopt;
    }
    countrycode = std::string(code);
    mediaCampain = media && !media->empty() ? engine::toLower(*media) : std::string("default");
}

void ObjectAdsCf::loadFromPlayerPrefs() {
    loadFromPlayerPrefs(AdIdsConfig::shipped());
}

void ObjectAdsCf::loadFromPlayerPrefs(const AdIdsConfig& ids) {
    for (const Row& row : kRows) {
        if (row.saveOnly) continue;
        if (row.intField && stored(row.intKey)) this->*row.intField = loaded(row);
        if (row.textField && stored(row.textKey)) {
            const std::string fallback = textDefault(row, ids);
            this->*row.textField = prefs().get(row.textKey.readAs(fallback));
        }
        if (row.after) row.after(*this, *this, Walk::Load);
    }
}

void ObjectAdsCf::saveAllConfig() {
    checkFlagVn();
    saveGroup(*this, Group::Common);
    saveBNConfig();
    saveFullConfig();
    savefull2Cf();
    saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() {
    saveGroup(*this, Group::Banner);
}
void ObjectAdsCf::saveFullConfig() {
    saveGroup(*this, Group::Full);
}
void ObjectAdsCf::savefull2Cf() {
    saveGroup(*this, Group::Full2);
}
void ObjectAdsCf::saveGiftConfig() {
    saveGroup(*this, Group::Gift);
}

namespace {
void copyRows(ObjectAdsCf& self, const ObjectAdsCf& other, bool fullGroupOnly) {
    for (const Row& row : kRows) {
        if (row.saveOnly || (fullGroupOnly && row.group != Group::Full)) continue;
        if (row.intField) self.*row.intField = other.*row.intField;
        if (row.textField) self.*row.textField = other.*row.textField;
        if (row.after) row.after(self, other, Walk::Copy);
    }
}
}  // namespace

void ObjectAdsCf::coppyFromOther(const ObjectAdsCf* other) {
    if (!other) return;
    engine::Log::info("mysdk: object ads coppy " + other->countrycode + " to " + countrycode);
    copyRows(*this, *other, false);
}

void ObjectAdsCf::copyCfFullFromOther(const ObjectAdsCf* other) {
    if (!other) return;
    copyRows(*this, *other, true);
}

void ObjectAdsCf::checkFlagVn() {
    const int flag = GameHelper::getFlagVn();
    if ((flag & full2Flag4VN) <= 0) return;
    full2TypeShow = 0;
    full2Sessiontime = kFull2SessionForFlaggedDevice;
    engine::Log::info("mysdk: ads full in nc ta=" + engine::toText(flag) +
                      ", cf=" + engine::toText(full2Flag4VN));
}

// ---- the condition texts ----

namespace {
// The step-text parse of the banner, interstitial and rewarded kinds, with the "ru" rewrite.
void parseKindSteps(const ObjectAdsCf& self, const PolicyText& data, std::string_view logName,
                    std::vector<int>& circle, std::vector<int>& re, bool rewrite) {
    if (!hasText(data)) return;
    std::string text = *data;
    if (rewrite && policy::ironFirstApplies(statusLogicIron(), self.countrycode, text))
        text = policy::ironFirstRewrite(text);
    engine::Log::info("mysdk: " + std::string(logName) + "=" + text);
    policy::applyStepText(text, circle, re);
}
}  // namespace

void ObjectAdsCf::parSerStepBN(const PolicyText& data) {
    parseKindSteps(*this, data, "parSerStepBN", bnStepShowCircle, bnStepShowRe, true);
}
void ObjectAdsCf::parSerStepFull(const PolicyText& data) {
    parseKindSteps(*this, data, "parSerStepFull", fullStepShowCircle, fullStepShowRe, true);
}
void ObjectAdsCf::parSerStepFull2(const PolicyText& data) {
    parseKindSteps(*this, data, "parSerStepFull2", full2StepShowCircle, full2StepShowRe, false);
}
void ObjectAdsCf::parSerStepGift(const PolicyText& data) {
    parseKindSteps(*this, data, "parSerStepGift", giftStepShowCircle, giftStepShowRe, true);
}

void ObjectAdsCf::parSerStepNative(const PolicyText& data) {
    if (hasText(data)) nativeStepShow = policy::parseCodeList(*data);
}

void ObjectAdsCf::parSerExcluseFull(const PolicyText& data) {
    if (!hasText(data)) return;
    engine::Log::info("mysdk: parSerExcluseFull=" + *data);
    fullExcluseShowRunning = policy::parseCodeList(*data);
}

void ObjectAdsCf::parserIntervalnumoverShow(const PolicyText& data, bool isFull) {
    std::vector<IntervalLevelShowfull>& target = isFull ? fullListIntervalShow : clListIntervalShow;
    target.clear();
    if (!data) {
        engine::Log::info(std::string("mysdk: ObjectAdsCf parserIntervalnumover isfull-") +
                          (isFull ? "True" : "False") + " ex=no text");
        return;
    }
    PolicyNotes notes;
    target = policy::parseIntervals(*data, notes);
    flush(notes);
}

void ObjectAdsCf::parserFullStepLevelShow(const PolicyText& data) {
    fullListStepLevelShow.clear();
    if (!data) {
        engine::Log::info("mysdk: ObjectAdsCf parserFullStepLevelShow ex=no text");
        return;
    }
    PolicyNotes notes;
    fullListStepLevelShow = policy::parseStepLevels(*data, notes);
    flush(notes);
}

void ObjectAdsCf::parserFullRw(const PolicyText& data) {
    if (!data) return;
    int* const numbers[6] = {&fullRwType,      &fullRwNumSession,  &fullRwNumTotal,
                             &fullRwTimeStart, &fullRwTimeSession, &fullRwDeltatime};
    PolicyNotes notes;
    policy::applyFullRw(*data, numbers, notes);
    flush(notes);
}

// Emptying the rules also forgets which one applied: an index into the old list would pick
// another day's rule out of the new one.
void ObjectAdsCf::parserDayActive(const PolicyText& data) {
    if (!data) return;
    policy::DayRulesParse parsed = policy::parseDayRulesText(*data, activeDay());
    fullDayActiveCon = std::move(parsed.rules);
    fullDayActiveIdx = parsed.lastMatch.value_or(-1);
}

void ObjectAdsCf::parserDayActive(const engine::Json* data) {
    if (!data || data->size() == 0 || !data->isDict()) return;
    fullDayActiveCon.clear();
    fullDayActiveIdx = -1;
    policy::DayRulesParse parsed;
    try {
        policy::parseDayRulesObject(*data, activeDay(), parsed);
    } catch (...) {
        fullDayActiveCon = std::move(parsed.rules);
        fullDayActiveIdx = parsed.lastMatch.value_or(-1);
        throw;
    }
    fullDayActiveCon = std::move(parsed.rules);
    fullDayActiveIdx = parsed.lastMatch.value_or(-1);
}

// Emptying the conditions empties their stored text too, or the next start would load the old
// ones back. The stored text always closes, also when an element stops the parse.
void ObjectAdsCf::parSerSpecial(const engine::Json* data) {
    listSpecialShow.clear();
    specialData = "";
    if (!data || data->size() == 0 || !data->isDict()) return;
    specialType = 0;
    if (data->contains("type")) {
        std::optional<int> type = (*data)["type"].toInt32();
        if (!type) throw policy::PolicyShapeError("the special \"type\" is not an integer");
        specialType = *type;
    }
    const engine::Json& list = (*data)["data"];
    if (list.isNull() || list.size() == 0) return;
    if (!list.isList()) throw policy::PolicyShapeError("the special \"data\" is not a list");
    PolicyNotes notes;
    struct Close {
        ObjectAdsCf& self;
        ~Close() { self.specialData = policy::specialsToText(self.listSpecialShow); }
    } close{*this};
    for (const engine::Json& element : *list.asList()) {
        if (!element.isDict()) {
            flush(notes);
            throw policy::PolicyShapeError("a special condition is not an object");
        }
        listSpecialShow.push_back(policy::parseSpecial(element, notes));
    }
    flush(notes);
}

void ObjectAdsCf::parSerSpecialStep(const PolicyText& data) {
    constexpr size_t kShortText = 3;
    if (!data || data->size() <= kShortText) return;
    listSpecialShow.clear();
    PolicyNotes notes;
    try {
        policy::parseSpecialList(*data, listSpecialShow, notes);
    } catch (...) {
        flush(notes);
        throw;
    }
    flush(notes);
}

std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& list) {
    return policy::intervalsToText(list);
}

std::string ObjectAdsCf::dayActiveToString() {
    return policy::dayRulesToText(fullDayActiveCon);
}

const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int lv) const {
    return policy::stepLevelFor(fullListStepLevelShow, lv);
}

void ObjectAdsCf::checkDayActive() {
    std::optional<int> day = activeDay();
    if (!day) return;
    if (std::optional<int> first = policy::firstDayRule(fullDayActiveCon, *day)) fullDayActiveIdx = *first;
}

const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
    if (fullDayActiveIdx < 0 || fullDayActiveIdx >= int(fullDayActiveCon.size())) return nullptr;
    return fullDayActiveCon[size_t(fullDayActiveIdx)].get();
}

}  // namespace muster
