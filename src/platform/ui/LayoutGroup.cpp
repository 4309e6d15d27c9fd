/*
 * Measures the active children first and then places them one after another along the chosen axis.
 * The first pass is needed because the start of the line depends on its total length. Every
 * rebuild rewrites the children's anchors, size and position, so values set on them by hand do not
 * last while the group updates.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::rebuild() {
    auto* own = getComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> items;
    for (auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* rect = child->getComponent<RectTransform>()) items.push_back(rect);
    if (items.empty()) return;

    const int along = axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const Vec2 box = own->size();
    const Vec2 room{std::max(0.0f, box.x - padding.left - padding.right),
                    std::max(0.0f, box.y - padding.top - padding.bottom)};
    const float gaps = spacing * float(items.size() - 1);

    std::vector<Vec2> sizes;
    float line = gaps;
    for (auto* item : items) {
        Vec2 s = item->size();
        // With a room of 320, three items and a spacing of 10, each gets (320 - 20) / 3 = 100.
        // Gaps wider than the room give zero, not a negative size.
        if (controlSizeAlong) s[along] = std::max(0.0f, (room[along] - gaps) / float(items.size()));
        if (controlSizeAcross) s[across] = room[across];
        sizes.push_back(s);
        line += s[along];
    }

    // Work from the lower-left corner of the padded room, y up.
    const Vec2 origin{padding.left, padding.bottom};
    float cursor;  // where the next item starts along the line
    if (along == 0)
        cursor = origin.x + (room.x - line) * childAlignment.x;
    else  // a column runs downwards, from its top
        cursor = origin.y + room.y - (room.y - line) * (1 - childAlignment.y);

    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[i];
        const Vec2 s = sizes[i];
        Vec2 low;  // the item's lower-left corner
        if (along == 0) {
            low.x = cursor;
            cursor += s.x + spacing;
        } else {
            cursor -= s.y;
            low.y = cursor;
            cursor -= spacing;
        }
        low[across] = origin[across] + (room[across] - s[across]) * childAlignment[across];
        // With both anchors on the parent's lower-left corner, sizeDelta is the plain size and the
        // position counts from that corner. The position is that of the pivot: an item 100 wide
        // starting at 20 with pivot 0.5 goes to 70.
        item.anchorMin = item.anchorMax = Vec2(0);
        item.sizeDelta = s;
        item.setAnchoredPosition(low + s * item.pivot);
    }
}

}  // namespace engine
