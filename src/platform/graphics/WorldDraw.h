#pragma once
// Collects what the world draws this frame from the loaded scenes: the main camera, the
// lighting, every active mesh renderer, 3D text, particle, line and sprite renderer, and, while
// shadows are on, every blob shadow. Particles beyond kMaxParticlesPerFrame are left out (the first systems
// found keep theirs). Without an active camera the world list stays disabled and only the UI is drawn.

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/graphics/DrawList.h"

namespace engine {

class Engine;

constexpr int kMaxParticlesPerFrame = 4000;
// The world leaves out mesh renderers on this layer: they belong to models that the UI shows
// (see ModelView) and that must animate, so cannot be kept inactive.
constexpr int kUiModelLayer = 5;

// Uploads each shared mesh to a renderer once and remembers its id. The cache keeps the mesh
// alive, so that an address is never reused for another mesh while its id is remembered.
class MeshCache {
  public:
    explicit MeshCache(Renderer& renderer) : renderer_(renderer) {}
    MeshId idFor(const std::shared_ptr<const MeshData>& mesh);
    size_t size() const { return meshes_.size(); }

  private:
    struct Entry {
        std::shared_ptr<const MeshData> mesh;
        MeshId id = 0;
    };
    Renderer& renderer_;
    std::unordered_map<const MeshData*, Entry> meshes_;
};

void buildWorldDrawList(Engine& engine, WorldDrawList& out,
                        const std::function<MeshId(const std::shared_ptr<const MeshData>&)>& meshId);

}  // namespace engine
