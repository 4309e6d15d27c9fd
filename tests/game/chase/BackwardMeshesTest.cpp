// Drawn backward levels one after another hold the renderer's meshes bounded: chasers, their
// bursts and the shots share their template's meshes, and what a level alone used (its road) is
// released once nothing holds it.

#include <gtest/gtest.h>

#include <algorithm>

#include "BackwardFixture.h"
#include "platform/graphics/NullRenderer.h"
#include "platform/graphics/WorldDraw.h"

namespace {

using namespace muster;

class BackwardMeshesTest : public gametest::BackwardFixture {};

TEST_F(BackwardMeshesTest, TwentyDrawnLevelsKeepTheCachedMeshesAndTheRenderersBuffersFlat) {
#if defined(__SANITIZE_ADDRESS__)
    // Twenty whole defences in the unoptimised sanitizer build outlast the test time-out; the
    // release run plays them, and the sanitizers see the same meshes come and go in the shorter
    // backward tests.
    GTEST_SKIP() << "played in the release build only";
#endif
    engine::NullRenderer renderer;
    engine::MeshCache meshes(renderer);
    engine::WorldDrawList list;
    auto drawnFrames = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            app->step();
            engine::buildWorldDrawList(*app, list, meshes);
            meshes.endFrame();
        }
    };
    // The defence itself is drawn every few frames, which keeps the test quick under the
    // sanitizers: every chaser, burst and shot lives for more frames than that, so each is still
    // drawn and asks the cache for its meshes.
    constexpr int kStepsADrawnFrame = 4;
    auto defenceFrames = [&] {
        for (int i = 1; i < kStepsADrawnFrame; ++i) app->step();
        drawnFrames(1);
    };
    startBackward(1);
    std::vector<long> cached, held;
    for (int level = 0; level < 20; ++level) {
        play();
        grow(40);
        EndingDefend* d = defence();
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < 60 * 120 / kStepsADrawnFrame && d->finishState < 2; ++i) defenceFrames();
        // The result shows; the level's own meshes are let go at the sweeps after it.
        drawnFrames(240);
        cached.push_back(long(meshes.size()));
        held.push_back(renderer.liveMeshes());
        game().CreateLevel();
        drawnFrames(5);
    }
    // Once the first levels have brought every kind of chaser, the counts stand still: the
    // second round of the eight tracks holds what the first did, give or take a burst and a
    // gate kind of its own. A leak grows by a mesh or more a level, twelve over these levels.
    auto most = [](const std::vector<long>& v, size_t from, size_t to) {
        return *std::max_element(v.begin() + long(from), v.begin() + long(to));
    };
    auto least = [](const std::vector<long>& v, size_t from, size_t to) {
        return *std::min_element(v.begin() + long(from), v.begin() + long(to));
    };
    std::string counts;
    for (size_t i = 0; i < cached.size(); ++i)
        counts += std::to_string(cached[i]) + "/" + std::to_string(held[i]) + " ";
    for (const std::vector<long>* v : {&cached, &held}) {
        EXPECT_LE(most(*v, 8, 20), most(*v, 0, 8) + 2) << counts;
        EXPECT_LE(most(*v, 8, 20) - least(*v, 8, 20), 3) << counts;
    }
}

}  // namespace
