/*
 * Rebuilds a module's billboard slots and scenery points from its children and its recorded
 * length.
 */
#include "game/track/ItemMapModel.h"

#include "platform/scene/GameObject.h"

namespace muster {

void ItemMapModel::GetIt() {
    constexpr float kStep = 25;
    adsMixGroup.clear();
    for (auto& child : gameObject().children())
        if (child->name().rfind("BillBoard", 0) == 0) adsMixGroup.emplace_back(child.get());
    spawnInfos.clear();
    // Both ends are left out: length 100 gives points at 25, 50 and 75.
    int n = int(moduleInfo.length / kStep);
    if (n < 2) return;
    for (int i = 1; i < n; ++i) spawnInfos.push_back({{0, 0, kStep * float(i)}, engine::vec3::zero});
}

}  // namespace muster
