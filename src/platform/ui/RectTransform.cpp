/*
 * Turns anchors, pivot, size delta and the Transform's position, scale and z turn into screen
 * rectangles, and tests points against them. layoutFrameOf climbs from an object to its root
 * canvas or the bare screen, and on the way back frameIn lays out each RectTransform inside its
 * parent's frame. No frame is kept here: screenFrame, size and screenToNormalized repeat the climb
 * on each call. Layout is y up in canvas units while frames are y down in pixels, and frameIn is
 * where the two meet.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

float safeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

// With y down, (1, 0) turned by 90 gives (0, -1): a point on the right goes to the top.
Vec2 turnOnScreen(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float a = degrees * kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// Turns the point back about the centre instead of turning the rectangle. The left and top edges
// count as inside, the right and bottom ones do not, so touching rectangles never share a point
// and an empty one holds none.
bool LayoutFrame::contains(Vec2 p) const {
    if (rotation != 0) p = centre() + turnOnScreen(p - centre(), -rotation);
    return p.x >= rect.x && p.x < rect.x + rect.w && p.y >= rect.y && p.y < rect.y + rect.h;
}

Vec2 LayoutFrame::turned(Vec2 p) const {
    return rotation == 0 ? p : centre() + turnOnScreen(p - centre(), rotation);
}

UiRect LayoutFrame::bounds() const {
    if (rotation == 0) return rect;
    const Vec2 corners[4] = {turned({rect.x, rect.y}), turned({rect.x + rect.w, rect.y}),
                             turned({rect.x, rect.y + rect.h}), turned({rect.x + rect.w, rect.y + rect.h})};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float RectTransform::localTurn() const {
    const Quat q = transform().localRotation();
    if (q.z == 0) return 0;
    // The twist about z alone: a UI object tipped about x or y (a card flip) keeps its layout.
    float z = 2 * std::atan2(q.z, q.w) * kRad2Deg;
    // atan2 yields the half angle, so the doubled one can lie a full turn away: 270 becomes -90,
    // and -180 becomes 180.
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

Vec3 RectTransform::anchoredPosition3D() const {
    return transform().localPosition();
}

void RectTransform::setAnchoredPosition3D(Vec3 position) {
    transform().setLocalPosition(position);
}

// Moves the lower-left corner and holds the upper-right one. With pivot 0.5, size 100 and position
// 0, changing the offset from -50 to -30 gives size 80 and position 10, so the far edge stays at
// 50.
void RectTransform::setOffsetMin(Vec2 offset) {
    Vec2 delta = offset - offsetMin();
    sizeDelta -= delta;
    setAnchoredPosition(anchoredPosition() + delta * (Vec2(1) - pivot));
}

// The mirror case: shifting by delta * pivot cancels the growth on the lower-left side, so
// offsetMin is unchanged.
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
    // Back to canvas units, since size deltas and positions are in units. A parent scaled to zero
    // counts as having no size.
    const Vec2 parentSize{safeDivide(parent.rect.w, parentScale.x), safeDivide(parent.rect.h, parentScale.y)};
    const Vec2 anchorLow = parentSize * anchorMin;
    const Vec2 anchorHigh = parentSize * anchorMax;
    // With the anchors together this is just the size delta; with them apart it follows the
    // parent's size.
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
    // Flips y: in a parent 800 pixels high at y 0 and scale 2, an element 100 pixels high with its
    // lower edge 10 units up gets y = 800 - 20 - 100 = 680.
    out.rect.y = parent.rect.y + parent.rect.h - low.y * parentScale.y - out.rect.h;
    // A negative size, from a size delta below minus the anchored area or from a negative scale,
    // ends as an empty rectangle, not a mirrored one.
    if (out.rect.w < 0) {
        out.rect.x += out.rect.w;
        out.rect.w = 0;
    }
    if (out.rect.h < 0) out.rect.h = 0;
    out.unitScale = parentScale * scale;

    // Turns: the element's own about its pivot, then every turn above it about the parent's
    // centre; the rectangle keeps its size and moves with its centre.
    const float turn = localTurn();
    if (turn != 0 || parent.rotation != 0) {
        Vec2 centre = out.centre();
        if (turn != 0) {
            // The pivot is measured y up, hence 1 - pivot.y. This turn must come before the
            // parent's, because the pivot point is still in the parent's unturned space.
            const Vec2 pivotPoint{out.rect.x + pivot.x * out.rect.w, out.rect.y + (1 - pivot.y) * out.rect.h};
            centre = pivotPoint + turnOnScreen(centre - pivotPoint, turn);
        }
        centre = parent.turned(centre);
        out.rect.x = centre.x - out.rect.w * 0.5f;
        out.rect.y = centre.y - out.rect.h * 0.5f;
        out.rotation = parent.rotation + turn;
    }
    return out;
}

LayoutFrame RectTransform::screenFrame() const {
    return layoutFrameOf(gameObject());
}

Vec2 RectTransform::size() const {
    LayoutFrame f = screenFrame();
    return {safeDivide(f.rect.w, f.unitScale.x), safeDivide(f.rect.h, f.unitScale.y)};
}

// Undoes the turn, then measures from the lower-left corner. The result is not clamped: points
// outside give values below 0 or above 1. A side of zero length gives 0.
Vec2 RectTransform::screenToNormalized(Vec2 p) const {
    LayoutFrame f = screenFrame();
    if (f.rotation != 0) p = f.centre() + turnOnScreen(p - f.centre(), -f.rotation);
    UiRect r = f.rect;
    return {safeDivide(p.x - r.x, r.w), safeDivide(r.y + r.h - p.y, r.h)};
}

// A canvas that is not the root does not end the climb; it is laid out like any other object.
LayoutFrame layoutFrameOf(const GameObject& object) {
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->rootFrame();
    LayoutFrame parent;
    if (object.parent()) {
        parent = layoutFrameOf(*object.parent());
    } else {
        // With no engine, or no Screen service in it, the default size stands in, so layout still
        // gives usable numbers.
        Engine* engine = Engine::currentOrNull();
        Screen* screen = engine ? engine->service<Screen>() : nullptr;
        parent.rect = {0, 0, float(screen ? screen->width() : Screen::kDefaultWidth),
                       float(screen ? screen->height() : Screen::kDefaultHeight)};
    }
    if (auto* rect = object.getComponent<RectTransform>()) return rect->frameIn(parent);
    return parent;
}

}  // namespace engine
