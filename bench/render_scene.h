#pragma once
// A sample frame of the game's look for the renderer benchmarks: a road through a meadow with a
// crowd of reference figures, blob shadows, translucent gates, trees, sky and fog; and a full
// popup over a dimmed scene. Built once per renderer.

#include "platform/graphics/Renderer.h"

namespace bench {

struct SceneMeshes {
    engine::MeshId figure = 0;
    engine::MeshId enemy = 0;
    engine::MeshId cube = 0;
    engine::MeshId tree = 0;
    engine::MeshId gate = 0;
    engine::MeshId coin = 0;
};

SceneMeshes createSceneMeshes(engine::Renderer& renderer);
// `figures` runners in a crowd on the road, enemies waiting further on.
engine::WorldDrawList crowdScene(const SceneMeshes& meshes, int figures);
// The crowd scene with what a run adds: outlined gate numbers, particle bursts and coins.
engine::WorldDrawList effectsScene(const SceneMeshes& meshes, int figures);
// A dimmed backdrop, a panel with a title, three buttons with text and a progress bar.
engine::UiDrawList popupUi(float screenWidth, float screenHeight);

}  // namespace bench
