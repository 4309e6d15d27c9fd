#pragma once
// The low-poly props of the four themes and the shared shapes of the track: trees, bushes and
// rocks of the meadow, cacti and dunes of the desert, snowy pines of the snow land, lamps and
// glowing mushrooms of the night; and helpers that place a child object, empty (a marker, a
// node of a template) or drawing a shared mesh.

#include <memory>

#include "platform/graphics/DrawList.h"
#include "platform/math/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace muster::content {

using SharedMesh = std::shared_ptr<const engine::MeshData>;
SharedMesh share(engine::MeshData mesh);

// A pine of three parts, trunk and two cones, 4.1 units tall.
engine::MeshData treeMesh();
engine::MeshData bushMesh();
engine::MeshData rockMesh();
engine::MeshData cactusMesh();
engine::MeshData snowPineMesh();
engine::MeshData lampMesh();
engine::MeshData mushroomMesh();
engine::MeshData duneMesh();

// An empty child object at a local pose.
engine::GameObject& child(engine::GameObject& parent, const char* name, engine::Vec3 position,
                          engine::Vec3 euler = engine::Vec3(0));
// A child object drawing `mesh` at a local pose.
engine::GameObject& placeMesh(engine::GameObject& parent, const char* name, const SharedMesh& mesh,
                              engine::Vec3 position, engine::Vec3 euler = engine::Vec3(0),
                              engine::Vec3 scale = engine::Vec3(1), engine::Colour tint = {1, 1, 1, 1});
// A blob shadow under an object.
void addShadow(engine::GameObject& object, float radius, float opacity = 0.3f);

// A one-shot burst of particles thrown out from the object: deaths, explosions, gate passes.
struct BurstStyle {
    int count = 12;
    engine::Colour colour{1, 1, 1, 1};
    engine::Colour colourOther{1, 1, 1, 1};
    float size = 0.3f;
    float speed = 4;
    float lifetime = 0.6f;
    float gravity = 1;
    bool cubes = true;  // spinning little blocks; otherwise soft round sprites
};
engine::ParticleSystem& addBurst(engine::GameObject& object, const BurstStyle& style);

// Shapes shared by many templates, made once.
const SharedMesh& unitBox();
// A plain box of one size and colour, made at the first call with them and shared after.
const SharedMesh& sharedBox(engine::Vec3 size, engine::Colour colour);
const SharedMesh& unitSphere();
const SharedMesh& unitCylinder();

}  // namespace muster::content
