#pragma once
// A scene component of the AdMob set-up that carries no settings and does nothing: the scene
// keeps it where the mediation settings object stands.

#include "platform/scene/Component.h"

namespace muster {

class MediationCf : public engine::Component {};

}  // namespace muster
