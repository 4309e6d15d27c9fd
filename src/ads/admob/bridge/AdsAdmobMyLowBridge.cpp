/*
 * Ties the low-floor proxy to the lifetime of a scene component. `awake` claims the registration,
 * marks the shared events live and then makes the proxy. `onDestroy` gives up token and
 * registration, and the forwards test the proxy pointer first.
 */
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"

#include "ads/admob/bridge/AdsAdmobMyLowAndroid.h"
#include "foundation/PerEngine.h"
#include "platform/scene/GameObject.h"

namespace muster {

AdsAdmobMyLowEvents& AdsAdmobMyLowBridge::Events() {
    return perEngine<AdsAdmobMyLowEvents>();
}

std::shared_ptr<AdsAdmobMyLowEvents> AdsAdmobMyLowBridge::SharedEvents() {
    Events();
    return engine::Engine::current().sharedService<AdsAdmobMyLowEvents>();
}

AdsAdmobMyLowBridge::AdsAdmobMyLowBridge() = default;
// Defined here, where the proxy type is complete, as unique_ptr needs to delete it.
AdsAdmobMyLowBridge::~AdsAdmobMyLowBridge() = default;

AdsAdmobMyIF* AdsAdmobMyLowBridge::adsAdmobIF() const {
    return adsAdmobIF_.get();
}

void AdsAdmobMyLowBridge::awake() {
    if (!Registration::claim(*this)) return;  // a later bridge stays inert
    gameObject().setName(kObjectName);
    auto events = SharedEvents();
    // Set before the proxy exists, so that even its earliest callback finds a live token.
    events->token.registerBridge(this);
    adsAdmobIF_ = std::make_unique<AdsAdmobMyLowAndroid>(std::move(events));
}

void AdsAdmobMyLowBridge::onDestroy() {
    // The proxy lasts until the destructor; callbacks arriving in between are dropped once the
    // token is released.
    Events().token.release(this);
    Registration::release(*this);
}

void AdsAdmobMyLowBridge::Initialize() {
    if (adsAdmobIF_) adsAdmobIF_->Initialize();
}

void AdsAdmobMyLowBridge::setLog(bool isLog) {
    if (adsAdmobIF_) adsAdmobIF_->setLog(isLog);
}

void AdsAdmobMyLowBridge::clearCurrFull(const std::string& placement) {
    if (adsAdmobIF_) adsAdmobIF_->clearCurrFull(placement);
}

void AdsAdmobMyLowBridge::loadFull(const std::string& placement, const std::string& adsId) {
    if (adsAdmobIF_) adsAdmobIF_->loadFull(placement, adsId);
}

bool AdsAdmobMyLowBridge::showFull(const std::string& placement, int timeDelay) {
    return adsAdmobIF_ && adsAdmobIF_->showFull(placement, timeDelay);
}

}  // namespace muster
