/*
 * Plays audio icon ads in the sandbox without a real SDK: it keeps one icon per placement, records
 * the calls made on it and answers through the placement's callbacks. A created icon becomes
 * available after the configured delay if the network fills, showAd turns it into a playing ad,
 * and finish closes it after the clip's length and queues the next fill. Answers go through a
 * worker to the main thread, so they arrive after the call that caused them has returned. Queued
 * work carries a shared alive flag and a creation number, and does nothing once the object is gone
 * or the icon has been replaced.
 */
#include "host/sandbox/OdeeoStandIn.h"

#include <utility>

#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/ui/RectTransform.h"

namespace host {

namespace {
constexpr const char* kService = "odeeo";
constexpr float kClipVolume = 0.5f;  // soft: it plays over the game's own sound
constexpr int kNoAppKey = 1;

std::string iconPositionName(engine::OdeeoIconPosition position) {
    switch (position) {
        case engine::OdeeoIconPosition::Centered:
            return "Centered";
        case engine::OdeeoIconPosition::TopLeft:
            return "TopLeft";
        case engine::OdeeoIconPosition::TopRight:
            return "TopRight";
        case engine::OdeeoIconPosition::BottomLeft:
            return "BottomLeft";
        case engine::OdeeoIconPosition::BottomRight:
            return "BottomRight";
    }
    // Reached only by a value outside the enumerators, which is then reported as Centered.
    return "Centered";
}

std::string buttonPositionName(engine::OdeeoActionButtonPosition position) {
    switch (position) {
        case engine::OdeeoActionButtonPosition::TopLeft:
            return "TopLeft";
        case engine::OdeeoActionButtonPosition::TopRight:
            return "TopRight";
        case engine::OdeeoActionButtonPosition::BottomLeft:
            return "BottomLeft";
        case engine::OdeeoActionButtonPosition::BottomRight:
            return "BottomRight";
    }
    return "TopLeft";
}

// Looked up at each use because there may be no engine at the moment; callers then skip the sound
// and carry on with the rest of the ad.
engine::Audio* audio() {
    engine::Engine* e = engine::Engine::currentOrNull();
    return e ? e->service<engine::Audio>() : nullptr;
}
}  // namespace

// One placement's icon.
struct OdeeoStandIn::Icon {
    // Queued steps compare this number with the one they were made for. It grows over the
    // placement's whole life, through removals too.
    int creation = 0;  // which creation of the placement's icon this is
    engine::OdeeoPlacementCallbacks callbacks;
    // Empty when no rectangle is linked; the ad is then shown without a frame.
    engine::Handle<engine::RectTransform> rect;
    std::optional<engine::UiRect> lastPlace;
    // Never true together with playing: showAd clears it before it sets playing, and
    // becomeAvailable does nothing during a play.
    bool available = false;
    bool playing = false;
    // 0 while nothing is presented, as sound is 0 while no clip runs; both are tested before
    // hiding or stopping.
    PresentedAdId shown = 0;
    engine::SoundId sound = 0;
};

OdeeoStandIn::OdeeoStandIn(const SandboxConfig& config, SandboxThreads& threads,
                           std::weak_ptr<TestAdPresenter> presenter)
    : behaviour_(config.network(kNetwork)),
      clipMillis_(config.audioAdMillis),
      threads_(threads),
      presenter_(std::move(presenter)) {}

// Queued tasks hold their own reference to the flag, so they can still read it after this object
// is gone and return before touching any member.
OdeeoStandIn::~OdeeoStandIn() {
    *alive_ = false;
}

// The pointer holds only until the placement's icon is created anew or removed, so deferred code
// looks it up again instead of keeping it.
OdeeoStandIn::Icon* OdeeoStandIn::icon(std::string_view placementId) {
    auto it = icons_.find(placementId);
    return it == icons_.end() ? nullptr : it->second.get();
}

void OdeeoStandIn::addInitializationListeners(InitSucceeded succeeded, InitFailed failed) {
    initListeners_.emplace_back(std::move(succeeded), std::move(failed));
}

// Succeeds for any key that is not empty. The listeners are read when the answer arrives, so one
// added during the delay is still told, while one added later hears nothing until another
// initialize.
void OdeeoStandIn::initialize(std::string_view appKey) {
    engine::ServiceReports::sdk(kService, "initialize", {{"app_key", appKey.empty() ? "" : "<set>"}});
    const bool ok = !appKey.empty();
    threads_.worker(kThread).after(behaviour_.delayMillis, [this, alive = alive_, ok] {
        engine::MainThreadDispatcher::post([this, alive, ok] {
            if (!*alive) return;
            // A snapshot: a listener may add more.
            const auto listeners = initListeners_;
            for (const auto& [succeeded, failed] : listeners) {
                if (ok && succeeded) succeeded();
                if (!ok && failed) failed(kNoAppKey, "no app key");
            }
        });
    });
}

void OdeeoStandIn::setDoNotSellPrivacyString(std::string_view consent) {
    engine::ServiceReports::sdk(kService, "setPrivacyString", {{"consent", std::string(consent)}});
}

// Null before the placement's first creation. The callbacks belong to one creation: creating or
// removing the icon starts with an empty set, so they must be filled in after createAudioIconAd.
engine::OdeeoPlacementCallbacks* OdeeoStandIn::callbacks(std::string_view placementId) {
    Icon* found = icon(placementId);
    return found ? &found->callbacks : nullptr;
}

void OdeeoStandIn::createAudioIconAd(std::string_view placementId) {
    engine::ServiceReports::sdk(kService, "createAudioIconAd", {{"placement", std::string(placementId)}});
    Icon* before = icon(placementId);
    // A replaced icon's own finish will find another creation number and do nothing, so its
    // picture and sound have to be ended here. Its onClose is not called.
    if (before && before->shown) hideThrough(presenter_, before->shown);
    if (before && before->sound)
        if (engine::Audio* a = audio()) a->stopSound(before->sound);
    auto made = std::make_unique<Icon>();
    made->creation = before ? before->creation + 1 : 1;
    // Copied out because made is empty after the move below, which also destroys the old icon and
    // leaves before dangling.
    const int creation = made->creation;
    icons_[std::string(placementId)] = std::move(made);
    // Without fill nothing is queued, so the icon stays unavailable and showAd answers
    // NotAvailable.
    if (behaviour_.fill)
        later(std::string(placementId), creation, behaviour_.delayMillis, &OdeeoStandIn::becomeAvailable);
}

void OdeeoStandIn::linkIconToRect(std::string_view placementId, engine::Handle<engine::Canvas> canvas,
                                  engine::Handle<engine::RectTransform> rect,
                                  engine::OdeeoIconPosition position, engine::OdeeoSizing sizing) {
    engine::ServiceReports::sdk(kService, "linkIconToRect",
                                {{"placement", std::string(placementId)},
                                 {"canvas", canvas ? canvas->gameObject().name() : ""},
                                 {"rect", rect ? rect->gameObject().name() : ""},
                                 {"position", iconPositionName(position)},
                                 {"sizing", sizing == engine::OdeeoSizing::Flexible ? "Flexible" : "Fixed"}});
    // Only the rectangle affects the shown ad; canvas, position and sizing go no further than the
    // record.
    if (Icon* found = icon(placementId)) found->rect = rect;
}

void OdeeoStandIn::setIconPosition(std::string_view placementId, engine::OdeeoIconPosition anchor, int x,
                                   int y) {
    engine::ServiceReports::sdk(kService, "setIconPosition",
                                {{"placement", std::string(placementId)},
                                 {"anchor", iconPositionName(anchor)},
                                 {"x", std::to_string(x)},
                                 {"y", std::to_string(y)}});
    // A fixed position replaces the link, so the next show has no frame to follow; the coordinates
    // themselves are only recorded.
    if (Icon* found = icon(placementId)) found->rect = {};
}

void OdeeoStandIn::setProgressBarColor(std::string_view placementId, engine::Colour colour) {
    engine::ServiceReports::sdk(kService, "setProgressBarColor",
                                {{"placement", std::string(placementId)},
                                 {"colour", engine::toText(colour.r) + "," + engine::toText(colour.g) + "," +
                                                engine::toText(colour.b) + "," + engine::toText(colour.a)}});
}

void OdeeoStandIn::setActionButtonPosition(std::string_view placementId,
                                           engine::OdeeoActionButtonPosition position) {
    engine::ServiceReports::sdk(
        kService, "setActionButtonPosition",
        {{"placement", std::string(placementId)}, {"position", buttonPositionName(position)}});
}

void OdeeoStandIn::showAd(std::string_view placementId) {
    engine::ServiceReports::sdk(kService, "showAd", {{"placement", std::string(placementId)}});
    // A placement that was never created gets the record but no callback, not even onShowFailed.
    Icon* found = icon(placementId);
    if (!found) return;
    const std::string placement(placementId);
    const int creation = found->creation;
    if (!found->available || found->playing || behaviour_.showFailure || behaviour_.showRefusal) {
        // Playing is tested first because a playing icon is also unavailable and would otherwise
        // be reported as NotAvailable. Error is left for an available, idle icon whose network is
        // set to fail or refuse shows.
        const auto reason = found->playing     ? engine::OdeeoShowFailReason::AlreadyPlaying
                            : found->available ? engine::OdeeoShowFailReason::Error
                                               : engine::OdeeoShowFailReason::NotAvailable;
        // Written out instead of using later, whose step receives only this object and the icon,
        // while this answer also needs the placement and the reason.
        threads_.worker(kThread).after(0, [this, alive = alive_, placement, creation, reason] {
            engine::MainThreadDispatcher::post([this, alive, placement, creation, reason] {
                if (!*alive) return;
                Icon* live = icon(placement);
                if (!live || live->creation != creation || !live->callbacks.onShowFailed) return;
                live->callbacks.onShowFailed(placement, reason, "the test ad was not shown");
            });
        });
        return;
    }
    // Changed at once, though the callbacks come later: a second showAd straight after this one
    // already gets AlreadyPlaying.
    found->available = false;
    found->playing = true;
    // The ad comes on at once, sounds for the clip's length and closes as finished; its icon
    // keeps the linked rectangle's last place while it plays.
    TestAdShow show;
    show.network = kNetwork;
    show.kind = engine::AdKind::Audio;
    show.placement = placement;
    show.frame = found->rect ? std::optional(found->rect->screenRect()) : std::nullopt;
    // Holds the handle, not a pointer, so a rectangle destroyed during the play is noticed. No
    // value is returned when it is gone or inactive.
    show.follow = [rect = found->rect]() -> std::optional<engine::UiRect> {
        const engine::RectTransform* live = rect.get();
        if (!live || !live->gameObject().activeInHierarchy()) return std::nullopt;
        return live->screenRect();
    };
    // Only clicks are passed on from the presenter; the end of the ad comes from the timed finish
    // below.
    found->shown = showThrough(presenter_, std::move(show),
                               [this, alive = alive_, placement, creation](TestAdPresented what) {
                                   if (!*alive) return;
                                   Icon* live = icon(placement);
                                   if (!live || live->creation != creation) return;
                                   if (what == TestAdPresented::Clicked && live->callbacks.onClick)
                                       live->callbacks.onClick();
                               });
    // Deferred even with no delay, so that the game's handlers do not run inside showAd. They hear
    // of the lost availability before onShow.
    later(placement, creation, 0, [](OdeeoStandIn&, Icon& live) {
        if (engine::Audio* a = audio()) live.sound = a->startSound(kTestAudioAdClip, kClipVolume, true);
        if (live.callbacks.onAvailabilityChanged) live.callbacks.onAvailabilityChanged(false);
        if (live.callbacks.onShow) live.callbacks.onShow();
    });
    later(placement, creation, clipMillis_, [](OdeeoStandIn& self, Icon& live) { self.finish(live); });
}

// Reached only when a play runs its full length, so an icon removed or recreated midway reports
// neither impression nor close.
void OdeeoStandIn::finish(Icon& live) {
    if (!live.playing) return;
    live.playing = false;
    if (live.sound)
        if (engine::Audio* a = audio()) a->stopSound(live.sound);
    live.sound = 0;
    if (live.shown) hideThrough(presenter_, live.shown);
    live.shown = 0;
    engine::OdeeoImpression impression{
        "sandbox-session", "AudioIconAd", "", "us", 0.004, "sandbox-transaction", ""};
    if (live.callbacks.onImpression) live.callbacks.onImpression(impression);
    // Another handler may run meanwhile: each is called only while this creation lives.
    const int creation = live.creation;
    // An icon does not know its own placement, so the name is found by comparing addresses. It is
    // needed for the refill queued below.
    std::string placement;
    for (const auto& [name, icon] : icons_)
        if (icon.get() == &live) placement = name;
    if (live.callbacks.onClose) live.callbacks.onClose(engine::OdeeoCloseReason::Finished);
    // Uses the copied name and number because an onClose handler may have replaced the icon; the
    // queued step then finds a different creation and is dropped.
    if (behaviour_.fill) later(placement, creation, behaviour_.delayMillis, &OdeeoStandIn::becomeAvailable);
}

void OdeeoStandIn::becomeAvailable(OdeeoStandIn&, Icon& live) {
    // Keeps onAvailabilityChanged(true) to real changes from unavailable to available.
    if (live.available || live.playing) return;
    live.available = true;
    if (live.callbacks.onAvailabilityChanged) live.callbacks.onAvailabilityChanged(true);
}

// Waits on the worker, then runs the step on the main thread, where the icon is looked up afresh.
// For example, a step queued for creation 1 is dropped once the icon has been removed (2) or
// created again (3).
void OdeeoStandIn::later(const std::string& placementId, int creation, int64_t delayMillis, Step step) {
    threads_.worker(kThread).after(delayMillis, [this, alive = alive_, placementId, creation, step] {
        engine::MainThreadDispatcher::post([this, alive, placementId, creation, step] {
            if (!*alive) return;
            Icon* live = icon(placementId);
            if (live && live->creation == creation) step(*this, *live);
        });
    });
}

void OdeeoStandIn::removeAd(std::string_view placementId) {
    engine::ServiceReports::sdk(kService, "removeAd", {{"placement", std::string(placementId)}});
    auto it = icons_.find(placementId);
    if (it == icons_.end()) return;
    Icon& gone = *it->second;
    if (gone.sound)
        if (engine::Audio* a = audio()) a->stopSound(gone.sound);
    if (gone.shown) hideThrough(presenter_, gone.shown);
    // Kept as a dead creation, so that the next one counts on and nothing of this one answers.
    auto dead = std::make_unique<Icon>();
    // If the entry were erased, the next creation would start again at 1 and steps left over from
    // the first creation 1 would match it.
    dead->creation = gone.creation + 1;
    it->second = std::move(dead);
}

// Recorded only: a running clip and the queued steps are not held back here.
void OdeeoStandIn::applicationPause(bool paused) {
    engine::ServiceReports::sdk(kService, "applicationPause", {{"paused", paused ? "true" : "false"}});
}

}  // namespace host
