/*
 * Builds a fixed battle picture as a draw list, together with the meshes it refers to. Meshes are
 * uploaded once through the renderer, and the scene function then only places their ids, so it can
 * be called again for each layout with the same meshes. Both steps rely on one part order and one
 * rest pose, which come from the same helper. Nothing is random or timed, so equal arguments give
 * equal lists.
 */
#include "battle_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/Palette.h"
#include "scene_view.h"

namespace bench {

using namespace engine;

namespace {
constexpr int kPerSide = 20;
constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr float kTile = 4;
constexpr float kSidesApart = 30;

// A part of a figure: its mesh at its place in the figure's rest pose.
struct Part {
    MeshData mesh;
    Mat4 place;
};

// The seven parts of a figure of kind `k`, each a little different from other kinds' so that
// their meshes are really distinct.
std::vector<Part> figureParts(int k, bool ally) {
    // Runs from 1.00 to 1.20, for example 1.12 for k = 3. It changes sizes only, never segment
    // counts, so kinds keep equal triangle counts.
    const float s = 1 + 0.04f * float(k % 6);
    const Colour body = ally ? palette::allyBlue : Colour(0.85f, 0.2f, 0.2f, 1);
    const Colour dark = ally ? palette::allyBlueDark : Colour(0.5f, 0.1f, 0.1f, 1);
    std::vector<Part> parts;
    parts.push_back({mesh::roundedBox({0.56f * s, 0.5f, 0.38f}, 0.1f, body), mesh::transform({0, 0.85f, 0})});
    parts.push_back({mesh::sphere(0.32f * s, 8, 5, palette::skin), mesh::transform({0, 1.4f, 0})});
    parts.push_back({mesh::sphere(0.3f * s, 7, 3, palette::metal), mesh::transform({0, 1.55f, 0})});
    // Each side adds an arm and then a leg, which puts the arms at indices 3 and 5. battleScene
    // swings the parts at those indices, so a change of order here must be made there too.
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(
            {mesh::capsule(0.09f, 0.5f * s, 5, 1, dark), mesh::transform({side * 0.36f, 0.85f, 0})});
        parts.push_back({mesh::box({0.17f, 0.45f, 0.2f}, dark), mesh::transform({side * 0.14f, 0.3f, 0})});
    }
    return parts;
}

MeshInstance at(MeshId mesh, const Mat4& model, Colour tint = {1, 1, 1, 1}) {
    return {mesh, model, tint};
}
}  // namespace

// Uploads one cube plus eight meshes per kind, seven parts and their merged copy: 161 for 20
// kinds. `kinds` must be at least 2, since battleScene divides by half of it.
BattleMeshes createBattleMeshes(Renderer& renderer, int kinds) {
    BattleMeshes m;
    m.cube = renderer.createMesh(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
    for (int k = 0; k < kinds; ++k) {
        std::vector<MeshId> ids;
        MeshData merged;
        for (const Part& p : figureParts(k, k % 2 == 0)) {
            ids.push_back(renderer.createMesh(p.mesh));
            // Bakes the rest pose into the vertices, so a merged figure needs a single matrix.
            mesh::append(merged, p.mesh, p.place);
        }
        m.partsPerKind.push_back(ids);
        m.mergedPerKind.push_back(renderer.createMesh(merged));
    }
    // Reuses the first kind's ids without uploading anything, so figures in the shared layout all
    // wear ally colours.
    m.sharedParts = m.partsPerKind.front();
    return m;
}

WorldDrawList battleScene(const BattleMeshes& m, FigureLayout layout) {
    WorldDrawList w;
    applyView(w, {.eye = {0, 34, -30}, .target = {0, 0, 4}, .fogStart = 60, .fogEnd = 200});
    w.instances.push_back(at(m.cube, mesh::transform({0, -0.5f, 0}, {}, {200, 1, 200}), palette::grass));

    // Two grids of tiles, each with four flat borders.
    const std::vector<Part> parts = figureParts(0, true);
    const int kinds = int(m.mergedPerKind.size());
    for (int side = 0; side < 2; ++side) {
        float z0 = side == 0 ? -kSidesApart / 2 : kSidesApart / 2 - kRows * kTile;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                Vec3 centre{(float(c) - (kColumns - 1) / 2.0f) * kTile, 0.15f, z0 + float(r) * kTile};
                float d = kTile / 2 - 0.05f;
                const Vec3 offsets[] = {{-d, 0, 0}, {d, 0, 0}, {0, 0, d}, {0, 0, -d}};
                for (int b = 0; b < 4; ++b) {
                    // Strips are 0.1 wide and centred 1.95 from the tile's middle, so their outer
                    // edge falls on the tile's edge at 2. The last two are turned to run across.
                    Mat4 model =
                        mesh::transform(centre + offsets[b], {90, b < 2 ? 0.0f : 90.0f, 0}, {0.1f, kTile, 1});
                    for (Vec2 q : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f),
                                   Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)})
                        w.unlitTriangles.push_back({Vec3(model * Vec4(q, 0, 1)), {1, 1, 1, 1}});
                }
            }
    }

    // The fighters, met in the middle, ten to a row; the support unit behind the allies.
    for (int i = 0; i < 2 * kPerSide + 1; ++i) {
        bool ally = i < kPerSide || i == 2 * kPerSide;
        // The support unit, i = 40, gets j = 24: third row, fifth place, at x = -1.1 and z = -8.
        // Enemy i = 25 gets j = 5 and, with 20 kinds, kind 11.
        int j = i == 2 * kPerSide ? 2 * kPerSide / 2 + 4 : i % kPerSide;         // its place in its side
        int kind = std::min(kinds - 1, 2 * (j % (kinds / 2)) + (ally ? 0 : 1));  // even kinds are allies'
        float x = (float(j % 10) - 4.5f) * 2.2f;
        float z = (ally ? -1.0f : 1.0f) * (3 + 2.5f * float(j / 10));
        Mat4 figure =
            mesh::transform({x, 0, z}, {0, ally ? 0.0f : 180.0f, 0}, Vec3(1 + float(kind / 2) / 7.0f));
        w.shadows.push_back({{x, 0, z}, 0.6f, 0.35f});
        // Merged figures stay in the rest pose, as their arms cannot move apart from the body. The
        // list then holds 42 instances instead of 288.
        if (layout == FigureLayout::MergedPerKind) {
            w.instances.push_back(at(m.mergedPerKind[size_t(kind)], figure));
            continue;
        }
        const std::vector<MeshId>& ids =
            layout == FigureLayout::SharedParts ? m.sharedParts : m.partsPerKind[size_t(kind)];
        // A swing of the arms, as a strike would pose them.
        for (size_t p = 0; p < parts.size(); ++p) {
            // Only the places of kind 0's parts are used here, and these are the same for every
            // kind.
            Mat4 pose = parts[p].place;
            // Multiplied on the right, the swing turns the arm about its own origin before it is
            // placed. It stays within 40 degrees either way: none for i = 0, about 34 for i = 1.
            if (p == 3 || p == 5) pose = pose * mesh::transform({}, {std::sin(float(i)) * 40, 0, 0});
            w.instances.push_back(at(ids[p], figure * pose));
        }
    }
    return w;
}

}  // namespace bench
