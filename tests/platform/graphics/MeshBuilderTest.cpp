// The mesh builders make closed, outward-facing parts of the documented size and cost.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/ReferenceFigure.h"

namespace engine::mesh {
namespace {

constexpr Colour kWhite{1, 1, 1, 1};

// The volume enclosed, by the divergence theorem: positive only when every triangle winds
// clockwise seen from outside (the engine's left-handed convention, as the cross product reads
// in right-handed arithmetic: (b - a) x (c - a) points outwards).
float signedVolume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position;
        Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

// Every edge, by position, is shared by exactly two triangles running it in opposite ways.
bool closed(const MeshData& mesh) {
    auto key = [](Vec3 p) {
        return std::tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    };
    std::map<std::pair<decltype(key(Vec3())), decltype(key(Vec3()))>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            auto from = key(mesh.vertices[mesh.indices[i + size_t(e)]].position);
            auto to = key(mesh.vertices[mesh.indices[i + size_t((e + 1) % 3)]].position);
            if (from == to) continue;
            edges[{from, to}] += 1;
        }
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
    }
    return true;
}

TEST(MeshBuilder, PartsAreClosedFaceOutwardsAndCostWhatTheySay) {
    struct Case {
        const char* name;
        std::function<MeshData()> make;
        size_t triangles;
        float volume;     // of the ideal shape
        float tolerance;  // relative, for the faceting
    };
    const float sphereVolume = 4.0f / 3.0f * kPi;  // radius 1
    // A cube of side 2 with its edges cut 0.2 deep: less each edge's prism and each corner.
    const float bevel = 0.2f;
    const float chamferedVolume =
        8 - 12 * (bevel * bevel / 2) * (2 - 2 * bevel) - 8 * (bevel * bevel * bevel * 5.0f / 6.0f);
    const Case cases[] = {
        {"box",
         [] {
             return box({1, 2, 3}, kWhite);
         },
         12, 6, 1e-4f},
        {"rounded box",
         [&] {
             return roundedBox({2, 2, 2}, bevel, kWhite);
         },
         44, chamferedVolume, 1e-4f},
        {"sphere", [] { return sphere(1, 8, 5, kWhite); }, 64, sphereVolume, 0.3f},
        {"icosphere", [] { return icosphere(1, 1, kWhite); }, 80, sphereVolume, 0.2f},
        {"capsule", [] { return capsule(0.5f, 2, 8, 2, kWhite); }, 64, kPi * 0.25f * 1 + sphereVolume / 8,
         0.25f},
        {"cylinder", [] { return cylinder(1, 1, 2, 8, kWhite); }, 28, 2 * kPi, 0.15f},
        {"cone", [] { return cylinder(1, 0, 3, 8, kWhite); }, 14, kPi, 0.15f},
    };
    for (const Case& c : cases) {
        MeshData mesh = c.make();
        EXPECT_EQ(triangleCount(mesh), c.triangles) << c.name;
        EXPECT_NEAR(signedVolume(mesh), c.volume, c.volume * c.tolerance) << c.name;
        EXPECT_TRUE(closed(mesh)) << c.name;
        for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f) << c.name;
    }
}

TEST(MeshBuilder, BevelRoundsTheCornersOffTheBox) {
    MeshData rounded = roundedBox({2, 2, 2}, 0.3f, kWhite);
    float farthest = 0;
    for (const MeshVertex& v : rounded.vertices) farthest = std::max(farthest, glm::length(v.position));
    EXPECT_LT(farthest, std::sqrt(3.0f) - 0.1f);
    EXPECT_LT(signedVolume(rounded), 8);
}

TEST(MeshBuilder, AppendMovesPartsAndKeepsThemOutwardUnderAMirror) {
    MeshData merged;
    append(merged, box({1, 1, 1}, kWhite), transform({5, 0, 0}));
    append(merged, box({1, 1, 1}, {1, 0, 0, 1}), transform({-5, 0, 0}, Vec3(0), {-1, 2, 1}));
    ASSERT_EQ(triangleCount(merged), 24u);
    // Both boxes face outwards: 1 + 2 in volume.
    EXPECT_NEAR(signedVolume(merged), 3, 1e-3f);
    EXPECT_TRUE(closed(merged));
    Vec3 low(1e9f), high(-1e9f);
    for (size_t i = 0; i < 24; ++i) {  // the first box's vertices
        low = glm::min(low, merged.vertices[i].position);
        high = glm::max(high, merged.vertices[i].position);
    }
    EXPECT_EQ(low, Vec3(4.5f, -0.5f, -0.5f));
    EXPECT_EQ(high, Vec3(5.5f, 0.5f, 0.5f));
    // A stretched part's normals still point straight out of its faces.
    for (size_t i = 24; i < merged.vertices.size(); ++i) {
        Vec3 n = merged.vertices[i].normal;
        EXPECT_NEAR(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1, 1e-4f);
    }
}

TEST(MeshBuilder, ReferenceFigureIsALowPolyFigureStandingOnTheGround) {
    MeshData figure = referenceFigure();
    EXPECT_GE(triangleCount(figure), 150u);
    EXPECT_LE(triangleCount(figure), 220u);
    float lowest = 1e9f, highest = -1e9f, forwardMost = -1e9f;
    for (const MeshVertex& v : figure.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
        forwardMost = std::max(forwardMost, v.position.z);
    }
    EXPECT_NEAR(lowest, 0, 1e-3f);
    EXPECT_NEAR(highest, 1.56f, 0.05f);
    EXPECT_GT(forwardMost, 0.6f) << "the sword points forward, along +z";
    EXPECT_GT(signedVolume(figure), 0);
}

}  // namespace
}  // namespace engine::mesh
