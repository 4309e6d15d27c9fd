/*
 * Connects one interstitial kind to the shared full-screen engine in both directions. The public
 * operations pass straight to the engine with a fixed kind, and the nested BridgeCalls object
 * given to the engine turns its requests into calls on the low-floor bridge. Results come back as
 * bridge events, which the handlers joined in start hand to the engine, except paid events, which
 * go to revenue reporting. The placement table the engine works on must be built first, by start
 * from the stored setting or by a direct initIdLow call.
 */
#include "ads/admob/AdsAdmobMyLow.h"

#include <exception>

#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/admob/full/AdmobPaid.h"
#include "ads/admob/setup/AdmobPlacements.h"
#include "ads/core/AdIdsConfig.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/core/Teardown.h"
#include "services/ServiceKeys.h"

namespace muster {

namespace {
constexpr const char* kNetworkName = "admob";
constexpr AdmobFullKind kKind = AdmobFullKind::Interstitial;

// Whether this launch's build from the setting is still to run; a new launch runs it again.
bool g_isdoinit = true;
// Only the initializer's side effect matters: it registers the reset, and the constant itself is
// never read.
[[maybe_unused]] const bool kResets = engine::Teardown::add([] { g_isdoinit = true; });
}  // namespace

bool AdsAdmobMyLow::isdoinit() {
    return g_isdoinit;
}

void AdsAdmobMyLow::start() {
    using Text = const std::string&;
    AdsAdmobMyLowEvents& events = AdsAdmobMyLowBridge::Events();
    // The handlers capture this raw pointer into the adapter, and the paid handler captures the
    // adapter itself, so none may stay joined once the adapter is gone; onDestroy sees to that.
    AdmobFullEngine* e = &full_;
    subscriptions_.join(events.onInterstitialLoaded,
                        [e](Text p, Text id, Text net) { e->onLoaded(kKind, p, id, net); });
    subscriptions_.join(events.onInterstitialLoadFail,
                        [e](Text p, Text id, Text err) { e->onLoadFailed(kKind, p, id, err); });
    subscriptions_.join(events.onInterstitialShowed,
                        [e](Text p, Text id, Text net) { e->onShown(kKind, p, id, net); });
    subscriptions_.join(events.onInterstitialImpresstion,
                        [e](Text p, Text id, Text net) { e->onImpression(kKind, p, id, net); });
    subscriptions_.join(events.onInterstitialClick,
                        [e](Text p, Text id, Text net) { e->onClick(kKind, p, id, net); });
    subscriptions_.join(events.onInterstitialDismissed,
                        [e](Text p, Text id, Text net) { e->onDismissed(kKind, p, id, net); });
    subscriptions_.join(events.onInterstitialFinishShow,
                        [e](Text p, Text id, Text err) { e->onFinishShow(kKind, p, id, err); });
    subscriptions_.join(events.onInterstitialFailedToShow, [e](Text p, Text id, Text net, Text err) {
        e->onFailedToShow(kKind, p, id, net, err);
    });
    // Revenue skips the engine and is reported for this adapter under its own paid kind. The
    // event's unnamed int is dropped.
    subscriptions_.join(
        events.onInterstitialPaid, [this](Text p, Text id, Text net, int, Text currency, int64_t value) {
            reportAdmobPaid(
                AdmobPaidKind::LowFloorInterstitial,
                {.placement = p, .adUnitId = id, .adNetwork = net, .currencyCode = currency, .value = value},
                *this);
        });
    if (g_isdoinit) {
        // Cleared before the build, so a build that fails is not tried again in this launch, and
        // another adapter started later skips it.
        g_isdoinit = false;
        // Never stored, the setting holds the built-in entry alone.
        initIdLow(PlayerPrefsBase::Instance().getString(service_keys::kLowFloorPlacements.name,
                                                        AdIdsConfig::shipped().AdmobPlFullImg()));
    }
    // Set on every start, outside the once-per-launch block.
    fullAdNetwork = giftAdNetwork = kNetworkName;
}

void AdsAdmobMyLow::onDestroy() {
    subscriptions_.leaveAll();
}

// Leaves the launch flag alone: a call that comes before the first frame does not stop start from
// building from the setting as well.
void AdsAdmobMyLow::initIdLow(const std::string& slid) {
    engine::Log::info(std::string(kInitLine) + slid);
    // An exception let through here would also cut start short before it sets the network names.
    try {
        buildFullTable(dicPLFull, slid, AdIdsConfig::shipped().AdmobPlFullImg(), kFailureLine);
    } catch (const std::exception& e) {
        // What was added before the failure stays.
        engine::Log::error(std::string(kFailureLine) + e.what());
    }
}

// ---- interstitials ----

void AdsAdmobMyLow::clearCurrFull(std::string placement) {
    full_.clear(kKind, placement);
}

void AdsAdmobMyLow::tryLoadFull(AdPlacementFull& adpl) {
    full_.tryLoad(kKind, adpl);
}

void AdsAdmobMyLow::loadFull(std::string placement, AdCallBack cb) {
    full_.load(kKind, placement, std::move(cb));
}

bool AdsAdmobMyLow::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(
        kKind,
        {.placement = std::move(placement), .timeDelay = timeDelay, .isShow2 = isShow2, .cb = std::move(cb)});
}

int AdsAdmobMyLow::getFullLoaded(std::string placement) {
    return full_.loaded(kKind, placement);
}

// ---- the other kinds ----

void AdsAdmobMyLow::tryLoadBanner(AdPlacementBanner& adpl) {
    // The callback is called in place, so a second request on the same record reports failure
    // again.
    if (adpl.cbLoad) adpl.cbLoad(AD_State::AD_LOAD_FAIL);
}

void AdsAdmobMyLow::tryloadGift(AdPlacementFull& adpl) {
    answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
}

// ---- the plug-in calls ----

bool AdsAdmobMyLow::BridgeCalls::load(AdmobFullKind kind, const std::string& placement,
                                      const std::string& adUnitId, int) {
    AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
    // False means nothing was sent. True means only that the request was handed over; the outcome
    // arrives later as a loaded or load-fail event.
    if (!bridge || kind != kKind) return false;
    bridge->loadFull(placement, adUnitId);
    return true;
}

bool AdsAdmobMyLow::BridgeCalls::show(AdmobFullKind kind, const std::string& placement,
                                      const AdmobNativeShowArgs&) {
    AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
    // The adapter always asks for the show at once; any wait is its own.
    return bridge && kind == kKind && bridge->showFull(placement, 0);
}

void AdsAdmobMyLow::BridgeCalls::clear(AdmobFullKind kind, const std::string& placement) {
    // With no bridge registered, or for another kind, this does nothing and the caller is not
    // told.
    if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance(); bridge && kind == kKind)
        bridge->clearCurrFull(placement);
}

}  // namespace muster
