#pragma once
// Draws what the world shows over its meshes: the unlit triangles of ribbons and flat sprites in
// their order, particles as instanced soft sprites facing the eye, then outlined 3D text from
// the text atlas, far to near. Both are depth-tested against the
// meshes without writing depth, and fogged like them. The world pass calls it last.

#include <vector>

#include "host/desktop/FontCache.h"
#include "host/desktop/GlHandles.h"
#include "host/desktop/ShaderProgram.h"
#include "platform/graphics/DrawList.h"

namespace host::gl {

// What the world pass shares of its frame.
struct WorldView {
    engine::Mat4 viewProjection{1};
    engine::Vec3 cameraPosition{0};
    engine::Quat cameraRotation{1, 0, 0, 0};
    engine::Vec2 fog{0, 1};  // start, 1 / (end - start)
    engine::Vec3 fogColour{0};
};

class WorldEffectsPass {
  public:
    // The text pixel size that 3D text is rasterised at, whatever its size in the world.
    static constexpr float kTextPixels = 64;

    // `corners` holds the four corners of the unit quad, -1 to 1, as a triangle strip.
    WorldEffectsPass(FontCache& fonts, GLuint corners);
    // Draws and returns the draw calls and triangles it took.
    void draw(const engine::WorldDrawList& world, const WorldView& view, int& drawCalls, long& triangles);

  private:
    struct SpriteData {
        engine::Vec4 positionSize;
        engine::Colour colour;
    };
    struct TextData {
        engine::Mat4 model;
        engine::Vec4 rect;  // x0, y0, x1, y1 in the text's plane, world units
        engine::Vec4 uv;
        engine::Colour colour;  // tints the atlas's white coverage
    };
    void drawUnlit(const engine::WorldDrawList& world, const WorldView& view, int& drawCalls,
                   long& triangles);
    void drawParticles(const engine::WorldDrawList& world, const WorldView& view, int& drawCalls,
                       long& triangles);
    void drawTexts(const engine::WorldDrawList& world, const WorldView& view, int& drawCalls,
                   long& triangles);

    FontCache& fonts_;
    ShaderProgram unlitProgram_;
    ShaderProgram particleProgram_;
    ShaderProgram textProgram_;
    VertexArray unlitArray_;
    VertexArray particleArray_;
    VertexArray textArray_;
    Buffer unlitBuffer_;
    Buffer particleBuffer_;
    Buffer textBuffer_;
    std::vector<SpriteData> sprites_;
    std::vector<TextData> texts_;
    std::vector<GLuint> textTextures_;
    std::vector<const engine::WorldText*> order_;
};

}  // namespace host::gl
