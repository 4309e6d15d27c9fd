/*
 * Drives one Odeeo icon ad per placement through initialisation, creation, waiting and showing. A
 * show creates the icon if needed and otherwise asks for the ad or waits; the service's
 * availability reports then meet the waiting request or are remembered for the next one.
 * `stateShowAd` and `isAdOk` carry that handshake between the show calls and the callbacks.
 * Initialisation must succeed before any icon is created, and a creation number ties each set of
 * callbacks to the icon it was made for.
 */
#include "ads/ingame/audio/OdeeoAd.h"

#include "ads/core/AdIdsConfig.h"
#include "ads/ingame/AdAudioHelper.h"
#include "platform/core/Log.h"
#include "platform/ingame_ads/OdeeoSdk.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Canvas.h"

namespace muster {

namespace {
void log(const std::string& text) {
    engine::Log::info("mysdk: adau Odeeo " + text);
}

engine::OdeeoSdk& sdk() {
    return engine::OdeeoSdk::current();
}

constexpr engine::Colour kProgressBar{1, 1, 1, 1};
}  // namespace

std::string OdeeoAd::placement() {
    return AdIdsConfig::OdeeoPlacementId();
}

void OdeeoAd::onAwake() {
    typeAdAudio = int(AdAudioType::Odeeo);
}

void OdeeoAd::onStart() {
    initAd();
}

// Runs at start and again from any show that finds the service uninitialised, so a failed
// initialisation is retried by the next request.
void OdeeoAd::initAd() {
    isInit = false;
    isCreateAd = false;
    engine::Handle<OdeeoAd> self(this);
    // The listeners go in before `initialize`, so an outcome reported during that call is not
    // missed.
    sdk().addInitializationListeners(
        [self] {
            OdeeoAd* live = self.get();
            if (!live) return;
            log("OnInitializationSuccess");
            live->isInit = true;
            // Hands over a consent string that came too early for `onCMPOK` to pass on directly.
            if (!live->memiABTCv2String.empty()) sdk().setDoNotSellPrivacyString(live->memiABTCv2String);
        },
        [self](int code, const std::string& message) {
            OdeeoAd* live = self.get();
            if (!live) return;
            log("OnInitializationFailed=" + std::to_string(code) + ", msg=" + message);
            live->isInit = false;
        });
    sdk().initialize(AdIdsConfig::OdeeoAppkey());
    log("init");
}

void OdeeoAd::onCMPOK(const std::string& iABTCv2String) {
    if (isInit) {
        sdk().setDoNotSellPrivacyString(iABTCv2String);
        memiABTCv2String.clear();
    } else {
        memiABTCv2String = iABTCv2String;
    }
}

BaseAdAudio* OdeeoAd::show(engine::Canvas* cv, engine::RectTransform* rectTf) {
    log("show1");
    canvas = engine::Handle<engine::Canvas>(cv);
    rect = engine::Handle<engine::RectTransform>(rectTf);
    if (!isInit) {
        initAd();
        // This request is not queued: once initialisation succeeds, the caller has to show again
        // to get an icon.
        return nullptr;
    }
    if (!cv || !rectTf) return this;
    // `linkIcon` reads the stored handles, which is why they are set above before the icon is
    // placed.
    present([this] { linkIcon(); }, "show create1");
    return this;
}

BaseAdAudio* OdeeoAd::show(int xOffset, int yOffset, int /*size*/) {
    log("show2");
    if (!isInit) {
        initAd();
        return nullptr;
    }
    present(
        [xOffset, yOffset] {
            sdk().setIconPosition(placement(), engine::OdeeoIconPosition::Centered, xOffset, yOffset);
        },
        "show create2");
    return this;
}

void OdeeoAd::present(const std::function<void()>& place, const char* createdLine) {
    if (isCreateAd) {
        place();
        showCreated();
    } else {
        isCreateAd = true;
        // The number has to change before `subscribePlacement` copies it into the new callbacks,
        // or they would count as belonging to an earlier icon.
        ++creation_;
        sdk().createAudioIconAd(placement());
        place();
        sdk().setProgressBarColor(placement(), kProgressBar);
        sdk().setActionButtonPosition(placement(), engine::OdeeoActionButtonPosition::TopLeft);
        // Set before subscribing, so that an availability report finds the request already waiting
        // and plays the ad.
        stateShowAd = Waiting;
        subscribePlacement();
        log(createdLine);
    }
    gameObject().setActive(true);
}

void OdeeoAd::linkIcon() {
    sdk().linkIconToRect(placement(), canvas, rect, engine::OdeeoIconPosition::Centered,
                         engine::OdeeoSizing::Flexible);
}

void OdeeoAd::showCreated() {
    if (isAdOk) {
        log("show show");
        stateShowAd = Asked;
        sdk().showAd(placement());  // isAdOk keeps its value, as the service's own flag does
    } else {
        log("show wait");
        // Nothing is asked of the service here; the next availability report in `onAvailability`
        // starts the ad.
        stateShowAd = Waiting;
    }
}

BaseAdAudio* OdeeoAd::updatePos(engine::Canvas* cv, engine::RectTransform* rectTf) {
    // Needs a live canvas and rectangle from an earlier show, so an icon placed only by offsets is
    // not relinked here.
    if (canvas && rect && isInit && isCreateAd && cv && rectTf) {
        canvas = engine::Handle<engine::Canvas>(cv);
        rect = engine::Handle<engine::RectTransform>(rectTf);
        linkIcon();
    }
    return this;
}

void OdeeoAd::hideAds() {
    gameObject().setActive(false);
    // With no request waiting, an ad that becomes available while hidden is remembered in `isAdOk`
    // instead of being played.
    stateShowAd = Idle;
}

void OdeeoAd::close() {
    if (!isInit) return;
    sdk().removeAd(placement());
    isCreateAd = false;
    // Cuts off the removed icon's callbacks. If the icon was creation 1, closing makes the number
    // 2 and the next icon gets 3, so handlers still holding 1 resolve to nothing.
    ++creation_;
}

void OdeeoAd::onApplicationPause(bool paused) {
    if (sdk().hasApplicationPause()) sdk().applicationPause(paused);
}

void OdeeoAd::onAvailability(bool available) {
    log(std::string("AdOnAvailabilityChanged isAvailable=") + (available ? "True" : "False"));
    if (!available) {
        isAdOk = false;
        return;
    }
    // A report that meets a waiting request is spent on it at once. For example, Waiting plus
    // available gives Asked with `isAdOk` false; a second report while Asked sets `isAdOk` to
    // true, and the next show then plays without waiting.
    if (stateShowAd == Waiting) {
        log("AdOnAvailabilityChanged show");
        stateShowAd = Asked;
        sdk().showAd(placement());
        isAdOk = false;
    } else {
        log("AdOnAvailabilityChanged change flag isok stateAdAvaiable=" + std::to_string(stateShowAd));
        isAdOk = true;
    }
}

void OdeeoAd::subscribePlacement() {
    engine::OdeeoPlacementCallbacks* callbacks = sdk().callbacks(placement());
    // Without a callback set for the placement there is nothing to attach to, and no report
    // reaches this network.
    if (!callbacks) return;
    // Callbacks may come after this network is gone, or after its icon was closed: each holds it
    // weakly and knows its creation.
    struct Owner {
        engine::Handle<OdeeoAd> ad;
        int creation;
        OdeeoAd* get() const {
            OdeeoAd* live = ad.get();
            return live && live->creation_ == creation ? live : nullptr;
        }
        explicit operator bool() const { return get() != nullptr; }
    };
    const Owner self{engine::Handle<OdeeoAd>(this), creation_};
    callbacks->onAvailabilityChanged = [self](bool available) {
        if (OdeeoAd* live = self.get()) live->onAvailability(available);
    };
    callbacks->onShow = [self] {
        OdeeoAd* live = self.get();
        if (!live) return;
        log("AdOnShow");
        // The manager hears of the ad when it really starts, not when `showAd` is called, since a
        // request may still fail.
        if (AdAudioHelper* manager = AdAudioHelper::Instance()) manager->onShowAd(live);
    };
    callbacks->onShowFailed = [self](const std::string&, engine::OdeeoShowFailReason reason,
                                     const std::string& description) {
        if (!self) return;
        log("AdOnShowFailed=" + std::string(engine::odeeoShowFailReasonName(reason)) +
            ", des=" + description);
    };
    callbacks->onClose = [self](engine::OdeeoCloseReason reason) {
        OdeeoAd* live = self.get();
        if (!live) return;
        log("AdOnClose=" + std::string(engine::odeeoCloseReasonName(reason)));
        // Only Asked falls back to Idle. A request that began waiting while this ad was playing
        // stays Waiting and is served by the next availability report.
        if (live->stateShowAd == Asked) live->stateShowAd = Idle;
        if (AdAudioHelper* manager = AdAudioHelper::Instance()) manager->onCloseAd(live);
    };
    callbacks->onClick = [self] {
        if (self) log("AdOnClick");
    };
    callbacks->onImpression = [self](const engine::OdeeoImpression& data) {
        if (!self) return;
        log("AdOnImpression AdOnImpression callback ->\n SessionID: " + data.sessionId +
            "\n PlacementType: " + data.placementType + "\n PlacementID: " + data.placementId +
            "\n Country: " + data.country + "\n PayableAmount: " + engine::toText(data.payableAmount) +
            "\n TransactionID: " + data.transactionId + "\n CustomTag: " + data.customTag);
    };
}

}  // namespace muster
