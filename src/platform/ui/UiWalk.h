#pragma once
// One walk over every canvas's tree in drawing order, shared by drawing, hit-testing and the
// list of visible controls so that all three see the same layout. For each active object it
// works out the frame, the alpha and the interactable and raycast-blocking flags of the groups
// above it, and the clip of the masks above it, and hands that to a visitor:
//   bool enter(const UiNode&)   // false skips the object's children
//   void pushClip(const UiRect&), void popClip()

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace engine {

struct UiNode {
    GameObject* object = nullptr;
    LayoutFrame frame;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    UiRect clip;  // valid when clipped
};

inline UiRect intersectRects(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool rectContains(const UiRect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

namespace detail {

template <class Visitor>
void walkUiNode(GameObject& object, const UiNode& parent, bool isCanvasRoot, Visitor& visitor) {
    if (!object.activeSelf() || object.destroyPending()) return;
    UiNode node = parent;
    node.object = &object;
    bool masked = false;
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->alive()) continue;
        if (auto* rect = componentCast<RectTransform>(c)) {
            if (!isCanvasRoot) node.frame = rect->frameIn(parent.frame);
        } else if (auto* group = componentCast<CanvasGroup>(c)) {
            if (!group->enabled()) continue;
            if (group->ignoreParentGroups) {
                node.alpha = group->alpha;
                node.interactable = group->interactable;
                node.blocksRaycasts = group->blocksRaycasts;
            } else {
                node.alpha *= group->alpha;
                node.interactable = node.interactable && group->interactable;
                node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (componentCast<Mask>(c) && c->enabled()) {
            masked = true;
        }
    }
    if (!visitor.enter(node)) return;
    if (masked) {
        node.clip = node.clipped ? intersectRects(node.clip, node.frame.bounds()) : node.frame.bounds();
        node.clipped = true;
        visitor.pushClip(node.clip);
    }
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) walkUiNode(*children[i], node, false, visitor);
    if (masked) visitor.popClip();
}

}  // namespace detail

// Walks the canvases (already in drawing order).
template <class Visitor>
void walkUi(const std::vector<Canvas*>& canvases, Visitor& visitor) {
    for (Canvas* canvas : canvases) {
        UiNode root;
        root.frame = canvas->rootFrame();
        detail::walkUiNode(canvas->gameObject(), root, true, visitor);
    }
}

}  // namespace engine
