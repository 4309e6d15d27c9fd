/*
 * Builds one frame's `WorldDrawList` from the live drawables and keeps track of the meshes
 * uploaded for it. `buildWorldDrawList` settles the camera and the light first, makes a `Sight`
 * from them, then walks the registry's entries in order and turns them into list items through the
 * helpers. The helpers get mesh ids from `MeshCache`, which stamps the mesh with the current frame
 * number on each request. `endFrame` moves that number on, so it has to be called once per drawn
 * frame for idle meshes to be noticed.
 */
#include "platform/graphics/WorldDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Projection.h"
#include "platform/graphics/Quality.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

MeshCache::MeshCache(Renderer& renderer)
    : renderer_(renderer), releaser_(renderer.addReleaser([this] { return releaseUnused(); })) {}

MeshCache::~MeshCache() {
    // The releaser calls into this cache, so it is taken off before the entries go.
    renderer_.removeReleaser(releaser_);
    for (auto& [data, entry] : meshes_)
        if (entry.uploaded.id) renderer_.releaseMesh(entry.uploaded.id);
}

// The reference points into the map, whose elements stay in place while others are added; it holds
// until the entry is released. A null mesh gives `none_`, with id 0.
const MeshCache::Uploaded& MeshCache::upload(const std::shared_ptr<const MeshData>& mesh) {
    if (!mesh) return none_;
    auto found = meshes_.find(mesh.get());
    if (found == meshes_.end()) {
        // A mesh without triangles has nothing to draw; it is no failure.
        bool empty = mesh->indices.empty();
        // An entry with id 0 is stored too, so later requests find it and neither upload nor log
        // again.
        Entry entry{mesh, {empty ? 0 : renderer_.createMesh(*mesh), boundingSphere(*mesh)}, frame_};
        if (!entry.uploaded.id && !empty)
            Log::error("a mesh could not be uploaded and draws as nothing: " +
                       (mesh->name.empty() ? std::string("(unnamed)") : mesh->name));
        found = meshes_.emplace(mesh.get(), std::move(entry)).first;
    }
    found->second.lastAsked = frame_;
    return found->second.uploaded;
}

// `idle` is asked only about entries that have an id. Those with id 0, failed or without
// triangles, go once the cache holds the last reference, whatever `idle` would say.
template <class Idle>
int MeshCache::release(Idle idle) {
    int released = 0;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        Entry& entry = it->second;
        // A mesh that failed stays while anything holds it, so that it is logged only once.
        bool failed = !entry.uploaded.id;
        if (failed ? entry.mesh.use_count() == 1 : idle(entry)) {
            if (entry.uploaded.id) renderer_.releaseMesh(entry.uploaded.id);
            it = meshes_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

void MeshCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    // A mesh last asked for in frame 10 survives the sweep at 180 (170 frames idle) and goes at
    // 240 (230 frames). One that only the cache still holds goes at the next sweep.
    release([this](const Entry& e) { return e.mesh.use_count() == 1 || frame_ - e.lastAsked > kIdleFrames; });
}

// With `frame_` at 11 between frames, a mesh asked for in frame 10 stays, since 10 < 10 is false,
// and one from frame 9 goes.
int MeshCache::releaseUnused() {
    // Between frames the last drawn frame's meshes carry the number before endFrame moved it on.
    return release([this](const Entry& e) { return e.mesh.use_count() == 1 || e.lastAsked < frame_ - 1; });
}

namespace {
// The object's place and scale, turned as the camera is.
Mat4 facingCamera(const Transform& t, const Camera3D& camera) {
    // Applied from right to left: scale, then the camera's turn, then the move into place. The
    // object's own rotation is left out.
    return glm::translate(Mat4(1), t.position()) * glm::mat4_cast(camera.rotation) *
           glm::scale(Mat4(1), t.lossyScale());
}

// What the camera sees: its frustum, the fog's end, and the size of things on screen.
class Sight {
  public:
    Sight(const Camera3D& camera, const WorldLight& light, const Renderer& renderer) : eye_(camera.position) {
        UiRect pixels = viewportPixels(camera, renderer.width(), renderer.height());
        // A viewport without height takes aspect 1 instead of dividing by zero.
        float aspect = pixels.h > 0 ? pixels.w / pixels.h : 1;
        frustum_ = frustumOf(projectionMatrix(camera, aspect) * viewMatrix(camera));
        // An end that does not lie beyond the start counts as no fog, so distance alone hides
        // nothing.
        fogEnd_ = light.fogEnd > light.fogStart ? light.fogEnd : std::numeric_limits<float>::max();
        halfHeight_ = std::tan(camera.verticalFovDegrees * kDeg2Rad / 2);
    }
    bool sees(Vec3 centre, float radius) const {
        // The sphere's nearest point counts: with the fog ending at 100, a centre at 110 with
        // radius 20 passes the first test (90 <= 100).
        return glm::distance(centre, eye_) - radius <= fogEnd_ && frustum_.sees(centre, radius);
    }
    // The radius as a share of half the view's height at the centre's distance.
    float share(Vec3 centre, float radius) const {
        float distance = glm::distance(centre, eye_);
        // With a 60 degree view, radius 1 at distance 50 gives 1 / (50 × 0.577), about 0.035, and
        // at 100 about 0.017; only the second is under kReducedBelow. An eye inside the sphere
        // gives 1, which also keeps a zero distance out of the division.
        return distance > radius ? radius / (distance * halfHeight_) : 1;
    }

  private:
    Vec3 eye_;
    Frustum frustum_;
    float fogEnd_;
    float halfHeight_;
};

// The picture's renderer texture, uploaded on first use; released when the picture goes, while
// the renderer lives.
TextureId rendererTexture(Texture2D& picture, MeshCache& meshes) {
    Renderer& r = meshes.renderer();
    return picture.rendererTexture(
        [&r](int width, int height, const std::vector<uint8_t>& rgba, TextureSampling sampling) {
            // Id 0 goes back to the picture, which marks the upload as failed and does not try
            // again until `Apply`.
            TextureId made = r.createTexture(width, height, rgba);
            if (made) r.setSampling(made, sampling);
            return made;
        },
        [alive = r.lifetime()](TextureId made) {
            if (auto live = alive.lock()) (*live)->releaseTexture(made);
        });
}

// The renderer's instance: culled, and its reduced mesh while it is small on screen.
void addMesh(const MeshRenderer& renderer, const Mat4& model, const Sight& sight, MeshCache& meshes,
             WorldDrawList& out) {
    // Asked before culling because the bounds come from the cache. A mesh out of view therefore
    // still counts as asked for and is not released as idle.
    const MeshCache::Uploaded& full = meshes.upload(renderer.mesh);
    if (!full.id) return;
    float scale = largestScale(model);
    Vec3 centre(model * Vec4(full.bounds.centre, 1));
    if (!sight.sees(centre, full.bounds.radius * scale)) return;
    MeshId id = full.id;
    if (renderer.reducedMesh) {
        // A positive `figureRadius` stands in for the mesh's own radius, so that parts of one
        // figure can share a size. The distance is taken to the object's origin, not to the
        // sphere's centre as in culling.
        float radius = (renderer.figureRadius > 0 ? renderer.figureRadius : full.bounds.radius) * scale;
        float below = renderer.reducedBelow > 0 ? renderer.reducedBelow : kReducedBelow;
        if (sight.share(Vec3(model[3]), radius) < below)
            if (MeshId reduced = meshes.idFor(renderer.reducedMesh)) id = reduced;
    }
    TextureId texture = 0;
    if (renderer.sharedMaterial && renderer.sharedMaterial->mainTexture) {
        Texture2D& picture = *renderer.sharedMaterial->mainTexture;
        texture = rendererTexture(picture, meshes);
        if (picture.uploadFailed()) return;  // drawn as nothing, not as a blank mesh
    }
    out.instances.push_back({id, model, renderer.drawTint(), texture});
}

// A sprite with a picture: its textured rectangle, culled as a mesh is, tinted by its colour.
void addTexturedSprite(const SpriteRenderer& sprite, Texture2D& picture, const Mat4& model,
                       const Sight& sight, MeshCache& meshes, WorldDrawList& out) {
    const MeshCache::Uploaded& quad = meshes.upload(sprite.texturedQuad());
    if (!quad.id) return;
    if (!sight.sees(Vec3(model * Vec4(quad.bounds.centre, 1)), quad.bounds.radius * largestScale(model)))
        return;
    // An empty picture or a failed upload gives 0, and the sprite is left out.
    if (TextureId texture = rendererTexture(picture, meshes))
        out.instances.push_back({quad.id, model, sprite.colour, texture});
}

// `left` is one budget shared by the frame's systems: after a system of 3000 particles, a second
// of 1500 gets only 1000 in. Without a usable mesh id the particles go to `out.particles` instead
// of becoming mesh instances.
void addParticles(const ParticleSystem& system, WorldDrawList& out, int& left, MeshCache& meshes) {
    MeshId mesh = system.mesh ? meshes.idFor(system.mesh) : 0;
    for (const Particle& p : system.particles()) {
        if (left <= 0) return;
        --left;
        Vec3 at = system.worldPosition(p);
        float size = system.sizeOf(p);
        if (mesh) {
            Mat4 model = glm::translate(Mat4(1), at) * glm::mat4_cast(angleAxis(p.angle, p.spinAxis)) *
                         glm::scale(Mat4(1), Vec3(size));
            out.instances.push_back({mesh, model, system.colourOf(p)});
        } else {
            out.particles.push_back({at, size, system.colourOf(p)});
        }
    }
}
}  // namespace

void buildWorldDrawList(Engine& engine, WorldDrawList& out, MeshCache& meshes) {
    // Cleared before the camera is looked for, so a frame without one keeps no items from the
    // frame before.
    out.instances.clear();
    out.shadows.clear();
    out.particles.clear();
    out.texts.clear();
    out.unlitTriangles.clear();
    Camera* camera = Camera::main(engine);
    out.enabled = camera != nullptr;
    if (!camera) return;
    out.camera = camera->view();

    const bool shadows = Quality::of(engine).shadows();
    int particlesLeft = kMaxParticlesPerFrame;
    const std::vector<WorldRegistry::Entry>& live = WorldRegistry::of(engine).live();
    // The first light in walk order, first: culling needs the fog.
    for (const WorldRegistry::Entry& entry : live)
        if (entry.kind == DrawableKind::Light && entry.component->enabled()) {
            out.light = static_cast<WorldLighting*>(entry.component)->light;
            break;
        }
    const Sight sight(out.camera, out.light, meshes.renderer());
    for (const WorldRegistry::Entry& entry : live) {
        Component* c = entry.component;
        if (!c->enabled()) continue;  // switched off while a tree was being built
        GameObject& object = c->gameObject();
        switch (entry.kind) {
            case DrawableKind::Mesh:
                if (object.layer() != kUiModelLayer)
                    addMesh(*static_cast<MeshRenderer*>(c), object.transform().localToWorldMatrix(), sight,
                            meshes, out);
                break;
            case DrawableKind::Shadow: {
                if (!shadows) break;
                auto* caster = static_cast<BlobShadowCaster*>(c);
                Vec3 p = object.transform().position();
                float height = std::max(0.0f, p.y - caster->groundHeight);
                // With `fadeHeight` 4, a caster 1 above its ground gets 0.75 of its opacity, and
                // from 4 up it casts nothing. A `fadeHeight` of 0 or less turns fading off, and a
                // caster below its ground counts as standing on it.
                float fade = caster->fadeHeight > 0 ? std::max(0.0f, 1 - height / caster->fadeHeight) : 1;
                if (fade > 0)
                    out.shadows.push_back(
                        {{p.x, caster->groundHeight, p.z}, caster->radius, caster->opacity * fade});
                break;
            }
            case DrawableKind::Particles:
                addParticles(*static_cast<ParticleSystem*>(c), out, particlesLeft, meshes);
                break;
            case DrawableKind::Text: {
                auto* text = static_cast<TextMesh*>(c);
                if (!text->text.empty() && text->size > 0)
                    out.texts.push_back({text->faceCamera ? facingCamera(object.transform(), out.camera)
                                                          : object.transform().localToWorldMatrix(),
                                         text->text, text->size, text->colour, text->outlineWidth,
                                         text->outlineColour, text->align});
                break;
            }
            case DrawableKind::Line:
                appendRibbon(*static_cast<LineRenderer*>(c), out.camera.position, out.unlitTriangles);
                break;
            case DrawableKind::Sprite: {
                auto* sprite = static_cast<SpriteRenderer*>(c);
                // The shared pointer keeps the picture alive while the helper works on a plain
                // reference to it.
                if (std::shared_ptr<Texture2D> picture = sprite->picture())
                    addTexturedSprite(*sprite, *picture, object.transform().localToWorldMatrix(), sight,
                                      meshes, out);
                else
                    appendSpriteQuad(*sprite, object.transform().localToWorldMatrix(), out.unlitTriangles);
                break;
            }
            // Nothing to add here: the light was read by the loop above and the camera came from
            // `Camera::main`.
            case DrawableKind::Light:
            case DrawableKind::Camera:
            case DrawableKind::None:
                break;
        }
    }
}

}  // namespace engine
