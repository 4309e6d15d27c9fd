#include "content/ScreenKit.h"

#include <utility>

namespace muster::content {

using namespace engine;

GameObject& rectChild(GameObject& parent, std::string name) {
    GameObject& o = GameObject::create(std::move(name), &parent);
    o.addComponent<RectTransform>();
    return o;
}

GameObject& stretched(GameObject& parent, const char* name) {
    GameObject& o = rectChild(parent, name);
    o.getComponent<RectTransform>()->stretch();
    return o;
}

RectTransform& audioAdSlot(GameObject& screen) {
    // A small square at the right edge, below the coin counter, clear of the road's middle
    // where the coming gates stand.
    constexpr Vec2 kSlotSize{200, 200};
    constexpr Vec2 kSlotCorner{-30, -340};  // its upper right corner
    RectTransform& slot = *rectChild(screen, "AudioAdSlot").getComponent<RectTransform>();
    // Pivoted at its centre, as the audio ad's own rectangle is, which takes the slot's layout
    // values but keeps its own pivot.
    slot.place({1, 1}, kSlotSize, kSlotCorner - kSlotSize * 0.5f);
    slot.pivot = {0.5f, 0.5f};
    return slot;
}

Text& darkText(GameObject& parent, const char* name, const char* text, float size, Vec2 box) {
    Text& t = kit::label(parent, name, text, size, box);
    t.colour = palette::textDark;
    t.outlineWidth = 0;
    return t;
}

}  // namespace muster::content
