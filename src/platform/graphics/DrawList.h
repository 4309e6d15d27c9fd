#pragma once
// What one frame asks the renderer to draw: a 3D world (camera, light, fog, sky, instanced
// meshes with vertex colours and blob shadows) and a 2D UI list in screen pixels, drawn over it
// in order. The engine and the UI fill these; a host's renderer (graphics/Renderer.h) draws them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

using Colour = Vec4;  // linear RGBA, 0..1

// A mesh registered with the renderer; vertices carry their own colour.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 colour;
    // Where the vertex lies on its instance's texture; untextured meshes leave it at 0.
    Vec2 uv{0};
};
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::string name;  // for the log, when it cannot be drawn
};
// A mesh that can be drawn: whole triangles whose corners each name one of its vertices.
bool validMesh(const MeshData& mesh);

// A sphere around every vertex of a mesh, in the mesh's space: what culling tests.
struct BoundingSphere {
    Vec3 centre{0};
    float radius = 0;
};
BoundingSphere boundingSphere(const MeshData& mesh);
using MeshId = int;     // 0: none
using TextureId = int;  // 0: none (a plain white texture)
// How a picture made in code is sampled: the nearest texel (sharp, for pixel art and pictures
// shown at their own size) or blended, and past its edges clamped or repeated.
struct TextureSampling {
    bool point = false;
    bool repeat = false;
};
using FontId = int;

enum class TextAlign { Left, Centre, Right };

// A rectangle with y down: screen pixels in the UI, fractions of the screen for a viewport.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Camera3D {
    Vec3 position{0, 10, -10};
    Quat rotation{1, 0, 0, 0};
    float verticalFovDegrees = 60;
    float nearPlane = 0.3f;
    float farPlane = 500;
    UiRect viewport{0, 0, 1, 1};  // fractions of the screen, from its top left corner
};

struct WorldLight {
    Vec3 sunDirection = glm::normalize(Vec3(-0.4f, -1.0f, 0.5f));  // the way the light travels
    Colour sunColour{1.0f, 0.96f, 0.88f, 1};
    Colour skyTop{0.35f, 0.62f, 0.95f, 1};
    Colour skyHorizon{0.82f, 0.92f, 1.0f, 1};
    Colour ambient{0.45f, 0.5f, 0.6f, 1};
    Colour fogColour{0.82f, 0.92f, 1.0f, 1};
    float fogStart = 60;
    float fogEnd = 220;
};

struct MeshInstance {
    MeshId mesh = 0;
    Mat4 model{1};
    Colour tint{1, 1, 1, 1};  // multiplies the vertex colours; alpha below 1 draws translucent
    // The picture on the mesh, multiplying its colours at its vertices' UVs; 0: none.
    TextureId texture = 0;
};

// A soft round shadow on the ground under an object.
struct BlobShadow {
    Vec3 centre;
    float radius = 0.5f;
    float opacity = 0.35f;
};

// A soft round particle facing the camera, `size` world units across.
struct ParticleSprite {
    Vec3 position;
    float size = 0.3f;
    Colour colour{1, 1, 1, 1};
};

// Outlined text standing in the world: one line, `size` world units tall, laid along the
// model's x axis with its y up, read by a viewer looking along the model's +z; depth-tested
// and fogged like the meshes.
struct WorldText {
    Mat4 model{1};
    std::string text;
    float size = 1;
    Colour colour{1, 1, 1, 1};
    float outline = 0.12f;  // a share of the size
    Colour outlineColour{0, 0, 0, 1};
    TextAlign align = TextAlign::Centre;
};

// A corner of an unlit triangle built afresh each frame: the ribbons of line renderers and the
// flat sprites. They are drawn in list order after the meshes and shadows, blended, depth-tested
// without writing depth, from both sides, and fogged.
struct UnlitVertex {
    Vec3 position;
    Colour colour{1, 1, 1, 1};
};

struct WorldDrawList {
    bool enabled = false;
    Camera3D camera;
    WorldLight light;
    std::vector<MeshInstance> instances;
    std::vector<BlobShadow> shadows;
    std::vector<ParticleSprite> particles;
    std::vector<WorldText> texts;
    std::vector<UnlitVertex> unlitTriangles;  // three corners each
};

// ---- UI, in screen pixels with y down ----

enum class TextVAlign { Top, Middle, Bottom };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A small 3D scene drawn inside a UI rectangle: meshes seen by their own camera (its viewport is
// the command's rect) under their own light, over whatever the UI drew before, with a depth
// buffer of their own. Instances are lit and tinted as in the world.
struct UiModel {
    Camera3D camera;
    WorldLight light;
    std::vector<MeshInstance> instances;
};

struct UiCommand {
    enum class Kind { Panel, Image, Text, PushClip, PopClip, Model };
    Kind kind = Kind::Panel;
    UiRect rect;
    Colour colour{1, 1, 1, 1};
    // Panel: a rounded rectangle with an optional border and a vertical gradient.
    float cornerRadius = 0;
    float borderWidth = 0;
    Colour borderColour{0, 0, 0, 1};
    Colour gradientBottom{0, 0, 0, 0};  // alpha 0: no gradient
    // Image: a texture region; fill crops it for progress bars.
    TextureId texture = 0;
    Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Text: UTF-8, in a font at a pixel size, with an outline.
    std::string text;
    FontId font = 0;
    float fontSize = 24;
    float outlineWidth = 0;
    Colour outlineColour{0, 0, 0, 1};
    TextAlign align = TextAlign::Centre;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    float rotationDegrees = 0;
    // Model: what to draw in the rect.
    std::shared_ptr<const UiModel> model;
};

struct UiDrawList {
    std::vector<UiCommand> commands;
};

}  // namespace engine
