/*
 * Drives each strip through one slot of state that requests and network answers both change.
 * `load` and `show` reuse a loaded ad or go to `startLoad`, whose answers come back through the
 * main-thread queue to `handle`. `present` puts an ad up once it is loaded, wanted and allowed, so
 * it is tried both from `show` and after a successful load, whichever happens last. The ad id in
 * the slot decides which answers still count: `forget` zeroes it, and `handle` drops events
 * carrying another id. The collapsible native also changes counters on the orchestrator, which
 * decide when the normal banner returns.
 */
#include "ads/networks/SandboxBanners.h"

#include <utility>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/banner/BannerState.h"
#include "ads/networks/AdsSandboxNetwork.h"
#include "app/SDKManager.h"

namespace muster {

using engine::TestAdEvent;
using Strip = SandboxBanners::Strip;

namespace {
constexpr double kMicrosPerDollar = 1'000'000;
constexpr int kReplayFlagShow = 1;
constexpr int kCurrentLevel = -1;

struct StripInfo {
    engine::AdKind kind;
    const char* format;  // as the hooks name it
    bool rotated;        // served by the banner walk, which names the network in `bnCurrShow`
};

// The table is indexed by the enum's value, so its rows must keep the order of `Strip`, and a new
// strip needs both a row here and a larger `kStrips`.
const StripInfo& infoOf(Strip strip) {
    static const StripInfo table[SandboxBanners::kStrips] = {
        {engine::AdKind::Banner, "banner", true},
        {engine::AdKind::CollapsibleBanner, "banner_collapse", false},
        {engine::AdKind::Rectangle, "banner_rect", false},
        {engine::AdKind::BannerNative, "native_banner", true},
        {engine::AdKind::CollapsibleNative, "native_collapse", false},
    };
    return table[size_t(strip)];
}

// TOP and TOPDOWN both become Top. A value outside the enum matches no case and ends at Bottom,
// like BOTTOM itself.
engine::TestBannerPlace::Position positionOf(int pos) {
    switch (AD_BANNER_POS(pos)) {
        case AD_BANNER_POS::TOP:
        case AD_BANNER_POS::TOPDOWN:
            return engine::TestBannerPlace::Position::Top;
        case AD_BANNER_POS::CENTER:
            return engine::TestBannerPlace::Position::Centre;
        case AD_BANNER_POS::BOTTOM:
            break;
    }
    return engine::TestBannerPlace::Position::Bottom;
}

// An answer posted for the next frame: a request never hears back inside its call.
void post(AdCallBack cb, AD_State state) {
    if (cb) AdsProcessCB::EnqueueFromPlugin([cb = std::move(cb), state] { cb(state); });
}

// A missing record and a record without units both give an empty string, which sends `unitFor` to
// its fallbacks.
std::string firstUnit(const AdPlacementBase* record) {
    if (!record || record->adECPM.list.empty()) return {};
    return record->adECPM.list.front().adsId;
}
}  // namespace

// The placement's first unit wins, then the adapter's `bannerId`, then a made-up name, so the
// result is not empty. With the default network name and neither id set, a rectangle loads under
// "sandbox-banner_rect".
std::string SandboxBanners::unitFor(Strip strip, const std::string& placement) {
    std::string unit;
    switch (strip) {
        case Strip::Banner:
            unit = firstUnit(owner_.getPlBanner(placement, 0));
            break;
        case Strip::Collapsible:
            unit = firstUnit(owner_.getPlBanner(placement, 1));
            break;
        case Strip::Rectangle:
            unit = firstUnit(owner_.getPlBanner(placement, 2));
            break;
        case Strip::BannerNative:
            unit = firstUnit(owner_.getPlBnNt(placement));
            break;
        case Strip::CollapsibleNative:
            unit = firstUnit(owner_.getPlNtCl(placement));
            break;
    }
    if (!unit.empty()) return unit;
    return owner_.bannerId.empty() ? owner_.networkName + "-" + infoOf(strip).format : owner_.bannerId;
}

// Strips outside the rotation need only a living orchestrator. A rotated one must also match
// `bnCurrShow`, where the banner-native has its own value, `kBannerNativeShown`, and the normal
// banner goes by the adapter's `adsType`.
bool SandboxBanners::allowed(Strip strip) const {
    const AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return false;
    if (!infoOf(strip).rotated) return true;
    const int wanted = strip == Strip::BannerNative ? kBannerNativeShown : owner_.adsType;
    return ads->bnCurrShow == wanted;
}

void SandboxBanners::load(Strip strip, const std::string& placement, AdCallBack cb) {
    if (!owner_.servesBanners) {
        post(std::move(cb), AD_State::AD_LOAD_FAIL);
        return;
    }
    Slot& s = slot(strip);
    // An ad already on screen is not handed out as a preloaded one: loading its placement again
    // takes it down and fetches a new ad, which then waits for the next `show`.
    if (s.loaded && s.placement == placement && !s.onScreen) {
        post(std::move(cb), AD_State::AD_LOAD_OK);
        return;
    }
    if (s.onScreen) hide(strip);
    startLoad(strip, placement, std::move(cb));
}

bool SandboxBanners::show(Strip strip, const std::string& placement, int pos, bool hideClose, AdCallBack cb) {
    if (!owner_.servesBanners) {
        post(std::move(cb), AD_State::AD_LOAD_FAIL);
        return false;
    }
    Slot& s = slot(strip);
    const engine::TestBannerPlace place{positionOf(pos), hideClose};
    // `present` skips an ad that is already up, so it cannot move one. A strip showing at the top
    // and asked for at the bottom is therefore hidden and loaded again, while the same request
    // repeated keeps the ad and just answers.
    const bool samePlace = s.place.position == place.position && s.place.hideClose == place.hideClose;
    s.wanted = true;
    if (s.loaded && s.placement == placement && (samePlace || !s.onScreen)) {
        s.place = place;
        present(strip);
        // The answer speaks of the load alone: `present` may have declined because the rotation is
        // on another network, and the ad then stays loaded for a later `show`.
        post(std::move(cb), AD_State::AD_LOAD_OK);
        return true;
    }
    if (s.onScreen) hide(strip);
    // `hide` has just cleared the flag, and without setting it again the new ad would load but not
    // be presented.
    s.wanted = true;
    s.place = place;
    startLoad(strip, placement, std::move(cb));
    return true;
}

void SandboxBanners::startLoad(Strip strip, const std::string& placement, AdCallBack cb) {
    Slot& s = slot(strip);
    const StripInfo& info = infoOf(strip);
    // The request still waiting is over: its answer would come from an ad forgotten here.
    if (s.cb) post(std::move(s.cb), AD_State::AD_LOAD_FAIL);
    // The old ad goes before the slot takes its new names, so events still queued for it no longer
    // match the slot's id.
    forget(s);
    s.placement = placement;
    s.unitId = unitFor(strip, placement);
    s.cb = std::move(cb);
    engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull();
    if (!network) {
        post(std::move(s.cb), AD_State::AD_LOAD_FAIL);
        return;
    }
    // Set before the request goes out, because `handle` ignores a load result for a slot that is
    // not loading.
    s.loading = true;
    AdsHelper::onAdLoad(placement, info.format, s.unitId, owner_.networkName);
    engine::Handle<AdsSandboxNetwork> self(&owner_);
    // The network may answer from its own thread, so the lambda touches no slot and only queues
    // the event. By the time the queue runs on the main thread, `s.ad` holds the id that `handle`
    // compares. The handle is checked there because the adapter may be gone by then.
    s.ad = network->load(owner_.networkName, info.kind, s.unitId, placement,
                         [self, strip](const TestAdEvent& event) {
                             AdsProcessCB::EnqueueFromPlugin([self, strip, event] {
                                 if (AdsSandboxNetwork* adapter = self.get())
                                     adapter->strips().handle(strip, event);
                             });
                         });
}

void SandboxBanners::present(Strip strip) {
    Slot& s = slot(strip);
    if (!s.loaded || s.onScreen || !s.wanted || !allowed(strip)) return;
    engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull();
    if (!network) return;
    // Marked before the network confirms, so a second call does not show the ad twice and the
    // Shown event finds the flag it checks.
    s.onScreen = true;
    network->showBanner(s.ad, s.placement, s.place);
}

void SandboxBanners::handle(Strip strip, const TestAdEvent& event) {
    Slot& s = slot(strip);
    if (event.ad == 0 || event.ad != s.ad) return;  // an ad forgotten since
    const StripInfo& info = infoOf(strip);
    AdsHelper* ads = AdsHelper::Instance();
    const std::string servedBy = event.servedBy.empty() ? owner_.networkName : event.servedBy;
    switch (event.type) {
        case TestAdEvent::Type::Loaded:
        case TestAdEvent::Type::LoadFailed: {
            if (!s.loading) return;
            const bool loaded = event.type == TestAdEvent::Type::Loaded;
            s.loading = false;
            s.loaded = loaded;
            // Reported before a failed ad is forgotten and before the caller is answered, so a
            // callback that starts another load cannot change the names in this report.
            AdsHelper::onAdLoadResult(s.placement, info.format, s.unitId, owner_.networkName, servedBy,
                                      loaded);
            if (ads && info.rotated) {
                if (loaded)
                    ads->onBannerLoadOk(owner_.adsType);
                else
                    ads->onBannerLoadFail(owner_.adsType);
            }
            if (!loaded) forget(s);
            // Presented before the answer goes out, so the caller's callback already finds the
            // strip's state settled.
            if (loaded) present(strip);
            answerOnce(s.cb, loaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
            return;
        }
        case TestAdEvent::Type::Shown:
            if (!s.onScreen) return;
            if (ads && info.rotated)
                ads->hideOtherBanner(strip == Strip::BannerNative ? kBannerNativeShown : owner_.adsType);
            if (strip == Strip::CollapsibleNative) onCollapsibleNative(true);
            return;
        case TestAdEvent::Type::Paid:
            // The hook gets the value twice, in dollars and in micros: 2,500 micros goes out as
            // 0.0025 and 2,500.
            AdsHelper::onAdImpresstion(s.placement, s.unitId, info.format, owner_.networkName, servedBy,
                                       float(double(event.valueMicros) / kMicrosPerDollar),
                                       event.valueMicros);
            return;
        case TestAdEvent::Type::Clicked:
            if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
            AdsHelper::onAdClick(s.placement, info.format, owner_.networkName, servedBy, s.unitId);
            return;
        case TestAdEvent::Type::Closed:
            if (!s.onScreen) return;
            s.onScreen = false;
            s.loaded = false;
            // The placement name survives this call, and `onCollapsibleNative` still reads it
            // below.
            forget(s);
            if (strip == Strip::CollapsibleNative) onCollapsibleNative(false);
            return;
        default:
            return;
    }
}

// A strip not yet on screen only loses its wish to be shown. Its load goes on, the caller still
// hears the result, and the ad is kept for a later `show`.
void SandboxBanners::hide(Strip strip) {
    Slot& s = slot(strip);
    s.wanted = false;
    if (!s.onScreen) return;
    s.onScreen = false;
    s.loaded = false;
    forget(s);
    if (strip != Strip::CollapsibleNative) return;
    // Its close is heard next frame, as the network would report it.
    engine::Handle<AdsSandboxNetwork> self(&owner_);
    // Forgetting the ad zeroed the slot's id, so a Closed event from the network would be dropped;
    // this posted call does the count and the banner's return instead.
    AdsProcessCB::EnqueueFromPlugin([self] {
        if (AdsSandboxNetwork* adapter = self.get()) adapter->strips().onCollapsibleNative(false);
    });
}

void SandboxBanners::destroy(Strip strip) {
    hide(strip);
    Slot& s = slot(strip);
    // A load in flight is over: its request hears the failure.
    if (s.cb) post(std::move(s.cb), AD_State::AD_LOAD_FAIL);
    s.cb = nullptr;
    s.loaded = false;
    forget(s);
}

// Resetting a slot discards its waiting callback without calling it, unlike `destroy`, which posts
// a failure.
void SandboxBanners::forgetAll() {
    for (Slot& s : slots_) {
        forget(s);
        s = Slot{};
    }
}

// Clears just the ad id and the loading flag. Callers settle `loaded`, `onScreen` and the waiting
// callback themselves.
void SandboxBanners::forget(Slot& s) {
    if (s.ad)
        if (engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull()) network->destroy(s.ad);
    s.ad = 0;
    s.loading = false;
}

void SandboxBanners::onCollapsibleNative(bool shown) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // A copy, since a hook called below may start another load and overwrite the slot's name.
    const std::string placement = slot(Strip::CollapsibleNative).placement;
    if (shown) {
        ++ads->ntclCountShowing;
        if (ads->isShowBanner) {
            // Remembers that a normal banner was up, so the last close brings back only a banner
            // that was hidden for this reason.
            ads->statusShowBannerAfterCloseNtCl = 1;
            ads->hideBanner(0, true);
        }
        ads->onBnClCb(placement, AD_State::AD_SHOW);
        return;
    }
    if (ads->ntclCountShowing > 0) --ads->ntclCountShowing;
    ads->onBnClCb(placement, AD_State::AD_CLOSE);
    // With two on screen, the first close takes the count from 2 to 1 and stops here; the second
    // reaches 0 and restores the banner.
    if (ads->ntclCountShowing > 0 || ads->statusShowBannerAfterCloseNtCl != 1) return;
    ads->ntclCountShowing = 0;
    // Cleared before the banner is shown, so a further close does not restore it again.
    ads->statusShowBannerAfterCloseNtCl = 0;
    ads->prebannerwhenCloseNtCl();
    ads->showBanner(ads->memPlacementBn, ads->bnPos, ads->bnOrien, 0, owner_.bnClWidth, ads->bnMaxH,
                    nativeCollapseDxCenter, kReplayFlagShow, kCurrentLevel);
}

}  // namespace muster
