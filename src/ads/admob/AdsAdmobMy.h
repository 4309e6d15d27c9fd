#pragma once
// The in-house AdMob adapter (network 0). Until its plug-in bridge is wired it serves nothing;
// the orchestrator already asks it to re-read its floor lists after remote configuration, and
// remote configuration hands it its native click areas, exclusion grids, banner-native media
// switch and targeting, which it notes (an `sdk` record each) for the plug-in it will pass them to.

#include <memory>
#include <string>

#include "ads/admob/native/AdmobNativeAds.h"
#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsAdmobMy : public UnservedAdapter {
  public:
    std::string getname() override { return "admob"; }
    // Remote configuration delivered new floor lists and ids: rebuild the placements from them.
    void checkFloorInitRemote();
    // Native full-screen click area: five or six "," integers.
    void setCfNtFull(const std::string& text);
    // Targeting: "child,under-age consent,rating".
    void targetTing(const std::string& text);
    // Collapsible native click area: four "," integers.
    void setCfNtCl(const std::string& text);
    // Exclusion grids of the native full-screen ("rows;columns;area") and collapsible native
    // ("rows;columns;area;level") ads.
    void setCfNtFullFbExcluse(const std::string& text);
    void setCfNtClFbExcluse(const std::string& text);
    // 1: banner-native ads show media.
    void setTypeBnnt(int type);

    // ---- native ads ----
    // AdMob's in-engine native ads, through the client library.
    void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb) override;
    void loadNative(std::string placement, AdsNativeObject* ad, AdCallBack cb) override;
    bool showNative(std::string placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) override;
    void freeNative(AdsNativeObject* adsNative) override;
    void freeAllNative() override;
    AdmobNativeAds& natives() { return AdmobNativeAds::of(natives_, *this); }

  private:
    std::unique_ptr<AdmobNativeAds> natives_;
};

}  // namespace muster
