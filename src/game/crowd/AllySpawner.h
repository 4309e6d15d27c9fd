#pragma once
// A waiting runner on the track: at its first frame it takes a melee or a ranged character from
// the pool under itself, neutral until the crowd gathers it.

#include <array>
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class AllySpawner : public engine::Component {
  public:
    // Template paths: index 0 melee, index 1 ranged.
    std::array<std::string, 2> aiCharacters;
    bool isRandom = false;
    bool isMelee = true;
    engine::Handle<engine::GameObject> cubeTest;

    void start() override;
};

}  // namespace muster
