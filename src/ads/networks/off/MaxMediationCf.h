#pragma once
// The MAX mediation settings' place in the services scene. The network is switched off, so it
// holds nothing and does nothing; it is there so that the scene has every piece of the network.

#include "platform/scene/Component.h"

namespace muster {

class MaxMediationCf : public engine::Component {};

}  // namespace muster
