#include "services/remote_config/RemoteActivation.h"

#include "platform/core/Log.h"

namespace muster {

void RemoteActivation::fetchRemote() {
    engine::Log::info("mysdk: fir fetchRemote");
}

}  // namespace muster
