#pragma once
// What the full-screen kind engine asks of the AdMob plug-in: load a placement's ad-unit id, show
// a placement, drop a loaded ad. The plug-in answers loads and shows later through its callbacks,
// which reach the engine's event handlers on the main thread. The adapter's bridge implements it;
// tests use a fake that records the calls.

#include <string>

#include "ads/admob/full/AdmobFullKinds.h"

namespace muster {

// What a native full-screen show passes to the plug-in besides the placement.
struct AdmobNativeShowArgs {
    bool isNham = true;       // show the close button
    int timeShowBtClose = 0;  // seconds until the close button appears
    int timeDelay = 0;        // milliseconds
    bool isAutoCloseWhenClick = false;
};

class AdmobFullCalls {
  public:
    virtual ~AdmobFullCalls() = default;
    // `orientation` goes with native full-screen loads only. False when the request reached no
    // plug-in (no bridge): the engine then counts the try as failed.
    virtual bool load(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                      int orientation) = 0;
    // True when the plug-in started the show.
    virtual bool show(AdmobFullKind kind, const std::string& placement,
                      const AdmobNativeShowArgs& native) = 0;
    // Interstitial and rewarded only.
    virtual void clear(AdmobFullKind kind, const std::string& placement) = 0;
};

}  // namespace muster
