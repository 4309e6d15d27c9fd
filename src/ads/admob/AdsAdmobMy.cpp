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

}  // namespace muster
