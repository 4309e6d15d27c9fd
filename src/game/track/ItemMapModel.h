#pragma once
// The component on each module template: the module's record, its billboard slots and its
// scenery points.

#include <vector>

#include "game/track/ModuleInfo.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace muster {

struct SpawnInfo {
    engine::Vec3 position{0};
    engine::Vec3 rotation{0};
};

class ItemMapModel : public engine::Component {
  public:
    ModuleInfo moduleInfo;
    std::vector<engine::Handle<engine::GameObject>> adsMixGroup;
    std::vector<SpawnInfo> spawnInfos;

    // Authoring aid: billboard slots from the children named "BillBoard…", and a scenery point
    // every 25 units along the module.
    void GetIt();
};

}  // namespace muster
