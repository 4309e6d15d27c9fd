#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace engine {

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::awake() {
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
    shape.a = shape.b = Vec3(m * Vec4(center(), 1));
    shape.radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::fill(WorldShape& shape, const Mat4& m, Vec3 scale) const {
    int d = direction_;
    Vec3 c = Vec3(m * Vec4(center(), 1));
    Vec3 axis = scale[d] > 0 ? Vec3(m[d]) / scale[d] : Vec3(0);
    float r = std::abs(radius_) * std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    float half = std::max(r, std::abs(height_) * 0.5f * scale[d]);
    shape.radius = r;
    shape.a = c - axis * (half - r);
    shape.b = c + axis * (half - r);
}

void BoxCollider::fill(WorldShape& shape, const Mat4& m, Vec3 scale) const {
    shape.center = Vec3(m * Vec4(center(), 1));
    for (int i = 0; i < 3; ++i) shape.axes[i] = scale[i] > 0 ? Vec3(m[i]) / scale[i] : Vec3(0);
    // A flat box keeps a frame: rebuild a lost axis from the other two.
    for (int i = 0; i < 3; ++i)
        if (shape.axes[i] == Vec3(0))
            shape.axes[i] = normalizedOrZero(glm::cross(shape.axes[(i + 1) % 3], shape.axes[(i + 2) % 3]));
    shape.half = glm::abs(size_) * 0.5f * scale;
}

}  // namespace engine
