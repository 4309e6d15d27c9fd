#pragma once
// Draws a UiDrawList in screen pixels (y down) over the world. A software rasteriser pays for
// every pixel shaded and for every change of program or texture, so panels become plain
// vertex-coloured triangles (a cross of rectangles, rounded corners as fans with a one-pixel soft
// rim, a border as a ring around the fill, never under it) drawn by the cheapest program, their
// opaque parts without blending; texts share one atlas texture; and commands of a kind share a
// draw call, consecutive ones and those that nothing between them overlaps. A panel never draws
// through a texture: a texture's lookup costs more than twice a plain colour's per pixel, and
// panels cover most of a popup. Clip rectangles become scissor boxes. A
// positive rotation turns counter-clockwise on screen. A model is drawn by the world's mesh pass
// within its rect and the clip; models wait to be drawn together in one pass until a later
// command would draw over one of them, and the commands between, which share no pixel with
// them, are drawn first, so the screen shows what drawing each in its place would.

#include <cstdint>
#include <optional>
#include <vector>

#include "host/desktop/GlHandles.h"
#include "host/desktop/ShaderProgram.h"
#include "host/desktop/WorldPass.h"
#include "platform/graphics/DrawList.h"

namespace host::gl {

class TextureCache;
class FontCache;

struct UiPassStats {
    int drawCalls = 0;
    int triangles = 0;
};

class UiPass {
  public:
    UiPass(TextureCache& textures, FontCache& fonts, WorldPass& models);
    void draw(const engine::UiDrawList& ui, int width, int height);
    const UiPassStats& stats() const { return stats_; }

  private:
    struct Vertex {
        float x, y;
        float u, v;
        uint8_t colour[4];
        float localX, localY, fill;  // for the radial fill: offset from the centre, amount
        uint8_t edge[4];             // a rounded corner's border colour
    };
    struct ClipBox {
        int x = 0, y = 0, w = 0, h = 0;  // GL window coordinates
    };
    // The screen pixels a command may touch, y down.
    struct Bounds {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool overlaps(const Bounds& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    // Triangles drawn in one call: same program, texture and clip.
    // Corner: a rounded corner's quad, its cover worked out per pixel; uv holds the fill's radius
    // (negative for none) and the border's outer one (0 for none), the local offset is from the
    // arc's centre.
    enum class Shading { Flat, Textured, Radial, Corner, Model };
    struct Run {
        Shading shading = Shading::Flat;
        GLuint texture = 0;
        ClipBox clip;
        bool clipped = false;
        bool opaque = false;  // drawn without blending: every pixel it covers it covers whole
        size_t firstIndex = 0;
        size_t indexCount = 0;
        // A model run draws these models of modelDraws_ instead of triangles.
        size_t firstModel = 0;
        size_t modelCount = 0;
        // Where each command of the run draws, to tell which runs may be drawn in another order.
        std::vector<Bounds> bounds;
    };
    // Runs drawn together: triangles of the same program, texture and clip from runs that a
    // later one shares no pixel with.
    struct Batch {
        size_t run = 0;  // the first run, whose program, texture and clip it draws with
        std::vector<size_t> runs;
        std::vector<Bounds> bounds;
    };
    // How the vertices of one command are placed: turned about a pivot.
    struct Placement {
        float cosAngle = 1, sinAngle = 0;
        engine::Vec2 pivot{0, 0};
    };

    // The first command that shows: the last plain opaque panel over the whole screen, or 0.
    static size_t firstShown(const engine::UiDrawList& ui, int width, int height);
    void addPanel(const engine::UiCommand& command);
    void addImage(const engine::UiCommand& command);
    void addText(const engine::UiCommand& command);
    void addModel(const engine::UiCommand& command);
    // Adds a command's triangles, drawing the waiting models first when the command would
    // draw over one of them.
    void addDrawn(const engine::UiCommand& command);
    void addShapes(const engine::UiCommand& command);
    // Opens a model run for the waiting models.
    void flushModels();
    // Puts the UI's own drawing state back after a model.
    void restoreState();
    void pushClip(const engine::UiRect& rect);
    void popClip();
    // Sets how the command's next triangles draw, and whether its opaque ones draw apart without
    // blending; false when the clip hides everything.
    bool beginRun(Shading shading, GLuint texture, bool splitOpaque = false);
    // Moves the triangles gathered so far into runs, the opaque ones before the translucent.
    void flushPending();
    uint32_t addVertex(engine::Vec2 position, engine::Vec2 uv, const engine::Colour& colour,
                       const Placement& placement, engine::Vec3 localFill = engine::Vec3(0),
                       const engine::Colour& edge = engine::Colour{0, 0, 0, 0});
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A rectangle, its colour running from `top` to `bottom`.
    void addRect(const engine::UiRect& rect, engine::Vec4 uv, const engine::Colour& top,
                 const engine::Colour& bottom, const Placement& placement,
                 engine::Vec3 localFill = engine::Vec3(0));
    // A rounded rectangle with a soft rim, its colour a vertical gradient from `top` to `bottom`,
    // within a border `border` wide (none for 0): the straight parts as plain rectangles, then
    // each corner as one quad.
    void addRoundedPanel(const engine::UiRect& rect, float radius, float border, const engine::Colour& top,
                         const engine::Colour& bottom, const engine::Colour& edge,
                         const Placement& placement);
    // The quad from an arc's centre `toward` the shape's corner, its soft rim included.
    void addCornerQuad(engine::Vec2 centre, engine::Vec2 toward, float fillRadius, float outerRadius,
                       const engine::Colour& top, const engine::Colour& bottom, const engine::Colour& edge,
                       const engine::UiRect& gradientSpan, const Placement& placement);
    // Joins each run to the latest earlier one it can be drawn with when no run between shares
    // a pixel with it: commands that do not overlap can be drawn in any order, so the wheel's
    // labels and icons, or a list's rows, take a call each kind, not each row.
    void batchRuns();
    void submit();

    TextureCache& textures_;
    FontCache& fonts_;
    WorldPass& models_;
    ShaderProgram flatProgram_;
    ShaderProgram program_;
    ShaderProgram radialProgram_;
    ShaderProgram cornerProgram_;
    VertexArray array_;
    Buffer vertexBuffer_;
    Buffer indexBuffer_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<Batch> batches_;
    std::vector<uint32_t> batchedIndices_;
    std::vector<ClipBox> clips_;
    std::vector<WorldPass::UiModelDraw> modelDraws_;
    size_t waitingModels_ = 0;  // the last ones of modelDraws_, not yet in a run
    // The triangles of the command being added, kept apart by whether they cover what lies under
    // them, until the command is done or draws with another program or texture.
    struct Pending {
        Shading shading = Shading::Flat;
        GLuint texture = 0;
        bool splitOpaque = false;
        std::vector<uint32_t> opaque, blended;
    } pending_;
    engine::Vec2 whiteUv_{0, 0};
    int width_ = 0, height_ = 0;
    UiPassStats stats_;
};

}  // namespace host::gl
