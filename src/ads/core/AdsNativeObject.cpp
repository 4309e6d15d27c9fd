/*
 * Fills one native ad view with either a network's native ad or an in-house promotion, and decides
 * which component takes its taps. The component lookup runs from several entry points, so the view
 * can be set up before or after it wakes. An ad takes taps through the box collider and a
 * promotion through the button; the current kind and the click switch together set both. Each fill
 * writes pictures and texts into the scene's fields, then makes the view visible. Once the view is
 * destroyed, both fills are refused.
 */
#include "ads/core/AdsNativeObject.h"

#include <cmath>
#include <cstdio>

#include "ads/admob/AdsNativeAdmob.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsNativeWrapper.h"
#include "app/SDKManager.h"
#include "app/promo/PromoGameOb.h"
#include "foundation/web/ImageLoader.h"
#include "platform/admob/NativeAds.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

constexpr float kColliderDepth = 0.1f;
constexpr double kFullStars = 5.0;

// A null texture leaves the image as it was, so callers can pass on whatever the ad or promotion
// supplies.
void showPicture(const engine::Handle<engine::Image>& image, std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return;
    if (engine::Image* target = image.get()) target->setSprite(ImageLoader::CreateSprite(std::move(texture)));
}

void setText(const engine::Handle<engine::Text>& field, const std::string& text) {
    if (engine::Text* target = field.get()) target->text = text;
}

// One decimal, a tie rounded away from zero (4.25 reads "4.3"), as the store pages show ratings;
// printf alone would round a tie to even.
std::string ratingText(double rating) {
    char text[16];
    // 4.25 * 10 is 42.5, which std::round takes to 43, so 4.3 is printed.
    std::snprintf(text, sizeof text, "%.1f", std::round(rating * 10) / 10);
    return text;
}

}  // namespace

void AdsNativeObject::awake() {
    isDestroyOb = false;
    getControl();
}

void AdsNativeObject::start() {
    // The click area covers the view's own rectangle under its parent.
    engine::RectTransform* rect = rectTransform.get();
    engine::BoxCollider* box = boxCollider.get();
    if (!rect || !box) return;
    // Without a parent rectangle this stays zero, and the box takes the absolute value of
    // sizeDelta alone.
    engine::Vec2 parentSize{0};
    if (engine::RectTransform* parent = parentRectTransform.get()) parentSize = parent->size();
    const engine::Vec2 span = rect->anchorMax - rect->anchorMin;
    box->setSize({std::abs(span.x * parentSize.x - rect->sizeDelta.x),
                  std::abs(span.y * parentSize.y - rect->sizeDelta.y), kColliderDepth});
}

void AdsNativeObject::onDestroy() {
    // Pictures may arrive after the view is gone; both fill methods test this flag before they
    // write anything.
    isDestroyOb = true;
    ttIcon.reset();
    ttContent.reset();
}

void AdsNativeObject::initAd() {
    adType_ = kTypeAd;
    enableClick_ = true;
    getControl();
}

void AdsNativeObject::getControl() {
    // The flag is set before the lookups, so they run once and the button gets one listener
    // however often this is called.
    if (!controlsFound_) {
        controlsFound_ = true;
        engine::GameObject& self = gameObject();
        boxCollider = engine::Handle<engine::BoxCollider>(self.getComponent<engine::BoxCollider>());
        rectTransform = engine::Handle<engine::RectTransform>(self.getComponent<engine::RectTransform>());
        if (engine::GameObject* parent = self.parent())
            parentRectTransform =
                engine::Handle<engine::RectTransform>(parent->getComponent<engine::RectTransform>());
        if (auto* button = self.getComponent<engine::Button>()) {
            btntGame = engine::Handle<engine::Button>(button);
            // The listener holds a handle instead of a raw `this`, and does nothing when the
            // handle yields null.
            engine::Handle<AdsNativeObject> me(this);
            button->onClick.addListener([me] {
                if (AdsNativeObject* view = me.get()) view->onclickGamePromo();
            });
        }
    }
    // Outside the guard on purpose: a wrapper that was not found is looked for again on each call,
    // and one already set is kept.
    if (!parentAd)
        if (engine::GameObject* parent = gameObject().parent())
            parentAd = engine::Handle<AdsNativeWrapper>(parent->getComponent<AdsNativeWrapper>());
}

// At most one of the two tap targets is enabled; with clicks switched off, both are disabled.
void AdsNativeObject::applyClickRule() {
    engine::BoxCollider* box = boxCollider.get();
    engine::Button* button = btntGame.get();
    if (adType_ == kTypeAd) {
        if (box) box->setEnabled(enableClick_);
        if (button) button->setEnabled(false);
    } else {
        if (box) box->setEnabled(false);
        if (button) button->setEnabled(enableClick_);
    }
}

void AdsNativeObject::setEnableClick(bool isEnable) {
    getControl();
    enableClick_ = isEnable;
    applyClickRule();
}

void AdsNativeObject::switchAdType(int type) {
    // The click switch is kept across a change of kind: if it was off for the ad, the promotion's
    // button starts disabled too.
    if (type == adType_) return;
    adType_ = type;
    applyClickRule();
}

bool AdsNativeObject::isActiveIcon() const {
    const engine::Image* icon = iconImg.get();
    return icon && icon->gameObject().activeSelf();
}

void AdsNativeObject::setVisible(bool visible) {
    gameObject().setActive(visible);
}

void AdsNativeObject::onclickGamePromo() {
    // Null until a promotion has been pushed; a tap before that does nothing.
    if (!roZaroPromo) return;
    FIRhelper::onclickNativePromo(roZaroPromo);
    if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
}

void AdsNativeObject::pushPromoToNative(std::shared_ptr<PromoGameOb> game,
                                        std::shared_ptr<engine::Texture2D> icon,
                                        std::shared_ptr<engine::Texture2D> content) {
    // One picture is enough; the role without a new one keeps its present picture. The kind is not
    // changed here, that is left to switchAdType.
    if (!game || isDestroyOb || (!icon && !content)) return;
    roZaroPromo = std::move(game);
    // Each picture given replaces (and lets go) the one the view held in that role.
    if (icon) {
        ttIcon = std::move(icon);
        showPicture(iconImg, ttIcon);
    }
    if (content) {
        ttContent = std::move(content);
        showPicture(contentImg, ttContent);
    }
    setText(headlineTxt, roZaroPromo->name);
    setText(bodyTxt, roZaroPromo->des);
    setText(callActionTxt, kPromoCallToAction);
    setVisible(true);
}

void AdsNativeObject::pushNative2View(const std::string&, std::shared_ptr<engine::admob::NativeAd> ad,
                                      AdCallBack cb) {
    // A refused fill hides the view and still answers the callback, so the caller is not left
    // waiting.
    if (!ad || isDestroyOb) {
        setVisible(false);
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // The filler has bound the new ad's record already: what goes back to the adapter is the
    // record this view showed before, and only once.
    std::shared_ptr<AdsNativeAdmob> bound = adNative;
    // freeNative is given only the view, so adNative points at the old record during the call and
    // is set to the new one afterwards. When the same record is bound again, nothing is handed
    // back.
    if (shown_ && shown_ != bound) {
        adNative = shown_;
        if (AdsHelper* ads = AdsHelper::Instance()) ads->freeNative(this);
    }
    adNative = bound ? std::move(bound) : std::make_shared<AdsNativeAdmob>();
    adNative->nativeAd = ad;
    shown_ = adNative;

    showPicture(adChoicesLogoImg, ad->getAdChoicesLogoTexture());
    showPicture(iconImg, ad->getIconTexture());
    std::vector<std::shared_ptr<engine::Texture2D>> images = ad->getImageTextures();
    // Only the first image is used; with an empty list the content picture stays as it was.
    if (!images.empty()) showPicture(contentImg, images.front());

    setText(headlineTxt, ad->getHeadline());
    setText(bodyTxt, ad->getBody());
    if (isReplaceTxtCallAc) setText(callActionTxt, ad->getCallToAction());
    setText(advertiserTxt, ad->getAdvertiser());
    setText(storeTxt, ad->getStore());
    setText(priceTxt, ad->getPrice());
    // A missing rating counts as 0 and reads "0.0" with no stars filled; 4.25 fills 4.25 / 5 =
    // 0.85 of the star image.
    const double rating = ad->getStarRating().value_or(0);
    setText(starRatingTxt, ratingText(rating));
    if (engine::Image* stars = starRatingImg.get()) stars->fillAmount = float(rating / kFullStars);

    // A tap on the box collider is the ad's click; a refusal changes nothing else.
    ad->registerIconImageGameObject(gameObject());
    setVisible(true);
    // Called last, so the handler finds the view filled and visible.
    if (cb) cb(AD_State::AD_LOAD_OK);
}

}  // namespace muster
