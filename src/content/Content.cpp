#include "content/Content.h"

#include "platform/engine/Engine.h"

namespace muster::content {

void registerContent(engine::Engine& engine) {
    registerShellTemplates(engine);
    registerPromoTemplates(engine);
    registerServicesScene(engine);
    registerGameScene(engine);
}

}  // namespace muster::content
