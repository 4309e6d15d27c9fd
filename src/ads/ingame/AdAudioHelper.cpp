#include "ads/ingame/AdAudioHelper.h"

#include "ads/core/AdKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"

namespace muster {

void AdAudioHelper::show(const std::string& screen) {
    engine::Log::info("mysdk: adau show " + screen);
}

void AdAudioHelper::awake() {
    if (!Registration::claim(*this)) return;
    CfCountShowAudioMob = PlayerPrefsBase::Instance().get(ad_keys::kAudioMobShows);
}

void AdAudioHelper::onDestroy() {
    Registration::release(*this);
}

void AdAudioHelper::initListAdAu(const std::string& text) {
    engine::Log::info("mysdk: adau AdAudioHelper initListAdAu=" + text);
    engine::ServiceReports::sdk("AdAudioHelper", "initListAdAu", {{"text", text}});
}

}  // namespace muster
