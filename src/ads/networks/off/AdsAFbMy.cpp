/*
 * Performs the adapter's one-time set-up: InitAds starts the plug-in bridge if there is one, then
 * fills the two native tables through their builders. The guard flag lives in per-engine storage,
 * so all adapter objects share it.
 */
#include "ads/networks/off/AdsAFbMy.h"

#include "ads/networks/off/AdsFbMyBridge.h"
#include "ads/networks/off/OffPlacements.h"
#include "foundation/PerEngine.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
struct FbMyInit {
    bool isdoinit = true;
};
// Both builders report a failure with the same text.
constexpr const char* kBuildFailed = "mysdk: ads full nt fbmy initNativeFull ex=";
}  // namespace

bool AdsAFbMy::isdoinit() {
    return perEngine<FbMyInit>().isdoinit;
}

void AdsAFbMy::InitAds() {
    FbMyInit& init = perEngine<FbMyInit>();
    if (!init.isdoinit) return;
    // Cleared before the work, so a set-up that fails partway is not run again in this engine.
    init.isdoinit = false;
    if (AdsFbMyBridge* bridge = AdsFbMyBridge::Instance()) bridge->Initialize();
    dicPLNtFull.clear();
    dicPLNtIcFull.clear();
    initNativeFull();
    initNativeIcFull();
    fullAdNetwork = "fb";
}

void AdsAFbMy::initNativeFull() {
    off_network::buildLogged(kBuildFailed, [&] {
        engine::Log::info("mysdk: ads full nt fbmy init adCfPlacementNtFull=" + nativeFullId);
        // Cleared here as well as in InitAds, because this public builder can be called alone and
        // must replace the old records.
        dicPLNtFull.clear();
        off_network::addDefaultPlacement(dicPLNtFull, PLFullDefault, nativeFullId);
    });
}

void AdsAFbMy::initNativeIcFull() {
    off_network::buildLogged(kBuildFailed, [&] {
        engine::Log::info("mysdk: ads full nt fbmy init adCfPlacementNtIcFull=" + nativeFullId);
        dicPLNtIcFull.clear();
        off_network::addDefaultPlacement(dicPLNtIcFull, PLFullDefault, nativeFullId);
    });
}

}  // namespace muster
