// How the bot makes out its crowd when the crowd runs away from the camera (a normal run) and
// towards it (the backward mode, where waiting runners stand between the crowd and the camera).

#include <gtest/gtest.h>

#include "bot/Crowd.h"

namespace muster::bot {
namespace {

// The camera stands at the origin looking along +z; marks are placed by their world position.
engine::Sighting runnerAt(uint64_t id, engine::Vec3 world) {
    engine::Sighting m;
    m.id = id;
    m.kind = "runner";
    m.world = m.worldMin = m.worldMax = world;
    m.depth = world.z;
    m.screen = {270 + 40 * world.x, 480};
    return m;
}

engine::SightView viewOf(std::vector<engine::Sighting> marks) {
    engine::SightView view;
    view.camera = true;
    view.forward = {0, 0, 1};
    view.right = {1, 0, 0};
    view.marks = std::move(marks);
    return view;
}

TEST(CrowdTest, TheCrowdIsTheRunnerThatRunsTheWayItsHeadingSaysAndWhatItMeetsLiesAhead) {
    struct Case {
        Heading heading;
        float step;      // along z between the two looks
        float crowdZ;    // where the crowd starts
        float waitingZ;  // a waiting runner on its way, standing still
    };
    const Case cases[] = {
        {Heading::AwayFromCamera, +0.85f, 10, 22},
        // Running towards the camera, the waiting runner is nearer the camera than the crowd.
        {Heading::TowardsCamera, -0.85f, 30, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading == Heading::AwayFromCamera ? "away" : "towards");
        CrowdWatch watch(c.heading);
        // The first look: nothing has moved yet, so the crowd is the runner at the start of the road.
        // A crowd points into the view it was seen in, so each view outlives its crowd.
        const engine::SightView firstView =
            viewOf({runnerAt(1, {0, 0, c.crowdZ}), runnerAt(2, {3, 0, c.waitingZ})});
        Crowd first = watch.see(firstView);
        ASSERT_EQ(first.count, 1);
        EXPECT_FLOAT_EQ(first.centre.z, c.crowdZ);

        const engine::SightView nextView =
            viewOf({runnerAt(1, {0, 0, c.crowdZ + c.step}), runnerAt(2, {3, 0, c.waitingZ})});
        Crowd next = watch.see(nextView);
        ASSERT_EQ(next.count, 1);
        EXPECT_FLOAT_EQ(next.centre.z, c.crowdZ + c.step);
        ASSERT_EQ(next.waiting.size(), 1u);
        EXPECT_GT(next.ahead(next.waiting[0]->world), 0) << "what the crowd runs to lies ahead";
        EXPECT_FLOAT_EQ(next.side(next.waiting[0]->world), 3) << "right stays the screen's right";
    }
}

}  // namespace
}  // namespace muster::bot
