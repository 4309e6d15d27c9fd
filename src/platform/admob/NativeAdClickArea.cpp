#include "platform/admob/NativeAdClickArea.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace engine::admob {

void NativeAdClickArea::onPointerClick(const PointerEventData&) {
    if (ad_ == 0) return;
    // Where the object has a box collider, only an enabled one makes the tap the ad's click.
    if (auto* box = gameObject().getComponent<BoxCollider>(); box && !box->enabled()) return;
    if (NativeAdBackend* backend = NativeAdBackend::currentOrNull()) backend->click(ad_);
}

}  // namespace engine::admob
