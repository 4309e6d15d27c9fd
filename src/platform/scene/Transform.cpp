/*
 * Moves objects between the lists that own them and converts between local and world pose. The
 * hierarchy itself lives in the game objects: sibling and parent changes work on the parent's list
 * of children, or on the scene's roots for an object without parent. The local values are the
 * source. World getters refresh first, then recompute a stale value recursively from the parent's,
 * while world setters turn their argument into a local value and mark the cached ones stale.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Transform* Transform::parent() const {
    return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

namespace {
// The list that owns `object`: its parent's children or its scene's roots.
std::vector<std::unique_ptr<GameObject>>* ownerList(GameObject& object, Scene* scene, GameObject* parent);
}  // namespace

int Transform::childCount() const {
    return int(owner_.children_.size());
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_.children_[size_t(index)]->transform_;
}

// Takes one name per round and descends to the first child bearing it: "a/b" looks for a among the
// children, then for b below it, without going back to try a second a. An empty path gives this
// transform itself.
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
    // Removal comes before insertion, so the clamped index is the final place: in A, B, C, moving
    // A to 5 clamps to 2, leaves B, C and inserts A at the end.
    auto owned = std::move((*list)[size_t(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
    GameObject::renumber(*list);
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

    // Read before the move, since these go through the parent chain and would answer for the new
    // parent afterwards.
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
    // An object in no list, such as one with neither parent nor scene, stays as it is: ownership
    // must be in hand before the links change.
    if (!owned) return;
    Scene* scene = target ? target->scene_ : owner_.scene_;
    owner_.parent_ = target;
    owner_.setSceneRecursive(scene);
    auto* to = ownerList(owner_, scene, target);
    to->push_back(std::move(owned));
    owner_.takeLastPlace();
    // The local pose is the same but the parent isn't, so the cached world values must go stale
    // even when worldPositionStays is false.
    changed();

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 parentScale = target ? target->transform_.lossyScale() : Vec3(1);
        // World scale 6 under a parent scale of 2 gives 3; a parent scale of 0 can't be divided
        // by, so the world value becomes the local one.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        setLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
    bool nowActive = owner_.activeInHierarchy();
    if (wasActive != nowActive) owner_.propagateActive(nowActive);
}

namespace {
// The product of two affine matrices (the last row of each is 0, 0, 0, 1).
Mat4 affineProduct(const Mat4& a, const Mat4& b) {
    Mat4 m(1);
    for (int c = 0; c < 4; ++c) {
        Vec3 col = Vec3(a[0]) * b[c][0] + Vec3(a[1]) * b[c][1] + Vec3(a[2]) * b[c][2];
        // The last column is a point, the others are directions, so it alone picks up a's
        // translation: with unit axes, offsets 1 and 2 add up to 3.
        if (c == 3) col += Vec3(a[3]);
        m[c] = Vec4(col, c == 3 ? 1.0f : 0.0f);
    }
    return m;
}
}  // namespace

// Brings the parent up to date first, then compares versions: if the parent went from 3 to 4, this
// transform turns stale and raises its own version, so its children notice in turn when they look.
// The local basis bit isn't in kAll and keeps its state.
void Transform::refreshFromParent() const {
    checked_ = changeCount_;
    const GameObject* p = owner_.parent_;
    if (!p) return;
    const Transform& parent = p->transform_;
    parent.refresh();
    if (parent.version_ != parentVersion_) {
        parentVersion_ = parent.version_;
        stale_ |= kAll;
        ++version_;
    }
}

Mat4 Transform::localMatrix() const {
    if (stale_ & kLocalBasis) {
        glm::mat3 r = glm::mat3_cast(localRotation_);
        for (int i = 0; i < 3; ++i) localBasis_[i] = r[i] * localScale_[i];
        stale_ &= uint8_t(~kLocalBasis);
    }
    Mat4 m;
    for (int i = 0; i < 3; ++i) m[i] = Vec4(localBasis_[i], 0);
    m[3] = Vec4(localPosition_, 1);
    return m;
}

const Mat4& Transform::localToWorldMatrix() const {
    refresh();
    if (stale_ & kMatrix) {
        const GameObject* p = owner_.parent_;
        world_ = p ? affineProduct(p->transform_.localToWorldMatrix(), localMatrix()) : localMatrix();
        stale_ &= uint8_t(~kMatrix);
    }
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    if (!owner_.parent_) return localPosition_;
    return Vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(Vec3 world) {
    if (!owner_.parent_)
        localPosition_ = world;
    else
        localPosition_ = Vec3(owner_.parent_->transform_.worldToLocalMatrix() * Vec4(world, 1));
    changed();
}

Quat Transform::rotation() const {
    refresh();
    if (stale_ & kRotation) {
        const GameObject* p = owner_.parent_;
        worldRotation_ = p ? p->transform_.rotation() * localRotation_ : localRotation_;
        stale_ &= uint8_t(~kRotation);
    }
    return worldRotation_;
}

void Transform::setRotation(Quat world) {
    Quat parentRot = owner_.parent_ ? owner_.parent_->transform_.rotation() : identityQuat();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(glm::inverse(parentRot) * world);
    basisChanged();
}

Vec3 Transform::lossyScale() const {
    refresh();
    if (stale_ & kScale) {
        const GameObject* p = owner_.parent_;
        // Multiplied per axis without regard to rotation, so under a turned, unevenly scaled
        // parent it is an approximation.
        worldScale_ = p ? p->transform_.lossyScale() * localScale_ : localScale_;
        stale_ &= uint8_t(~kScale);
    }
    return worldScale_;
}

void Transform::lookAt(Vec3 worldTarget, Vec3 upDir) {
    Vec3 d = worldTarget - position();
    // A target at this very spot gives no direction, so the rotation stays.
    if (glm::length(d) < 1e-6f) return;
    setRotation(lookRotation(d, upDir));
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

}  // namespace engine
