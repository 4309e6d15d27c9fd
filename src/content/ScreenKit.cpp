#include "content/ScreenKit.h"

namespace muster::content {

using namespace engine;

GameObject& stretched(GameObject& parent, const char* name) {
    GameObject& o = GameObject::create(name, &parent);
    o.addComponent<RectTransform>().stretch();
    return o;
}

Text& darkText(GameObject& parent, const char* name, const char* text, float size, Vec2 box) {
    Text& t = kit::label(parent, name, text, size, box);
    t.colour = palette::textDark;
    t.outlineWidth = 0;
    return t;
}

}  // namespace muster::content
