#pragma once
// The rigid-part figures of the game: a body, a head with eyes, two arms that hang from the
// shoulders and two legs from the hips, under a child "Model" whose part names the figure clips
// pose. Parts are meshes with vertex colours, shared by every figure of one look.

#include "content/Props.h"
#include "platform/graphics/DrawList.h"

namespace engine {
class GameObject;
}

namespace muster::content {

constexpr float kHipY = 0.48f;
constexpr float kShoulderY = 0.92f;
constexpr float kBodyHeight = 0.72f;
constexpr float kHeadHeight = 1.22f;

struct RigColours {
    engine::Colour body, limbs, skin, weapon;
};

struct RigMeshes {
    SharedMesh body, head, armL, armR, legL, legR, hat;
};

// Head with eyes, looking along +z.
engine::MeshData headMesh(engine::Colour skin, float radius, int segments = 7);
// An arm hanging below its pivot at the shoulder.
engine::MeshData armMesh(engine::Colour colour, float length);
engine::MeshData legMesh(engine::Colour colour);
engine::MeshData swordArm(const RigColours& c);
engine::MeshData bowArm(const RigColours& c);

// The figure under a new child "Model" of `root`, at that scale; the model object.
engine::GameObject& buildRig(engine::GameObject& root, const RigMeshes& m, float scale);

}  // namespace muster::content
