#pragma once
// The view of a native-ad box on a game screen: a UI rectangle with texts and pictures, filled
// either from a native ad of the AdMob client library (`pushNative2View`, called by the AdMob
// adapter or by the holder's own load) or from a promoted game's card (`pushPromoToNative`). Its
// click area is its box collider for an ad and its button for a card; screens switch the area off
// while something of theirs lies over the box (`setEnableClick`), so that a tap meant for that
// never counts as an ad click. The holder (`AdsNativeWrapper`) sits on the view's parent.

#include <memory>
#include <string>

#include "ads/core/AdState.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class BoxCollider;
class Button;
class Image;
class RectTransform;
class Text;
class Texture2D;
namespace admob {
class NativeAd;
}
}  // namespace engine

namespace muster {

class AdsNativeAdmob;
class AdsNativeWrapper;
class PromoGameOb;

class AdsNativeObject : public engine::Component {
  public:
    static constexpr int kTypeAd = 0;
    static constexpr int kTypePromo = 1;
    static constexpr const char* kPromoCallToAction = "INSTALL";

    // ---- set by the scene ----
    engine::Handle<AdsNativeWrapper> parentAd;  // looked up on the parent when not set
    bool isReplaceTxtCallAc = true;
    engine::Handle<engine::Image> contentImg, iconImg, adChoicesLogoImg;
    engine::Handle<engine::Text> headlineTxt, bodyTxt, callActionTxt;
    // Optional: skipped when missing.
    engine::Handle<engine::Text> advertiserTxt, starRatingTxt, storeTxt, priceTxt;
    engine::Handle<engine::Image> starRatingImg;

    // The record of the native ad bound to this view; set by whoever fills the view, never made
    // by the view but when the filler gave none.
    std::shared_ptr<AdsNativeAdmob> adNative;
    // Found on the view's own object and its parent (`getControl`).
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::RectTransform> rectTransform, parentRectTransform;
    engine::Handle<engine::Button> btntGame;
    bool isDestroyOb = false;
    // The promoted game on the card and the card's pictures, which the view owns.
    std::shared_ptr<PromoGameOb> roZaroPromo;
    std::shared_ptr<engine::Texture2D> ttIcon, ttContent;

    // 0 an ad is shown, 1 a promo card.
    int adType() const { return adType_; }
    bool isEnableClick() const { return enableClick_; }

    void initAd();
    // Whether the box responds to taps; a box that does not still hides what lies beneath it.
    void setEnableClick(bool isEnable);
    void switchAdType(int type);
    bool isActiveIcon() const;
    void pushPromoToNative(std::shared_ptr<PromoGameOb> game, std::shared_ptr<engine::Texture2D> icon,
                           std::shared_ptr<engine::Texture2D> content);
    // Fills the view from a loaded native ad and answers `cb` (may be empty): AD_LOAD_OK, or
    // AD_LOAD_FAIL (and hidden) for no ad or a destroyed view. The ad this view showed before
    // goes back to the adapter, once.
    virtual void pushNative2View(const std::string& placement, std::shared_ptr<engine::admob::NativeAd> ad,
                                 AdCallBack cb);

    // The record this view shows now (what `pushNative2View` last stored), for the driver's stats.
    const std::shared_ptr<AdsNativeAdmob>& shownRecord() const { return shown_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void getControl();
    void applyClickRule();
    void onclickGamePromo();
    void setVisible(bool visible);

    int adType_ = kTypeAd;
    bool enableClick_ = true;
    bool controlsFound_ = false;
    std::shared_ptr<AdsNativeAdmob> shown_;
};

}  // namespace muster
