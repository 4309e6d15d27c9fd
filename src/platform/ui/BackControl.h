#pragma once
// Marks the control that closes its popup or panel, so that the platform's back key (a phone's
// back button, the desktop's Escape) can press it. The key presses the topmost such control that
// a tap could reach, and nothing else: a popup without a close control covers those beneath it,
// so the key leaves it, and the screen under it, alone.

#include "platform/scene/Component.h"

namespace engine {

class BackControl : public Component {};

}  // namespace engine
