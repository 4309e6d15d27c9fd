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

// Grows the box by every live collider of the object and of the objects below it.
void addColliders(const Transform& t, Bounds& box, bool& any) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (auto& owned : t.gameObject().components()) {
        auto* collider = dynamic_cast<const Collider*>(owned.get());
        if (!collider || !collider->live()) continue;
        Bounds b = collider->bounds();
        if (!any) {
            box = b;
            any = true;
        } else {
            box.min = glm::min(box.min, b.min);
            box.max = glm::max(box.max, b.max);
        }
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (const Transform* c = t.child(i)) addColliders(*c, box, any);
}

bool inside(const UiRect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

}  // namespace

Sight& Sight::of(Engine& engine) {
    return engine.serviceOrMake<Sight>();
}

void Sight::add(Seen* mark) {
    auto same = [mark](const Entry& e) { return e.mark == mark; };
    if (std::find_if(marks_.begin(), marks_.end(), same) == marks_.end()) marks_.push_back({mark, nextId_++});
}

void Sight::remove(Seen* mark) {
    std::erase_if(marks_, [mark](const Entry& e) { return e.mark == mark; });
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
        addColliders(mark.transform(), box, any);
        s.worldMin = box.min;
        s.worldMax = box.max;
        constexpr float kFar = std::numeric_limits<float>::max();
        float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
        for (int corner = 0; corner < 8; ++corner) {
            Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                   corner & 4 ? box.max.z : box.min.z};
            Vec3 c = projectToScreen(eye, p, w, h);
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
