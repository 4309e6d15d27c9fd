#pragma once
// A minimal character controller: an upright capsule that its object walks by `move`, sliding
// along the plain (not trigger) colliders it meets instead of passing through them, and knowing
// whether it stands on something. It moves in steps of at most half its radius, each pushed out
// of every collider it then overlaps along the shapes' contact normal, so a fast move does not
// tunnel through a thin wall. Colliders of its own object and below it are not in its way.
// Sizes are world units around the object's position, whatever its scale. It does not set off
// triggers and is not found by rays: it is not a collider itself.

#include <cstdint>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Shapes.h"
#include "platform/scene/Component.h"

namespace engine {

enum CollisionFlags : uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

class CharacterController : public Component {
  public:
    float radius = 0.5f;
    float height = 2;  // both rounded ends included
    Vec3 center{0, 1, 0};
    // Ground steeper than this, in degrees, counts as a wall.
    float slopeLimit = 45;
    LayerMask collisionMask = kAllLayers;

    // Moves by `motion` (world units), sliding along what is in the way. What it touched on the
    // way; nothing, and no move, while it is switched off or hidden.
    uint8_t move(Vec3 motion);
    // It touched ground below in its last move.
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    uint8_t collisionFlags() const { return flags_; }
    // The capsule where the object stands now.
    WorldShape shape() const;

    void onDisable() override { flags_ = kCollidedNone; }

  private:
    WorldShape shapeAt(Vec3 position) const;
    // Pushes the capsule at `position` out of what it overlaps; false when nothing was in the way.
    bool pushOut(Vec3& position, Vec3& motion);

    uint8_t flags_ = kCollidedNone;
};

}  // namespace engine
