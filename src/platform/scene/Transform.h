#pragma once
// Where a scene object stands: position, rotation and scale relative to its parent. World values
// are derived through the parent chain. Space is left-handed, y up (see math/Math.h).
//
// World values are cached: a change of the local pose or of the parent marks the transform
// stale and counts a change, at no cost for its descendants. A read first makes sure that no
// ancestor changed since the transform last looked, walking up only as far as an ancestor that
// looked since the last change anywhere, then recomputes what is stale from the parent's cached
// values. A figure of rigid parts thus costs one matrix product per moved part and frame,
// however often its poses are read, and moving a crowd's root touches none of its runners.

#include <cstdint>
#include <string_view>

#include "platform/math/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    // Moves this object under `parent` (null: a root of its scene). With worldPositionStays the
    // world pose is kept, otherwise the local one.
    void setParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const;
    Transform* child(int index) const;  // null for a bad index
    // A descendant by name, or by a path of names separated by "/".
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = glm::normalize(q);
        basisChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        basisChanged();
    }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) {
        localRotation_ = quatFromEuler(degrees);
        basisChanged();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * vec3::forward; }
    Vec3 right() const { return rotation() * vec3::right; }
    Vec3 up() const { return rotation() * vec3::up; }
    void lookAt(Vec3 worldTarget, Vec3 up = vec3::up);
    void translate(Vec3 delta) {
        localPosition_ += delta;
        changed();
    }
    void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * quatFromEuler(eulerDegrees)); }

    Mat4 localMatrix() const;
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    // Changes whenever the world pose may have changed: its own local pose, a parent's, or the
    // parent itself. A cache of something derived from the world pose keeps the version it was
    // computed at.
    uint32_t worldVersion() const {
        refresh();
        return version_;
    }
    // Counts every change of any transform's local pose or parent, so that a cache over many
    // transforms can tell at a glance that none has moved. Only its changes have meaning.
    static uint64_t changeCount() { return changeCount_; }

  private:
    enum Stale : uint8_t { kMatrix = 1, kRotation = 2, kScale = 4, kAll = 7, kLocalBasis = 8 };
    static constexpr uint64_t kNeverChecked = ~uint64_t(0);
    // After a change of the local pose or the parent.
    void changed() {
        ++changeCount_;
        stale_ |= kAll;
        ++version_;
    }
    // After a change of the local rotation or scale, which the local matrix keeps apart from the
    // position: a part that only moves reuses them.
    void basisChanged() {
        stale_ |= kLocalBasis;
        changed();
    }
    // Marks the world values stale if the parent's changed since this one last looked.
    void refresh() const {
        if (checked_ != changeCount_) refreshFromParent();
    }
    void refreshFromParent() const;

    GameObject& owner_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    // The world values as last computed, and which of them are stale.
    mutable Mat4 world_{1};
    mutable Vec3 localBasis_[3] = {vec3::right, vec3::up, vec3::forward};  // rotation times scale
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1};
    mutable uint8_t stale_ = kAll | kLocalBasis;
    mutable uint32_t version_ = 0;
    mutable uint32_t parentVersion_ = 0;        // the parent's version when this one last looked
    mutable uint64_t checked_ = kNeverChecked;  // the change count then
    static inline uint64_t changeCount_ = 0;
};

}  // namespace engine
