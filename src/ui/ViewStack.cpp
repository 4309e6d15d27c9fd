/*
 * Fits a copied view to its parent: position and scale are reset before a rectangle transform, if
 * present, is stretched.
 */
#include "ui/ViewStack.h"

#include "platform/ui/RectTransform.h"

namespace muster::GamePlugins::views {

void placeFullScreen(engine::GameObject& object) {
    object.transform().setLocalPosition(engine::Vec3(0));
    object.transform().setLocalScale(engine::Vec3(1));
    if (auto* rect = object.getComponent<engine::RectTransform>()) rect->stretch(0);
}

}  // namespace muster::GamePlugins::views
