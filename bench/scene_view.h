#pragma once
// The camera and light of the renderer benchmarks' scenes: a camera looking from `eye` at
// `target` with the game's field of view, under the meadow's sky, with fog from `fogStart` to
// `fogEnd` (world units from the eye).

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Palette.h"

namespace bench {

struct SceneView {
    engine::Vec3 eye{0};
    engine::Vec3 target{0};
    float fogStart = 0;
    float fogEnd = 0;
};

inline void applyView(engine::WorldDrawList& world, const SceneView& view) {
    constexpr float kFieldOfViewDegrees = 55;
    world.enabled = true;
    world.camera.position = view.eye;
    world.camera.rotation = engine::lookRotation(view.target - view.eye);
    world.camera.verticalFovDegrees = kFieldOfViewDegrees;
    world.light.skyTop = engine::palette::meadowSkyTop;
    world.light.skyHorizon = engine::palette::meadowSkyHorizon;
    world.light.fogColour = engine::palette::meadowSkyHorizon;
    world.light.fogStart = view.fogStart;
    world.light.fogEnd = view.fogEnd;
}

}  // namespace bench
