#pragma once
// The player's side of a character: the runners of the crowd are ally characters, and the same
// object later fights on the board.

#include "game/units/AICharacter.h"

namespace muster {

class AllyCharacter : public AICharacter {
  public:
    void Initialize() override { AICharacter::Initialize(); }
};

}  // namespace muster
