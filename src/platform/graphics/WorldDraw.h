#pragma once
// Collects what the world draws this frame from the engine's live drawables (WorldRegistry):
// the main camera, the lighting, every live mesh renderer, 3D text, particle, line and sprite
// renderer, and, while shadows are on, every blob shadow. A mesh whose bounding sphere lies
// wholly outside the view, or wholly beyond the fog's end (where it would show as fog on fog),
// is left out; one small on screen draws its reduced mesh if it has one. Particles beyond
// kMaxParticlesPerFrame are left out (the systems first in walk order keep theirs). Without an active camera
// the world list stays disabled and only the UI is drawn.

#include <memory>
#include <unordered_map>

#include "platform/graphics/Renderer.h"

namespace engine {

class Engine;

constexpr int kMaxParticlesPerFrame = 4000;
// The world leaves out mesh renderers on this layer: they belong to models that the UI shows
// (see ModelView) and that must animate, so cannot be kept inactive.
constexpr int kUiModelLayer = 5;
// A mesh renderer with a reduced mesh draws it while its figure's radius covers less than this
// share of half the view's height: below about 21 pixels of figure on a screen 960 tall.
constexpr float kReducedBelow = 0.022f;

// Uploads each shared mesh to a renderer once and remembers its id and bounding sphere. The
// cache keeps the mesh alive, so that an address is never reused for another mesh while its id
// is remembered. Meshes that no frame has asked for in a while are released from the renderer
// (they upload again when next drawn), so that what the renderer holds stays bounded however
// many meshes a long session makes. A mesh that cannot be uploaded is logged once by name and
// draws as nothing.
class MeshCache {
  public:
    // Frames a mesh may go unasked before it is released, and how often the cache looks.
    static constexpr int kIdleFrames = 180;
    static constexpr int kSweepEvery = 60;

    struct Uploaded {
        MeshId id = 0;  // 0: nothing to draw
        BoundingSphere bounds;
    };

    // Frees with the renderer on low memory (Renderer::releaseUnused).
    explicit MeshCache(Renderer& renderer);
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const Uploaded& upload(const std::shared_ptr<const MeshData>& mesh);
    MeshId idFor(const std::shared_ptr<const MeshData>& mesh) { return upload(mesh).id; }
    // A drawn frame has ended: now and then the meshes left unasked for kIdleFrames, or held
    // by nothing but the cache, are released.
    void endFrame();
    // Releases every mesh that neither this frame nor the last drawn one has asked for, or that
    // nothing but the cache holds (the device runs short of memory); returns how many.
    int releaseUnused();
    size_t size() const { return meshes_.size(); }
    Renderer& renderer() const { return renderer_; }

  private:
    struct Entry {
        std::shared_ptr<const MeshData> mesh;
        Uploaded uploaded;
        long lastAsked = 0;
    };
    // Releases the entries that `idle` picks; returns how many.
    template <class Idle>
    int release(Idle idle);

    Renderer& renderer_;
    int releaser_ = 0;
    std::unordered_map<const MeshData*, Entry> meshes_;
    Uploaded none_;
    long frame_ = 0;
};

void buildWorldDrawList(Engine& engine, WorldDrawList& out, MeshCache& meshes);

}  // namespace engine
