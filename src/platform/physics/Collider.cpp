#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
Vec3 transformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
}
}  // namespace

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::awake() {
    // A collider on a UI object only marks a click area there (BoxCollider); the world's shapes
    // and queries never meet it.
    if (gameObject().getComponent<RectTransform>()) return;
    PhysicsWorld::current().add(*this);
}

WorldShape Collider::worldShape(const Mat4& m) const {
    WorldShape shape;
    shape.kind = kind_;
    Vec3 scale{glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
    fill(shape, m, scale);
    return shape;
}

WorldShape Collider::worldShape() const {
    return worldShape(transform().localToWorldMatrix());
}

void SphereCollider::fill(WorldShape& shape, const Mat4& m, Vec3 scale) const {
    shape.a = shape.b = transformPoint(m, center());
    shape.radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::fill(WorldShape& shape, const Mat4& m, Vec3 scale) const {
    int d = direction_;
    Vec3 c = transformPoint(m, center());
    Vec3 axis = scale[d] > 0 ? Vec3(m[d]) / scale[d] : Vec3(0);
    float r = std::abs(radius_) * std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    float half = std::max(r, std::abs(height_) * 0.5f * scale[d]);
    shape.radius = r;
    shape.a = c - axis * (half - r);
    shape.b = c + axis * (half - r);
}

void BoxCollider::fill(WorldShape& shape, const Mat4& m, Vec3 scale) const {
    shape.center = transformPoint(m, center());
    // An oriented box needs square axes: a parent scaled unevenly and turned shears the box,
    // which is taken as the nearest square frame. A flat box keeps a frame too.
    Vec3 x = normalizedOrZero(Vec3(m[0]));
    if (x == Vec3(0)) x = normalizedOrZero(glm::cross(Vec3(m[1]), Vec3(m[2])));
    if (x == Vec3(0)) x = vec3::right;
    Vec3 y = Vec3(m[1]);
    y = normalizedOrZero(y - x * glm::dot(y, x));
    if (y == Vec3(0)) y = normalizedOrZero(glm::cross(Vec3(m[2]), x));
    if (y == Vec3(0)) y = normalizedOrZero(glm::cross(x, std::abs(x.y) < 0.9f ? vec3::up : vec3::right));
    Vec3 z = glm::cross(x, y);
    if (glm::dot(z, Vec3(m[2])) < 0) z = -z;
    shape.axes[0] = x;
    shape.axes[1] = y;
    shape.axes[2] = z;
    shape.half = glm::abs(size_) * 0.5f * scale;
}

}  // namespace engine
