#pragma once
// The clips of the figures' rigs and the animator controllers that play them: three idles, a
// run and a run backwards blended by "MoveAmount", a jump and a strike. Node paths name the rig's
// parts under "Model".

#include <memory>

namespace engine {
class AnimatorController;
}

namespace muster::content {

// The runners' controller; the road enemies share it.
std::shared_ptr<engine::AnimatorController> figureController();

}  // namespace muster::content
