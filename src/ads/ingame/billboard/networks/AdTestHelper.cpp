/*
 * Puts the given texture on surfaces whose mesh material already has one, and marks a board loaded
 * before showing its ads.
 */
#include "ads/ingame/billboard/networks/AdTestHelper.h"

#include "platform/graphics/MeshRenderer.h"

namespace muster {

void AdTestObject::prepareSurfaces(const std::shared_ptr<engine::Texture2D>& ttdf) {
    for (auto& [object, info] : dicAds)
        if (info->mesh && info->mesh->material().hasTexture()) info->mesh->material().mainTexture = ttdf;
}

void AdTestObject::settleShown() {
    isAdLoaded = true;
    showAds();
}

}  // namespace muster
