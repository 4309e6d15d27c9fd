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
    // As the reduced meshes of a figure: the share of half the view's height below which they
    // stand in for the full ones (MeshRenderer::reducedBelow); 0: the renderer's default.
    float standInBelow = 0;
};

// How much of its shape a part keeps: all of it, or the plain form drawn while the figure is
// small on screen (boxes for rounded parts, fewer segments), in the same sizes and colours.
enum class Detail { Full, Reduced };
// The radius of a figure around its origin, in rig units: its size on screen picks the detail.
constexpr float kFigureRadius = 0.8f;

// Head with eyes, looking along +z.
engine::MeshData headMesh(engine::Colour skin, float radius, int segments = 7, Detail detail = Detail::Full);
// An arm hanging below its pivot at the shoulder.
engine::MeshData armMesh(engine::Colour colour, float length, Detail detail = Detail::Full);
engine::MeshData legMesh(engine::Colour colour);
engine::MeshData swordArm(const RigColours& c, Detail detail = Detail::Full);
engine::MeshData bowArm(const RigColours& c, Detail detail = Detail::Full);
// A rounded box, or a plain one in the reduced detail.
engine::MeshData roundedPart(engine::Vec3 size, float radius, engine::Colour colour, Detail detail);

// The figure under a new child "Model" of `root`, at that scale; the model object. With
// `reduced`, each part draws its reduced mesh while the figure is small on screen.
engine::GameObject& buildRig(engine::GameObject& root, const RigMeshes& m, float scale,
                             const RigMeshes* reduced = nullptr);

}  // namespace muster::content
