/*
 * Joins the billboard pool to the Gadsme service and finds taps on the boards itself. Content
 * events reach a board through the subscriptions made in attachSurfaceEvents, and the board then
 * updates its loaded flag and shows its ads. In onUpdate the frame's pointer events go through
 * readTaps, which calls hitAt for what lies under a press and keeps the press in a member between
 * frames. A finished tap triggers the placement's interaction, is logged, and may start the hold
 * on app-open ads.
 */
#include "ads/ingame/billboard/networks/GadsmeHelper.h"

#include "ads/core/AdKeys.h"
#include "ads/ingame/billboard/AdCanvasLayer.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
// A stored consent string is passed at start only when longer than this.
constexpr size_t kStoredConsentAbove = 10;
}  // namespace

// ---- billboard ----

void GadsmeObject::attachSurfaceEvents() {
    // The placements keep these callbacks, so they hold a handle to the board and do nothing once
    // it is gone.
    engine::Handle<GadsmeObject> self(this);
    for (auto& [object, info] : dicAds) {
        auto* placement = static_cast<GadsmeInfo*>(info)->placement;
        if (!placement) continue;
        placement->subscribe(
            {}, {}, {},
            [self](engine::GadsmePlacement& p) {
                if (auto* b = self.get()) b->onContentFailedEvent(p);
            },
            [self](engine::GadsmePlacement& p) {
                if (auto* b = self.get()) b->onContentLoadedEvent(p);
            });
    }
}

void GadsmeObject::prepareSurfaces(const std::shared_ptr<engine::Texture2D>&) {
    for (auto& [object, info] : dicAds)
        if (auto* placement = static_cast<GadsmeInfo*>(info)->placement) {
            placement->fallback = nullptr;
            placement->showFallbackWhileLoading = false;
        }
}

void GadsmeObject::afterShow() {
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    for (auto& [object, info] : dicAds)
        if (auto* placement = static_cast<GadsmeInfo*>(info)->placement)
            placement->fallback = manager ? manager->textureDefault : nullptr;
}

void GadsmeObject::onContentLoadedEvent(engine::GadsmePlacement& placement) {
    isAdLoaded = true;
    // A placement whose object is not a surface of this board still marks the board loaded, but no
    // picture is set.
    if (BaseAdInfo* info = surfaceOn(&placement.gameObject())) {
        info->isAdLoaded = true;
        showOnSurface(*info, placement.picture);
    }
    showAds();
}

void GadsmeObject::onContentFailedEvent(engine::GadsmePlacement&) {
    // The flag is worked out again from the surfaces, so one failed placement does not unload a
    // board that has another loaded surface.
    isAdLoaded = anySurfaceLoaded();
    if (isAdLoaded) showAds();
}

// ---- network ----

void GadsmeHelper::onStart() {
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    onChangeCamera(manager ? manager->mainCam.get() : nullptr);
    auto& service = engine::GadsmeService::current();
    service.init();
    std::string stored = PlayerPrefsBase::Instance().get(ad_keys::kInGameConsent);
    if (stored.size() > kStoredConsentAbove) service.setConsent(stored);
    // Taps are detected in onUpdate and passed on with triggerInteraction, so the service's own
    // handling is turned off.
    service.setInteractionHandling(false);
}

void GadsmeHelper::onChangeCamera(engine::Camera* newCamera) {
    PooledAdCanvas::onChangeCamera(newCamera);
    engine::GadsmeService::current().setMainCamera(newCamera);
}

void GadsmeHelper::onCMPOK(const std::string& iABTCv2String) {
    engine::GadsmeService::current().setConsent(iABTCv2String);
}

// Answers in a fixed order: UI first, then the camera, then the ray. A press over blocking UI
// therefore reports blocked even when there is no camera, and a ray that meets nothing leaves
// placement null.
billboard::PressHit GadsmeHelper::hitAt(engine::Vec2 point) {
    billboard::PressHit hit;
    engine::Engine& engine = engine::Engine::current();
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    if (engine::EventSystem* events = engine::EventSystem::currentOrNull()) {
        std::vector<std::string> names;
        for (engine::GameObject* o : events->hitsUnder(point)) names.push_back(o->name());
        // Without a manager the ignore text is empty, so a hit on any named UI object blocks the
        // press.
        if (billboard::uiBlocks(names, manager ? manager->nameUiObIgnore : std::string())) {
            hit.blocked = true;
            return hit;
        }
    }
    engine::Camera* camera = mainCamera.get();
    if (!camera) camera = engine::Camera::main(engine);
    if (!camera) {
        hit.noCamera = true;
        return hit;
    }
    engine::Ray ray = engine::Screen::of(engine).screenPointToRay(*camera, point);
    // The ray meets colliders on the default layer as well as the billboard layer, so an ordinary
    // object standing in front of a board takes the hit, and the placement behind it is not found.
    const engine::LayerMask mask = engine::layerBit(kDefaultLayer) | engine::layerBit(kAdCanvasLayer);
    const float length = manager ? manager->lenghtRayClick : 0;
    if (auto found = engine::PhysicsWorld::of(engine).raycast(ray.origin, ray.direction, length, mask))
        if (found->collider)
            hit.placement = found->collider->gameObject().getComponent<engine::GadsmePlacement>();
    return hit;
}

void GadsmeHelper::onUpdate() {
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    // With no board in use, no manager or clicks switched off, pointer events are left unread, yet
    // the pool is still updated below.
    if (!pool.listAdsUse.empty() && manager && manager->isEnableClick) {
        engine::Input* input = engine::Input::currentOrNull();
        if (input) {
            billboard::TapFrame frame =
                billboard::readTaps(press, input->pointerEvents(), SdkUtil::CurrentTimeMilis(),
                                    [this](engine::Vec2 p) { return hitAt(p); });
            for (engine::GadsmePlacement* placement : frame.taps) {
                placement->triggerInteraction();
                onclickGadsme();
            }
            // Taps completed before the press that found no camera have already been passed on
            // above; what is skipped is the pool update.
            if (frame.noCamera) return;
        }
    }
    pool.update();
}

void GadsmeHelper::onclickGadsme() {
    FIRhelper::logEvent("Gadsme_onclick");
    // A mask of 0x11 has bit 0x01 and starts the hold; a mask of 0x10 does not, though the tap is
    // logged either way.
    if (PlayerPrefsBase::Instance().get(ad_keys::kBillboardClickMask) & kHoldBit) hold.begin(*this);
}

void GadsmeHelper::onApplicationPause(bool paused) {
    hold.onPause(*this, paused);
}

}  // namespace muster
