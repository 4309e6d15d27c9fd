#pragma once
// Draws a WorldDrawList into the camera's viewport: opaque instances front to back (one instanced
// draw call per mesh, its nearest copies first, large meshes such as the ground after the small
// ones standing on them) so that the depth test turns hidden pixels away before they are shaded,
// the sky behind them, the blob shadows, translucent instances back to front without depth
// writes, then ribbons and flat sprites, particles and 3D text (WorldEffectsPass). Instances
// wholly outside the view are skipped; those small beside the fog's depth, or wholly before its
// start or beyond its end, are fogged at their vertices, the rest per pixel. Owns the meshes
// registered with the renderer.

#include <memory>
#include <vector>

#include "host/desktop/FontCache.h"
#include "host/desktop/GlHandles.h"
#include "host/desktop/ShaderProgram.h"
#include "host/desktop/TextureCache.h"
#include "host/desktop/WorldEffectsPass.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Projection.h"

namespace host::gl {

// What a frame cost, for benchmarks and tests.
struct WorldPassStats {
    int drawCalls = 0;
    long triangles = 0;
};

class WorldPass {
  public:
    WorldPass(FontCache& fonts, TextureCache& textures);
    // 0 for a mesh that cannot be drawn or does not fit in GL memory.
    engine::MeshId createMesh(const engine::MeshData& data);
    // Frees the mesh's buffers; its id draws as nothing from then on.
    void releaseMesh(engine::MeshId id);
    int liveMeshes() const { return liveMeshes_; }
    // `overFog`: the frame under the camera's viewport is already cleared to the fog's colour,
    // so the sky draws only where it differs from it.
    void draw(const engine::WorldDrawList& world, int width, int height, bool overFog = false);
    // The floor of a frame: the same visible mesh instances as `draw`, one instanced draw per
    // mesh in one flat colour, with no light, fog, sky, shadows or effects. Benchmarks weigh a
    // frame against it; nothing a player sees is drawn so.
    void drawFloor(const engine::WorldDrawList& world, int width, int height);
    const WorldPassStats& stats() const { return stats_; }
    // A box in GL window coordinates (y up).
    struct ScissorBox {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // One model of the UI: drawn into `rect` (screen pixels, y down) inside `scissor`.
    struct UiModelDraw {
        const engine::UiModel* model = nullptr;
        engine::UiRect rect;
        ScissorBox scissor;
    };
    // At most this many models share one pass.
    static constexpr int kModelsPerPass = 32;
    // Draws models of the UI in one pass on a frame `screenHeight` tall, each over what is drawn
    // there and inside its scissor box, in the given order: the depth buffer is cleared once,
    // and again inside the box of a model that overlaps one before it, so that it covers the
    // earlier one there as a model drawn alone would. Leaves depth, culling, blending and the
    // scissor test off; returns the cost, which the world's stats leave out.
    WorldPassStats drawModels(const UiModelDraw* models, size_t count, int screenHeight);

  private:
    struct Mesh {
        VertexArray vertexArray;
        Buffer vertices;
        Buffer indices;
        GLsizei indexCount = 0;
        engine::BoundingSphere bounds;
        int generation = 0;  // of the id that names this slot; a released slot has no buffers
    };
    // One instance as the vertex shader reads it: the model matrix's columns, then the tint.
    struct InstanceData {
        engine::Mat4 model;
        engine::Colour tint;
    };
    struct ShadowData {
        engine::Vec4 centreRadius;
        float opacity;
    };

    void drawSky(const engine::WorldDrawList& world, const engine::Mat4& projection, bool overFog);
    void setMeshUniforms(const engine::WorldLight& light, const engine::Camera3D& camera,
                         const engine::Mat4& viewProjection);
    // Sets the viewport of `camera` on a frame `width` by `height`; returns its projection.
    engine::Mat4 setViewport(const engine::Camera3D& camera, int width, int height);
    void drawOpaque(const std::vector<engine::MeshInstance>& instances);
    void drawShadows(const engine::WorldDrawList& world, const engine::Mat4& viewProjection);
    void drawTranslucent(const std::vector<engine::MeshInstance>& instances, engine::Vec3 eye);
    // Uploads `instances` into the stream buffer and draws them as runs of equal meshes, each
    // run with the program of its first instance (`programs`, beside `ordered`; empty: the one
    // in use).
    void drawRuns(const std::vector<const engine::MeshInstance*>& ordered,
                  const std::vector<ShaderProgram*>& programs = {});
    void drawInstanced(const Mesh& mesh, GLsizei count, size_t firstInstance);
    const Mesh* find(engine::MeshId id) const;
    // The instance's bounding sphere in the world: centre, radius.
    static engine::Vec4 worldSphere(const engine::MeshInstance& instance, const Mesh& mesh);
    // False for a sphere wholly outside the view.
    bool visible(const engine::Vec4& sphere) const;
    // True for a sphere wholly before the fog's start or wholly beyond its end: fogged alike at
    // every pixel, so fogging at its vertices draws it the same for less.
    bool evenlyFogged(const engine::Vec4& sphere) const;
    bool visible(const engine::MeshInstance& instance, const Mesh& mesh) const {
        return visible(worldSphere(instance, mesh));
    }

    ShaderProgram meshProgram_;
    ShaderProgram vertexFogProgram_;  // the mesh program fogging at the vertices
    ShaderProgram texturedProgram_;   // the mesh program with the instance's picture
    ShaderProgram skyProgram_;
    ShaderProgram shadowProgram_;
    std::unique_ptr<ShaderProgram> floorProgram_;  // made at the first floor drawn
    // A MeshId holds a slot of meshes_ (plus one) in its low bits and the slot's generation
    // above them, so that an id of a released mesh never names the slot's next mesh.
    static constexpr int kSlotBits = 20;
    static constexpr int kSlotMask = (1 << kSlotBits) - 1;
    static constexpr int kGenerations = (1 << (31 - kSlotBits)) - 1;
    std::vector<Mesh> meshes_;
    std::vector<size_t> freeSlots_;
    int liveMeshes_ = 0;
    Buffer instanceBuffer_;
    Buffer cornerBuffer_;  // the four corners of a unit quad: shadows, particles and 3D text
    VertexArray skyArray_;
    VertexArray shadowArray_;
    Buffer shadowBuffer_;
    Buffer skyGrid_;
    Buffer skyGridIndices_;
    GLsizei skyIndexCount_ = 0;
    std::vector<InstanceData> instanceScratch_;
    std::vector<ShadowData> shadowScratch_;
    std::vector<const engine::MeshInstance*> orderScratch_;
    // An opaque instance on its way to the screen: what orders it, and its program.
    struct Opaque {
        const engine::MeshInstance* instance;
        float runDepth;  // the nearest depth of its run (its mesh and program)
        float depth;     // its bounding sphere's far side from the eye
        ShaderProgram* program;
    };
    std::vector<Opaque> opaqueScratch_;
    std::vector<ShaderProgram*> programScratch_;
    float vertexFogRadius_ = 0;  // instances up to this radius are fogged at their vertices
    float fogStart_ = 0, fogEnd_ = 0;
    engine::Vec3 eye_{0};
    engine::Frustum frustum_;
    FontCache& fonts_;
    TextureCache& textures_;
    // Made when a frame first shows particles or 3D text, so that start-up compiles no more
    // programs than the first frames need.
    std::unique_ptr<WorldEffectsPass> effects_;
    WorldPassStats stats_;
};

}  // namespace host::gl
