#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

namespace {
// The list that owns `object`: its parent's children or its scene's roots.
std::vector<std::unique_ptr<GameObject>>* ownerList(GameObject& object, Scene* scene, GameObject* parent);
}  // namespace

int Transform::childCount() const { return int(owner_.children_.size()); }

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_.children_[size_t(index)]->transform_;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (auto& c : at->owner_.children_)
            if (c->name() == part) {
                next = &c->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

namespace {
std::vector<std::unique_ptr<GameObject>>* ownerList(GameObject& object, Scene* scene, GameObject* parent) {
    (void)object;
    if (parent) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&parent->children());
    return scene ? const_cast<std::vector<std::unique_ptr<GameObject>>*>(&scene->roots()) : nullptr;
}
}  // namespace

int Transform::siblingIndex() const {
    auto* list = ownerList(owner_, owner_.scene_, owner_.parent_);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &owner_) return int(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    auto* list = ownerList(owner_, owner_.scene_, owner_.parent_);
    if (!list || list->empty()) return;
    int from = siblingIndex();
    int to = std::clamp(index, 0, int(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[size_t(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
}

void Transform::setAsLastSibling() {
    auto* list = ownerList(owner_, owner_.scene_, owner_.parent_);
    if (list) setSiblingIndex(int(list->size()) - 1);
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? &newParent->owner_ : nullptr;
    if (target == owner_.parent_) return;
    // Refuse to make an object its own ancestor.
    for (GameObject* a = target; a; a = a->parent_)
        if (a == &owner_) return;

    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();

    auto* from = ownerList(owner_, owner_.scene_, owner_.parent_);
    std::unique_ptr<GameObject> owned;
    if (from) {
        for (auto it = from->begin(); it != from->end(); ++it)
            if (it->get() == &owner_) {
                owned = std::move(*it);
                from->erase(it);
                break;
            }
    }
    if (!owned) return;
    Scene* scene = target ? target->scene_ : owner_.scene_;
    owner_.parent_ = target;
    owner_.setSceneRecursive(scene);
    auto* to = ownerList(owner_, scene, target);
    to->push_back(std::move(owned));

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 parentScale = target ? target->transform_.lossyScale() : Vec3(1);
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    bool nowActive = owner_.activeInHierarchy();
    if (wasActive != nowActive) owner_.propagateActive(nowActive);
}

Mat4 Transform::localMatrix() const {
    Mat4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = Vec4(localPosition_, 1);
    return m;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = localMatrix();
    for (GameObject* p = owner_.parent_; p; p = p->parent_) m = p->transform_.localMatrix() * m;
    return m;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
    if (!owner_.parent_) return localPosition_;
    return Vec3(owner_.parent_->transform_.localToWorldMatrix() * Vec4(localPosition_, 1));
}

void Transform::setPosition(Vec3 world) {
    if (!owner_.parent_) {
        localPosition_ = world;
        return;
    }
    localPosition_ = Vec3(owner_.parent_->transform_.worldToLocalMatrix() * Vec4(world, 1));
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (GameObject* p = owner_.parent_; p; p = p->parent_) q = p->transform_.localRotation_ * q;
    return q;
}

void Transform::setRotation(Quat world) {
    Quat parentRot = owner_.parent_ ? owner_.parent_->transform_.rotation() : identityQuat();
    localRotation_ = glm::normalize(glm::inverse(parentRot) * world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (GameObject* p = owner_.parent_; p; p = p->parent_) s *= p->transform_.localScale_;
    return s;
}

void Transform::lookAt(Vec3 worldTarget, Vec3 upDir) {
    Vec3 d = worldTarget - position();
    if (glm::length(d) < 1e-6f) return;
    setRotation(lookRotation(d, upDir));
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocalMatrix() * Vec4(world, 1)); }

}  // namespace engine
