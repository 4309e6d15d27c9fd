#pragma once
// An empty screen of the screen framework: a placeholder view that does only what every screen
// does, for a scene that needs a screen on the stack before its real one exists.

#include "ui/BaseScreen.h"

namespace muster {

class TmpScreen : public GamePlugins::BaseScreen {};

}  // namespace muster
