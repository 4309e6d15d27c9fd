#pragma once
// Clips everything below its object to the object's rectangle, in drawing and in hit-testing:
// a scrolled list shows and takes taps only inside its viewport. The object's own graphics are
// not clipped.

#include "platform/scene/Component.h"

namespace engine {

class Mask : public Component {};

}  // namespace engine
