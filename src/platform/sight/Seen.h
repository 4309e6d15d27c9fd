#pragma once
// A mark on what a player looks at: a runner, a gate, a hazard, an enemy, a key, a spawner, a
// trigger or the finish. Content puts it on those objects so that an outside observer that sees
// only the screen can tell them apart; it changes nothing in the game. While active and enabled
// it is listed in its engine's `Sight`.

#include <string>

#include "platform/scene/Component.h"

namespace engine {

class Seen : public Component {
  public:
    // One of "runner", "gate", "hazard", "enemy", "key", "spawner", "trigger", "finish".
    std::string kind;
    // A gate's operation as shown ("x3", "-10"); empty for everything else.
    std::string label;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
