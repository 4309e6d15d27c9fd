#pragma once
// The full-screen kinds' plug-in calls through the registered AdMob bridge, found again at each
// call: without one a load reaches nobody and a show is refused.

#include "ads/admob/full/AdmobFullCalls.h"

namespace muster {

class AdmobBridgeFullCalls : public AdmobFullCalls {
  public:
    bool load(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
              int orientation) override;
    bool show(AdmobFullKind kind, const std::string& placement, const AdmobNativeShowArgs& native) override;
    void clear(AdmobFullKind kind, const std::string& placement) override;
};

}  // namespace muster
