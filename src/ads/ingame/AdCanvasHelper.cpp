#include "ads/ingame/AdCanvasHelper.h"

#include "platform/core/Log.h"

namespace muster {

void AdCanvasHelper::InitClick(bool enabled, float rayLength, const std::string& ignoreName) {
    engine::Log::info(std::string("mysdk: adcanvas InitClick enabled=") + (enabled ? "1" : "0") +
                      " ray=" + std::to_string(int(rayLength)) + " ignore=" + ignoreName);
}

void AdCanvasHelper::FreeAll() {
    engine::Log::info("mysdk: adcanvas FreeAll");
}

void AdAudioHelper::show(const std::string& screen) {
    engine::Log::info("mysdk: adau show " + screen);
}

}  // namespace muster
