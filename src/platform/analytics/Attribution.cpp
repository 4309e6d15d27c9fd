/*
 * Names the mediation layers for reports and finds the running engine's attribution service.
 */
#include "platform/analytics/Attribution.h"

#include "platform/engine/Engine.h"

namespace engine {

std::string_view mediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob:
            return "GoogleAdMob";
        case MediationNetwork::IronSource:
            return "IronSource";
        case MediationNetwork::ApplovinMax:
            return "ApplovinMax";
    }
    // Reached only by a value outside the enum, such as a cast integer, which is then reported as
    // AdMob.
    return "GoogleAdMob";
}

Attribution* Attribution::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<Attribution>() : nullptr;
}

}  // namespace engine
