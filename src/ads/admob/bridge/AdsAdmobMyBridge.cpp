/*
 * The scene component through which calls reach the AdMob plug-in. On waking, the bridge that wins
 * the registration marks the shared events as live and makes the plug-in proxy; from then on its
 * methods forward to that proxy, filling in an iPad flag or a fixed zero where the proxy takes
 * more than the caller gives. Results of loads do not return through these methods: the proxy
 * posts them to the shared events object, which listeners join. Before awake has run, there is no
 * proxy and calls do nothing.
 */
#include "ads/admob/bridge/AdsAdmobMyBridge.h"

#include "ads/admob/bridge/AdsAdmobMyAndroid.h"
#include "foundation/PerEngine.h"
#include "foundation/SdkUtil.h"
#include "platform/scene/GameObject.h"

namespace muster {

// The events belong to the engine and not to a bridge, so getting them needs no bridge in the
// scene.
AdsAdmobMyEvents& AdsAdmobMyBridge::Events() {
    return perEngine<AdsAdmobMyEvents>();
}

std::shared_ptr<AdsAdmobMyEvents> AdsAdmobMyBridge::SharedEvents() {
    // Called for its effect, with the result unused: it makes sure the engine has its events
    // object before the shared pointer to it is fetched.
    Events();
    return engine::Engine::current().sharedService<AdsAdmobMyEvents>();
}

AdsAdmobMyBridge::AdsAdmobMyBridge() = default;
// Defined here, where AdsAdmobMyAndroid is a complete type, as a unique_ptr needs when it deletes
// the proxy.
AdsAdmobMyBridge::~AdsAdmobMyBridge() = default;

// Null before awake and on a bridge that did not win the registration. The bridge keeps ownership,
// so the pointer must not be used after the bridge is gone.
AdsAdmobMyIF* AdsAdmobMyBridge::adsAdmobIF() const {
    return adsAdmobIF_.get();
}

// The claim comes first because everything after it, the name, the token and the proxy, belongs to
// the one registered bridge.
void AdsAdmobMyBridge::awake() {
    if (!Registration::claim(*this)) return;  // a later bridge stays inert
    gameObject().setName(kObjectName);
    auto events = SharedEvents();
    // Done before the proxy is made: the proxy drops callbacks while the token is not live, so
    // early ones would otherwise be lost.
    events->token.registerBridge(this);
    // The proxy keeps its own share of the events, so a callback on the plug-in's thread can use
    // them without going through this bridge. The local pointer is empty after the move, so the
    // token has to be registered first.
    adsAdmobIF_ = std::make_unique<AdsAdmobMyAndroid>(std::move(events));
}

// Once the token is released, the proxy's callbacks find no live bridge and are dropped, unless
// another bridge registers. The proxy itself is not freed here; it goes with this object's
// destructor, and its own destructor detaches it.
void AdsAdmobMyBridge::onDestroy() {
    // Both clear only when this is the registered bridge.
    Events().token.release(this);
    Registration::release(*this);
}

// The forwards. On an inert bridge (no proxy) they do nothing and answer false.
void AdsAdmobMyBridge::Initialize() {
    if (adsAdmobIF_) adsAdmobIF_->Initialize();
}

void AdsAdmobMyBridge::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    if (adsAdmobIF_) adsAdmobIF_->targetingAdContent(isChild, isUnderAgeConsent, rating);
}

void AdsAdmobMyBridge::setLog(bool isLog) {
    if (adsAdmobIF_) adsAdmobIF_->setLog(isLog);
}

void AdsAdmobMyBridge::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    if (adsAdmobIF_) adsAdmobIF_->setCfNtFull(v1, v2, v3, v4, v5, v6);
}

void AdsAdmobMyBridge::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    if (adsAdmobIF_) adsAdmobIF_->setCfNtFullFbExcluse(rows, columns, areaExcluse);
}

void AdsAdmobMyBridge::setCfNtCl(int v1, int v2, int v3, int v4) {
    if (adsAdmobIF_) adsAdmobIF_->setCfNtCl(v1, v2, v3, v4);
}

void AdsAdmobMyBridge::setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse,
                                          int levelFlick) {
    if (adsAdmobIF_) adsAdmobIF_->setCfNtClFbExcluse(rows, columns, areaExcluse, levelFlick);
}

void AdsAdmobMyBridge::setTypeBnnt(bool isShowMedia) {
    if (adsAdmobIF_) adsAdmobIF_->setTypeBnnt(isShowMedia);
}

void AdsAdmobMyBridge::setTestDevices(const std::string& testDevices) {
    // AdsAdmobMyAndroid declares this call-out itself, beside those it inherits from
    // AdmobPluginProxy.
    if (adsAdmobIF_) adsAdmobIF_->setTestDevices(testDevices);
}

void AdsAdmobMyBridge::loadOpenAd(const std::string& placement, const std::string& adsId) {
    // With no proxy the load ends silently. The load-failed callback for an unreachable plug-in is
    // made inside the proxy's send, so here no event follows.
    if (adsAdmobIF_) adsAdmobIF_->loadOpenAd(placement, adsId);
}

bool AdsAdmobMyBridge::showOpenAd(const std::string& placement) {
    // The delay is fixed at 0; a caller that needs another value has to go through the proxy
    // interface.
    return adsAdmobIF_ && adsAdmobIF_->showOpenAd(placement, 0);
}

bool AdsAdmobMyBridge::showBanner(const std::string& placement, int pos, int width, int maxH, int orien,
                                  float dxCenter) {
    // The iPad flag is asked for at each call and only when there is a proxy, since && stops at a
    // null one.
    return adsAdmobIF_ &&
           adsAdmobIF_->showBanner(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
}

void AdsAdmobMyBridge::loadBanner(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadBanner(placement, adsId, SdkUtil::isiPad());
}

void AdsAdmobMyBridge::hideBanner() {
    if (adsAdmobIF_) adsAdmobIF_->hideBanner();
}

void AdsAdmobMyBridge::destroyBanner() {
    if (adsAdmobIF_) adsAdmobIF_->destroyBanner();
}

bool AdsAdmobMyBridge::showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien,
                                    float dxCenter) {
    return adsAdmobIF_ &&
           adsAdmobIF_->showBannerCl(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
}

void AdsAdmobMyBridge::loadBannerCl(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadBannerCl(placement, adsId, SdkUtil::isiPad());
}

void AdsAdmobMyBridge::hideBannerCl() {
    if (adsAdmobIF_) adsAdmobIF_->hideBannerCl();
}

void AdsAdmobMyBridge::destroyBannerCl() {
    if (adsAdmobIF_) adsAdmobIF_->destroyBannerCl();
}

bool AdsAdmobMyBridge::showBannerRect(const std::string& placement, int pos, float width, int maxH,
                                      float dxCenter, float dyVertical) {
    // No iPad flag is added for the rectangle, and width stays a float all the way to the plug-in
    // call.
    return adsAdmobIF_ && adsAdmobIF_->showBannerRect(placement, pos, width, maxH, dxCenter, dyVertical);
}

void AdsAdmobMyBridge::loadBannerRect(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadBannerRect(placement, adsId);
}

void AdsAdmobMyBridge::hideBannerRect() {
    if (adsAdmobIF_) adsAdmobIF_->hideBannerRect();
}

void AdsAdmobMyBridge::destroyBannerRect() {
    if (adsAdmobIF_) adsAdmobIF_->destroyBannerRect();
}

bool AdsAdmobMyBridge::showBnNt(const std::string& placement, int pos, int width, int maxH, int orien,
                                float dxCenter, int trefresh) {
    // The 0 is the proxy's dyVertical, which callers of the bridge cannot set for this strip.
    return adsAdmobIF_ && adsAdmobIF_->showBnNt(placement, pos, width, maxH, orien, SdkUtil::isiPad(),
                                                dxCenter, 0, trefresh);
}

void AdsAdmobMyBridge::loadBnNt(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadBnNt(placement, adsId, SdkUtil::isiPad());
}

void AdsAdmobMyBridge::hideBnNt() {
    if (adsAdmobIF_) adsAdmobIF_->hideBnNt();
}

void AdsAdmobMyBridge::destroyBnNt() {
    if (adsAdmobIF_) adsAdmobIF_->destroyBnNt();
}

void AdsAdmobMyBridge::loadNativeCl(const std::string& placement, const std::string& adsId, int orient) {
    if (adsAdmobIF_) adsAdmobIF_->loadNativeCl(placement, adsId, orient);
}

bool AdsAdmobMyBridge::showNativeCl(const std::string& placement, int pos, int width, float dxCenter,
                                    bool isHideBtClose, bool isLouWhenick) {
    // The last flag is the one AdmobBridgeBannerCalls fills from isCloseWhenClick. No maximum
    // height or orientation is passed in this show.
    return adsAdmobIF_ &&
           adsAdmobIF_->showNativeCl(placement, pos, width, dxCenter, isHideBtClose, isLouWhenick);
}

void AdsAdmobMyBridge::hideNativeCl() {
    if (adsAdmobIF_) adsAdmobIF_->hideNativeCl();
}

void AdsAdmobMyBridge::loadNativeFull(const std::string& placement, const std::string& adsId, int orient) {
    if (adsAdmobIF_) adsAdmobIF_->loadNativeFull(placement, adsId, orient);
}

bool AdsAdmobMyBridge::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                      int timeDelay, bool isAutoCloseWhenClick) {
    // Here the delay is the caller's, not a fixed 0 as in showOpenAd and showFull.
    return adsAdmobIF_ &&
           adsAdmobIF_->showNativeFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick);
}

void AdsAdmobMyBridge::loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) {
    if (adsAdmobIF_) adsAdmobIF_->loadNativeIcFull(placement, adsId, orient);
}

bool AdsAdmobMyBridge::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                        int timeDelay, bool isAutoCloseWhenClick) {
    return adsAdmobIF_ &&
           adsAdmobIF_->showNativeIcFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick);
}

void AdsAdmobMyBridge::clearCurrFull(const std::string& placement) {
    if (adsAdmobIF_) adsAdmobIF_->clearCurrFull(placement);
}

void AdsAdmobMyBridge::loadFull(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadFull(placement, adsId);
}

bool AdsAdmobMyBridge::showFull(const std::string& placement) {
    // Passes a delay of 0, as the two rewarded variants below also do.
    return adsAdmobIF_ && adsAdmobIF_->showFull(placement, 0);
}

void AdsAdmobMyBridge::loadFullRwInter(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadFullRwInter(placement, adsId);
}

bool AdsAdmobMyBridge::showFullRwInter(const std::string& placement) {
    return adsAdmobIF_ && adsAdmobIF_->showFullRwInter(placement, 0);
}

void AdsAdmobMyBridge::loadFullRwRw(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadFullRwRw(placement, adsId);
}

bool AdsAdmobMyBridge::showFullRwRw(const std::string& placement) {
    return adsAdmobIF_ && adsAdmobIF_->showFullRwRw(placement, 0);
}

void AdsAdmobMyBridge::clearCurrGift(const std::string& placement) {
    if (adsAdmobIF_) adsAdmobIF_->clearCurrGift(placement);
}

void AdsAdmobMyBridge::loadGift(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadGift(placement, adsId);
}

bool AdsAdmobMyBridge::showGift(const std::string& placement) {
    // As with the other shows, false can mean either no proxy or a negative answer from it.
    return adsAdmobIF_ && adsAdmobIF_->showGift(placement);
}

}  // namespace muster
