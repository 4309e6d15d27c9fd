#pragma once
// The records of in-engine AdMob native ads, shared by the AdMob adapter's native pool and the
// native views: one loaded ad (`AdsNativeAdmob`), one pool of loaded ads that no view holds yet
// (`AdsNativeMemAdmob`, one per placement name) and one load a view waits for
// (`Object4LoadNative`). A loaded ad's record is held by the view that shows it and by the
// adapter's used list, free list or a pool.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdState.h"
#include "platform/core/Handle.h"

namespace engine::admob {
class NativeAd;
}

namespace muster {

class AdsNativeObject;

class AdsNativeAdmob {
  public:
    AdsNativeAdmob() = default;
    std::shared_ptr<engine::admob::NativeAd> nativeAd;
    std::string adUnitId;
    bool isLoaded = false;
    bool isLoading = false;
    int64_t tLoaded = 0;  // UTC milliseconds of the load
};

class AdsNativeMemAdmob {
  public:
    AdsNativeMemAdmob() = default;
    // Loaded ads waiting for a view: new ones are appended, a view takes the first.
    std::vector<std::shared_ptr<AdsNativeAdmob>> listAdNativeNew;
};

class Object4LoadNative {
  public:
    Object4LoadNative(engine::Handle<AdsNativeObject> view, AdCallBack callback)
        : adNative(std::move(view)), cbLoad(std::move(callback)) {}
    engine::Handle<AdsNativeObject> adNative;  // the view waiting for the ad
    AdCallBack cbLoad;                         // the view's load callback
};

}  // namespace muster
