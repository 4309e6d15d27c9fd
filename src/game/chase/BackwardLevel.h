#pragma once
// The backward module's waves of chasers. The waves come with the backward mode; a backward
// level here carries none.

#include <vector>

#include "platform/scene/Component.h"

namespace muster {

struct ChaserWave {
    int count = 0;
    float delay = 0;
};

class BackwardLevel : public engine::Component {
  public:
    std::vector<ChaserWave> waves;
};

}  // namespace muster
