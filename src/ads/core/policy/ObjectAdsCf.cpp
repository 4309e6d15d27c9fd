#include "ads/core/policy/ObjectAdsCf.h"

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/text/Strings.h"

namespace muster {

ObjectAdsCf::ObjectAdsCf(std::string_view code, std::optional<std::string_view> media)
    : countrycode(code),
      mediaCampain(media && !media->empty() ? engine::toLower(*media) : std::string("default")) {
    OpenAdShowtype = 4;
    fullDefaultNumover = 2;
    fullFlagFor2vscl = 7;
    fullDeltaLose = 1;
    fullNtIsIc = 1;
    typeLoadStart = 1;
    full2Numover = 2;
    cfFullRw = "-1,2,5,90,90,240";
    fullRwType = 2;
    fullRwNumSession = 2;
    fullRwNumTotal = 5;
    fullRwTimeStart = 90;
    fullRwTimeSession = 90;
    fullRwDeltatime = 180;
    maskAdsStatus = 15;
    specialData = "";
}

void ObjectAdsCf::loadFromPlayerPrefs() {
    auto& prefs = PlayerPrefsBase::Instance();
    OpenAdShowtype = prefs.get(ad_keys::kOpenAdType);
    OpenAdShowat = prefs.get(ad_keys::kOpenAdShowAt);
    OpenAdIsShowFirstOpen = prefs.get(ad_keys::kOpenAdFirstOpen);
    OpenAdDelTimeOpen = prefs.get(ad_keys::kOpenAdInterval);
    OpenadLvshow = prefs.get(ad_keys::kOpenAdLevel);
    OpenAdTimeWaitShowFirst = prefs.get(ad_keys::kOpenAdFirstWait);
}

void ObjectAdsCf::loadFromPlayerPrefs(const AdIdsConfig& /*ids*/) {
    loadFromPlayerPrefs();
}

void ObjectAdsCf::saveAllConfig() {}
void ObjectAdsCf::saveBNConfig() {}
void ObjectAdsCf::saveFullConfig() {}
void ObjectAdsCf::savefull2Cf() {}
void ObjectAdsCf::saveGiftConfig() {}
void ObjectAdsCf::coppyFromOther(const ObjectAdsCf* /*other*/) {}
void ObjectAdsCf::copyCfFullFromOther(const ObjectAdsCf* /*other*/) {}
void ObjectAdsCf::checkFlagVn() {}
void ObjectAdsCf::parSerStepBN(const PolicyText& /*data*/) {}
void ObjectAdsCf::parSerStepFull(const PolicyText& /*data*/) {}
void ObjectAdsCf::parSerStepFull2(const PolicyText& /*data*/) {}
void ObjectAdsCf::parSerStepGift(const PolicyText& /*data*/) {}
void ObjectAdsCf::parSerStepNative(const PolicyText& /*data*/) {}
void ObjectAdsCf::parSerExcluseFull(const PolicyText& /*data*/) {}
void ObjectAdsCf::parserIntervalnumoverShow(const PolicyText& /*data*/, bool /*isFull*/) {}
void ObjectAdsCf::parserFullStepLevelShow(const PolicyText& /*data*/) {}
void ObjectAdsCf::parserFullRw(const PolicyText& /*data*/) {}
void ObjectAdsCf::parserDayActive(const PolicyText& /*data*/) {}
void ObjectAdsCf::parserDayActive(const engine::Json* /*data*/) {}
void ObjectAdsCf::parSerSpecial(const engine::Json* /*data*/) {}
void ObjectAdsCf::parSerSpecialStep(const PolicyText& /*data*/) {}
std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& /*list*/) {
    return {};
}
std::string ObjectAdsCf::dayActiveToString() {
    return {};
}
const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int /*lv*/) const {
    return nullptr;
}
void ObjectAdsCf::checkDayActive() {}
const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
    return nullptr;
}

}  // namespace muster
