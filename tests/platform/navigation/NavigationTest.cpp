// Agents on the flat board: a straight walk with its speed, braking, stop and turn; a head-on
// meeting that the snapshot keeps symmetric; a file of walkers that surrounds a standing target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// Notes where its object stood when the frame steps ran.
struct SeenInUpdate : Component {
    // Starts at the origin while the walk test expects (0, 2, 0), so an update that did not run
    // would fail that check too.
    Vec3 seen{0};
    void update() override { seen = transform().position(); }
};

class NavigationTest : public ::testing::Test {
  protected:
    // The radius goes onto the agent explicitly, so two agents made with the default touch when
    // their centres are 0.5 + 0.5 = 1 apart. The 0.95 and 0.98 limits in the tests below are that
    // sum less a small tolerance.
    NavMeshAgent& agentAt(Vec3 position, float radius = 0.5f) {
        GameObject& o = GameObject::create("Agent");
        o.transform().setPosition(position);
        NavMeshAgent& agent = o.addComponent<NavMeshAgent>();
        agent.radius = radius;
        return agent;
    }
    // Heading in degrees around y, measured from +z towards +x: a forward of (1, 0, 0) gives
    // atan2(1, 0) = 90, the same number that setEulerAngles takes in the walk test.
    float yawOf(const NavMeshAgent& agent) const {
        Vec3 f = agent.transform().forward();
        return std::atan2(f.x, f.z) * kRad2Deg;
    }
    Engine engine;
};

TEST_F(NavigationTest, AWalkIsStraightWithinItsSpeedAndStopsShortTurningAlongIt) {
    NavMeshAgent& agent = agentAt({0, 2, 0});
    agent.speed = 4;
    agent.acceleration = 8;
    agent.angularSpeed = 90;
    agent.stoppingDistance = 1;
    agent.transform().setEulerAngles({0, 90, 0});  // facing +x, walking to +z
    SeenInUpdate& seen = agent.gameObject().addComponent<SeenInUpdate>();
    // The destination lies at height 0 while the agent starts at 2; the last check of this test
    // expects the 2 to survive the walk.
    ASSERT_TRUE(agent.setDestination({0, 0, 10}));

    engine.step();
    EXPECT_NEAR(glm::length(agent.velocity()), 8.0f / 60, 1e-4) << "one frame of acceleration";
    EXPECT_EQ(seen.seen, Vec3(0, 2, 0)) << "agents step after the frame steps";
    EXPECT_GT(agent.transform().position().z, 0);
    // With the single step above this makes 30 frames, or 0.5 s: 90 degrees less 90 * 0.5 leaves
    // 45.
    engine.runFrames(29);  // half a second of turning at 90 degrees a second
    EXPECT_NEAR(yawOf(agent), 45, 1);

    float fastest = 0, furthest = 0;
    // Five more seconds are ample: speed 4 is reached after 0.5 s, and 9 units at that speed take
    // 2.25 s.
    for (int frame = 0; frame < 300; ++frame) {
        engine.step();
        fastest = std::max(fastest, glm::length(agent.velocity()));
        furthest = std::max(furthest, agent.transform().position().z);
        ASSERT_NEAR(agent.transform().position().x, 0, 1e-5) << "a straight line";
    }
    EXPECT_NEAR(fastest, 4, 1e-3);
    EXPECT_LE(furthest, 9 + 0.02f) << "it brakes to stop short, not past";
    EXPECT_NEAR(agent.remainingDistance(), 1, 0.02f);
    EXPECT_NEAR(glm::length(agent.velocity()), 0, 1e-3);
    EXPECT_NEAR(yawOf(agent), 0, 0.5f);
    EXPECT_FLOAT_EQ(agent.transform().position().y, 2) << "heights are kept";
}

TEST_F(NavigationTest, SwitchedOffItTakesNoPathAndStaysPut) {
    NavMeshAgent& agent = agentAt({0, 0, 0});
    agent.setEnabled(false);
    EXPECT_FALSE(agent.setDestination({5, 0, 0}));
    engine.runFrames(30);
    EXPECT_EQ(agent.transform().position(), Vec3(0));

    agent.setEnabled(true);
    ASSERT_TRUE(agent.setDestination({5, 0, 0}));
    engine.runFrames(30);
    agent.setEnabled(false);  // as an attacker stops its agent
    EXPECT_FALSE(agent.hasPath());
    Vec3 stopped = agent.transform().position();
    engine.runFrames(30);
    EXPECT_EQ(agent.transform().position(), stopped);

    agent.setEnabled(true);
    agent.setDestination({5, 0, 0});
    // Unlike switching off, which dropped the path above, this brakes the agent and leaves its
    // path in place.
    agent.isStopped = true;
    engine.runFrames(60);
    EXPECT_NEAR(glm::length(agent.velocity()), 0, 1e-4) << "stopped, it brakes and stands";
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavigationTest, TwoMeetingHeadOnPassEachOtherAsMirrorImages) {
    NavMeshAgent& a = agentAt({-5, 0, 0});
    NavMeshAgent& b = agentAt({5, 0, 0});
    a.setDestination({5, 0, 0});
    b.setDestination({-5, 0, 0});
    float closest = 10;
    for (int frame = 0; frame < 600; ++frame) {
        engine.step();
        Vec3 pa = a.transform().position(), pb = b.transform().position();
        // Each steps against where the other stood: the one made first gains nothing by it.
        ASSERT_NEAR(pa.x, -pb.x, 1e-4) << frame;
        // Half a turn about the origin maps one agent onto the other, so x and z both change sign.
        // Had b reacted to a position that a had already left in the same frame, their sidesteps
        // would differ.
        ASSERT_NEAR(pa.z, -pb.z, 1e-4) << frame;
        closest = std::min(closest, glm::length(pa - pb));
    }
    EXPECT_GE(closest, 0.95f) << "they keep their radii apart";
    EXPECT_NEAR(glm::length(a.transform().position() - Vec3(5, 0, 0)), 0, 0.05f);
    EXPECT_NEAR(glm::length(b.transform().position() - Vec3(-5, 0, 0)), 0, 0.05f);
}

TEST_F(NavigationTest, AFileOfWalkersSurroundsAStandingTargetInsteadOfQueueing) {
    NavMeshAgent& target = agentAt({0, 0, 0});
    target.setEnabled(false);  // it stands and fights
    std::vector<NavMeshAgent*> walkers;
    for (int i = 0; i < 6; ++i) {
        NavMeshAgent& w = agentAt({0, 0, -4 - 1.5f * float(i)});
        w.speed = 3;
        walkers.push_back(&w);
    }
    for (int frame = 0; frame < 600; ++frame) {
        // The goal is the target's own centre, which the target occupies, so the walkers have to
        // settle around it.
        for (NavMeshAgent* w : walkers) w->setDestination(target.transform().position());
        engine.step();
    }
    EXPECT_EQ(target.transform().position(), Vec3(0)) << "one switched off is not pushed";
    bool beside = false;
    for (size_t i = 0; i < walkers.size(); ++i) {
        Vec3 p = walkers[i]->transform().position();
        // A queue straight behind the target would stand about 1, 2, 3 and more units away, so its
        // third walker would already break this limit.
        EXPECT_LE(glm::length(p), 2.1f) << "walker " << i << " reached the target's ring";
        EXPECT_GE(glm::length(p), 0.98f) << "walker " << i << " is not inside the target";
        // A walker directly behind the target stands near z = -1; beyond -0.5 it must have gone
        // round.
        beside = beside || p.z > -0.5f;
        for (size_t j = i + 1; j < walkers.size(); ++j)
            EXPECT_GE(glm::length(p - walkers[j]->transform().position()), 0.95f) << i << " and " << j;
    }
    EXPECT_TRUE(beside) << "some went round to its sides";
}

}  // namespace
}  // namespace engine
