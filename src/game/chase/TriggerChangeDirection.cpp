/*
 * Tests points and boxes against the marker's box by comparing centre distances on each axis.
 */
#include "game/chase/TriggerChangeDirection.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace muster {

bool TriggerChangeDirection::IsContact(engine::Vec3 point) const {
    engine::Vec3 d = glm::abs(point - transform().position());
    engine::Vec3 half = sizeCollider * 0.5f;
    return d.x <= half.x && d.y <= half.y && d.z <= half.z;
}

bool TriggerChangeDirection::IsContact(engine::Vec3 centre, engine::Vec3 size) const {
    engine::Vec3 d = glm::abs(centre - transform().position());
    // Boxes meet when their centres are no further apart than half the summed sizes: sizes 4 and 2
    // reach 3.
    engine::Vec3 reach = (sizeCollider + size) * 0.5f;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

}  // namespace muster
