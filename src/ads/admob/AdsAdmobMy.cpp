#include "ads/admob/AdsAdmobMy.h"

#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/setup/AdmobRemoteValues.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/networks/off/AdsFbMyBridge.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/admob/NativeAds.h"
#include "platform/core/Log.h"
#include "platform/core/Teardown.h"

namespace muster {

namespace {
constexpr const char* kNetworkName = "admob";

// Whether this launch's tables are still to be built; a new launch builds them again.
bool g_isdoinit = true;
[[maybe_unused]] const bool kResets = engine::Teardown::add([] { g_isdoinit = true; });

AdsAdmobMyBridge* bridge() {
    return AdsAdmobMyBridge::Instance();
}
}  // namespace

AdsAdmobMy::AdsAdmobMy() = default;

bool AdsAdmobMy::isdoinit() {
    return g_isdoinit;
}

void AdsAdmobMy::AdsAwake() {
    setIsEnable(true);
}

void AdsAdmobMy::start() {
    engine::Log::info("mysdk: admob version:" + std::string(engine::admob::platformVersion()));
    InitAds();
}

void AdsAdmobMy::onDestroy() {
    subscriptions_.leaveAll();
}

void AdsAdmobMy::InitAds() {
    setIsEnable(true);
    if (!g_isdoinit) return;
    g_isdoinit = false;
    if (AdsAdmobMyBridge* b = bridge()) b->setLog(SdkUtil::isLog());
    targetTing(PlayerPrefsBase::Instance().get(ad_keys::kAdmobTargeting));
    placements_.emptyAll();
    placements_.buildAll(configInForce());
    fullAdNetwork = fullRwInterAdNetwork = fullRwRwAdNetwork = giftAdNetwork = kNetworkName;
}

void AdsAdmobMy::checkFloorInitRemote() {
    if (const ObjectAdsCf* config = configInForce()) placements_.rebuildChanged(*config);
}

void AdsAdmobMy::build(AdmobKind kind) {
    placements_.build(kind, configInForce());
}

const ObjectAdsCf* AdsAdmobMy::configInForce() const {
    if (AdsHelper* ads = advhelper.get()) return &ads->currConfig;
    if (AdsHelper* ads = AdsHelper::Instance()) return &ads->currConfig;
    return nullptr;
}

// ---- remote setters ----

void AdsAdmobMy::targetTing(const std::string& cfdata) {
    if (auto value = admob_remote::readTargeting(cfdata))
        if (AdsAdmobMyBridge* b = bridge())
            b->targetingAdContent(value->isChild, value->isUnderAgeConsent, value->rating);
}

void AdsAdmobMy::setCfNtFull(const std::string& scfntfullClick) {
    if (auto v = admob_remote::readNativeFullClick(scfntfullClick))
        if (AdsAdmobMyBridge* b = bridge())
            b->setCfNtFull((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
}

void AdsAdmobMy::setCfNtFullFbExcluse(const std::string& scf) {
    auto grid = admob_remote::readNativeFullExclude(scf);
    if (!grid) return;
    if (AdsAdmobMyBridge* b = bridge()) b->setCfNtFullFbExcluse(grid->rows, grid->columns, grid->area);
    if (AdsFbMyBridge* fb = AdsFbMyBridge::Instance())
        fb->setCfNtFullFbExcluse(grid->rows, grid->columns, grid->area);
}

void AdsAdmobMy::setCfNtCl(const std::string& scfntclClick) {
    if (auto v = admob_remote::readNativeCollapseClick(scfntclClick))
        if (AdsAdmobMyBridge* b = bridge()) b->setCfNtCl((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

void AdsAdmobMy::setCfNtClFbExcluse(const std::string& scf) {
    if (auto grid = admob_remote::readNativeCollapseExclude(scf))
        if (AdsAdmobMyBridge* b = bridge())
            b->setCfNtClFbExcluse(grid->rows, grid->columns, grid->area, grid->levelFlick);
}

void AdsAdmobMy::setTypeBnnt(int flagShowBnntMedia) {
    if (AdsAdmobMyBridge* b = bridge())
        b->setTypeBnnt(admob_remote::readBannerNativeMedia(flagShowBnntMedia));
}

}  // namespace muster
