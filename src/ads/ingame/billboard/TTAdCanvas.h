#pragma once
// The default creatives the remote configuration supplies: pictures with a link, per size class.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace muster {

// One default creative: image addresses (the first is the main picture, further ones frames
// for cycling), its link, and the pictures loaded so far (slot 0 the main one).
struct TTAdCanvas {
    std::vector<std::string> urlImgs;
    std::string urlStore;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
};

// The default creatives of one size class and the next one to hand out.
struct TTWithTypeAdcanvas {
    int idx = 0;
    std::vector<std::shared_ptr<TTAdCanvas>> list;
};

}  // namespace muster
