#pragma once
// The chaser templates of the backward mode, by level: level L is entry L − 1.

#include <string>
#include <vector>

namespace muster {

struct FactoryConfigSO {
    // Resource paths of the chaser templates, taken from the pool "Character".
    std::vector<std::string> enemyContainer;
};

}  // namespace muster
