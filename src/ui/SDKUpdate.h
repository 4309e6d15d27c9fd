#pragma once
// An empty component: the marker of the object that holds the services' update hooks in a scene.

#include "platform/scene/Component.h"

namespace muster {

class SDKUpdate : public engine::Component {};

}  // namespace muster
