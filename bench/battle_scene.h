#pragma once
// A sample frame of the battle for the renderer benchmarks: the board's two grids of bordered
// tiles on a meadow, 20 allies against 20 enemies and a support unit, each figure a rig of seven
// rigid parts of about 200 triangles together. The figures' meshes come in three layouts of
// equal triangle counts, to weigh draw calls against each other: every kind with parts of its
// own, parts shared by every kind, and each kind merged into one mesh.

#include <vector>

#include "platform/graphics/Renderer.h"

namespace bench {

enum class FigureLayout { PartsPerKind, SharedParts, MergedPerKind };

struct BattleMeshes {
    engine::MeshId cube = 0;
    // By kind, then part; merged: one mesh per kind.
    std::vector<std::vector<engine::MeshId>> partsPerKind;
    std::vector<engine::MeshId> sharedParts;
    std::vector<engine::MeshId> mergedPerKind;
};

// `kinds` unit kinds, half of them allies.
BattleMeshes createBattleMeshes(engine::Renderer& renderer, int kinds);
engine::WorldDrawList battleScene(const BattleMeshes& meshes, FigureLayout layout);

}  // namespace bench
