// The character controller: it lands on a floor, stops at a wall however fast it moves, slides
// along it, and passes triggers and its own colliders.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

class CharacterControllerTest : public ::testing::Test {
  protected:
    BoxCollider& box(Vec3 position, Vec3 size, bool trigger = false) {
        GameObject& o = GameObject::create("Box");
        o.transform().setPosition(position);
        BoxCollider& b = o.addComponent<BoxCollider>();
        b.setSize(size);
        b.setTrigger(trigger);
        return b;
    }
    Engine engine;
    GameObject& body = GameObject::create("Body");
    CharacterController& controller = body.addComponent<CharacterController>();  // radius 0.5, 2 tall
};

TEST_F(CharacterControllerTest, ItLandsOnTheFloorAndStopsAtAWallHoweverFastItMoves) {
    box({0, -0.5f, 0}, {40, 1, 40});  // a floor with its top at 0
    box({3, 1, 0}, {0.2f, 2, 40});    // a thin wall
    body.transform().setPosition({0, 1, 0});
    EXPECT_EQ(controller.move({0, -3, 0}), kCollidedBelow);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(body.transform().position().y, 0, 1e-3) << "standing on the top";

    // Ten units in one move: through the wall's thickness many times over, yet it stops.
    uint8_t flags = controller.move({10, -0.01f, 0});
    EXPECT_TRUE(flags & kCollidedSides);
    EXPECT_NEAR(body.transform().position().x, 3 - 0.1f - 0.5f, 1e-3);
    // Into the wall at a slant, it slides along it.
    controller.move({5, -0.01f, 5});
    EXPECT_NEAR(body.transform().position().x, 2.4f, 1e-3);
    EXPECT_NEAR(body.transform().position().z, 5, 1e-3);
    // Off the ground and away from all, it touches nothing.
    body.transform().setPosition({0, 3, 0});
    EXPECT_EQ(controller.move({0.5f, 0, 0}), kCollidedNone);
    EXPECT_FALSE(controller.isGrounded());
}

TEST_F(CharacterControllerTest, TriggersAndItsOwnCollidersAreNotInTheWayAndOffItStays) {
    box({2, 1, 0}, {1, 4, 4}, true);
    GameObject& own = GameObject::create("Hitbox", &body);
    own.addComponent<BoxCollider>().setSize(Vec3(3));
    EXPECT_EQ(controller.move({4, 0, 0}), kCollidedNone);
    EXPECT_NEAR(body.transform().position().x, 4, 1e-4);
    controller.setEnabled(false);
    controller.move({4, 0, 0});
    EXPECT_NEAR(body.transform().position().x, 4, 1e-4);
}

}  // namespace
}  // namespace engine
