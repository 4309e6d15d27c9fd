#include "ads/admob/AdsAdmobMy.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void AdsAdmobMy::checkFloorInitRemote() {
    engine::ServiceReports::sdk("AdsAdmobMy", "checkFloorInitRemote");
}

void AdsAdmobMy::setCfNtFull(const std::string& text) {
    engine::ServiceReports::sdk("AdsAdmobMy", "setCfNtFull", {{"text", text}});
}

void AdsAdmobMy::targetTing(const std::string& text) {
    engine::ServiceReports::sdk("AdsAdmobMy", "targetTing", {{"text", text}});
}

void AdsAdmobMy::setCfNtCl(const std::string& text) {
    engine::ServiceReports::sdk("AdsAdmobMy", "setCfNtCl", {{"text", text}});
}

void AdsAdmobMy::setCfNtFullFbExcluse(const std::string& text) {
    engine::ServiceReports::sdk("AdsAdmobMy", "setCfNtFullFbExcluse", {{"text", text}});
}

void AdsAdmobMy::setCfNtClFbExcluse(const std::string& text) {
    engine::ServiceReports::sdk("AdsAdmobMy", "setCfNtClFbExcluse", {{"text", text}});
}

void AdsAdmobMy::setTypeBnnt(int type) {
    engine::ServiceReports::sdk("AdsAdmobMy", "setTypeBnnt", {{"type", std::to_string(type)}});
}

// ---- full-screen kinds, app-open ad and revenue (full/) ----
namespace {
using K = AdmobFullKind;
AdmobFullEngine::ShowRequest showRequest(std::string placement, float timeDelay, bool isShow2,
                                         AdCallBack cb) {
    return {
        .placement = std::move(placement), .timeDelay = timeDelay, .isShow2 = isShow2, .cb = std::move(cb)};
}
AdmobFullEngine::ShowRequest nativeShowRequest(std::string placement, float timeDelay, int timeNtDl,
                                               bool isHideBtClose, bool isShow2, int timeClose,
                                               bool isAutoCloseWhenClick, AdCallBack cb) {
    AdmobFullEngine::ShowRequest request =
        showRequest(std::move(placement), timeDelay, isShow2, std::move(cb));
    request.native = {.isNham = !isHideBtClose,
                      .timeShowBtClose = timeClose,
                      .timeDelay = timeNtDl,
                      .isAutoCloseWhenClick = isAutoCloseWhenClick};
    return request;
}
}  // namespace

void AdsAdmobMy::loadNativeFull(std::string placement, AdCallBack cb) {
    full_.load(K::NativeFull, placement, std::move(cb));
}
bool AdsAdmobMy::showNativeFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    return full_.show(K::NativeFull,
                      nativeShowRequest(std::move(placement), timeDelay, timeNtDl, isHideBtClose, isShow2,
                                        timeClose, isAutoCloseWhenClick, std::move(cb)));
}
int AdsAdmobMy::getNativeFullLoaded(std::string placement) {
    return full_.loaded(K::NativeFull, placement);
}
void AdsAdmobMy::loadNativeIcFull(std::string placement, AdCallBack cb) {
    full_.load(K::NativeIcFull, placement, std::move(cb));
}
bool AdsAdmobMy::showNativeIcFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                  bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    return full_.show(K::NativeIcFull,
                      nativeShowRequest(std::move(placement), timeDelay, timeNtDl, isHideBtClose, isShow2,
                                        timeClose, isAutoCloseWhenClick, std::move(cb)));
}
int AdsAdmobMy::getNativeIcFullLoaded(std::string placement) {
    return full_.loaded(K::NativeIcFull, placement);
}
void AdsAdmobMy::loadFull(std::string placement, AdCallBack cb) {
    full_.load(K::Interstitial, placement, std::move(cb));
}
bool AdsAdmobMy::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(K::Interstitial, showRequest(std::move(placement), timeDelay, isShow2, std::move(cb)));
}
int AdsAdmobMy::getFullLoaded(std::string placement) {
    return full_.loaded(K::Interstitial, placement);
}
void AdsAdmobMy::clearCurrFull(std::string placement) {
    full_.clear(K::Interstitial, placement);
}
void AdsAdmobMy::loadFullRwInter(std::string placement, AdCallBack cb) {
    full_.load(K::RwInter, placement, std::move(cb));
}
bool AdsAdmobMy::showFullRwInter(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(K::RwInter, showRequest(std::move(placement), timeDelay, isShow2, std::move(cb)));
}
int AdsAdmobMy::getFullRwInterLoaded(std::string placement) {
    return full_.loaded(K::RwInter, placement);
}
void AdsAdmobMy::loadFullRwRw(std::string placement, AdCallBack cb) {
    full_.load(K::RwRw, placement, std::move(cb));
}
bool AdsAdmobMy::showFullRwRw(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(K::RwRw, showRequest(std::move(placement), timeDelay, isShow2, std::move(cb)));
}
int AdsAdmobMy::getFullRwRwLoaded(std::string placement) {
    return full_.loaded(K::RwRw, placement);
}
void AdsAdmobMy::loadGift(std::string placement, AdCallBack cb) {
    full_.load(K::Rewarded, placement, std::move(cb));
}
bool AdsAdmobMy::showGift(std::string placement, float timeDelay, AdCallBack cb) {
    return full_.show(K::Rewarded, showRequest(std::move(placement), timeDelay, false, std::move(cb)));
}
int AdsAdmobMy::getGiftLoaded(std::string placement) {
    return full_.loaded(K::Rewarded, placement);
}
void AdsAdmobMy::clearCurrGift(std::string placement) {
    full_.clear(K::Rewarded, placement);
}
void AdsAdmobMy::loadOpenAd(std::string placement, AdCallBack cb) {
    full_.load(K::OpenAd, placement, std::move(cb));
}
bool AdsAdmobMy::showOpenAd(std::string placement, float timeDelay, bool isShow2, bool isDelay,
                            AdCallBack cb) {
    AdmobFullEngine::ShowRequest request =
        showRequest(std::move(placement), timeDelay, isShow2, std::move(cb));
    request.isDelay = isDelay;
    return full_.show(K::OpenAd, std::move(request));
}
int AdsAdmobMy::getOpenAdLoaded(std::string placement) {
    return full_.loaded(K::OpenAd, placement);
}
// ---- end of the full-screen kinds ----

}  // namespace muster
