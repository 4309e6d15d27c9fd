#pragma once
// A mark on what a player looks at: on the road a runner, a gate, a hazard, an enemy, a key, a
// spawner, a trigger or the finish; on the board a tile, a unit, a flyer or a plane. Content
// puts it on those objects so that an outside observer that sees only the screen can tell them
// apart; it changes nothing in the game. While active and enabled it is listed in its engine's
// `Sight`.

#include <string>

#include "platform/scene/Component.h"

namespace engine {

class Seen : public Component {
  public:
    // One of "runner", "gate", "hazard", "enemy", "key", "spawner", "trigger", "finish", "tile",
    // "unit", "flyer", "plane".
    std::string kind;
    // What a player reads off the thing: a gate's operation as shown ("x3", "-10"), a unit's
    // silhouette (its side, kind and level as its figure shows them); empty where there is
    // nothing to read.
    std::string label;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
