/*
 * Keeps a list of enabled marks for each engine and moves their opacity step by step as the view
 * is blocked or cleared. Marks join the list in onEnable and leave it in onDisable; ClearLine and
 * ShowAll reach only those listed. Each mark gathers its mesh boxes and original tint alphas once,
 * on first use, and then reuses them, so meshes added later are not seen.
 */
#include "game/flow/CameraFade.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
// The live marks of one engine.
struct CameraFades {
    std::vector<engine::Handle<CameraFade>> live;
};

CameraFades& fadesOf(engine::Engine& engine) {
    return engine.serviceOrMake<CameraFades>();
}

// Whether the segment from `a` to `b` meets the box (slab test).
bool segmentMeetsBox(engine::Vec3 a, engine::Vec3 b, engine::Vec3 min, engine::Vec3 max) {
    engine::Vec3 d = b - a;
    // The part of the segment still inside all slabs so far, as fractions of its length. Going
    // from z 0 to 10 past a box from 4 to 6 leaves 0.4 to 0.6; if another axis then gives 0.7 to
    // 0.9, enter exceeds leave and the segment misses.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces there is nothing to divide by: the segment lies between
        // them all along or misses the box.
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - a[axis]) / d[axis], t1 = (max[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}
}  // namespace

void CameraFade::ClearLine(engine::Engine& engine, engine::Vec3 eye, const std::vector<engine::Vec3>& targets,
                           float deltaTime) {
    auto& live = fadesOf(engine).live;
    // The whole way from 1 to 0.2 takes kFadeSeconds: a frame of 0.03 s moves 0.03 × 0.8 / 0.15 =
    // 0.16, so five such frames complete it. With a zero duration the step of 1 exceeds that range
    // and the change is immediate.
    float step = kFadeSeconds > 0 ? deltaTime * (1 - kFadedAlpha) / kFadeSeconds : 1;
    for (auto& handle : live) {
        CameraFade* fade = handle.get();
        if (!fade) continue;
        bool near = glm::length(fade->transform().position() - eye) < kNear;
        // A mark out of range skips the box test and heads back to 1, so one left behind while
        // faded still recovers.
        float goal = near && fade->Blocks(eye, targets) ? kFadedAlpha : 1;
        // Exact comparison works because the clamping below lands on the goal itself.
        if (fade->alpha_ == goal) continue;
        float next =
            fade->alpha_ < goal ? std::min(goal, fade->alpha_ + step) : std::max(goal, fade->alpha_ - step);
        fade->apply(next);
    }
}

void CameraFade::ShowAll(engine::Engine& engine) {
    for (auto& handle : fadesOf(engine).live)
        if (CameraFade* fade = handle.get()) fade->apply(1);
}

void CameraFade::collect() {
    collected_ = true;
    parts_.clear();
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().getComponentsInChildren<engine::MeshRenderer>(renderers, true);
    for (engine::MeshRenderer* r : renderers) {
        if (!r->mesh || r->mesh->vertices.empty()) continue;
        Part part{engine::Handle<engine::MeshRenderer>(r), r->mesh->vertices.front().position,
                  r->mesh->vertices.front().position, r->tint.a};
        for (const auto& v : r->mesh->vertices) {
            part.min = glm::min(part.min, v.position);
            part.max = glm::max(part.max, v.position);
        }
        parts_.push_back(part);
    }
}

bool CameraFade::Blocks(engine::Vec3 eye, const std::vector<engine::Vec3>& targets) {
    if (!collected_) collect();
    for (const Part& part : parts_) {
        engine::MeshRenderer* r = part.renderer.get();
        if (!r || !r->gameObject().activeInHierarchy()) continue;
        const engine::Transform& t = r->transform();
        // In the mesh's own space the box is straight; the margin is kept in world units.
        engine::Vec3 scale = glm::max(glm::abs(t.lossyScale()), engine::Vec3(1e-3f));
        // Dividing by the scale turns the world margin into mesh units: at scale 2, 0.6 becomes
        // 0.3.
        engine::Vec3 pad = engine::Vec3(kMargin) / scale;
        engine::Vec3 from = t.inverseTransformPoint(eye);
        for (engine::Vec3 target : targets)
            if (segmentMeetsBox(from, t.inverseTransformPoint(target), part.min - pad, part.max + pad))
                return true;
    }
    return false;
}

void CameraFade::apply(float alpha) {
    // The boxes must be collected before the first tint is written, because collect records the
    // unfaded alpha. A part with alpha 0.5 then fades to 0.5 × 0.2 = 0.1 and returns to 0.5.
    if (!collected_) collect();
    alpha_ = alpha;
    for (const Part& part : parts_)
        if (engine::MeshRenderer* r = part.renderer.get()) r->tint.a = part.alpha * alpha;
}

void CameraFade::onEnable() {
    fadesOf(engine::Engine::current()).live.emplace_back(this);
}

void CameraFade::onDisable() {
    // Restore the tint now, since ClearLine no longer reaches this mark once it is off the list.
    apply(1);
    engine::Engine* engine = engine::Engine::currentOrNull();
    CameraFades* fades = engine ? engine->service<CameraFades>() : nullptr;
    if (!fades) return;
    auto& live = fades->live;
    live.erase(std::remove_if(live.begin(), live.end(),
                              [this](const engine::Handle<CameraFade>& h) { return !h || h.get() == this; }),
               live.end());
}

}  // namespace muster
