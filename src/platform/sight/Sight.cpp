/*
 * Keeps the list of marks that are on and, when asked, works out which of them the main camera
 * shows. Marks join through add and leave through remove, and look walks them in order of joining,
 * skips those out of view and builds a Sighting for each of the rest. The list holds plain
 * pointers, so a mark must be removed before it is destroyed. Although look is const, it refreshes
 * the colliders cached in each entry it shows.
 */
#include "platform/sight/Sight.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Projection.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sight/Seen.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

// Every collider of the object and of the objects below it, active or not.
void gatherColliders(const Transform& t, std::vector<const Collider*>& out) {
    for (auto& owned : t.gameObject().components())
        if (auto* collider = dynamic_cast<const Collider*>(owned.get())) out.push_back(collider);
    for (int i = 0; i < t.childCount(); ++i)
        if (const Transform* c = t.child(i)) gatherColliders(*c, out);
}

bool inside(const UiRect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

}  // namespace

Sight& Sight::of(Engine& engine) {
    return engine.serviceOrMake<Sight>();
}

void Sight::add(Seen* mark) {
    // A second add of a listed mark does nothing, so the mark keeps its number and its place.
    if (!listed_.insert(mark).second) return;
    marks_.push_back({.mark = mark, .id = nextId_++});
}

void Sight::remove(Seen* mark) {
    // Seen goes through onDisable again when destroyed, so a mark may already be off the list
    // here; the set tells this without a scan.
    if (listed_.erase(mark) == 0) return;
    std::erase_if(marks_, [mark](const Entry& e) { return e.mark == mark; });
}

const std::vector<const Collider*>& Sight::collidersOf(const Entry& entry) {
    const uint64_t population = Collider::populationCount();
    const uint64_t order = GameObject::treeOrderVersion();
    // The cached pointers may outlive their colliders, so both counters are compared before any
    // pointer is used.
    if (!entry.gathered || entry.gatheredPopulation != population || entry.gatheredOrder != order) {
        entry.colliders.clear();
        gatherColliders(entry.mark->transform(), entry.colliders);
        entry.gatheredPopulation = population;
        entry.gatheredOrder = order;
        entry.gathered = true;
    }
    return entry.colliders;
}

SightView Sight::look() const {
    SightView view;
    Camera* camera = Camera::main(engine_);
    if (!camera) return view;
    const Camera3D eye = camera->view();
    const Screen& screen = Screen::of(engine_);
    const int w = screen.width(), h = screen.height();
    const UiRect port = viewportPixels(eye, w, h);
    view.camera = true;
    view.eye = eye.position;
    view.right = eye.rotation * vec3::right;
    view.up = eye.rotation * vec3::up;
    view.forward = eye.rotation * vec3::forward;
    for (const Entry& entry : marks_) {
        const Seen& mark = *entry.mark;
        Vec3 position = mark.transform().position();
        Vec3 at = projectToScreen(eye, position, w, h);
        // The position alone decides: a mark whose box reaches into the view while its position
        // lies outside is left out.
        if (at.z < eye.nearPlane || at.z > eye.farPlane || !inside(port, {at.x, at.y})) continue;
        Sighting s;
        s.id = entry.id;
        s.kind = mark.kind;
        s.label = mark.label;
        s.world = position;
        s.screen = {at.x, at.y};
        s.depth = at.z;
        Bounds box{position, position};
        bool any = false;
        // Only live colliders on objects active in the hierarchy count: one may stay live
        // for a while after its object was moved under an inactive one.
        for (const Collider* collider : collidersOf(entry)) {
            if (!collider->live() || !collider->gameObject().activeInHierarchy()) continue;
            Bounds b = collider->bounds();
            if (!any) {
                // The first collider replaces the starting point instead of joining it, so the box
                // need not contain the object's position.
                box = b;
                any = true;
            } else {
                box.min = glm::min(box.min, b.min);
                box.max = glm::max(box.max, b.max);
            }
        }
        s.worldMin = box.min;
        s.worldMax = box.max;
        constexpr float kFar = std::numeric_limits<float>::max();
        float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the number picks one axis: corner 5, binary 101, takes the largest x,
            // the smallest y and the largest z.
            Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                   corner & 4 ? box.max.z : box.min.z};
            Vec3 c = projectToScreen(eye, p, w, h);
            // A point at or behind the eye has no usable place on the screen, so such corners must
            // not stretch the rectangle.
            if (c.z < eye.nearPlane) continue;
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y);
        }
        s.screenRect = left <= right ? UiRect{left, top, right - left, bottom - top}
                                     : UiRect{at.x, at.y, 0, 0};  // no corner in front
        view.marks.push_back(std::move(s));
    }
    return view;
}

}  // namespace engine
