/*
 * Records the app's calls to two ad services and answers activated boards with a painted test
 * picture. The setters end in a record; init of Adverty and board activations also queue an answer
 * that waits on a worker and is then posted to the main thread, where objects and event handlers
 * are touched. Since a board or the service may go away during the delay, answers carry handles
 * and weak pointers and check them on arrival. For both services init comes first: Gadsme ignores
 * earlier activations, and Adverty needs an open session when a unit's answer arrives.
 */
#include "host/sandbox/BillboardStandIns.h"

#include "host/sandbox/BillboardPainter.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/ads/AdKinds.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Handle.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/device/LinkOpening.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

namespace host {

namespace {
// A null camera is a valid argument and is recorded as "none".
std::string cameraName(engine::Camera* camera) {
    return camera ? camera->gameObject().name() : "none";
}

std::string flag(bool on) {
    return on ? "true" : "false";
}

// The string is built once, on the first call, and later calls return a reference to that same
// object.
const std::string& billboardKind() {
    static const std::string kind(engine::adKindName(engine::AdKind::Billboard));
    return kind;
}

// Shared by init and setUserData, so both records carry the same fields. The consent is
// dereferenced only when it is present; otherwise the record says "none".
engine::ServiceArgs userArgs(const engine::AdvertyUserData& user) {
    return {{"age", std::to_string(user.ageSegment)},
            {"gender", std::to_string(user.gender)},
            {"consent", user.consent ? *user.consent : "none"}};
}
}  // namespace

// ---- Gadsme ----

GadsmeStandIn::GadsmeStandIn(const SandboxConfig& config, SandboxThreads& threads)
    : behaviour_(config.network(kNetwork)), threads_(threads) {}

// Opens the gate that placementActive checks. A placement activated before this is not remembered,
// so it gets an answer only when it is made active again.
void GadsmeStandIn::init() {
    engine::ServiceReports::sdk("gadsme", "init");
    started_ = true;
}

void GadsmeStandIn::setConsent(std::string_view tcString) {
    engine::ServiceReports::sdk("gadsme", "setConsent", {{"consent", std::string(tcString)}});
}

void GadsmeStandIn::setMainCamera(engine::Camera* camera) {
    engine::ServiceReports::sdk("gadsme", "setMainCamera", {{"camera", cameraName(camera)}});
}

void GadsmeStandIn::setInteractionHandling(bool enabled) {
    engine::ServiceReports::sdk("gadsme", "setInteractionHandling", {{"enabled", flag(enabled)}});
}

void GadsmeStandIn::triggerInteraction(engine::GadsmePlacement& placement) {
    engine::ServiceReports::sdk("gadsme", "triggerInteraction",
                                {{"placement", placement.gameObject().name()}});
    // With no opener installed the interaction is still recorded, and nothing opens.
    if (engine::LinkOpening* opener = engine::LinkOpening::currentOrNull()) opener->open(kAdvertiserLink);
}

void GadsmeStandIn::placementActive(engine::GadsmePlacement& placement, bool active) {
    if (active && started_) answer(placement);
}

void GadsmeStandIn::answer(engine::GadsmePlacement& placement) {
    engine::Handle<engine::GadsmePlacement> handle(&placement);
    const bool fills = behaviour_.fill;
    threads_.worker(kThread).after(behaviour_.delayMillis, [handle, fills] {
        engine::MainThreadDispatcher::post([handle, fills] {
            // The handle is resolved here, on the main thread and right before use, because the
            // placement may have been destroyed during the delay.
            engine::GadsmePlacement* live = handle.get();
            // A board taken back meanwhile hears nothing.
            if (!live || !live->gameObject().activeInHierarchy()) return;
            if (!fills) {
                live->raiseContentFailed();
                return;
            }
            engine::ServiceReports::adShown(kNetwork, billboardKind());
            live->raiseContentLoaded(kPainted, sharedBillboardPicture(kNetwork, kPainted));
        });
    });
}

// ---- Adverty ----

AdvertyStandIn::AdvertyStandIn(const SandboxConfig& config, SandboxThreads& threads)
    : behaviour_(config.network(kNetwork)), threads_(threads) {}

void AdvertyStandIn::setSandboxMode(bool on) {
    engine::ServiceReports::sdk("adverty", "setSandboxMode", {{"on", flag(on)}});
}

void AdvertyStandIn::setPlatform(Platform platform) {
    engine::ServiceReports::sdk("adverty", "setPlatform",
                                {{"platform", platform == Platform::Mobile ? "mobile" : "desktop"}});
}

void AdvertyStandIn::setRestrictUserData(bool on) {
    engine::ServiceReports::sdk("adverty", "setRestrictUserData", {{"on", flag(on)}});
}

void AdvertyStandIn::setApiKey(std::string_view key) {
    // The key is a secret: only whether one was given.
    engine::ServiceReports::sdk("adverty", "setApiKey", {{"key", key.empty() ? "<none>" : "<set>"}});
}

void AdvertyStandIn::setMainCamera(engine::Camera* camera) {
    engine::ServiceReports::sdk("adverty", "setMainCamera", {{"camera", cameraName(camera)}});
}

// The session does not open inside this call: session_ stays false until the delayed answer runs
// on the main thread. Without fill it is never set, so units stay unpainted.
void AdvertyStandIn::init(const engine::AdvertyUserData& user) {
    engine::ServiceReports::sdk("adverty", "init", userArgs(user));
    const bool fills = behaviour_.fill;
    std::weak_ptr<AdvertyStandIn> weak = weak_from_this();
    threads_.worker(kThread).after(behaviour_.delayMillis, [weak, fills] {
        engine::MainThreadDispatcher::post([weak, fills] {
            auto self = weak.lock();
            if (!self) return;
            auto& events = self->events;
            if (!fills) {
                if (events.sessionActivationFailed) events.sessionActivationFailed();
                return;
            }
            // Set before the event is raised, so a handler of sessionActivated already finds the
            // session open.
            self->session_ = true;
            if (events.sessionActivated) events.sessionActivated();
        });
    });
}

void AdvertyStandIn::setUserData(const engine::AdvertyUserData& user) {
    engine::ServiceReports::sdk("adverty", "setUserData", userArgs(user));
}

void AdvertyStandIn::unitActive(engine::AdvertyUnit& unit, bool active) {
    if (active) activate(unit);
}

// The session is checked on arrival, not here. With a delay of 300 ms, init at 0 and a unit
// activated at 10, the session opens at about 300 and the unit's answer at about 310 finds it
// open. A unit whose answer arrives before that is skipped and not retried.
void AdvertyStandIn::activate(engine::AdvertyUnit& unit) {
    engine::Handle<engine::AdvertyUnit> handle(&unit);
    std::weak_ptr<AdvertyStandIn> weak = weak_from_this();
    threads_.worker(kThread).after(behaviour_.delayMillis, [weak, handle] {
        engine::MainThreadDispatcher::post([weak, handle] {
            auto self = weak.lock();
            engine::AdvertyUnit* live = handle.get();
            if (!self || !live || !self->session_ || !live->gameObject().activeInHierarchy()) return;
            // The content and picture are in place before the record and the event, so a handler
            // of unitActivated sees the finished board.
            live->content = kPainted;
            live->picture = sharedBillboardPicture(kNetwork, kPainted);
            engine::ServiceReports::adShown(kNetwork, billboardKind());
            if (self->events.unitActivated) self->events.unitActivated(*live);
        });
    });
}

}  // namespace host
