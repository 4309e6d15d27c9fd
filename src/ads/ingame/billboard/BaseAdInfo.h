#pragma once
// One ad surface of a billboard, filled in by the billboard's template.

namespace engine {
class MeshRenderer;
}

namespace muster {

struct BaseAdInfo {
    virtual ~BaseAdInfo() = default;
    // The surface that carries the ad; its parent object carries the board face behind it.
    engine::MeshRenderer* mesh = nullptr;
    // A second renderer showing the app's own default picture, or none.
    engine::MeshRenderer* defaultMesh = nullptr;
    // A default creative has been put on this surface.
    bool isLoadDefault = false;
    // The network has delivered content to this surface.
    bool isAdLoaded = false;
};

}  // namespace muster
