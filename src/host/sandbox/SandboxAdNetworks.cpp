/*
 * Takes each test ad from load to close. A load files the ad under a fresh id and queues its
 * outcome; a show checks the ad's stage and the configured failures, then hands it to the
 * presenter, whose reports are passed on to the ad's listener. Listeners are called only through
 * deliver, on the worker of the ad's network. Callbacks hold the shared table weakly and look the
 * ad up by id, so destroying an ad ends its reports. The table's mutex is never held across a call
 * to a listener or the presenter, since either may come back into this code.
 */
#include "host/sandbox/SandboxAdNetworks.h"

#include <map>
#include <mutex>
#include <utility>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"

namespace host {

using engine::TestAdEvent;
using engine::TestAdId;
using Type = engine::TestAdEvent::Type;

namespace {

constexpr const char* kNoFill = "no fill";
constexpr const char* kRefused = "show refused";
constexpr const char* kShowFailed = "show failed";
constexpr const char* kNotLoaded = "no ad loaded";
constexpr const char* kUnknownNetwork = "unknown network";
constexpr const char* kUnknownKind = "unknown ad kind";
constexpr const char* kNotShowable = "the ad cannot be shown";

// Only Loaded can be shown. An ad leaves it for Showing when it goes to the presenter and nothing
// leads back, so each further showing needs a new load.
enum class Stage { Loading, Loaded, Failed, Showing, Closed };

// The kind may be a number outside the enum. A negative one turns into a huge size_t, so this one
// comparison rejects both ends.
bool knownKind(engine::TestAdKind kind) {
    return size_t(kind) < engine::adKinds().size();
}

// Keeps an out-of-range kind away from the name lookup, so that even a bad load can be reported.
std::string kindText(engine::TestAdKind kind) {
    return knownKind(kind) ? std::string(engine::adKindName(kind)) : "unknown";
}

// Fills only what every event has; servedBy and valueMicros are set by the callers whose events
// carry them.
TestAdEvent eventOf(TestAdId ad, Type type, std::string reason = {}) {
    TestAdEvent e;
    e.type = type;
    e.ad = ad;
    e.reason = std::move(reason);
    return e;
}

BannerPosition positionOf(engine::TestBannerPlace::Position position) {
    switch (position) {
        case engine::TestBannerPlace::Position::Top:
            return BannerPosition::Top;
        case engine::TestBannerPlace::Position::Centre:
            return BannerPosition::Centre;
        // Bottom leaves the switch to reach the final return, which also catches a value outside
        // the enum.
        case engine::TestBannerPlace::Position::Bottom:
            break;
    }
    return BannerPosition::Bottom;
}

}  // namespace

// Held by shared_ptr so that queued deliveries and presenter callbacks can watch it weakly and
// outlive the SandboxAdNetworks object without harm to the lookup.
struct SandboxAdNetworks::Ads {
    // An id that is no longer there is fine: the ad was destroyed while on screen. Clearing
    // presented leaves a later hide with nothing to pass on.
    void markClosed(TestAdId id) {
        std::lock_guard lock(mutex);
        if (auto it = ads.find(id); it != ads.end()) {
            it->second.stage = Stage::Closed;
            it->second.presented = 0;
        }
    }

    struct Ad {
        std::string network;
        engine::TestAdKind kind = engine::TestAdKind::Interstitial;
        std::string unitId;
        Listener listener;
        Stage stage = Stage::Loading;
        // Zero while the presenter has nothing up for this ad, and also during the show call
        // itself, as the id is known only when that returns.
        PresentedAdId presented = 0;
    };

    std::mutex mutex;
    std::map<TestAdId, Ad> ads;
    // Starting at 1 keeps 0 from naming an ad.
    TestAdId nextId = 1;
};

// Gives each network its own worker, for example "ads.admob" for "admob", so one network's queue
// does not hold up another's.
std::string SandboxAdNetworks::threadOf(std::string_view network) {
    return "ads." + std::string(network);
}

SandboxAdNetworks::SandboxAdNetworks(SandboxConfig config, SandboxThreads& threads,
                                     std::weak_ptr<TestAdPresenter> presenter)
    : config_(std::move(config)),
      threads_(threads),
      presenter_(std::move(presenter)),
      ads_(std::make_shared<Ads>()) {}

SandboxAdNetworks::~SandboxAdNetworks() {
    // Deliveries still queued and ads still on screen find nothing to report to.
    std::lock_guard lock(ads_->mutex);
    // A delivery that has just locked the table keeps it alive beyond this object, so releasing
    // the pointer alone would not stop its lookup; emptying the table does.
    ads_->ads.clear();
}

// Takes the threads and the table as arguments, not through an object, because presenter callbacks
// use it without holding one.
void SandboxAdNetworks::deliver(SandboxThreads& threads, const std::weak_ptr<Ads>& weak,
                                const std::string& network, int64_t afterMillis, TestAdEvent event) {
    threads.worker(SandboxAdNetworks::threadOf(network)).after(afterMillis, [weak, event] {
        auto ads = weak.lock();
        if (!ads) return;
        engine::TestAdNetwork::Listener listener;
        {
            std::lock_guard lock(ads->mutex);
            auto it = ads->ads.find(event.ad);
            // The ad was destroyed after this was queued, so its event is dropped.
            if (it == ads->ads.end()) return;
            // A load's outcome holds from its answer on: an ad still loading cannot be shown.
            if (event.type == Type::Loaded) it->second.stage = Stage::Loaded;
            if (event.type == Type::LoadFailed) it->second.stage = Stage::Failed;
            listener = it->second.listener;
        }
        // Called on a copy and after the lock is released: a listener may load, show or destroy an
        // ad, and each of those takes the same mutex.
        if (listener) listener(event);
    });
}

// Returns the id before the outcome is known. A bad network or kind gets an id too, and its
// failure comes through the listener like any other.
TestAdId SandboxAdNetworks::load(std::string_view network, engine::TestAdKind kind, std::string_view unitId,
                                 std::string_view placement, Listener listener) {
    const std::string networkName(network);
    engine::ServiceReports::sdk(
        networkName, "load",
        {{"kind", kindText(kind)}, {"placement", std::string(placement)}, {"unit", std::string(unitId)}});
    TestAdId id = 0;
    {
        std::lock_guard lock(ads_->mutex);
        id = ads_->nextId++;
        // The ad is filed before its answer is queued; with a delay of 0 the worker could
        // otherwise look for it too early and drop the answer.
        ads_->ads[id] = Ads::Ad{networkName, kind, std::string(unitId), std::move(listener)};
    }
    const NetworkBehaviour behaviour = config_.network(network);
    TestAdEvent answer = eventOf(id, Type::Loaded);
    answer.servedBy = networkName;
    // The order counts: network and kind are checked before the fill rules are asked about them. A
    // failure replaces the whole prepared answer, so servedBy is set only on a Loaded event.
    if (!config_.knowsNetwork(network)) {
        engine::Log::warning("sandbox ads: no network '" + networkName + "' to load from");
        answer = eventOf(id, Type::LoadFailed, kUnknownNetwork);
    } else if (!knownKind(kind)) {
        engine::Log::warning("sandbox ads: " + networkName + " has no ad kind " + std::to_string(int(kind)));
        answer = eventOf(id, Type::LoadFailed, kUnknownKind);
    } else if (!config_.fills(network, kind, unitId)) {
        answer = eventOf(id, Type::LoadFailed, kNoFill);
    }
    deliver(threads_, ads_, networkName, behaviour.delayMillis, std::move(answer));
    return id;
}

void SandboxAdNetworks::show(TestAdId id, std::string_view placement,
                             const engine::TestAdShowOptions& options) {
    present(id, placement, options, engine::TestBannerPlace{});
}

void SandboxAdNetworks::showBanner(TestAdId id, std::string_view placement,
                                   const engine::TestBannerPlace& place) {
    present(id, placement, engine::TestAdShowOptions{}, place);
}

// Shared by both show calls, each of which passes defaults for what it lacks. What the ad needs is
// copied out under the lock, and the checks and the presenter call then run without it.
void SandboxAdNetworks::present(TestAdId id, std::string_view placement,
                                const engine::TestAdShowOptions& options,
                                const engine::TestBannerPlace& place) {
    TestAdShow request;
    Stage stage = Stage::Loading;
    {
        std::lock_guard lock(ads_->mutex);
        auto it = ads_->ads.find(id);
        if (it == ads_->ads.end()) {
            engine::Log::warning("sandbox ads: no ad " + std::to_string(id) + " to show");
            return;
        }
        request.network = it->second.network;
        request.kind = it->second.kind;
        request.unitId = it->second.unitId;
        stage = it->second.stage;
    }
    request.placement = std::string(placement);
    request.position = positionOf(place.position);
    request.hideClose = place.hideClose;
    // Reported before the checks, so refused and failed shows are recorded too; an unknown id is
    // not.
    engine::ServiceReports::sdk(
        request.network, "show",
        {{"kind", kindText(request.kind)}, {"placement", request.placement}, {"unit", request.unitId}});
    const NetworkBehaviour behaviour = config_.network(request.network);
    auto fail = [&](int64_t afterMillis, const char* reason) {
        deliver(threads_, ads_, request.network, afterMillis, eventOf(id, Type::ShowFailed, reason));
    };
    // Covers an ad still loading, one that failed to load, one already showing and one closed.
    if (stage != Stage::Loaded) return fail(0, kNotLoaded);
    // A refusal is answered at once, a failure after the network's delay, and refusal wins when
    // both are set. Neither changes the stage, so the ad stays Loaded and can be asked for again.
    if (behaviour.showRefusal) return fail(0, kRefused);
    if (behaviour.showFailure) return fail(behaviour.delayMillis, kShowFailed);
    auto presenter = presenter_.lock();
    if (!presenter) return fail(0, kNotShowable);

    // A full-screen ad takes the screen a moment after its show, as on a phone.
    if (engine::isFullScreen(request.kind)) request.comeUpSeconds = kFullScreenComeUpSeconds;
    request.closeAfterSeconds = config_.closeAfterSeconds;
    // A native full-screen ad keeps its close as its own show says.
    if (engine::isFullScreen(request.kind) && engine::adKindInfo(request.kind).native) {
        // The show's own time wins over the configured one: with 5 configured, an option of 12
        // gives 12 and no option gives 5. Other kinds do not read these options.
        request.closeAfterSeconds = options.closeAfterSeconds.value_or(request.closeAfterSeconds);
        request.hideClose = options.hideClose;
        request.closeOnClick = options.closeOnClick;
    }
    request.rewardSeconds = config_.rewardSeconds;
    request.rewardTiming = behaviour.reward;
    {
        std::lock_guard lock(ads_->mutex);
        // Set before the presenter is called, because a close can be reported from inside that
        // call; setting it afterwards would turn Closed back into Showing.
        ads_->ads[id].stage = Stage::Showing;
    }
    // The presenter reports on the main thread, Shown from inside its call; each
    // report reaches the ad's listener through the network's thread, after what
    // was queued before it.
    std::weak_ptr<Ads> weak = ads_;
    SandboxThreads& threads = threads_;
    // The callback takes its own copy of the name, as it goes on running after this method and its
    // request are gone.
    const std::string network = request.network;
    auto heard = [weak, &threads, network, id](TestAdPresented what) {
        auto ads = weak.lock();
        if (!ads) return;
        switch (what) {
            case TestAdPresented::Shown: {
                // Shown is queued before Paid on the same worker with no delay, so the listener
                // hears of the ad before its value.
                deliver(threads, weak, network, 0, eventOf(id, Type::Shown));
                TestAdEvent paid = eventOf(id, Type::Paid);
                paid.servedBy = network;
                paid.valueMicros = kPaidMicros;
                deliver(threads, weak, network, 0, std::move(paid));
                return;
            }
            case TestAdPresented::Clicked:
                deliver(threads, weak, network, 0, eventOf(id, Type::Clicked));
                return;
            case TestAdPresented::Rewarded:
                deliver(threads, weak, network, 0, eventOf(id, Type::Rewarded));
                return;
            case TestAdPresented::Closed:
                // The stage changes right away on the presenter's thread, while the listener hears
                // of the close later, so its Closed event finds the ad already marked.
                ads->markClosed(id);
                deliver(threads, weak, network, 0, eventOf(id, Type::Closed));
                return;
        }
    };
    const PresentedAdId presented = presenter->show(std::move(request), std::move(heard));
    if (!presented) return fail(0, kNotShowable);
    std::lock_guard lock(ads_->mutex);
    auto it = ads_->ads.find(id);
    // Still up: a listener's report may have closed it inside the show.
    if (it != ads_->ads.end() && it->second.stage == Stage::Showing) it->second.presented = presented;
}

// The ad stays in the table, unlike with destroy, so its listener can still hear the close. The
// lock is released first because the close report takes it again.
void SandboxAdNetworks::hide(TestAdId id) {
    PresentedAdId presented = 0;
    {
        std::lock_guard lock(ads_->mutex);
        auto it = ads_->ads.find(id);
        if (it == ads_->ads.end()) return;
        presented = it->second.presented;
    }
    if (auto presenter = presenter_.lock(); presenter && presented) presenter->hide(presented);
}

void SandboxAdNetworks::destroy(TestAdId id) {
    PresentedAdId presented = 0;
    {
        std::lock_guard lock(ads_->mutex);
        auto it = ads_->ads.find(id);
        if (it == ads_->ads.end()) return;
        presented = it->second.presented;
        ads_->ads.erase(it);
    }
    // Forgotten first: the presenter's close report finds nothing to pass on.
    if (auto presenter = presenter_.lock(); presenter && presented) presenter->hide(presented);
}

}  // namespace host
