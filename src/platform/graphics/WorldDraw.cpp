#include "platform/graphics/WorldDraw.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Quality.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

MeshId MeshCache::idFor(const std::shared_ptr<const MeshData>& mesh) {
    if (!mesh) return 0;
    auto found = meshes_.find(mesh.get());
    if (found != meshes_.end()) return found->second.id;
    MeshId id = renderer_.createMesh(*mesh);
    meshes_.emplace(mesh.get(), Entry{mesh, id});
    return id;
}

namespace {
// The object's place and scale, turned as the camera is.
Mat4 facingCamera(const Transform& t, const Camera3D& camera) {
    return glm::translate(Mat4(1), t.position()) * glm::mat4_cast(camera.rotation) *
           glm::scale(Mat4(1), t.lossyScale());
}

void addParticles(const ParticleSystem& system, WorldDrawList& out, int& left,
                  const std::function<MeshId(const std::shared_ptr<const MeshData>&)>& meshId) {
    MeshId mesh = system.mesh ? meshId(system.mesh) : 0;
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

void buildWorldDrawList(Engine& engine, WorldDrawList& out,
                        const std::function<MeshId(const std::shared_ptr<const MeshData>&)>& meshId) {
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
    bool lit = false;
    int particlesLeft = kMaxParticlesPerFrame;
    engine.forEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (auto& owned : object.components()) {
            Component* c = owned.get();
            if (!c->enabled() || !c->alive()) continue;
            if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
                if (object.layer() == kUiModelLayer) continue;
                MeshId id = meshId(renderer->mesh);
                if (id)
                    out.instances.push_back(
                        {id, object.transform().localToWorldMatrix(), renderer->drawTint()});
            } else if (auto* caster = dynamic_cast<BlobShadowCaster*>(c); caster && shadows) {
                Vec3 p = object.transform().position();
                float height = std::max(0.0f, p.y - caster->groundHeight);
                float fade = caster->fadeHeight > 0 ? std::max(0.0f, 1 - height / caster->fadeHeight) : 1;
                if (fade > 0)
                    out.shadows.push_back(
                        {{p.x, caster->groundHeight, p.z}, caster->radius, caster->opacity * fade});
            } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
                addParticles(*system, out, particlesLeft, meshId);
            } else if (auto* text = dynamic_cast<TextMesh*>(c)) {
                if (!text->text.empty() && text->size > 0)
                    out.texts.push_back({text->faceCamera ? facingCamera(object.transform(), out.camera)
                                                          : object.transform().localToWorldMatrix(),
                                         text->text, text->size, text->colour, text->outlineWidth,
                                         text->outlineColour, text->align});
            } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
                appendRibbon(*line, out.camera.position, out.unlitTriangles);
            } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
                appendSpriteQuad(*sprite, object.transform().localToWorldMatrix(), out.unlitTriangles);
            } else if (auto* lighting = dynamic_cast<WorldLighting*>(c); lighting && !lit) {
                out.light = lighting->light;
                lit = true;
            }
        }
    });
}

}  // namespace engine
