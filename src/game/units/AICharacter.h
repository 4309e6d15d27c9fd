#pragma once
// A character that acts by itself: the board's units and the chasers. `doNotPool` keeps a unit
// out of the pool "Character" when levels change (support units are made fresh).

#include "game/units/Controller.h"

namespace muster {

class AICharacter : public Controller {
  public:
    bool doNotPool = false;
    void Initialize() override {}
};

}  // namespace muster
