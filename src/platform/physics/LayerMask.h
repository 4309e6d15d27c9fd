#pragma once
// Layer masks: one bit for each of the 32 object layers.

#include <cstdint>

namespace engine {

using LayerMask = uint32_t;

constexpr LayerMask kAllLayers = ~LayerMask(0);

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(1) << layer : 0;
}

constexpr bool inMask(LayerMask mask, int layer) {
    return (mask & layerBit(layer)) != 0;
}

}  // namespace engine
