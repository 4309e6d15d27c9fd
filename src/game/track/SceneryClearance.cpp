/*
 * Keeps one shared list of the enabled ground patches and switches scenery props on or off against
 * it. Patches join the list when enabled and leave it when disabled or destroyed, so it holds no
 * pointer to a dead patch. Enabling or moving a patch changes no prop by itself: that happens at
 * the next clearScenery call.
 */
#include "game/track/SceneryClearance.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace muster {

namespace {
std::vector<KeepClear*>& patches() {
    static std::vector<KeepClear*> list;
    return list;
}
}  // namespace

void KeepClear::onEnable() {
    if (std::find(patches().begin(), patches().end(), this) == patches().end()) patches().push_back(this);
}

void KeepClear::onDisable() {
    std::erase(patches(), this);
}

void KeepClear::onDestroy() {
    std::erase(patches(), this);
}

const std::vector<KeepClear*>& KeepClear::active() {
    return patches();
}

bool KeepClear::covers(engine::Vec3 point, float margin) {
    for (KeepClear* patch : patches()) {
        engine::Vec3 centre = patch->transform().position();
        float dx = point.x - centre.x, dz = point.z - centre.z;
        // Squares are compared, so no root is needed: radius 5 with margin 1.5 covers points
        // nearer than 6.5, and one exactly at 6.5 is not covered.
        float reach = patch->radius + margin;
        if (dx * dx + dz * dz < reach * reach) return true;
    }
    return false;
}

void clearScenery(const std::vector<engine::GameObject*>& pieces) {
    std::vector<SceneryProp*> props;
    for (engine::GameObject* piece : pieces) {
        if (!piece) continue;
        props.clear();
        piece->getComponentsInChildren(props, true);
        for (SceneryProp* prop : props) {
            engine::Transform& t = prop->transform();
            // The larger ground-plane scale counts, so a reach of 1.5 scaled by 2 in x and 1 in z
            // becomes 3.
            float scale = std::max(t.lossyScale().x, t.lossyScale().z);
            prop->gameObject().setActive(!KeepClear::covers(t.position(), prop->reach * scale));
        }
    }
}

}  // namespace muster
