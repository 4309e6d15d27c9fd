/*
 * Registers the templates and scenes the host needs before play, and gathers the mistakes found in
 * the authored tables into one list, which is empty when every table is sound.
 */
#include "content/Content.h"

#include "content/BattleTable.h"
#include "content/TreasureKit.h"
#include "platform/engine/Engine.h"

namespace muster::content {

void registerContent(engine::Engine& engine) {
    registerShellTemplates(engine);
    registerGateTemplates(engine);
    registerShellPopupTemplates(engine);
    registerPromoTemplates(engine);
    registerServicesScene(engine);
    registerTreasure(engine);
    registerGameScene(engine);
}

std::vector<std::string> contentErrors() {
    std::vector<std::string> all = battleTable().errors;
    all.insert(all.end(), treasureErrors().begin(), treasureErrors().end());
    // This function returns by value, so begin and end from two calls would belong to different
    // vectors.
    for (const std::string& e : gameTableErrors()) all.push_back(e);
    all.insert(all.end(), servicesTableErrors().begin(), servicesTableErrors().end());
    return all;
}

}  // namespace muster::content
