/*
 * Turns a frame's UI commands into textured quads and draws them with OpenGL in command order, so
 * later commands blend over earlier ones. draw() resets the per-frame lists and walks the
 * commands: clip commands change a stack of boxes, while panels, images and texts are each laid
 * out as a quad and passed to addQuad(). That method reads the top of the clip stack, appends four
 * vertices and extends or opens a run. submit() then uploads the vertices and issues one draw call
 * per run. The index buffer outlives the frame and only ever grows.
 */
#include "host/desktop/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "host/desktop/FontCache.h"
#include "host/desktop/GlShaders.h"
#include "host/desktop/TextureCache.h"

namespace engine::gl {

namespace {
// These values are the attribute slots the constructor sets up, and their order matches the name
// list it gives to program_. A new entry has to go into both at the same position.
enum Attribute : GLuint { kPosition, kUv, kLocal, kShape, kColour, kSecondColour, kMode };
// The fragment program's modes.
constexpr float kPanelMode = 0, kImageMode = 1, kRadialMode = 2, kTextMode = 3;
// addQuad() also relies on four corners per quad through literal 4s, and submit() writes six
// indices per quad, so none of these can change alone.
constexpr size_t kVerticesPerQuad = 4;
constexpr size_t kIndicesPerQuad = 6;
constexpr size_t kFirstQuadCapacity = 256;

// Clamping comes before the cast so that an out-of-range colour cannot wrap around in eight bits:
// 1.2 gives 255, and 0.5 gives 127.5, which rounds to 128.
uint8_t channel(float value) {
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void pack(uint8_t out[4], const Colour& c) {
    for (int i = 0; i < 4; ++i) out[i] = channel(c[i]);
}

// The rect shrunk to the picture's aspect ratio, centred.
UiRect fitAspect(const UiRect& rect, Vec2 pictureSize) {
    // Both aspect ratios below are divisions, so an empty picture or rect is returned unchanged.
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    float pictureAspect = pictureSize.x / pictureSize.y;
    UiRect out = rect;
    // The rect is wider than the picture, so height decides: a square picture in a 200 by 100 rect
    // becomes 100 by 100 and moves 50 to the right.
    if (rect.w / rect.h > pictureAspect) {
        out.w = rect.h * pictureAspect;
        out.x = rect.x + (rect.w - out.w) * 0.5f;
    } else {
        // Here width decides: a square picture in a 100 by 200 rect keeps its width, and the 100
        // left over in height is split above and below.
        out.h = rect.w / pictureAspect;
        out.y = rect.y + (rect.h - out.h) * 0.5f;
    }
    return out;
}
}  // namespace

UiPass::UiPass(TextureCache& textures, FontCache& fonts)
    : textures_(textures),
      fonts_(fonts),
      program_(shaders::kUiVertex, shaders::kUiFragment,
               {"aPosition", "aUv", "aLocal", "aShape", "aColour", "aSecondColour", "aMode"}),
      array_(makeVertexArray()),
      vertexBuffer_(makeBuffer()),
      indexBuffer_(makeBuffer()) {
    // The vertex array object records the attribute layout and the index buffer binding, which is
    // why submit() only has to bind the array to get both back.
    glBindVertexArray(array_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    // With a buffer bound to GL_ARRAY_BUFFER, the last argument is a byte offset into it rather
    // than an address, so vertexBuffer_ must be bound before this runs.
    auto attribute = [](GLuint slot, GLint size, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, type, normalised ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 2, GL_FLOAT, false, offsetof(Vertex, x));
    attribute(kUv, 2, GL_FLOAT, false, offsetof(Vertex, u));
    attribute(kLocal, 2, GL_FLOAT, false, offsetof(Vertex, localX));
    // One four-float attribute covers halfWidth, halfHeight, radius and border, so these must stay
    // adjacent and in this order in Vertex. The same holds for mode and fill below.
    attribute(kShape, 4, GL_FLOAT, false, offsetof(Vertex, halfWidth));
    // Normalised bytes reach the shader as 0 to 1, undoing the scaling in channel().
    attribute(kColour, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
    attribute(kSecondColour, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, secondColour));
    attribute(kMode, 2, GL_FLOAT, false, offsetof(Vertex, mode));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glBindVertexArray(0);
}

// The size must be in the same pixels as the command rects: height_ flips the clip boxes, and both
// values become uScreenSize. It is stored before the loop because pushClip() already needs it.
void UiPass::draw(const UiDrawList& ui, int width, int height) {
    stats_ = {};
    width_ = width;
    height_ = height;
    vertices_.clear();
    runs_.clear();
    // A clip left open by the previous frame must not carry over into this one.
    clips_.clear();
    for (const UiCommand& command : ui.commands) {
        switch (command.kind) {
            case UiCommand::Kind::Panel:
                addPanel(command);
                break;
            case UiCommand::Kind::Image:
                addImage(command);
                break;
            case UiCommand::Kind::Text:
                addText(command);
                break;
            case UiCommand::Kind::PushClip:
                pushClip(command.rect);
                break;
            case UiCommand::Kind::PopClip:
                popClip();
                break;
        }
    }
    submit();
}

void UiPass::pushClip(const UiRect& rect) {
    // Screen rect (y down) to GL window box (y up), within the parent clip.
    int x0 = int(std::floor(rect.x)), x1 = int(std::ceil(rect.x + rect.w));
    // Edges round outwards so that partly covered pixels stay visible. With height 600, a rect at
    // y 10.5 and 20 high covers rows 10 to 31, giving y0 = 569 and y1 = 590.
    int y0 = height_ - int(std::ceil(rect.y + rect.h)), y1 = height_ - int(std::floor(rect.y));
    ClipBox box{x0, y0, x1 - x0, y1 - y0};
    if (!clips_.empty()) {
        const ClipBox& parent = clips_.back();
        int left = std::max(box.x, parent.x), bottom = std::max(box.y, parent.y);
        int right = std::min(box.x + box.w, parent.x + parent.w);
        int top = std::min(box.y + box.h, parent.y + parent.h);
        // Boxes that do not overlap would give a negative size, which glScissor refuses. Clamped
        // to zero, the box makes addQuad() skip everything until it is popped.
        box = {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
    box.w = std::max(0, box.w);
    box.h = std::max(0, box.h);
    // Even an empty box is pushed, so that the matching pop removes this entry and not the
    // parent's.
    clips_.push_back(box);
}

void UiPass::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void UiPass::addPanel(const UiCommand& command) {
    Quad quad;
    quad.rect = command.rect;
    quad.top = command.colour;
    // A bottom colour with zero alpha counts as no gradient, and the panel then has one colour
    // throughout.
    quad.bottom = command.gradientBottom.a > 0 ? command.gradientBottom : command.colour;
    quad.second = command.borderColour;
    float halfSmallest = 0.5f * std::min(command.rect.w, command.rect.h);
    quad.radius = std::clamp(command.cornerRadius, 0.0f, halfSmallest);
    quad.border = std::max(0.0f, command.borderWidth);
    quad.mode = kPanelMode;
    quad.rotationDegrees = command.rotationDegrees;
    // Texture 0 stands for none, which lets the panel join a run whatever texture that run uses.
    addQuad(quad, 0);
}

void UiPass::addImage(const UiCommand& command) {
    Quad quad;
    quad.rect = command.rect;
    quad.uv = command.uv;
    quad.top = quad.bottom = command.colour;
    quad.mode = kImageMode;
    quad.rotationDegrees = command.rotationDegrees;
    if (command.preserveAspect) {
        // The aspect comes from the part of the picture that is shown: a 256 by 128 texture with u
        // from 0 to 0.5 counts as 128 by 128. The absolute values allow for mirrored coordinates.
        // Fitting precedes the fill, so a partial fill crops the fitted rect.
        Vec2 size = textures_.size(command.texture);
        Vec2 region{size.x * std::fabs(quad.uv.z - quad.uv.x), size.y * std::fabs(quad.uv.w - quad.uv.y)};
        quad.rect = fitAspect(quad.rect, region);
    }
    float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
    switch (command.fill) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:  // from the left
            // Rect and texture coordinates shrink together, so the picture is cropped and not
            // squeezed: a quarter of a 200 wide rect is 50 wide and ends at u 0.25.
            quad.rect.w *= amount;
            quad.uv.z = quad.uv.x + (quad.uv.z - quad.uv.x) * amount;
            break;
        case FillMethod::Vertical:  // from the bottom
            // The top edge moves down while the bottom stays put. At 0.3 of a 100 high rect, y
            // grows by 70, the height is 30 and v starts at 0.7.
            quad.rect.y += quad.rect.h * (1 - amount);
            quad.rect.h *= amount;
            quad.uv.y = quad.uv.w - (quad.uv.w - quad.uv.y) * amount;
            break;
        case FillMethod::Radial360:  // clockwise from the top
            // The quad keeps its full size here, and the amount travels with the vertices for the
            // fragment stage to cut by.
            quad.mode = kRadialMode;
            quad.fill = amount;
            break;
    }
    if (quad.rect.w <= 0 || quad.rect.h <= 0) return;
    addQuad(quad, textures_.name(command.texture));
}

void UiPass::addText(const UiCommand& command) {
    // Zero is what an unwrapped text passes, so a wrapped rect narrower than one pixel is raised
    // to 1 to stay distinct from it.
    int wrapWidth = command.wrap ? std::max(1, int(command.rect.w)) : 0;
    const TextTexture* text = fonts_.text(command.text, command.fontSize, command.font, command.outlineWidth,
                                          wrapWidth, command.align);
    if (!text) return;
    // The texture includes the outline on every side. At scale 0.5, a 120 wide texture with
    // outline 4 draws 60 wide, with an outline of 2 and a body of 56.
    float outline = float(text->outline) * text->scale;
    float width = float(text->width) * text->scale, height = float(text->height) * text->scale;
    float bodyWidth = width - 2 * outline, bodyHeight = height - 2 * outline;
    const UiRect& r = command.rect;
    // The body is aligned, not the texture, so an outline does not shift the letters. A 56 wide
    // body centred in a rect at x 10 and 100 wide starts at 32, and its quad at 30.
    float x = command.align == TextAlign::Left    ? r.x
              : command.align == TextAlign::Right ? r.x + r.w - bodyWidth
                                                  : r.x + (r.w - bodyWidth) * 0.5f;
    float y = command.valign == TextVAlign::Top      ? r.y
              : command.valign == TextVAlign::Bottom ? r.y + r.h - bodyHeight
                                                     : r.y + (r.h - bodyHeight) * 0.5f;
    Quad quad;
    // Whole pixels keep the glyphs sharp when the text is not scaled.
    quad.rect = {std::round(x) - outline, std::round(y) - outline, width, height};
    quad.top = quad.bottom = command.colour;
    quad.second = command.outlineColour;
    quad.mode = kTextMode;
    quad.rotationDegrees = command.rotationDegrees;
    // A rotated text turns about its own rect's centre.
    addQuad(quad, text->texture, Vec2(r.x + r.w * 0.5f, r.y + r.h * 0.5f));
}

void UiPass::addQuad(const Quad& quad, GLuint texture, std::optional<Vec2> pivot) {
    const UiRect& r = quad.rect;
    if (r.w <= 0 || r.h <= 0) return;
    const ClipBox* clip = clips_.empty() ? nullptr : &clips_.back();
    // Nothing would show through an empty clip, so the quad is dropped before it can cost vertices
    // or a run.
    if (clip && (clip->w == 0 || clip->h == 0)) return;
    bool sameClip = !runs_.empty() && runs_.back().clipped == (clip != nullptr) &&
                    (!clip || std::tie(runs_.back().clip.x, runs_.back().clip.y, runs_.back().clip.w,
                                       runs_.back().clip.h) == std::tie(clip->x, clip->y, clip->w, clip->h));
    // Panels ignore the texture, so they join any run.
    bool joins = !runs_.empty() && sameClip &&
                 (quad.mode == kPanelMode || runs_.back().texture == texture || runs_.back().texture == 0);
    // Only the last run can be joined, since adding to an earlier one would change the drawing
    // order. firstQuad is taken before this quad's vertices are appended, so it points at this
    // quad.
    if (!joins)
        runs_.push_back({texture, clip ? *clip : ClipBox{}, clip != nullptr, vertices_.size() / 4, 0});
    Run& run = runs_.back();
    // A run opened by panels takes the texture of the first textured quad to join it. Panel, image
    // with texture 7, panel, text with texture 9 makes two runs: three quads with 7, then one with
    // 9.
    if (quad.mode != kPanelMode) run.texture = texture;
    ++run.quadCount;

    float halfW = r.w * 0.5f, halfH = r.h * 0.5f;
    Vec2 centre{r.x + halfW, r.y + halfH};
    Vec2 turnAbout = pivot.value_or(centre);
    // With y pointing down, the usual rotation formula turns clockwise, hence the minus. At 90
    // degrees an offset of (10, 0) becomes (0, -10), which is up.
    float angle = -quad.rotationDegrees * kDeg2Rad;  // positive turns counter-clockwise on screen
    float cosA = std::cos(angle), sinA = std::sin(angle);
    // The corners go top left, top right, bottom left, bottom right, and the index pattern in
    // submit() depends on that order.
    const float cornersX[4] = {-1, 1, -1, 1};
    const float cornersY[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Vertex v{};
        float lx = cornersX[i] * halfW, ly = cornersY[i] * halfH;
        Vec2 p = centre + Vec2(lx, ly) - turnAbout;
        v.x = turnAbout.x + p.x * cosA - p.y * sinA;
        v.y = turnAbout.y + p.x * sinA + p.y * cosA;
        v.u = cornersX[i] < 0 ? quad.uv.x : quad.uv.z;
        v.v = cornersY[i] < 0 ? quad.uv.y : quad.uv.w;
        // The local position is the offset from the quad's centre before rotation, in pixels like
        // the half sizes, so shape measurements turn with the quad.
        v.localX = lx;
        v.localY = ly;
        v.halfWidth = halfW;
        v.halfHeight = halfH;
        v.radius = quad.radius;
        v.border = quad.border;
        pack(v.colour, cornersY[i] < 0 ? quad.top : quad.bottom);
        pack(v.secondColour, quad.second);
        v.mode = quad.mode;
        v.fill = quad.fill;
        vertices_.push_back(v);
    }
}

void UiPass::submit() {
    if (runs_.empty()) return;
    size_t quads = vertices_.size() / kVerticesPerQuad;
    glBindVertexArray(array_.get());
    if (quads > indexCapacityQuads_) {
        // The capacity at least doubles, so a slowly growing UI seldom rebuilds the indices: 300
        // quads after 256 gives 512, while 1100 gives exactly 1100.
        indexCapacityQuads_ = std::max(quads, std::max(kFirstQuadCapacity, indexCapacityQuads_ * 2));
        std::vector<uint32_t> indices;
        indices.reserve(indexCapacityQuads_ * kIndicesPerQuad);
        for (uint32_t q = 0; q < indexCapacityQuads_; ++q) {
            uint32_t b = q * 4;
            // Two triangles share the diagonal from top right to bottom left. Quad 1 starts at
            // vertex 4 and gets 4, 5, 6, 6, 5, 7.
            for (uint32_t i : {b, b + 1, b + 2, b + 2, b + 1, b + 3}) indices.push_back(i);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);

    program_.use();
    glUniform2f(program_.uniform("uScreenSize"), float(width_), float(height_));
    glUniform1i(program_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // These states are not put back at the end, so whatever draws next has to set its own depth,
    // culling and blending.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // This blending expects colours already multiplied by their alpha. With straight colours,
    // translucent edges would come out too bright.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLuint bound = ~0u;
    bool scissorOn = false;
    for (const Run& run : runs_) {
        // A run of panels alone still has texture 0 and takes the texture the cache names for id
        // 0.
        GLuint texture = run.texture ? run.texture : textures_.name(0);
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
        }
        // The scissor test is taken to be off on entry, is switched only when a run differs from
        // the one before, and is turned off at the end if the last run used it.
        if (run.clipped != scissorOn) {
            (run.clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
            scissorOn = run.clipped;
        }
        if (run.clipped) glScissor(run.clip.x, run.clip.y, run.clip.w, run.clip.h);
        // The last argument is a byte offset into the index buffer: a run starting at quad 3
        // begins at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, GLsizei(run.quadCount * kIndicesPerQuad), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstQuad * kIndicesPerQuad * sizeof(uint32_t)));
        ++stats_.drawCalls;
    }
    stats_.quads = int(quads);
    if (scissorOn) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine::gl
