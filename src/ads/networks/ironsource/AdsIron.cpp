/*
 * Connects the orchestrator's adapter calls to the ironSource helpers, mostly by forwarding.
 * `AdsAwake` sets the app key and listens for the consent answer, and `InitAds` builds the default
 * placements once `gate_` agrees. Banner calls go to `banner_`, while interstitials and rewarded
 * ads share `full_`, told apart by a `Kind` argument. SDK events are split between `impressions_`
 * and `gate_`.
 */
#include "ads/networks/ironsource/AdsIron.h"

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "platform/core/Log.h"

namespace muster {

namespace {

using Kind = IronFullScreenSet::Kind;

// Works for any record type with `placement` and `adECPM`. The record is filled first because the
// map takes ownership of it, leaving the local pointer null.
template <class T>
void addDefaultPlacement(PlacementMap<T>& records, const char* name, const std::string& ids) {
    auto record = std::make_unique<T>();
    record->placement = name;
    record->adECPM.idxHighPriority = -1;
    record->adECPM.listFromDstring(ids);
    records.set(name, std::move(record));
}

}  // namespace

// Without a queue the action is logged and never run, so nothing that must happen may depend on it
// alone.
void AdsIron::post(std::function<void()> action, float seconds) {
    if (!AdsProcessCB::Exists()) {
        engine::Log::error("mysdk: ads iron: no callback queue; an answer is dropped");
        return;
    }
    AdsProcessCB::Instance().Enqueue(std::move(action), seconds);
}

void AdsIron::AdsAwake() {
    appId = AdIdsConfig::IronSourceAppKey();
    // The subscription holds a handle instead of `this`, so a consent answer arriving after the
    // adapter is gone does nothing.
    GameAdsHelperBridge::CBRequestGDPR().subscribe(
        [adapter = engine::Handle<AdsIron>(this)](int state, std::string des) {
            if (AdsIron* a = adapter.get()) a->onShowCmp(state, des);
        });
    setIsEnable(true);
}

void AdsIron::InitAds() {
    // When the gate returns false, the existing placement records stay untouched.
    if (gate_.initAds()) buildPlacements();
}

// Starts from empty maps, so records from an earlier build are gone and must not be held across
// this call. The ad-unit ids must be set beforehand, as they are read here.
void AdsIron::buildPlacements() {
    dicPLBanner.clear();
    dicPLFull.clear();
    dicPLGift.clear();
    addDefaultPlacement(dicPLBanner, PLBnDefault, bannerId);
    addDefaultPlacement(dicPLFull, PLFullDefault, fullId);
    addDefaultPlacement(dicPLGift, PLGiftDefault, giftId);
}

void AdsIron::onSdkEvent(const engine::ironsource::SdkEvent& event) {
    // Paid impressions take their own path; every other event type, including one added later,
    // reaches the gate.
    if (event.type == engine::ironsource::SdkEvent::Type::Impression)
        impressions_.irOnImpressionDataReadyEvent(event.impression);
    else
        gate_.onSdkEvent(event);
}

void AdsIron::onApplicationPause(bool paused) {
    engine::ironsource::IronSource::onApplicationPause(paused);
}

void AdsIron::loadBanner(std::string placement, AdCallBack cb) {
    banner_.loadBanner(placement, std::move(cb));
}

// Height limit, horizontal offset and priority are ignored; only position and width reach the
// banner.
bool AdsIron::showBanner(std::string placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                         float /*dxCenter*/, bool /*highP*/) {
    return banner_.showBanner(placement, pos, width, std::move(cb));
}

void AdsIron::clearCurrFull(std::string placement) {
    full_.clear(Kind::Interstitial, placement);
}

// The caller passes the record itself, so there is no lookup by name and no callback here.
void AdsIron::tryLoadFull(AdPlacementFull& adpl) {
    full_.tryLoad(Kind::Interstitial, adpl);
}

void AdsIron::loadFull(std::string placement, AdCallBack cb) {
    full_.load(Kind::Interstitial, placement, std::move(cb));
}

bool AdsIron::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.showFull(placement, timeDelay, isShow2, std::move(cb));
}

void AdsIron::clearCurrGift(std::string placement) {
    full_.clear(Kind::Rewarded, placement);
}

void AdsIron::tryloadGift(AdPlacementFull& adpl) {
    full_.tryLoad(Kind::Rewarded, adpl);
}

void AdsIron::loadGift(std::string placement, AdCallBack cb) {
    full_.load(Kind::Rewarded, placement, std::move(cb));
}

bool AdsIron::showGift(std::string placement, float timeDelay, AdCallBack cb) {
    return full_.showGift(placement, timeDelay, std::move(cb));
}

// The number comes unchanged from `full_`, which must be asked with the matching kind.
int AdsIron::getFullLoaded(std::string placement) {
    return full_.loaded(Kind::Interstitial, placement);
}

int AdsIron::getGiftLoaded(std::string placement) {
    return full_.loaded(Kind::Rewarded, placement);
}

}  // namespace muster
