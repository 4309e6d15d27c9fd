/*
 * Connects the billboard pool to the Adverty service. onStart sets the service up, installs the
 * event table, starts it with the stored consent and then hands it a camera. From then on an
 * activated unit travels from the service through billboardOf to its board, which marks itself and
 * the matching surface loaded, puts the unit's picture there and shows its ads. Camera and consent
 * changes are passed straight on to the service.
 */
#include "ads/ingame/billboard/networks/AdvertyHelper.h"

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdKeys.h"
#include "app/SDKManager.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
// A stored string of 10 characters is left out at start; one of 11 is passed on.
constexpr size_t kStoredConsentAbove = 10;
}  // namespace

void AdvertyObject::UnitActivated(engine::GameObject& ad) {
    isAdLoaded = true;
    // The board counts as loaded even when the unit's object is not one of its surfaces; just the
    // picture step is skipped then.
    if (BaseAdInfo* info = surfaceOn(&ad)) {
        info->isAdLoaded = true;
        if (auto* unit = ad.getComponent<engine::AdvertyUnit>()) showOnSurface(*info, unit->picture);
    }
    showAds();
}

// A unit with no parent or grandparent, or a grandparent without the component, gives null, and
// the event route drops the event.
AdvertyObject* AdvertyHelper::billboardOf(engine::AdvertyUnit& unit) {
    engine::GameObject* board = unit.gameObject().parent();
    engine::GameObject* root = board ? board->parent() : nullptr;
    return root ? root->getComponent<AdvertyObject>() : nullptr;
}

void AdvertyHelper::onStart() {
    auto& service = engine::AdvertyService::current();
    service.setSandboxMode(false);
    service.setPlatform(engine::AdvertyService::Platform::Mobile);
    service.setRestrictUserData(false);
    if (SDKManager* sdk = SDKManager::Instance(); sdk && sdk->isAdCanvasSandbox) service.setSandboxMode(true);
    engine::AdvertyUserData user;
    std::string stored = PlayerPrefsBase::Instance().get(ad_keys::kInGameConsent);
    if (stored.size() > kStoredConsentAbove) user.consent = stored;
    // A key already set on the helper before this point is kept.
    if (ANDROID_API_KEY.empty()) ANDROID_API_KEY = AdIdsConfig::AdvertyApiKey();
    service.setApiKey(ANDROID_API_KEY);
    // The service holds the route beyond this call, so it captures a handle and tests it instead
    // of relying on a raw this.
    engine::Handle<AdvertyHelper> self(this);
    auto route = [self](engine::AdvertyUnit& unit) {
        if (!self) return;
        if (AdvertyObject* board = billboardOf(unit)) board->UnitActivated(unit.gameObject());
    };
    auto none = [](engine::AdvertyUnit&) {};
    service.events = engine::AdvertyEvents{.sessionActivationFailed = [] {},
                                           .sessionTerminated = [] {},
                                           .sessionActivated = [] {},
                                           .unitActivated = route,
                                           .unitActivationFailed = none,
                                           .unitDeactivated = none,
                                           .unitViewed = none,
                                           .adDelivered = none,
                                           .adCompleted = none};
    service.init(user);
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    onChangeCamera(manager ? manager->mainCam.get() : nullptr);
}

void AdvertyHelper::onChangeCamera(engine::Camera* newCamera) {
    if (!newCamera) newCamera = engine::Camera::main(engine::Engine::current());
    PooledAdCanvas::onChangeCamera(newCamera);
    engine::AdvertyService::current().setMainCamera(newCamera);
}

void AdvertyHelper::onCMPOK(const std::string& iABTCv2String) {
    engine::AdvertyUserData user;
    user.consent = iABTCv2String;
    engine::AdvertyService::current().setUserData(user);
}

}  // namespace muster
