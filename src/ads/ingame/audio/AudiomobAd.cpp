/*
 * Plays rectangle audio ads through the Audiomob plugin, dressed in the layout of a caller's UI
 * rectangle. A show copies layout onto the ad's own objects and then requests a play, while the
 * outcome arrives later through callbacks subscribed at start. Those callbacks clear the pending
 * flag, count started plays and tell the manager about starts and ends. The count is static and
 * shared by all instances, and it decides whether further requests are accepted.
 */
#include "ads/ingame/audio/AudiomobAd.h"

#include "ads/ingame/AdAudioHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Teardown.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace muster {

int AudiomobAd::CountShow = 0;

namespace {
[[maybe_unused]] const bool kResets = engine::Teardown::add([] { AudiomobAd::CountShow = 0; });

void log(const std::string& text) {
    engine::Log::info("mysdk: adau AudiomobAd " + text);
}
}  // namespace

void AudiomobAd::onAwake() {
    typeAdAudio = int(AdAudioType::Audiomob);
}

void AudiomobAd::onStart() {
    if (engine::AudiomobPlugin* plugin = engine::AudiomobPlugin::Instance()) {
        // The plugin's handlers hold a handle instead of `this`, so a callback that comes after
        // the component is destroyed finds nothing and does nothing.
        engine::Handle<AudiomobAd> self(this);
        callbacks_ = plugin->addCallbacks(
            [self](int, engine::AudiomobStatus status) {
                if (AudiomobAd* live = self.get()) live->onStatus(status);
            },
            [self](const std::string&, engine::AudiomobFailure reason) {
                if (AudiomobAd* live = self.get()) live->onFailed(reason);
            });
    }
    CountShow = 0;
}

void AudiomobAd::onDestroy() {
    // The plugin is looked up again because it may no longer exist at this point; an id of 0 means
    // nothing was subscribed.
    if (engine::AudiomobPlugin* plugin = engine::AudiomobPlugin::Instance())
        if (callbacks_ != 0) plugin->removeCallbacks(callbacks_);
    callbacks_ = 0;
}

bool AudiomobAd::isShow() {
    AdAudioHelper* manager = AdAudioHelper::Instance();
    // With a limit of 3, counts 0, 1 and 2 accept a request and 3 refuses it. The count rises when
    // playback starts, not on the request, so failed requests use up nothing. Without a manager
    // there is no limit to read and the answer is no.
    return manager && CountShow < manager->CfCountShowAudioMob;
}

BaseAdAudio* AudiomobAd::show(engine::Canvas* cv, engine::RectTransform* rectTf) {
    log("show1");
    canvas = engine::Handle<engine::Canvas>(cv);
    rect = engine::Handle<engine::RectTransform>(rectTf);
    // Both handles are stored before this check, so a null rectangle also replaces the remembered
    // one, and the offset form then has nothing to copy.
    if (!cv || !rectTf) return this;
    gameObject().setActive(true);
    copyLayout(*rectTf);
    copyScaler(*cv);
    requestPlay();
    return this;
}

BaseAdAudio* AudiomobAd::show(int /*xOffset*/, int /*yOffset*/, int /*size*/) {
    log("show2");
    // The offset form lays the ad out like the rectangle of an earlier show: without one it has
    // nothing to copy, and asks for nothing.
    engine::RectTransform* stored = rect.get();
    if (!stored) {
        log("show2 no rectangle stored");
        return this;
    }
    gameObject().setActive(true);
    // No canvas is passed in this form, so the ad's canvas keeps whatever scaler settings it
    // already had.
    copyLayout(*stored);
    requestPlay();
    return this;
}

// Lays the ad out again for a changed screen without requesting a play, so it leaves the pending
// flag and the count alone.
BaseAdAudio* AudiomobAd::updatePos(engine::Canvas* cv, engine::RectTransform* rectTf) {
    if (!cv || !rectTf) return this;
    canvas = engine::Handle<engine::Canvas>(cv);
    copyLayout(*rectTf);
    copyScaler(*cv);
    return this;
}

void AudiomobAd::hideAds() {
    if (engine::GameObject* events = eventSys.get()) events->setActive(false);
}

void AudiomobAd::copyLayout(const engine::RectTransform& from) {
    engine::RectTransform* to = mediumRectangleBanner.get();
    if (!to) return;
    // In the given order: the anchored position, the 3D one (which adds the depth), the anchors,
    // the offsets and the size.
    to->setAnchoredPosition(from.anchoredPosition());
    to->setAnchoredPosition3D(from.anchoredPosition3D());
    to->anchorMax = from.anchorMax;
    to->anchorMin = from.anchorMin;
    to->setOffsetMax(from.offsetMax());
    to->setOffsetMin(from.offsetMin());
    to->sizeDelta = from.sizeDelta;
}

void AudiomobAd::copyScaler(const engine::Canvas& from) {
    const engine::CanvasScaler* source = from.getComponent<engine::CanvasScaler>();
    engine::Canvas* own = cvCurrAd.get();
    engine::CanvasScaler* target = own ? own->getComponent<engine::CanvasScaler>() : nullptr;
    // Both canvases need a scaler; if either lacks one, the ad's canvas keeps its present
    // settings.
    if (!source || !target) return;
    target->referenceResolution = source->referenceResolution;
    target->mode = source->mode;
    target->matchWidthOrHeight = source->matchWidthOrHeight;
}

void AudiomobAd::requestPlay() {
    engine::AudiomobPlugin* plugin = engine::AudiomobPlugin::Instance();
    // While a request is pending, another show only refreshes the layout. The flag is set before
    // the call, so a status reported from inside `playAd` can already clear it.
    if (adRequested || !plugin) return;
    adRequested = true;
    plugin->playAd();
}

void AudiomobAd::onStatus(engine::AudiomobStatus status) {
    using S = engine::AudiomobStatus;
    const std::string name(engine::audiomobStatusName(status));
    switch (status) {
        case S::Started:
            adRequested = false;
            ++CountShow;
            log("pauseAudioGame");
            log("OnAdPlaybackStatusChanged=Started");
            // The manager's pacing counts this ad too, so that no Odeeo ad starts over it.
            if (AdAudioHelper* manager = AdAudioHelper::Instance()) manager->onShowAd(this);
            return;
        case S::Skipped:
        case S::Stopped:
        case S::Canceled:
        // These four endings are treated alike: whether the ad was heard to the end or cut short,
        // the manager is told it closed.
        case S::Finished:
            adRequested = false;
            log("resumeAudioGame");
            log("OnAdPlaybackStatusChanged=" + name);
            if (AdAudioHelper* manager = AdAudioHelper::Instance()) manager->onCloseAd(this);
            return;
        // Any other status is only logged and leaves the pending flag as it was.
        default:
            log("OnAdPlaybackStatusChanged=" + name);
            return;
    }
}

// A failure reopens the way for the next request but neither counts as a play nor reaches the
// manager.
void AudiomobAd::onFailed(engine::AudiomobFailure reason) {
    adRequested = false;
    log("OnAdFailed=" + std::string(engine::audiomobFailureName(reason)));
}

}  // namespace muster
