// The track's looping hazards: one table of poses over time for the phase runner and its members.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/AppFixture.h"
#include "game/hazards/Obstacles.h"
#include "platform/scene/GameObject.h"

using namespace muster;

namespace {

class ObstaclePhaseTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
    // Runs until `seconds` after the first frame.
    void runTo(double seconds) {
        while (app->frameTime().time < seconds - 1e-6) app->step();
    }
};

struct Pose {
    double at;
    float value;
};

}  // namespace

TEST_F(ObstaclePhaseTest, MembersSwingBetweenTheirPosesWithoutDrifting) {
    using engine::GameObject;
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        std::function<float(GameObject&)> read;
        std::vector<Pose> poses;  // in stalls, where the member rests
        float lo, hi;             // what it swings between over six seconds
        bool elastic = false;     // an elastic ease swings past its end on the way
    };
    auto localX = [](GameObject& o) { return o.transform().localPosition().x; };
    auto worldY = [](GameObject& o) { return o.transform().position().y; };
    auto scaleX = [](GameObject& o) { return o.transform().localScale().x; };
    auto rollZ = [](GameObject& o) {
        float z = o.transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    std::vector<Case> cases = {
        // Right wall: retract to −2.7, stab to −5.4, retract to −2.7, ... (1 s, then 1 s stall + 0.5 s).
        {"spike wall right",
         [](GameObject& o) { o.addComponent<Obstacle11_SpikeWall_Stab>().leftSide = false; },
         localX,
         {{1.5, -2.7f}, {4.0, -2.7f}},
         -5.4f,
         0},
        {"spike wall left",
         [](GameObject& o) { o.addComponent<Obstacle11_SpikeWall_Stab>().leftSide = true; },
         localX,
         {{1.5, -2.7f}, {4.0, -2.7f}},
         -2.7f,
         0},
        // Mover: 1 s each way after a 0.25 s delay.
        {"mover",
         [](GameObject& o) {
             auto& m = o.addComponent<Obs_Moving>();
             m.offset = 4;
             m.duration = 1;
             m.delay = 0.25f;
         },
         localX,
         {{1.4, 4}, {2.65, 0}, {3.9, 4}},
         0,
         4},
        // Stabbing spikes: up 2.4 in 0.6 s, down in 1 s, wait 1.5 s, up again.
        {"stabbing spikes",
         [](GameObject& o) { o.addComponent<Obstacle12_StabbingSpikes_Stab>(); },
         worldY,
         {{2.4, 0}},
         0,
         2.4f},
        // Springs: x to 1.5 after 0.1 s in 0.6 s, to 0.5 after 0.1 s in 1.25 s.
        {"springs",
         [](GameObject& o) { o.addComponent<Obstacle4_Springs_Bounce>(); },
         scaleX,
         {{0.75, 1.5f}, {2.1, 0.5f}},
         0.5f,
         1.5f,
         true},
        // Axe: to +45 in 2 s, to −45 in 2 s.
        {"axe", [](GameObject& o) { o.addComponent<Obstacle9_Axe>(); }, rollZ, {}, -45, 45},
        // Pendulum, starting right: half swing to the left limit, then full swings.
        {"pendulum",
         [](GameObject& o) {
             auto& p = o.addComponent<Obs_Pendulum>();
             p.leftAngleLimit = -60;
             p.rightAngleLimit = 60;
             p.speed = 1;
             p.delay = 0.3f;
         },
         rollZ,
         {{0.95, -60}, {2.25, 60}, {3.55, -60}},
         -60,
         60},
        // A switched-off member stays still.
        {"long box off",
         [](GameObject& o) { o.addComponent<Obstacle1_MovingLongBox>().moving = false; },
         localX,
         {{3, 0}},
         0,
         0},
    };
    for (auto& c : cases) {
        launch();
        GameObject& o = GameObject::create(c.name);
        c.add(o);
        float lo = c.read(o), hi = lo;
        size_t next = 0;
        while (app->frameTime().time < 6) {
            app->step();
            float v = c.read(o);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            if (next < c.poses.size() && app->frameTime().time >= c.poses[next].at) {
                EXPECT_NEAR(v, c.poses[next].value, 0.05f) << c.name << " at " << c.poses[next].at;
                ++next;
            }
        }
        EXPECT_NEAR(lo, c.lo, 0.05f) << c.name;
        if (c.elastic)
            EXPECT_GE(hi, c.hi) << c.name;
        else
            EXPECT_NEAR(hi, c.hi, 0.05f) << c.name;
    }
}

TEST_F(ObstaclePhaseTest, OneShotTrapsWaitForTheirButtonAndStop) {
    engine::GameObject& o = engine::GameObject::create("saw");
    auto& saw = o.addComponent<Obstacle5_Saw_ManualTrigger>();
    runTo(2);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0) << "nothing before the button";
    saw.ChangeTrapStatus();
    runTo(3.5);
    EXPECT_NEAR(o.transform().position().x, -11, 0.01f);
    EXPECT_NEAR(o.transform().position().y, 0, 0.01f);
    runTo(6);
    EXPECT_NEAR(o.transform().position().x, -11, 0.01f) << "it stops after one pass";
    EXPECT_FALSE(saw.running());
}
