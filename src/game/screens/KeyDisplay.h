#pragma once
// A row of key icons showing a key count: the first `key` icons (its children) show the filled
// key, the rest the empty one.

#include <string>

#include "platform/scene/Component.h"

namespace muster {

class KeyDisplay : public engine::Component {
  public:
    std::string keySprite = "ui/key.svg";
    std::string hideKey = "ui/key_empty.svg";

    void UpdateKeyDisplay(int key);
};

}  // namespace muster
