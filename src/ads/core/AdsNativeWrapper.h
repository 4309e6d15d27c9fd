#pragma once
// The holder of a native-ad box, on the view's parent object: it names the native placement,
// asks the ads orchestrator for an ad when it starts, refreshes the ad at a fixed interval while
// it is shown, shows a promoted game's card until an ad arrives or when none can be had, and
// keeps the stack of click layers, so that when several boxes are on screen only those of the
// topmost layer take taps. It can also load an ad for its view by itself through the AdMob
// client library (`loadAd`), outside the adapter's pool. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdState.h"
#include "ads/core/contract/AdECPMs.h"
#include "ads/core/contract/NativePlacements.h"
#include "foundation/MyAdNativeOrient.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Texture2D;
namespace admob {
class AdLoader;
class NativeAd;
struct NativeAdPaidValue;
}  // namespace admob
}  // namespace engine

namespace muster {

class AdsBase;
class AdsNativeObject;
class PromoGameOb;
class AdsNativeWrapper;

// One click layer: its holders in the order they joined.
struct LayerNativeOb {
    std::vector<engine::Handle<AdsNativeWrapper>> listNativeOb;
};

// The click layers of the running engine: the stack, bottom first, and the keyed layers.
struct NativeClickLayers {
    std::vector<std::shared_ptr<LayerNativeOb>> listLayerNative;
    std::map<int, std::shared_ptr<LayerNativeOb>> dicLayerNative;
};

class AdsNativeWrapper : public engine::Component {
  public:
    static constexpr int kMinRefresh = 20;
    static constexpr int kMinRefreshWhenEnable = 15;
    // The card pictures asked for, by orientation.
    static constexpr int kWideW = 556, kWideH = 256, kUprightW = 256, kUprightH = 292, kIconSize = 100;

    // ---- set by the scene ----
    E_PlacementNative placement = E_PlacementNative::nt_default;
    int defaultShow = 1;
    MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
    int layerObject = -1;
    int timeRefresh = 45;            // seconds
    int timeRefreshWhenEnable = 60;  // seconds
    int timeDelayShow = 0;           // seconds
    bool stillShowWhenRmAd = true;
    engine::Handle<AdsNativeObject> adNativeObject;

    std::string placementName() const { return std::string(muster::placementName(placement)); }
    bool isLoaded() const { return isLoaed; }
    bool showsPromo() const { return isShowRoZaro; }
    int promoStatus() const { return statusAllowPushMoromo; }

    void checkAddLayer();
    void checkRemoveLayer(bool isDestroy);
    // Loads an ad for the view through the client library, outside the adapter's pool.
    void loadAd();

    // The click layers of the running engine (reset with it).
    static NativeClickLayers& layers();

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void getAd();
    void onAnswer(AD_State state);
    void getPromo();
    void loadAndShowPromo();
    void pushPromoGame(const std::shared_ptr<PromoGameOb>& game, std::shared_ptr<engine::Texture2D> icon,
                       std::shared_ptr<engine::Texture2D> content);
    void showAds();
    void hideView();
    bool ruleSwitchesOff() const;
    void firstRequest();
    void applyLayers();
    void tryLoadIndex(int index);
    void onDirectLoaded(const std::string& adUnitId, std::shared_ptr<engine::admob::NativeAd> ad);
    void onDirectPaid(const std::string& adUnitId, const engine::admob::NativeAdPaidValue& value);
    engine::Handle<AdsNativeWrapper> self() { return engine::Handle<AdsNativeWrapper>(this); }

    int64_t tLoadAd = 0;
    engine::Handle<AdsBase> adManager;
    bool isLoading = false;
    AdECPMs adEcmpLoad;
    std::string loadName;
    std::string adsourceLoaded;
    bool isLoaed = false;
    float tCount4CheckRefresh = 0;
    std::shared_ptr<PromoGameOb> roZaroPromo;
    bool isStart = false;
    bool isShowRoZaro = false;
    bool isDestroyed = false;
    int statusAllowPushMoromo = 0;
    std::shared_ptr<engine::Texture2D> ttTmpContent;
    std::shared_ptr<engine::admob::AdLoader> directLoader_;
};

}  // namespace muster
