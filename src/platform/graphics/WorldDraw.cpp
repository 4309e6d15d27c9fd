#include "platform/graphics/WorldDraw.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Quality.h"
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

void buildWorldDrawList(Engine& engine, WorldDrawList& out,
                        const std::function<MeshId(const std::shared_ptr<const MeshData>&)>& meshId) {
    out.instances.clear();
    out.shadows.clear();
    Camera* camera = Camera::main(engine);
    out.enabled = camera != nullptr;
    if (!camera) return;
    out.camera = camera->view();

    const bool shadows = Quality::of(engine).shadows();
    bool lit = false;
    engine.forEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (auto& owned : object.components()) {
            Component* c = owned.get();
            if (!c->enabled() || !c->alive()) continue;
            if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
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
            } else if (auto* lighting = dynamic_cast<WorldLighting*>(c); lighting && !lit) {
                out.light = lighting->light;
                lit = true;
            }
        }
    });
}

}  // namespace engine
