/*
 * Moves an upright capsule through the colliders around it. A move is cut into short steps; after
 * each one the capsule is pushed out of what it overlaps, and the rest of the move loses the part
 * that presses into the surface, which makes it slide. Contacts gather in flags_ over the whole
 * move, and the transform is written once at the end.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// Each step covers at most this share of the radius.
constexpr float kStepShare = 0.5f;
// A step pushed out this many times and still overlapping stays where the last push left it.
constexpr int kPushPasses = 4;
// A normal this far down counts as a ceiling.
constexpr float kCeiling = -0.7f;

// Walks up the parents of `other`, so that the character's own colliders and those of its children
// don't block it.
bool isOwnOrBelow(const GameObject& self, const GameObject* other) {
    for (const GameObject* o = other; o; o = o->parent())
        if (o == &self) return true;
    return false;
}
}  // namespace

WorldShape CharacterController::shapeAt(Vec3 position) const {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    float r = std::max(0.0f, radius);
    // Half the capsule's straight part: height 2 and radius 0.5 give 0.5. A height under twice the
    // radius gives 0, which leaves a sphere.
    float reach = std::max(0.0f, height * 0.5f - r);
    Vec3 middle = position + center;
    s.a = middle - vec3::up * reach;
    s.b = middle + vec3::up * reach;
    s.radius = r;
    return s;
}

WorldShape CharacterController::shape() const {
    return shapeAt(transform().position());
}

bool CharacterController::pushOut(Vec3& position, Vec3& motion) {
    const float reach = std::max(radius, height * 0.5f);
    // The least upward normal that counts as ground: a slopeLimit of 45 gives about 0.71, so a
    // normal with y 0.8 is ground and one with 0.5 a side.
    const float ground = std::cos(slopeLimit * kDeg2Rad);
    bool touched = false;
    for (Collider* other : PhysicsWorld::current().overlapSphere(position + center, reach, collisionMask,
                                                                 TriggerQuery::Ignore)) {
        if (isOwnOrBelow(gameObject(), &other->gameObject())) continue;
        // Tested at the current position, since an earlier push in this loop may already have
        // cleared or caused the overlap.
        std::optional<ShapeContact> contact = shapeContact(shapeAt(position), other->worldShape());
        if (!contact || contact->depth <= 0) continue;
        position += contact->normal * contact->depth;
        flags_ |= contact->normal.y >= ground     ? kCollidedBelow
                  : contact->normal.y <= kCeiling ? kCollidedAbove
                                                  : kCollidedSides;
        // What is left of the move no longer presses into it.
        float into = glm::dot(motion, contact->normal);
        // Only the inward part goes: (1, -1, 0) on a floor with normal (0, 1, 0) becomes (1, 0,
        // 0). Motion away from the surface is kept.
        if (into < 0) motion -= contact->normal * into;
        touched = true;
    }
    return touched;
}

uint8_t CharacterController::move(Vec3 motion) {
    flags_ = kCollidedNone;
    if (!isActiveAndEnabled()) return flags_;
    Vec3 position = transform().position();
    const float stepLength = std::max(radius * kStepShare, 1e-3f);
    // With radius 0.5 a step is 0.25 long, so a move of 1 takes 4 steps. A zero move still takes
    // one, which resolves standing overlaps and sets the flags.
    int steps = std::max(1, int(std::ceil(glm::length(motion) / stepLength)));
    steps = std::min(steps, 1000);
    Vec3 left = motion;
    for (int i = 0; i < steps; ++i) {
        // Shares what is left among the remaining steps, as pushOut may have shortened or turned
        // it; the last step divides by 1 and takes the rest.
        Vec3 step = left / float(steps - i);
        position += step;
        left -= step;
        for (int pass = 0; pass < kPushPasses; ++pass)
            if (!pushOut(position, left)) break;
    }
    transform().setPosition(position);
    return flags_;
}

}  // namespace engine
