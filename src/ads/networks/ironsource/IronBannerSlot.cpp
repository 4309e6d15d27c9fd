/*
 * Takes a banner request from load to screen over a single SDK object. A request sets the cursor
 * to the first id, the SDK's answer comes back through onEvent, and a failure moves the cursor on
 * and loads again. The record's flags carry the state between calls: isShow is what the caller
 * wants, isRealShow what was sent to the screen, isLoading and isloaded how far the load has come.
 */
#include "ads/networks/ironsource/IronBannerSlot.h"

#include "ads/core/AdsHelper.h"
#include "ads/core/banner/BannerState.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/networks/ironsource/IronNames.h"
#include "app/SDKManager.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

using engine::ironsource::AdEventType;
using engine::ironsource::IronSource;

// Requested widths at or below this ask for the adaptive size.
constexpr int kAdaptiveWidth = -2;
constexpr int kFullWidth = -1;

}  // namespace

void IronBannerSlot::tryLoadBanner(AdPlacementBanner& adpl) {
    auto& ids = adpl.adECPM;
    if (ids.list.empty()) {
        // No id to load: nothing is made, and the request fails as after its last id.
        adpl.isLoading = false;
        failRequest(adpl);
        return;
    }
    // After the last id has failed the cursor stands at the list's size, say 3 with three ids, and
    // a direct call then starts again at 0.
    if (ids.idxCurrEcpm < 0 || size_t(ids.idxCurrEcpm) >= ids.list.size()) ids.idxCurrEcpm = 0;
    adpl.isLoading = true;
    adpl.isloaded = false;
    adpl.isRealShow = false;
    const std::string id = ids.list[size_t(ids.idxCurrEcpm)].adsId;
    engine::ironsource::BannerSpec spec;
    spec.adUnitId = id;
    spec.adaptive = owner_.bnWidth <= kAdaptiveWidth;
    spec.width = kFullWidth;
    spec.position = adpl.posBanner == int(AD_BANNER_POS::TOP)
                        ? engine::ironsource::BannerPosition::TopCentre
                        : engine::ironsource::BannerPosition::BottomCentre;
    spec.placement = adpl.loadPl();
    spec.displayOnLoad = false;
    spec.respectSafeArea = false;
    // The object before goes first, so no old banner stays alive and heard.
    if (bannerAd) bannerAd.destroy();
    // The listener is handed over before the object's id is known, so both share this cell. It is
    // filled before load() starts, and onEvent can then tell this object's events from an earlier
    // one's.
    auto object = std::make_shared<engine::ironsource::AdObjectId>(0);
    bannerAd = IronSource::createBanner(
        spec, [adapter = engine::Handle<AdsIron>(&owner_), object](const engine::ironsource::AdEvent& event) {
            if (AdsIron* a = adapter.get()) a->banner().onEvent(*object, event);
        });
    *object = bannerAd.id();
    bannerAd.load();
    AdsHelper::onAdLoad(adpl.loadPl(), iron::kBannerFormat, id, iron::kMediation);
}

void IronBannerSlot::loadBanner(const std::string& placement, AdCallBack cb) {
    AdPlacementBanner* adpl = owner_.isAdsInited ? owner_.getPlBanner(placement, 0) : nullptr;
    if (!adpl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // The newest request owns the callback slot; when a load is in flight, its result answers this
    // one.
    adpl->cbLoad = std::move(cb);
    if (adpl->isLoading || adpl->isloaded) {
        // Answered once: the loaded events that follow answer only a later request.
        if (adpl->isloaded) answerOnce(adpl->cbLoad, AD_State::AD_LOAD_OK);
        return;
    }
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    adpl->setSetPlacementLoad(placement);
    tryLoadBanner(*adpl);
}

bool IronBannerSlot::showBanner(const std::string& placement, int pos, int width, AdCallBack cb) {
    AdPlacementBanner* adpl = owner_.isAdsInited ? owner_.getPlBanner(placement, 0) : nullptr;
    if (!adpl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    const bool samePosition = posBnCurr == -1 || posBnCurr == pos;
    // Has to come before isShow is set: destroyBanner clears isShow and isloaded on the records,
    // so a move ends up loading anew.
    if (!samePosition) destroyBanner();
    adpl->isShow = true;
    adpl->posBanner = pos;
    adpl->setSetPlacementShow(placement);
    owner_.bnWidth = width;
    if (adpl->isloaded && bannerAd) {
        if (!adpl->isRealShow) {
            adpl->isRealShow = true;
            bannerAd.show(adpl->showPl());
        }
        if (AdsHelper* helper = owner_.advhelper.get()) helper->hideOtherBanner(owner_.adsType);
        return true;
    }
    posBnCurr = pos;
    if (samePosition)
        loadBanner(placement, std::move(cb));
    else
        owner_.startRoutine(loadAtNewPosition(placement, std::move(cb)));
    // False tells the caller that nothing is on screen yet. With isShow already set, onLoaded can
    // put the banner up when the load succeeds.
    return false;
}

engine::Routine IronBannerSlot::loadAtNewPosition(std::string placement, AdCallBack cb) {
    AdPlacementBanner* adpl = owner_.getPlBanner(placement, 0);
    if (!adpl) co_return;
    adpl->cbLoad = std::move(cb);
    if (adpl->isLoading) co_return;  // the load in flight answers it
    // Set before the wait, so a loadBanner call during the pause leaves its callback to this load
    // and starts no second one.
    adpl->isLoading = true;
    co_await engine::seconds(iron::kRepositionSeconds);
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    adpl->setSetPlacementLoad(placement);
    tryLoadBanner(*adpl);
}

// Keeps the object and isloaded, so a later show at the same position needs no load; a load still
// running ends hidden because isShow is off.
void IronBannerSlot::hideBanner() {
    for (auto& [name, record] : owner_.dicPLBanner) {
        record->isShow = false;
        record->isRealShow = false;
    }
    // Only a banner that exists can be hidden.
    if (bannerAd) bannerAd.hide();
}

void IronBannerSlot::destroyBanner() {
    for (auto& [name, record] : owner_.dicPLBanner) {
        record->isLoading = false;
        record->isloaded = false;
        record->isShow = false;
        record->isRealShow = false;
    }
    // With -1 the next showBanner takes any position as the same one and loads without the pause.
    posBnCurr = -1;
    if (bannerAd) {
        bannerAd.destroy();
        bannerAd = {};
    }
}

void IronBannerSlot::onEvent(engine::ironsource::AdObjectId object,
                             const engine::ironsource::AdEvent& event) {
    if (!bannerAd || object != bannerAd.id()) return;  // a destroyed object's late event
    // The listener passes on no placement, so the default record takes the events.
    AdPlacementBanner* adpl = owner_.getPlBanner(AdsBase::PLBnDefault, 0);
    if (!adpl) return;
    AdsHelper* helper = owner_.advhelper.get();
    switch (event.type) {
        case AdEventType::Loaded:
            return onLoaded(*adpl, event.info);
        case AdEventType::LoadFailed:
            return onLoadFailed(*adpl, event.info);
        case AdEventType::Displayed:
            if (helper && helper->bnCurrShow == owner_.adsType) helper->hideOtherBanner(owner_.adsType);
            return;
        case AdEventType::Clicked: {
            SDKManager* sdk = SDKManager::Instance();
            if (sdk) sdk->onClickAd();
            AdsHelper::onAdClick(sdk ? sdk->currPlacement : std::string(), iron::kBannerFormat,
                                 iron::kMediation, FIRhelper::getAdsourceIron(event.info.adNetwork),
                                 event.info.adUnitId);
            return;
        }
        default:
            return;  // display failed, collapsed, left the app, expanded: nothing to do
    }
}

void IronBannerSlot::onLoaded(AdPlacementBanner& adpl, const engine::ironsource::AdInfo& info) {
    AdsHelper::onAdLoadResult(adpl.loadPl(), iron::kBannerFormat, info.adUnitId, iron::kMediation,
                              FIRhelper::getAdsourceIron(info.adNetwork), true);
    adpl.countLoad = 0;
    adpl.isLoading = false;
    adpl.isloaded = true;
    AdsHelper* helper = owner_.advhelper.get();
    if (adpl.isShow) {
        // A loaded event for a banner already on screen finds isRealShow set and does not show it
        // again.
        if (!adpl.isRealShow && helper && helper->isShowBanner) {
            adpl.isRealShow = true;
            bannerAd.show(adpl.showPl());
        }
        if (helper && helper->bnCurrShow == owner_.adsType) helper->hideOtherBanner(owner_.adsType);
    } else {
        adpl.isRealShow = false;
        bannerAd.hide();
    }
    answerOnce(adpl.cbLoad, AD_State::AD_LOAD_OK);
    if (helper) helper->onBannerLoadOk(owner_.adsType);
}

void IronBannerSlot::onLoadFailed(AdPlacementBanner& adpl, const engine::ironsource::AdInfo& info) {
    AdsHelper::onAdLoadResult(adpl.loadPl(), iron::kBannerFormat, info.adUnitId, iron::kMediation, "", false);
    // A failure with no request running, such as one after the banner had loaded, is reported to
    // the helper but leaves the loaded banner and the cursor alone.
    if (!adpl.isLoading) return;
    ++adpl.adECPM.idxCurrEcpm;
    // With two ids, a failure at cursor 0 gives 1 and loads the second; the next gives 2, which
    // ends the request.
    if (size_t(adpl.adECPM.idxCurrEcpm) < adpl.adECPM.list.size()) return tryLoadBanner(adpl);
    adpl.isLoading = false;
    failRequest(adpl);
}

void IronBannerSlot::failRequest(AdPlacementBanner& adpl) {
    AdsIron::post([adapter = engine::Handle<AdsIron>(&owner_), cb = std::move(adpl.cbLoad)] {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        AdsIron* a = adapter.get();
        if (AdsHelper* helper = a ? a->advhelper.get() : nullptr) helper->onBannerLoadFail(a->adsType);
    });
    // Moving from a callback need not empty it, so the slot is cleared by hand; a request made
    // before the queue runs then stores its own.
    adpl.cbLoad = nullptr;
}

}  // namespace muster
