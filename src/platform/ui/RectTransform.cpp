#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

float safeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

void RectTransform::setOffsetMin(Vec2 offset) {
    Vec2 delta = offset - offsetMin();
    sizeDelta -= delta;
    setAnchoredPosition(anchoredPosition() + delta * (Vec2(1) - pivot));
}

void RectTransform::setOffsetMax(Vec2 offset) {
    Vec2 delta = offset - offsetMax();
    sizeDelta += delta;
    setAnchoredPosition(anchoredPosition() + delta * pivot);
}

void RectTransform::place(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    setAnchoredPosition(position);
}

void RectTransform::stretch(float inset) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Vec2(0.5f);
    sizeDelta = Vec2(-2 * inset);
    setAnchoredPosition(Vec2(0));
}

void RectTransform::stretchBetween(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    pivot = Vec2(0.5f);
    sizeDelta = Vec2(0);
    setAnchoredPosition(Vec2(0));
}

LayoutFrame RectTransform::frameIn(const LayoutFrame& parent) const {
    const Vec2 parentScale = parent.unitScale;
    const Vec2 parentSize{safeDivide(parent.rect.w, parentScale.x), safeDivide(parent.rect.h, parentScale.y)};
    const Vec2 anchorLow = parentSize * anchorMin;
    const Vec2 anchorHigh = parentSize * anchorMax;
    const Vec2 own = (anchorHigh - anchorLow) + sizeDelta;
    const Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition();
    const Vec3 s3 = transform().localScale();
    const Vec2 scale{s3.x, s3.y};
    const Vec2 scaled = own * scale;
    const Vec2 low = pivotAt - scaled * pivot;  // lower-left, y up from the parent's bottom

    LayoutFrame out;
    out.rect.x = parent.rect.x + low.x * parentScale.x;
    out.rect.w = scaled.x * parentScale.x;
    out.rect.h = scaled.y * parentScale.y;
    out.rect.y = parent.rect.y + parent.rect.h - low.y * parentScale.y - out.rect.h;
    if (out.rect.w < 0) {
        out.rect.x += out.rect.w;
        out.rect.w = 0;
    }
    if (out.rect.h < 0) out.rect.h = 0;
    out.unitScale = parentScale * scale;
    return out;
}

LayoutFrame RectTransform::screenFrame() const {
    return layoutFrameOf(gameObject());
}

Vec2 RectTransform::size() const {
    LayoutFrame f = screenFrame();
    return {safeDivide(f.rect.w, f.unitScale.x), safeDivide(f.rect.h, f.unitScale.y)};
}

Vec2 RectTransform::screenToNormalized(Vec2 p) const {
    UiRect r = screenRect();
    return {safeDivide(p.x - r.x, r.w), safeDivide(r.y + r.h - p.y, r.h)};
}

LayoutFrame layoutFrameOf(const GameObject& object) {
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->rootFrame();
    LayoutFrame parent;
    if (object.parent()) {
        parent = layoutFrameOf(*object.parent());
    } else {
        Engine* engine = Engine::currentOrNull();
        Screen* screen = engine ? engine->service<Screen>() : nullptr;
        parent.rect = {0, 0, float(screen ? screen->width() : Screen::kDefaultWidth),
                       float(screen ? screen->height() : Screen::kDefaultHeight)};
    }
    if (auto* rect = object.getComponent<RectTransform>()) return rect->frameIn(parent);
    return parent;
}

}  // namespace engine
