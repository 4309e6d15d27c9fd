/*
 * Forwards the app's calls to the backend installed in the running engine and brings its events
 * back through the main thread's queue. Creating an ad wraps the app's listener, gives that
 * wrapper to the backend and keeps the backend's id in the returned object, which later calls use.
 * Where no backend exists, the start, load and show answer with a failure event through the same
 * queue, while settings, hide and destroy do nothing.
 */
#include "platform/ironsource/IronSourceSdk.h"

#include <utility>

#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"

namespace engine::ironsource {

namespace {

constexpr int kNoBackendCode = 508;
constexpr const char* kNoBackend = "the SDK is not available";

// A listener that hands each event to the main thread's queue, whichever thread reports it.
template <class Event>
std::function<void(const Event&)> onMainThread(std::function<void(const Event&)> listener) {
    // The listener is held by shared pointer, so copies of the wrapper and queued tasks use one
    // listener and keep it alive until the last of them is gone. The event is captured by value
    // because the caller's reference may be dead by the time the task runs.
    auto shared = std::make_shared<std::function<void(const Event&)>>(std::move(listener));
    return
        [shared](const Event& event) { MainThreadDispatcher::post([shared, event] { (*shared)(event); }); };
}

}  // namespace

std::string_view formatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            // Leaves the switch for the shared return below, which also covers values outside the
            // enum.
            break;
    }
    return "rewarded";
}

Backend* Backend::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<Backend>() : nullptr;
}

void AdObject::load() const {
    // A default-constructed object has no listener, so there is nobody to tell and the call does
    // nothing.
    if (!listener_) return;
    // Both conditions matter: an object made while no backend existed keeps id 0 and goes on
    // failing even if a backend is installed later. For example, its load() posts LoadFailed with
    // code 508 and its own unit id.
    if (Backend* backend = Backend::currentOrNull(); backend && id_) return backend->load(id_);
    AdEvent failed;
    failed.type = AdEventType::LoadFailed;
    failed.info.adUnitId = unit_;
    failed.error = {kNoBackendCode, kNoBackend};
    (*listener_)(failed);
}

void AdObject::show(std::string_view placement) const {
    if (!listener_) return;
    if (Backend* backend = Backend::currentOrNull(); backend && id_) return backend->show(id_, placement);
    // As in load(), the failure goes through the posting listener, so the app hears it after
    // show() has returned.
    AdEvent failed;
    failed.type = AdEventType::DisplayFailed;
    failed.info.adUnitId = unit_;
    failed.error = {kNoBackendCode, kNoBackend};
    (*listener_)(failed);
}

void AdObject::hide() const {
    if (Backend* backend = Backend::currentOrNull(); backend && id_) backend->hide(id_);
}

// The object keeps its id and still tests true afterwards; copies share that id, so destroying
// through one affects the ad they all name.
void AdObject::destroy() const {
    if (Backend* backend = Backend::currentOrNull(); backend && id_) backend->destroy(id_);
}

void IronSource::setMetaData(std::string_view key, std::string_view value) {
    if (Backend* backend = Backend::currentOrNull()) backend->setMetaData(key, value);
}

void IronSource::setConsent(bool consent) {
    if (Backend* backend = Backend::currentOrNull()) backend->setConsent(consent);
}

void IronSource::shouldTrackNetworkState(bool track) {
    if (Backend* backend = Backend::currentOrNull()) backend->shouldTrackNetworkState(track);
}

void IronSource::validateIntegration() {
    if (Backend* backend = Backend::currentOrNull()) backend->validateIntegration();
}

void IronSource::setManualLoadRewardedVideo(bool manual) {
    if (Backend* backend = Backend::currentOrNull()) backend->setManualLoadRewardedVideo(manual);
}

void IronSource::init(std::string_view appKey, std::string_view userId, const std::vector<AdFormat>& formats,
                      SdkListener listener) {
    // Wrapped before the backend is looked up, so a failed start is also delivered from the queue
    // and never inside init().
    SdkListener posted = onMainThread(std::move(listener));
    if (Backend* backend = Backend::currentOrNull()) return backend->init(appKey, userId, formats, posted);
    SdkEvent failed;
    failed.type = SdkEvent::Type::InitFailed;
    failed.error = {kNoBackendCode, kNoBackend};
    posted(failed);
}

void IronSource::onApplicationPause(bool paused) {
    if (Backend* backend = Backend::currentOrNull()) backend->onApplicationPause(paused);
}

// A non-null banner selects createBanner with the full spec; otherwise format and unit are enough.
// The spec is only read during the call, so a pointer to the caller's object will do.
AdObject IronSource::make(AdFormat format, std::string_view unit, AdListener listener,
                          const BannerSpec* banner) {
    AdObject object;
    object.format_ = format;
    object.unit_ = std::string(unit);
    object.listener_ = std::make_shared<const AdListener>(onMainThread(std::move(listener)));
    // The backend gets its own copy of the wrapper, so its events still reach the app's listener
    // after the returned object is gone. Without a backend the id stays 0, yet the listener is set
    // and can hear the failures of load and show.
    if (Backend* backend = Backend::currentOrNull())
        object.id_ = banner ? backend->createBanner(*banner, *object.listener_)
                            : backend->create(format, unit, *object.listener_);
    return object;
}

AdObject IronSource::createBanner(const BannerSpec& spec, AdListener listener) {
    return make(AdFormat::Banner, spec.adUnitId, std::move(listener), &spec);
}

AdObject IronSource::createInterstitial(std::string_view adUnitId, AdListener listener) {
    return make(AdFormat::Interstitial, adUnitId, std::move(listener), nullptr);
}

AdObject IronSource::createRewarded(std::string_view adUnitId, AdListener listener) {
    return make(AdFormat::Rewarded, adUnitId, std::move(listener), nullptr);
}

}  // namespace engine::ironsource
