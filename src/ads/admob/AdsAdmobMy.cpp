#include "ads/admob/AdsAdmobMy.h"

#include <utility>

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

// ---- native ads ----

void AdsAdmobMy::tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb) {
    natives().tryLoadNative(adpl, idxId, ad, std::move(cb));
}

void AdsAdmobMy::loadNative(std::string placement, AdsNativeObject* ad, AdCallBack cb) {
    natives().loadNative(placement, ad, std::move(cb));
}

bool AdsAdmobMy::showNative(std::string placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) {
    return natives().showNative(placement, ad, isRefresh, std::move(cb));
}

void AdsAdmobMy::freeNative(AdsNativeObject* adsNative) {
    natives().freeNative(adsNative);
}

void AdsAdmobMy::freeAllNative() {
    natives().freeAllNative();
}

}  // namespace muster
