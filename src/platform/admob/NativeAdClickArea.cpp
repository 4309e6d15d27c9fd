#include "platform/admob/NativeAdClickArea.h"

namespace engine::admob {

void NativeAdClickArea::onPointerClick(const PointerEventData&) {
    if (ad_ == 0) return;
    if (NativeAdBackend* backend = NativeAdBackend::currentOrNull()) backend->click(ad_);
}

}  // namespace engine::admob
