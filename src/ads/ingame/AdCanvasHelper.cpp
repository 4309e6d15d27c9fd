#include "ads/ingame/AdCanvasHelper.h"

#include "ads/core/AdKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"

namespace muster {

void AdCanvasHelper::InitClick(bool enabled, float rayLength, const std::string& ignoreName) {
    engine::Log::info(std::string("mysdk: adcanvas InitClick enabled=") + (enabled ? "1" : "0") +
                      " ray=" + std::to_string(int(rayLength)) + " ignore=" + ignoreName);
}

void AdCanvasHelper::FreeAll() {
    engine::Log::info("mysdk: adcanvas FreeAll");
}

void AdCanvasHelper::awake() {
    Registration::claim(*this);
}

void AdCanvasHelper::onDestroy() {
    Registration::release(*this);
}

void AdCanvasHelper::configDefault() {
    engine::ServiceReports::sdk("AdCanvasHelper", "configDefault",
                                {{"defaults", PlayerPrefsBase::Instance().get(ad_keys::kBillboardDefaults)}});
}

void AdCanvasHelper::initListAdcanvas(const std::string& text) {
    engine::ServiceReports::sdk("AdCanvasHelper", "initListAdcanvas", {{"text", text}});
}

void AdCanvasHelper::initListVideo(const std::string& text) {
    engine::ServiceReports::sdk("AdCanvasHelper", "initListVideo", {{"text", text}});
}

}  // namespace muster
