#include "ads/core/AdsNativeObject.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace muster {

void AdsNativeObject::setEnableClick(bool isEnable) {
    enableClick_ = isEnable;
    // The ad's own tap target, when a loaded ad put one in the box.
    if (auto* target = gameObject().getComponentInChildren<engine::Selectable>(true))
        target->setInteractable(isEnable);
}

}  // namespace muster
