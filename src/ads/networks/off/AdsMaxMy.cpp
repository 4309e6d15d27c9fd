/*
 * Runs the adapter's set-up at most once per engine: a per-engine flag guards it, the bridge start
 * is queued with a delay, and the two default placement records are set up anew from the adapter's
 * ids.
 */
#include "ads/networks/off/AdsMaxMy.h"

#include "ads/core/AdsProcessCB.h"
#include "ads/networks/off/AdsMaxMyBridge.h"
#include "ads/networks/off/OffPlacements.h"
#include "foundation/PerEngine.h"

namespace muster {

namespace {
struct MaxMyInit {
    bool isdoinit = true;
};
constexpr const char* kNetworkName = "max";
}  // namespace

bool AdsMaxMy::isdoinit() {
    return perEngine<MaxMyInit>().isdoinit;
}

void AdsMaxMy::InitAds() {
    MaxMyInit& init = perEngine<MaxMyInit>();
    if (!init.isdoinit) return;
    // Cleared before the work, so a repeated call returns above and neither queues a second start
    // nor empties the placement dictionaries again.
    init.isdoinit = false;
    // The bridge is looked up when the start runs; without one there is nothing to start.
    if (AdsProcessCB::Exists())
        AdsProcessCB::Instance().Enqueue(
            [] {
                if (AdsMaxMyBridge* bridge = AdsMaxMyBridge::Instance()) bridge->Initialize();
            },
            kBridgeStartDelay);
    dicPLOpenAd.clear();
    dicPLNtFull.clear();
    off_network::buildLogged("mysdk: maxmy init open ex=",
                             [&] { off_network::addDefaultPlacement(dicPLOpenAd, PLOpenDefault, nativeId); });
    off_network::buildLogged("mysdk: maxmy init full nt ex=", [&] {
        off_network::addDefaultPlacement(dicPLNtFull, PLFullDefault, nativeFullId);
    });
    fullAdNetwork = kNetworkName;
    giftAdNetwork = kNetworkName;
}

}  // namespace muster
