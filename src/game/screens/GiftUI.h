#pragma once
// The key display: a road key picked up counts towards the key chest, at most three.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Text;
}

namespace muster {

class GiftUI : public engine::Component {
  public:
    static constexpr int kMaxKeys = 3;
    static constexpr float kAddDelay = 0.95f;
    engine::Handle<engine::Text> keyText;
    // Adds one key after a short wait, at most three in all.
    void addKey();
    void UpdateDisplay();
};

}  // namespace muster
