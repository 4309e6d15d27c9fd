#pragma once
// The banner family's plug-in calls through the registered AdMob bridge, found again at each
// call: without one a load reaches nobody and a show is refused.

#include "ads/admob/banner/AdmobBannerCalls.h"

namespace muster {

class AdmobBridgeBannerCalls : public AdmobBannerCalls {
  public:
    bool load(AdmobStrip kind, const std::string& placement, const std::string& adUnitId, int orien) override;
    bool show(AdmobStrip kind, const std::string& placement, const AdmobStripPlace& place) override;
    void hide(AdmobStrip kind) override;
    void destroy(AdmobStrip kind) override;
};

}  // namespace muster
