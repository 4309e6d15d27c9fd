#include "host/sandbox/IronSourceStandIn.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"

namespace host {

using engine::ironsource::AdEvent;
using engine::ironsource::AdEventType;
using engine::ironsource::AdFormat;
using engine::ironsource::AdListener;
using engine::ironsource::AdObjectId;
using engine::ironsource::SdkEvent;
using engine::ironsource::SdkListener;

namespace {

// The SDK's error codes, as its test mode reports them.
constexpr int kNoFillCode = 509;
constexpr int kNotStartedCode = 510;
// Shared by the display failures below; the message tells them apart.
constexpr int kShowCode = 520;
constexpr int kStartCode = 1010;
constexpr const char* kNoFill = "no fill";
constexpr const char* kNotStarted = "the SDK is not started";
constexpr const char* kNotLoaded = "no ad loaded";
constexpr const char* kRefused = "show refused";
constexpr const char* kShowFailed = "show failed";
constexpr const char* kNotShowable = "the ad cannot be shown";

std::string boolText(bool value) {
    return value ? "true" : "false";
}

// Rewarded leaves the switch and is returned at the end, so the function returns a value on each
// path.
engine::AdKind kindOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return engine::AdKind::Banner;
        case AdFormat::Interstitial:
            return engine::AdKind::Interstitial;
        case AdFormat::Rewarded:
            break;
    }
    return engine::AdKind::Rewarded;
}

// The format text of the SDK's impression records.
std::string impressionFormat(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded_video"
                                        : std::string(engine::ironsource::formatName(format));
}

std::string operation(AdFormat format, const char* what) {
    return std::string(engine::ironsource::formatName(format)) + "_" + what;
}

// The revenue is left at its default; the loaded events fill it in themselves.
AdEvent eventOf(AdEventType type, const std::string& unit, std::string network = {}) {
    AdEvent e;
    e.type = type;
    e.info.adUnitId = unit;
    e.info.adNetwork = std::move(network);
    return e;
}

// The network is left empty, as no ad was found; display failures add it afterwards, because there
// an ad was at hand.
AdEvent failureOf(AdEventType type, const std::string& unit, int code, const char* message) {
    AdEvent e = eventOf(type, unit);
    e.error = {code, message};
    return e;
}

}  // namespace

// The data shared by callers, worker and presenter reports, guarded by the mutex. A full-screen ad
// goes from Idle to Loading, Loaded, Showing and back to Idle. A banner never becomes Showing: it
// stays Loaded, and `presented` tells whether it is on screen.
struct IronSourceStandIn::State {
    enum class Stage { Idle, Loading, Loaded, Showing };
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        BannerPosition position = BannerPosition::Bottom;
        AdListener listener;
        Stage stage = Stage::Idle;
        // 0 means that the ad is not on screen.
        PresentedAdId presented = 0;
        uint64_t loadSerial = 0;  // which load a queued refresh belongs to
    };
    mutable std::mutex mutex;
    std::map<AdObjectId, Ad> ads;
    // Counts up and is not reused, so an event queued for a destroyed object cannot reach a newer
    // one.
    AdObjectId nextId = 1;
    SdkListener sdk;
    // Set by the call to init, while `started` waits for the completed event. Between the two a
    // load still fails as not started.
    bool initAsked = false;
    bool started = false;
};

// What a delivery needs of the stand-in once the stand-in may be gone: the threads (which run it)
// and the shared state.
struct Delivery {
    // A plain reference, unlike the weak state: the threads must outlive the deliveries.
    SandboxThreads& threads;
    std::weak_ptr<IronSourceStandIn::State> state;

    // Queues an event for one ad object. The stage changes when the event is delivered, not when
    // it is queued, so it keeps step with what the listener has been told. A destroyed object has
    // no entry left, and its event is dropped.
    void ad(AdObjectId id, int64_t afterMillis, AdEvent event) const {
        threads.worker(IronSourceStandIn::kThread).after(afterMillis, [weak = state, id, event] {
            auto s = weak.lock();
            if (!s) return;
            AdListener listener;
            {
                std::lock_guard lock(s->mutex);
                auto it = s->ads.find(id);
                if (it == s->ads.end()) return;
                using Stage = IronSourceStandIn::State::Stage;
                if (event.type == AdEventType::Loaded) it->second.stage = Stage::Loaded;
                if (event.type == AdEventType::LoadFailed) it->second.stage = Stage::Idle;
                // A full-screen ad whose display failed has to be loaded again; a banner would
                // keep its loaded ad.
                if (event.type == AdEventType::DisplayFailed && it->second.format != AdFormat::Banner)
                    it->second.stage = Stage::Idle;
                listener = it->second.listener;
            }
            // A copy is called after the mutex is released, so the listener may load, show or
            // destroy from inside the event, each of which takes the mutex.
            if (listener) listener(event);
        });
    }
    void sdk(int64_t afterMillis, SdkEvent event) const {
        threads.worker(IronSourceStandIn::kThread).after(afterMillis, [weak = state, event] {
            auto s = weak.lock();
            if (!s) return;
            SdkListener listener;
            {
                std::lock_guard lock(s->mutex);
                // Set before the listener hears of it, so a load made from inside the completed
                // event is accepted.
                if (event.type == SdkEvent::Type::InitCompleted) s->started = true;
                listener = s->sdk;
            }
            if (listener) listener(event);
        });
    }
};

IronSourceStandIn::IronSourceStandIn(SandboxConfig config, SandboxThreads& threads,
                                     std::weak_ptr<TestAdPresenter> presenter)
    : config_(std::move(config)),
      threads_(threads),
      presenter_(std::move(presenter)),
      state_(std::make_shared<State>()) {}

IronSourceStandIn::~IronSourceStandIn() {
    // Deliveries still queued and ads still on screen find nothing to report to.
    std::lock_guard lock(state_->mutex);
    // A delivery that has already locked its weak pointer keeps State alive past this destructor,
    // so the entries are cleared instead of relying on State being freed.
    state_->ads.clear();
    state_->sdk = nullptr;
}

void IronSourceStandIn::setMetaData(std::string_view key, std::string_view value) {
    engine::ServiceReports::sdk(kNetwork, "set_meta_data",
                                {{"key", std::string(key)}, {"value", std::string(value)}});
}

void IronSourceStandIn::setConsent(bool consent) {
    engine::ServiceReports::sdk(kNetwork, "set_consent", {{"consent", boolText(consent)}});
}

void IronSourceStandIn::shouldTrackNetworkState(bool track) {
    engine::ServiceReports::sdk(kNetwork, "track_network_state", {{"track", boolText(track)}});
}

void IronSourceStandIn::validateIntegration() {
    engine::ServiceReports::sdk(kNetwork, "validate_integration");
}

// Recorded only: a rewarded ad is loaded through load() whatever is passed here.
void IronSourceStandIn::setManualLoadRewardedVideo(bool manual) {
    engine::ServiceReports::sdk(kNetwork, "manual_load_rewarded", {{"manual", boolText(manual)}});
}

void IronSourceStandIn::init(std::string_view appKey, std::string_view userId,
                             const std::vector<AdFormat>& formats, SdkListener listener) {
    std::string formatList;
    // The comma goes in front of each name but the first, so two formats give "x,y" and an empty
    // list gives an empty text.
    for (AdFormat f : formats)
        formatList += (formatList.empty() ? "" : ",") + std::string(engine::ironsource::formatName(f));
    // The key is registered as a secret by the host: the record shows it masked.
    engine::ServiceReports::sdk(
        kNetwork, "init",
        {{"app_key", engine::Log::mask(appKey)}, {"user_id", std::string(userId)}, {"formats", formatList}});
    {
        std::lock_guard lock(state_->mutex);
        // The first call counts even if its start failed: initAsked is not reset, so a later call
        // is recorded and warned about, and its listener is not kept.
        if (state_->initAsked) {
            engine::Log::warning("sandbox ironsource: the SDK was started before; this start is ignored");
            return;
        }
        state_->initAsked = true;
        state_->sdk = std::move(listener);
    }
    // Only the failure sets a type. The success answer relies on SdkEvent's default being
    // InitCompleted, the type that makes Delivery::sdk set `started`.
    SdkEvent answer;
    const IronSourceBehaviour& b = config_.ironsource;
    if (b.startError) {
        answer.type = SdkEvent::Type::InitFailed;
        answer.error = {kStartCode, *b.startError};
    }
    // With a start delay of 500 ms, a load at 200 ms still fails with code 510; a load made from
    // the completed event goes through.
    Delivery{threads_, state_}.sdk(b.startDelayMillis, std::move(answer));
}

void IronSourceStandIn::onApplicationPause(bool paused) {
    engine::ServiceReports::sdk(kNetwork, "pause", {{"paused", boolText(paused)}});
}

AdObjectId IronSourceStandIn::createBanner(const engine::ironsource::BannerSpec& spec, AdListener listener) {
    // Any position other than TopCentre is treated as bottom.
    const bool top = spec.position == engine::ironsource::BannerPosition::TopCentre;
    engine::ServiceReports::sdk(kNetwork, "banner_create",
                                {{"unit", spec.adUnitId},
                                 {"size", spec.adaptive ? "adaptive" : "standard"},
                                 {"position", top ? "top" : "bottom"},
                                 {"placement", spec.placement}});
    std::lock_guard lock(state_->mutex);
    const AdObjectId id = state_->nextId++;
    // The id is new, so the lookup inserts a default Ad, Idle and off screen. No event is sent
    // until it is loaded.
    State::Ad& ad = state_->ads[id];
    ad.format = AdFormat::Banner;
    ad.unit = spec.adUnitId;
    ad.position = top ? BannerPosition::Top : BannerPosition::Bottom;
    ad.listener = std::move(listener);
    return id;
}

AdObjectId IronSourceStandIn::create(AdFormat format, std::string_view adUnitId, AdListener listener) {
    engine::ServiceReports::sdk(kNetwork, operation(format, "create"), {{"unit", std::string(adUnitId)}});
    std::lock_guard lock(state_->mutex);
    const AdObjectId id = state_->nextId++;
    State::Ad& ad = state_->ads[id];
    ad.format = format;
    ad.unit = std::string(adUnitId);
    ad.listener = std::move(listener);
    return id;
}

// Reads what it needs under the lock, then records and queues without it. The answer is one of
// three: not started, at once; no fill, after the network's delay; or loaded, after the same
// delay.
void IronSourceStandIn::load(AdObjectId id) {
    std::string unit;
    AdFormat format = AdFormat::Interstitial;
    bool started = false;
    uint64_t serial = 0;
    {
        std::lock_guard lock(state_->mutex);
        auto it = state_->ads.find(id);
        if (it == state_->ads.end()) {
            engine::Log::warning("sandbox ironsource: no ad object " + std::to_string(id) + " to load");
            return;
        }
        unit = it->second.unit;
        format = it->second.format;
        started = state_->started;
        // A load refused because the SDK is not started leaves the stage and serial alone here;
        // its LoadFailed event sets the stage to Idle on delivery.
        if (started) {
            it->second.stage = State::Stage::Loading;
            // A new serial ends the refreshes of the load before: those queued with serial 1 stop
            // once the ad holds 2.
            serial = ++it->second.loadSerial;
        }
    }
    engine::ServiceReports::sdk(kNetwork, operation(format, "load"), {{"unit", unit}});
    const Delivery delivery{threads_, state_};
    if (!started)
        return delivery.ad(id, 0, failureOf(AdEventType::LoadFailed, unit, kNotStartedCode, kNotStarted));
    const NetworkBehaviour behaviour = config_.network(kNetwork);
    if (!config_.fills(kNetwork, kindOf(format), unit))
        return delivery.ad(id, behaviour.delayMillis,
                           failureOf(AdEventType::LoadFailed, unit, kNoFillCode, kNoFill));
    AdEvent loaded = eventOf(AdEventType::Loaded, unit, config_.ironsource.network);
    loaded.info.revenue = config_.ironsource.revenue;
    delivery.ad(id, behaviour.delayMillis, std::move(loaded));
    // Queued after the loaded event and timed later, so the first refresh finds the banner Loaded.
    if (format == AdFormat::Banner) refreshLater(id, serial);
}

// Repeats the loaded event of a banner at a fixed interval until the banner is loaded anew, leaves
// the Loaded stage or is destroyed. An interval of zero or less turns refreshing off.
void IronSourceStandIn::refreshLater(AdObjectId id, uint64_t serial) {
    const double seconds = config_.ironsource.bannerRefreshSeconds;
    if (seconds <= 0) return;
    // The first refresh counts from the moment the ad is loaded: a network delay of 200 ms and an
    // interval of 30 seconds give 30200, and later ones follow every 30000.
    const int64_t millis = config_.network(kNetwork).delayMillis + std::llround(seconds * 1000);
    struct Refresh {
        Delivery delivery;
        AdObjectId id;
        uint64_t serial;
        int64_t everyMillis;
        AdEvent loaded;
        SdkEvent impression;
        void schedule(int64_t afterMillis) const {
            // Captures a copy of the whole Refresh, because the object it is called on is a
            // temporary, or the copy inside the previous task, and is gone by the time the task
            // runs.
            delivery.threads.worker(IronSourceStandIn::kThread).after(afterMillis, [r = *this] {
                auto s = r.delivery.state.lock();
                if (!s) return;
                bool up = false;
                {
                    std::lock_guard lock(s->mutex);
                    auto it = s->ads.find(r.id);
                    // A new load or a destroy ends the refreshes of this one.
                    if (it == s->ads.end() || it->second.loadSerial != r.serial ||
                        it->second.stage != IronSourceStandIn::State::Stage::Loaded)
                        return;
                    // A refresh while the banner is off screen still reports a loaded ad, but no
                    // impression.
                    up = it->second.presented != 0;
                }
                r.delivery.ad(r.id, 0, r.loaded);
                // Queued after the loaded event, so the listeners hear of the new ad before its
                // impression.
                if (up) r.delivery.sdk(0, r.impression);
                r.schedule(r.everyMillis);
            });
        }
    };
    std::string unit;
    {
        std::lock_guard lock(state_->mutex);
        // If the banner is already gone the unit stays empty, which does no harm: the first
        // refresh finds no entry and ends.
        if (auto it = state_->ads.find(id); it != state_->ads.end()) unit = it->second.unit;
    }
    AdEvent loaded = eventOf(AdEventType::Loaded, unit, config_.ironsource.network);
    loaded.info.revenue = config_.ironsource.revenue;
    SdkEvent impression;
    impression.type = SdkEvent::Type::Impression;
    // Filled by position, so the order must match the fields of the impression type. The unit is
    // given twice, and the placement is empty because a refresh knows none.
    impression.impression = {impressionFormat(AdFormat::Banner),
                             unit,
                             unit,
                             "",
                             config_.ironsource.network,
                             config_.ironsource.country,
                             config_.ironsource.revenue};
    const int64_t every = std::llround(seconds * 1000);
    Refresh{{threads_, state_}, id, serial, every, std::move(loaded), std::move(impression)}.schedule(millis);
}

// Works on a snapshot taken under the lock. Banners and full-screen ads part ways below: a banner
// that cannot be shown only brings a warning, while a full-screen ad reports DisplayFailed to its
// listener.
void IronSourceStandIn::show(AdObjectId id, std::string_view placement) {
    std::string unit;
    AdFormat format = AdFormat::Interstitial;
    State::Stage stage = State::Stage::Idle;
    bool presented = false;
    {
        std::lock_guard lock(state_->mutex);
        auto it = state_->ads.find(id);
        if (it == state_->ads.end()) {
            engine::Log::warning("sandbox ironsource: no ad object " + std::to_string(id) + " to show");
            return;
        }
        unit = it->second.unit;
        format = it->second.format;
        stage = it->second.stage;
        presented = it->second.presented != 0;
    }
    const Delivery delivery{threads_, state_};
    if (format == AdFormat::Banner) {
        engine::ServiceReports::sdk(kNetwork, "banner_show",
                                    {{"unit", unit}, {"placement", std::string(placement)}});
        // A banner already on screen is left as it is; the call is recorded, but no second
        // presentation starts.
        if (stage != State::Stage::Loaded)
            engine::Log::warning("sandbox ironsource: banner " + unit +
                                 " is not loaded; it stays off screen");
        else if (!presented)
            present(id, placement);
        return;
    }
    engine::ServiceReports::sdk(kNetwork, operation(format, "show"),
                                {{"unit", unit}, {"placement", std::string(placement)}});
    const NetworkBehaviour behaviour = config_.network(kNetwork);
    auto fail = [&](int64_t afterMillis, const char* reason) {
        AdEvent failed = failureOf(AdEventType::DisplayFailed, unit, kShowCode, reason);
        failed.info.adNetwork = config_.ironsource.network;
        delivery.ad(id, afterMillis, std::move(failed));
    };
    // The order decides which reason is reported: an ad that is not loaded says so even when the
    // configuration also asks for a refusal. Only the configured show failure waits for the
    // network's delay; the others are queued at once.
    if (stage != State::Stage::Loaded) return fail(0, kNotLoaded);
    if (behaviour.showRefusal) return fail(0, kRefused);
    if (behaviour.showFailure) return fail(behaviour.delayMillis, kShowFailed);
    if (!presenter_.lock()) return fail(0, kNotShowable);
    present(id, placement);
}

void IronSourceStandIn::present(AdObjectId id, std::string_view placement) {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    TestAdShow request;
    AdFormat format = AdFormat::Interstitial;
    {
        std::lock_guard lock(state_->mutex);
        auto it = state_->ads.find(id);
        if (it == state_->ads.end()) return;
        format = it->second.format;
        request.unitId = it->second.unit;
        request.position = it->second.position;
        // Marked before the presenter is called, so a second show in the meantime fails as not
        // loaded instead of presenting the ad twice.
        if (format != AdFormat::Banner) it->second.stage = State::Stage::Showing;
    }
    request.network = kNetwork;
    request.kind = kindOf(format);
    request.placement = std::string(placement);
    const NetworkBehaviour behaviour = config_.network(kNetwork);
    // Banners keep the request's default for the time to come up.
    if (format != AdFormat::Banner) request.comeUpSeconds = kFullScreenComeUpSeconds;
    request.closeAfterSeconds = config_.closeAfterSeconds;
    request.rewardSeconds = config_.rewardSeconds;
    request.rewardTiming = behaviour.reward;

    SdkEvent impression;
    impression.type = SdkEvent::Type::Impression;
    impression.impression = {impressionFormat(format),
                             request.unitId,
                             request.unitId,
                             request.placement,
                             config_.ironsource.network,
                             config_.ironsource.country,
                             config_.ironsource.revenue};
    const Delivery delivery{threads_, state_};
    // Copied out because the request is moved into the presenter below, while the unit is still
    // needed for a failure after that.
    const std::string unit = request.unitId;
    const std::string network = config_.ironsource.network;
    // The presenter reports on the main thread, Shown from inside its call; each report reaches
    // the ad's listener through the worker, after what was queued before it.
    auto heard = [delivery, id, format, unit, network, impression](TestAdPresented what) {
        switch (what) {
            case TestAdPresented::Shown:
                delivery.ad(id, 0, eventOf(AdEventType::Displayed, unit, network));
                // The impression follows the Displayed event on the same worker.
                delivery.sdk(0, impression);
                return;
            case TestAdPresented::Clicked:
                delivery.ad(id, 0, eventOf(AdEventType::Clicked, unit, network));
                return;
            case TestAdPresented::Rewarded:
                delivery.ad(id, 0, eventOf(AdEventType::Rewarded, unit, network));
                return;
            case TestAdPresented::Closed: {
                auto s = delivery.state.lock();
                if (!s) return;
                {
                    std::lock_guard lock(s->mutex);
                    auto it = s->ads.find(id);
                    if (it == s->ads.end()) return;
                    // Clearing it lets a banner be shown again, because show skips a banner that
                    // is still marked as on screen.
                    it->second.presented = 0;
                    // A banner taken off screen is still loaded; a full-screen ad is used up.
                    if (format == AdFormat::Banner) return;
                    it->second.stage = State::Stage::Idle;
                }
                // A banner does not get here, so Closed is reported for full-screen ads only. For
                // a destroyed object the lookup above has already returned.
                delivery.ad(id, 0, eventOf(AdEventType::Closed, unit, network));
                return;
            }
        }
    };
    // No lock may be held across this call: the presenter reports from inside it, and the Closed
    // branch takes the mutex.
    const PresentedAdId presented = presenter->show(std::move(request), std::move(heard));
    std::lock_guard lock(state_->mutex);
    auto it = state_->ads.find(id);
    // The object is looked up again because the mutex was free during the call and the ad may have
    // been destroyed.
    if (it == state_->ads.end()) return;
    // An id of 0 means that the presenter did not take the ad. A full-screen ad returns to Idle
    // and must be loaded again; a banner stays Loaded and can be shown again, without a failure
    // event.
    if (!presented) {
        if (format != AdFormat::Banner) {
            it->second.stage = State::Stage::Idle;
            AdEvent failed = failureOf(AdEventType::DisplayFailed, unit, kShowCode, kNotShowable);
            failed.info.adNetwork = network;
            delivery.ad(id, 0, std::move(failed));
        }
        return;
    }
    it->second.presented = presented;
}

// Takes the banner off screen but keeps it loaded, so a later show needs no new load. With nothing
// on screen the call is still recorded.
void IronSourceStandIn::hide(AdObjectId id) {
    PresentedAdId presented = 0;
    std::string unit;
    {
        std::lock_guard lock(state_->mutex);
        auto it = state_->ads.find(id);
        if (it == state_->ads.end()) return;
        unit = it->second.unit;
        presented = it->second.presented;
        it->second.presented = 0;
    }
    engine::ServiceReports::sdk(kNetwork, "banner_hide", {{"unit", unit}});
    // Called after the lock is released, since the presenter's close report takes the same mutex.
    if (auto presenter = presenter_.lock(); presenter && presented) presenter->hide(presented);
}

void IronSourceStandIn::destroy(AdObjectId id) {
    PresentedAdId presented = 0;
    std::string unit;
    AdFormat format = AdFormat::Banner;
    {
        std::lock_guard lock(state_->mutex);
        auto it = state_->ads.find(id);
        if (it == state_->ads.end()) return;
        unit = it->second.unit;
        format = it->second.format;
        presented = it->second.presented;
        // With the entry gone, queued events for this id are dropped and a banner's refreshes end
        // at their next turn.
        state_->ads.erase(it);
    }
    engine::ServiceReports::sdk(kNetwork, operation(format, "destroy"), {{"unit", unit}});
    // Forgotten first: the presenter's close report finds nothing to pass on.
    if (auto presenter = presenter_.lock(); presenter && presented) presenter->hide(presented);
}

// Counts the objects created and not yet destroyed, whatever their stage.
size_t IronSourceStandIn::liveObjects() const {
    std::lock_guard lock(state_->mutex);
    return state_->ads.size();
}

}  // namespace host
