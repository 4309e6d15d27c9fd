#pragma once
// Colliders: a sphere, capsule or box attached to a scene object, placed by the object's
// transform (position, rotation and scale) around a local centre. A trigger collider reports
// the colliders that overlap it; plain colliders are found by rays and overlap queries and
// set off triggers. A collider takes part while it is enabled and its object is active; its
// layer is its object's. Sizes are in local units.

#include <cstdint>
#include <vector>

#include "platform/physics/Shapes.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiClickArea.h"

namespace engine {

class TriggerListener;

class Collider : public Component {
  public:
    ShapeKind kind() const { return kind_; }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) {
        center_ = c;
        changed();
    }
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) {
        trigger_ = trigger;
        ++changes_;
    }
    int layer() const;
    // Taking part: enabled, on an active object, not being destroyed.
    bool live() const { return live_; }
    // Counts changes of the local shape, so that the world knows when to measure again.
    int shapeVersion() const { return version_; }
    // Counts changes of any collider: its local shape, its trigger flag, its switching on or
    // off, its destruction. The world's queries rely on it to know what they may reuse.
    static uint64_t changeCount() { return changes_; }
    // Counts colliders made and gone, so that a list of the colliders below an object stays
    // valid while this count and the tree's order are unchanged.
    static uint64_t populationCount() { return population_; }

    // The shape in world space from the given local-to-world matrix.
    WorldShape worldShape(const Mat4& localToWorld) const;
    WorldShape worldShape() const;
    Bounds bounds() const { return boundsOf(worldShape()); }

    void awake() override;
    void onEnable() override {
        live_ = true;
        ++changes_;
    }
    void onDisable() override {
        live_ = false;
        ++changes_;
    }
    ~Collider() override {
        ++changes_;
        ++population_;
    }

    // The listener components of the collider's object, kept by the world.
    struct Listener {
        Component* component;
        TriggerListener* listener;
    };

  protected:
    explicit Collider(ShapeKind kind) : kind_(kind) { ++population_; }
    virtual void fill(WorldShape& shape, const Mat4& m, Vec3 scale) const = 0;
    void changed() {
        ++version_;
        ++changes_;
    }

  private:
    ShapeKind kind_;
    Vec3 center_{0};
    bool trigger_ = false;
    bool live_ = false;
    int version_ = 0;
    friend class PhysicsWorld;
    std::vector<int> componentIds_;  // what the listener list was built from
    std::vector<Listener> listeners_;
    int64_t seenStep_ = -1;  // the last world step it took part in
    static inline uint64_t changes_ = 0;
    static inline uint64_t population_ = 0;
};

class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(ShapeKind::Sphere) {}
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        changed();
    }

  protected:
    void fill(WorldShape& shape, const Mat4& m, Vec3 scale) const override;

  private:
    float radius_ = 0.5f;
};

// A capsule along one local axis (0 x, 1 y, 2 z); `height` includes both rounded ends.
class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() : Collider(ShapeKind::Capsule) {}
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        changed();
    }
    float height() const { return height_; }
    void setHeight(float h) {
        height_ = h;
        changed();
    }
    int direction() const { return direction_; }
    void setDirection(int axis) {
        direction_ = axis < 0 || axis > 2 ? 1 : axis;
        changed();
    }

  protected:
    void fill(WorldShape& shape, const Mat4& m, Vec3 scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// On a UI object (one with a rectangle transform) a box collider is no part of the world: it is
// the object's click area, its x and y size in the object's units (see UiClickArea.h).
class BoxCollider : public Collider, public UiClickArea {
  public:
    BoxCollider() : Collider(ShapeKind::Box) {}
    bool uiClickAreaSize(Vec2& size) const override {
        size = {size_.x, size_.y};
        return true;
    }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) {
        size_ = s;
        changed();
    }

  protected:
    void fill(WorldShape& shape, const Mat4& m, Vec3 scale) const override;

  private:
    Vec3 size_{1};
};

}  // namespace engine
