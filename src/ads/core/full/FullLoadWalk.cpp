/*
 * Turns a step code into one load call on the given adapter; the callback moves into the single
 * branch taken.
 */
#include "ads/core/full/FullLoadWalk.h"

#include "ads/core/AdsBase.h"
#include "ads/core/contract/AdNetworkIds.h"

namespace muster {

void loadFullCode(AdsBase& adapter, int code, const std::string& placement, bool nativeIsIcon,
                  AdCallBack cb) {
    using namespace ad_network;
    switch (code) {
        case kStepAdmobNative:
            // The icon variant exists for this code alone; the native codes below ignore
            // nativeIsIcon.
            if (nativeIsIcon)
                adapter.loadNativeIcFull(placement, std::move(cb));
            else
                adapter.loadNativeFull(placement, std::move(cb));
            return;
        case kStepMaxMyNative:
        case kStepFacebookNative:
        case kStepFacebookNative2:
            adapter.loadNativeFull(placement, std::move(cb));
            return;
        case kStepAdmobRewardedInter:
            adapter.loadFullRwInter(placement, std::move(cb));
            return;
        case kStepAdmobRewardedFull:
            adapter.loadFullRwRw(placement, std::move(cb));
            return;
        // Codes without a case of their own load a plain interstitial, so a new native or rewarded
        // code needs its own case above.
        default:
            adapter.loadFull(placement, std::move(cb));
            return;
    }
}

}  // namespace muster
