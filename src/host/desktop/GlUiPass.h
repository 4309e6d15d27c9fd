#pragma once
// Draws a UiDrawList in screen pixels (y down) over the world. Every command becomes one quad of
// a single program; quads gather into one vertex buffer and are drawn in runs that share a
// texture, so a panel never breaks a run and each text or picture change costs one draw call.
// Clip rectangles become scissor boxes.

#include <cstdint>
#include <optional>
#include <vector>

#include "host/desktop/GlHandles.h"
#include "host/desktop/GlProgram.h"
#include "platform/graphics/DrawList.h"

namespace engine::gl {

class TextureCache;
class FontCache;

struct UiPassStats {
    int drawCalls = 0;
    int quads = 0;
};

class UiPass {
  public:
    UiPass(TextureCache& textures, FontCache& fonts);
    void draw(const UiDrawList& ui, int width, int height);
    const UiPassStats& stats() const { return stats_; }

  private:
    struct Vertex {
        float x, y;
        float u, v;
        float localX, localY;
        float halfWidth, halfHeight, radius, border;
        uint8_t colour[4];
        uint8_t secondColour[4];
        float mode, fill;
    };
    struct Quad {
        UiRect rect;
        Vec4 uv{0, 0, 1, 1};
        Colour top, bottom, second;
        float radius = 0, border = 0;
        float mode = 0, fill = 1;
        float rotationDegrees = 0;
    };
    struct ClipBox {
        int x = 0, y = 0, w = 0, h = 0;  // GL window coordinates
    };
    // Consecutive quads drawn in one call: same texture (0: any), same clip.
    struct Run {
        GLuint texture = 0;
        ClipBox clip;
        bool clipped = false;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    void addPanel(const UiCommand& command);
    void addImage(const UiCommand& command);
    void addText(const UiCommand& command);
    void pushClip(const UiRect& rect);
    void popClip();
    // Appends a quad to the last run, or opens a new run when the texture or clip differs.
    // It turns about `pivot` (default: its own centre).
    void addQuad(const Quad& quad, GLuint texture, std::optional<Vec2> pivot = std::nullopt);
    // Uploads the frame's quads at once and draws the runs.
    void submit();

    TextureCache& textures_;
    FontCache& fonts_;
    ShaderProgram program_;
    VertexArray array_;
    Buffer vertexBuffer_;
    Buffer indexBuffer_;
    size_t indexCapacityQuads_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<ClipBox> clips_;
    int width_ = 0, height_ = 0;
    UiPassStats stats_;
};

}  // namespace engine::gl
