/*
 * Walks the children in order and picks each icon's sprite by its index; a child without an image
 * still uses up a place.
 */
#include "game/screens/KeyDisplay.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace muster {

void KeyDisplay::UpdateKeyDisplay(int key) {
    int i = 0;
    for (auto& child : gameObject().children()) {
        if (auto* icon = child->getComponent<engine::Image>()) icon->setSprite(i < key ? keySprite : hideKey);
        ++i;
    }
}

}  // namespace muster
