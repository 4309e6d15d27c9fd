#pragma once
// The unit core that every character carries, the runners too: the board's fight builds on it.
// Here it only prepares the unit for a new life; the fighting states come with the board.

#include "platform/scene/Component.h"

namespace muster {

class Controller : public engine::Component {
  public:
    // The unit's level in its table; -1 for a unit that never merges.
    int level = 1;
    virtual void Initialize() {}
};

}  // namespace muster
