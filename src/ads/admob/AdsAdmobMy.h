#pragma once
// The in-house AdMob adapter (network 0). Until its plug-in bridge is wired it serves nothing;
// the orchestrator already asks it to re-read its floor lists after remote configuration, and
// remote configuration hands it its native click areas, exclusion grids, banner-native media
// switch and targeting, which it notes (an `sdk` record each) for the plug-in it will pass them to.

#include <string>

#include "ads/admob/full/AdmobBridgeFullCalls.h"
#include "ads/admob/full/AdmobFullEngine.h"
#include "ads/admob/full/AdmobPaid.h"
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

    // ---- full-screen kinds, app-open ad and revenue (full/) ----
    // The contract's operations of the seven full-screen kinds, served by the kind engine.
    void tryLoadNativeFull(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::NativeFull, adpl); }
    void loadNativeFull(std::string placement, AdCallBack cb) override;
    bool showNativeFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                        bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    int getNativeFullLoaded(std::string placement) override;
    void tryLoadNativeIcFull(AdPlacementFull& adpl) override {
        full_.tryLoad(AdmobFullKind::NativeIcFull, adpl);
    }
    void loadNativeIcFull(std::string placement, AdCallBack cb) override;
    bool showNativeIcFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                          bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    int getNativeIcFullLoaded(std::string placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::Interstitial, adpl); }
    void loadFull(std::string placement, AdCallBack cb) override;
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullLoaded(std::string placement) override;
    void clearCurrFull(std::string placement) override;
    void tryLoadFullRwInter(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::RwInter, adpl); }
    void loadFullRwInter(std::string placement, AdCallBack cb) override;
    bool showFullRwInter(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullRwInterLoaded(std::string placement) override;
    void tryLoadFullRwRw(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::RwRw, adpl); }
    void loadFullRwRw(std::string placement, AdCallBack cb) override;
    bool showFullRwRw(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullRwRwLoaded(std::string placement) override;
    void tryloadGift(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::Rewarded, adpl); }
    void loadGift(std::string placement, AdCallBack cb) override;
    bool showGift(std::string placement, float timeDelay, AdCallBack cb) override;
    int getGiftLoaded(std::string placement) override;
    void clearCurrGift(std::string placement) override;
    void tryLoadOpenAd(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::OpenAd, adpl); }
    void loadOpenAd(std::string placement, AdCallBack cb) override;
    bool showOpenAd(std::string placement, float timeDelay, bool isShow2, bool isDelay,
                    AdCallBack cb) override;
    int getOpenAdLoaded(std::string placement) override;
    // Never called.
    void reCountNtFull() {}

    // The kinds' plug-in events reach the engine's handlers (joined by `joinAdmobFullEvents`);
    // paid events of every kind reach `onAdmobPaid`.
    AdmobFullEngine& fullKinds() { return full_; }
    void onAdmobPaid(AdmobPaidKind kind, const AdmobPaidImpression& event) {
        reportAdmobPaid(kind, event, *this);
    }
    // The plug-in calls of the full-screen kinds: the registered bridge's unless replaced; null
    // leaves the plug-in out of reach.
    void setFullCalls(AdmobFullCalls* calls) { full_.setCalls(calls); }

  private:
    AdmobBridgeFullCalls bridgeCalls_;
    AdmobFullEngine full_{*this, &bridgeCalls_};

  public:
    // The kinds' new-ids flags and the shared reward flag of the two rewarded full-screen kinds.
    bool& nativefullisnew = full_.isNew(AdmobFullKind::NativeFull);
    bool& nativeicfullisnew = full_.isNew(AdmobFullKind::NativeIcFull);
    bool& fullisnew = full_.isNew(AdmobFullKind::Interstitial);
    bool& fullRwInterisnew = full_.isNew(AdmobFullKind::RwInter);
    bool& fullRwRwisnew = full_.isNew(AdmobFullKind::RwRw);
    bool& giftisnew = full_.isNew(AdmobFullKind::Rewarded);
    bool& openadisnew = full_.isNew(AdmobFullKind::OpenAd);
    bool& isFullRewardCom = full_.isFullRewardCom;
    // ---- end of the full-screen kinds ----
};

}  // namespace muster
