#include "content/Content.h"

#include "content/BattleTable.h"
#include "platform/engine/Engine.h"

namespace muster::content {

void registerContent(engine::Engine& engine) {
    registerShellTemplates(engine);
    registerGateTemplates(engine);
    registerShellPopupTemplates(engine);
    registerPromoTemplates(engine);
    registerServicesScene(engine);
    registerGameScene(engine);
}

std::vector<std::string> contentErrors() {
    return battleTable().errors;
}

}  // namespace muster::content
