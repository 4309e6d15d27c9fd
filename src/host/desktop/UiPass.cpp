/*
 * Turns a list of UI commands into as few GL draw calls as the order of overlapping shapes allows.
 * Commands add vertices and gather triangles in pending_, which flushPending moves into runs of
 * one program, texture and clip; models are held back to share a pass and become runs of their
 * own. When the list ends, batchRuns merges runs that can trade places unseen, and submit uploads
 * the buffers and draws. The clip stack is read when pending triangles are flushed, so they have
 * to be flushed before the clip changes.
 */
#include "host/desktop/UiPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "host/desktop/FontCache.h"
#include "host/desktop/GlShaders.h"
#include "host/desktop/TextureCache.h"
#include "host/desktop/WorldPass.h"

namespace host::gl {

using namespace engine;

namespace {
// The slots follow the order of the attribute names given to the four programs in the constructor;
// the two have to change together.
enum Attribute : GLuint { kPosition, kUv, kColour, kLocalFill, kEdgeColour };
constexpr float kMinRadius = 0.5f;  // below this a corner is square
constexpr float kRimWidth = 1.0f;   // the soft edge of a rounded shape, in pixels
// A panel at least this large draws its opaque parts without blending; smaller ones draw whole in
// one blended run, so that rows of buttons, each a panel over its shadow, share their calls.
constexpr float kOpaqueFromArea = 128 * 128;
constexpr float kMipmapBelow = 2;  // a picture drawn this many times smaller needs its mipmaps

// Rounds to nearest after clamping: 0.5 becomes 128, and an alpha of 0.999 becomes 255, which
// addTriangle then takes as opaque.
uint8_t channel(float value) {
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The rect shrunk to the picture's aspect ratio, centred.
UiRect fitAspect(const UiRect& rect, Vec2 pictureSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    float pictureAspect = pictureSize.x / pictureSize.y;
    UiRect out = rect;
    if (rect.w / rect.h > pictureAspect) {
        out.w = rect.h * pictureAspect;
        out.x = rect.x + (rect.w - out.w) * 0.5f;
    } else {
        out.h = rect.w / pictureAspect;
        out.y = rect.y + (rect.h - out.h) * 0.5f;
    }
    return out;
}

// With a span from y 20 to 120, y 45 gives a quarter of the way from top to bottom. Outside the
// span the end colours hold, and a span without height gives the top colour.
Colour gradientAt(float y, const UiRect& span, const Colour& top, const Colour& bottom) {
    float t = span.h > 0 ? std::clamp((y - span.y) / span.h, 0.0f, 1.0f) : 0.0f;
    return top + (bottom - top) * t;
}
}  // namespace

UiPass::UiPass(TextureCache& textures, FontCache& fonts, WorldPass& models)
    : textures_(textures),
      fonts_(fonts),
      models_(models),
      flatProgram_(shaders::kUiVertex, shaders::kVertexColourFragment,
                   {"aPosition", "aUv", "aColour", "aLocalFill", "aEdgeColour"}),
      program_(shaders::kUiVertex, shaders::kUiFragment,
               {"aPosition", "aUv", "aColour", "aLocalFill", "aEdgeColour"}),
      radialProgram_(shaders::kUiVertex, shaders::kUiRadialFragment,
                     {"aPosition", "aUv", "aColour", "aLocalFill", "aEdgeColour"}),
      cornerProgram_(shaders::kUiVertex, shaders::kUiCornerFragment,
                     {"aPosition", "aUv", "aColour", "aLocalFill", "aEdgeColour"}),
      array_(makeVertexArray()),
      vertexBuffer_(makeBuffer()),
      indexBuffer_(makeBuffer()) {
    // The four programs sample from unit 0, the one restoreState makes active. A sampler setting
    // stays with its program, so once is enough.
    for (ShaderProgram* program : {&flatProgram_, &program_, &radialProgram_, &cornerProgram_}) {
        program->use();
        glUniform1i(program->uniform("uTexture"), 0);
    }
    glBindVertexArray(array_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    auto attribute = [](GLuint slot, GLint size, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, type, normalised ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    // These offsets and types have to match Vertex. The colours go in as bytes and reach the
    // shader as 0 to 1.
    attribute(kPosition, 2, GL_FLOAT, false, offsetof(Vertex, x));
    attribute(kUv, 2, GL_FLOAT, false, offsetof(Vertex, u));
    attribute(kColour, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
    // One attribute of three floats, so localX, localY and fill have to lie side by side in
    // Vertex.
    attribute(kLocalFill, 3, GL_FLOAT, false, offsetof(Vertex, localX));
    attribute(kEdgeColour, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, edge));
    // The vertex array remembers its index buffer, so this is bound while the array is, and submit
    // can fill it after binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glBindVertexArray(0);
}

// Builds the whole frame on the CPU, then submits it. State from the last call is dropped first;
// clearing the vectors keeps their memory for reuse.
void UiPass::draw(const UiDrawList& ui, int width, int height) {
    stats_ = {};
    width_ = width;
    height_ = height;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    clips_.clear();
    modelDraws_.clear();
    waitingModels_ = 0;
    pending_ = {};
    whiteUv_ = fonts_.whiteUv();
    // Starting partway is sound for the clips, because firstShown picks a panel at clip depth 0:
    // the clips pushed before it have been popped again.
    for (size_t i = firstShown(ui, width, height); i < ui.commands.size(); ++i) {
        const UiCommand& command = ui.commands[i];
        switch (command.kind) {
            case UiCommand::Kind::Panel:
            case UiCommand::Kind::Image:
            case UiCommand::Kind::Text:
                addDrawn(command);
                break;
            case UiCommand::Kind::PushClip:
                pushClip(command.rect);
                break;
            case UiCommand::Kind::PopClip:
                popClip();
                break;
            case UiCommand::Kind::Model:
                addModel(command);
                break;
        }
    }
    // Models still waiting at the end have no run yet, and submit draws from runs, so this has to
    // come first.
    flushModels();
    submit();
}

size_t UiPass::firstShown(const UiDrawList& ui, int width, int height) {
    // A plain opaque panel over the whole screen, outside every clip, hides all drawn before it,
    // such as the dim under a popup's own backdrop: none of that need be shaded.
    size_t first = 0;
    // Follows the clip stack as pushClip and popClip do, a pop too many being ignored in both.
    int clipDepth = 0;
    for (size_t i = 0; i < ui.commands.size(); ++i) {
        const UiCommand& c = ui.commands[i];
        if (c.kind == UiCommand::Kind::PushClip) ++clipDepth;
        if (c.kind == UiCommand::Kind::PopClip) clipDepth = std::max(0, clipDepth - 1);
        if (c.kind != UiCommand::Kind::Panel || clipDepth > 0 || c.rotationDegrees != 0) continue;
        const bool square = c.cornerRadius < kMinRadius;
        // A bottom colour with alpha 0 means no gradient, as in addPanel, so it does not make the
        // panel translucent.
        const bool opaque = c.colour.a >= 1 && (c.gradientBottom.a <= 0 || c.gradientBottom.a >= 1) &&
                            (c.borderWidth <= 0 || c.borderColour.a >= 1);
        const bool covers = c.rect.x <= 0 && c.rect.y <= 0 && c.rect.x + c.rect.w >= float(width) &&
                            c.rect.y + c.rect.h >= float(height);
        // The search goes on, so the last such panel wins. With none, the result is 0 and the
        // whole list is drawn.
        if (square && opaque && covers) first = i;
    }
    return first;
}

// Adds one command's triangles and records the box they cover on the runs that took them;
// batchRuns relies on these boxes to know what may be reordered.
void UiPass::addShapes(const UiCommand& command) {
    const size_t firstVertex = vertices_.size();
    // The command may extend the last existing run, so counting starts there. A run that is new,
    // or whose index count has grown, took some of its triangles.
    const size_t firstRun = runs_.empty() ? 0 : runs_.size() - 1;
    std::vector<size_t> counts;
    for (size_t i = firstRun; i < runs_.size(); ++i) counts.push_back(runs_[i].indexCount);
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
        default:
            return;
    }
    // Flushing at the end of each command puts its triangles under the clip it was made with, and
    // brings the runs up to date before the boxes are given out.
    flushPending();
    if (vertices_.size() == firstVertex) return;
    // Vertices are already rotated, so the box holds for a turned shape too.
    Bounds box{vertices_[firstVertex].x, vertices_[firstVertex].y, vertices_[firstVertex].x,
               vertices_[firstVertex].y};
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        box.x0 = std::min(box.x0, vertices_[i].x), box.x1 = std::max(box.x1, vertices_[i].x);
        box.y0 = std::min(box.y0, vertices_[i].y), box.y1 = std::max(box.y1, vertices_[i].y);
    }
    // Every run the command added triangles to draws within its box.
    for (size_t i = firstRun; i < runs_.size(); ++i)
        if (i - firstRun >= counts.size() || runs_[i].indexCount != counts[i - firstRun])
            runs_[i].bounds.push_back(box);
}

// Lets shapes that miss the waiting models go into earlier runs, so that models stay together in
// one pass. The command is added first to learn where it lands, and taken back if it touches a
// waiting model.
void UiPass::addDrawn(const UiCommand& command) {
    if (waitingModels_ == 0) return addShapes(command);
    // These five values are what is needed to undo the command below: three list lengths, and the
    // state of the last run, which the command may have extended.
    const size_t firstVertex = vertices_.size(), firstIndex = indices_.size(), runCount = runs_.size();
    const size_t lastRunIndices = runs_.empty() ? 0 : runs_.back().indexCount;
    const size_t lastRunBounds = runs_.empty() ? 0 : runs_.back().bounds.size();
    addShapes(command);
    if (indices_.size() == firstIndex) return;
    // The pixels the command may touch, in GL window coordinates, within the clip.
    float low[2] = {vertices_[firstVertex].x, vertices_[firstVertex].y}, high[2] = {low[0], low[1]};
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        low[0] = std::min(low[0], vertices_[i].x), high[0] = std::max(high[0], vertices_[i].x);
        low[1] = std::min(low[1], vertices_[i].y), high[1] = std::max(high[1], vertices_[i].y);
    }
    int x0 = int(std::floor(low[0])), x1 = int(std::ceil(high[0]));
    // GL counts y from the bottom: in a window 960 high, a shape from y 100 to 150 covers 810 to
    // 860.
    int y0 = height_ - int(std::ceil(high[1])), y1 = height_ - int(std::floor(low[1]));
    if (!clips_.empty()) {
        const ClipBox& clip = clips_.back();
        x0 = std::max(x0, clip.x), x1 = std::min(x1, clip.x + clip.w);
        y0 = std::max(y0, clip.y), y1 = std::min(y1, clip.y + clip.h);
    }
    bool overlaps = false;
    // Only the waiting models, at the end of modelDraws_, matter. Those before them already have a
    // run, which comes earlier than this command's.
    for (size_t i = modelDraws_.size() - waitingModels_; i < modelDraws_.size() && !overlaps; ++i) {
        const WorldPass::ScissorBox& box = modelDraws_[i].scissor;
        overlaps = x0 < box.x + box.w && box.x < x1 && y0 < box.y + box.h && box.y < y1;
    }
    if (!overlaps) return;
    // The command goes over a waiting model: take its triangles back, draw the models, then it.
    indices_.resize(firstIndex);
    vertices_.resize(firstVertex);
    runs_.resize(runCount);
    if (!runs_.empty()) {
        runs_.back().indexCount = lastRunIndices;
        if (!runs_.back().bounds.empty() && runs_.back().bounds.size() > lastRunBounds)
            runs_.back().bounds.resize(lastRunBounds);
    }
    // The models' run is now the last one, and flushPending joins nothing to a run of models, so
    // the command added again lands after them.
    flushModels();
    addShapes(command);
}

// Turns the waiting models into one run, which keeps their place in the order. It has no
// triangles; a modelCount above 0 is what marks it.
void UiPass::flushModels() {
    if (waitingModels_ == 0) return;
    Run run;
    run.shading = Shading::Model;
    run.firstIndex = indices_.size();
    run.firstModel = modelDraws_.size() - waitingModels_;
    run.modelCount = waitingModels_;
    runs_.push_back(run);
    waitingModels_ = 0;
}

void UiPass::pushClip(const UiRect& rect) {
    // Screen rect (y down) to GL window box (y up), within the parent clip.
    int x0 = int(std::floor(rect.x)), x1 = int(std::ceil(rect.x + rect.w));
    int y0 = height_ - int(std::ceil(rect.y + rect.h)), y1 = height_ - int(std::floor(rect.y));
    ClipBox box{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        const ClipBox& parent = clips_.back();
        int left = std::max(box.x, parent.x), bottom = std::max(box.y, parent.y);
        int right = std::min(box.x + box.w, parent.x + parent.w);
        int top = std::min(box.y + box.h, parent.y + parent.h);
        // A clip outside its parent gets no size but is still pushed, so that its pop takes off
        // the right one. A parent ending at x 100 and a child starting at 120 give a width of 0.
        box = {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
    clips_.push_back(box);
}

void UiPass::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Has to be called before triangles are added: it sets the program and texture they go under. A
// false result means the clip lets nothing through, and the caller must add nothing, as pending_
// still describes the earlier state.
bool UiPass::beginRun(Shading shading, GLuint texture, bool splitOpaque) {
    const ClipBox* clip = clips_.empty() ? nullptr : &clips_.back();
    if (clip && (clip->w == 0 || clip->h == 0)) return false;
    // The gathered triangles belong to the old program and texture, so they leave before these are
    // replaced.
    if (shading != pending_.shading || texture != pending_.texture || splitOpaque != pending_.splitOpaque)
        flushPending();
    pending_.shading = shading;
    pending_.texture = texture;
    pending_.splitOpaque = splitOpaque;
    return true;
}

void UiPass::flushPending() {
    // The opaque triangles first: a command's translucent ones, such as the soft rims of its
    // rounded corners, lie at its edges over its own opaque parts or beside them, never under them.
    for (bool opaque : {true, false}) {
        std::vector<uint32_t>& triangles = opaque ? pending_.opaque : pending_.blended;
        if (triangles.empty()) continue;
        const ClipBox* clip = clips_.empty() ? nullptr : &clips_.back();
        bool joins = false;
        if (!runs_.empty()) {
            const Run& last = runs_.back();
            bool sameClip = last.clipped == (clip != nullptr) &&
                            (!clip || std::tie(last.clip.x, last.clip.y, last.clip.w, last.clip.h) ==
                                          std::tie(clip->x, clip->y, clip->w, clip->h));
            // Joining is tried with the last run alone, which cannot change the drawing order;
            // batchRuns looks further back later. A large panel can leave an opaque run and then a
            // blended one, and a small panel after it joins the blended one.
            joins = sameClip && last.modelCount == 0 && last.shading == pending_.shading &&
                    last.texture == pending_.texture && last.opaque == opaque;
        }
        if (!joins) {
            Run run;
            run.shading = pending_.shading;
            run.texture = pending_.texture;
            run.opaque = opaque;
            run.clip = clip ? *clip : ClipBox{};
            run.clipped = clip != nullptr;
            run.firstIndex = indices_.size();
            runs_.push_back(std::move(run));
        }
        indices_.insert(indices_.end(), triangles.begin(), triangles.end());
        runs_.back().indexCount += triangles.size();
        triangles.clear();
    }
}

// Turns the position about the placement's pivot and returns the new vertex's index. Callers
// negate rotationDegrees, so with y pointing down a positive rotation turns counter-clockwise on
// screen: at 90 degrees a point right of the pivot goes above it.
uint32_t UiPass::addVertex(Vec2 position, Vec2 uv, const Colour& colour, const Placement& placement,
                           Vec3 localFill, const Colour& edge) {
    Vec2 p = position - placement.pivot;
    Vertex v{};
    v.x = placement.pivot.x + p.x * placement.cosAngle - p.y * placement.sinAngle;
    v.y = placement.pivot.y + p.x * placement.sinAngle + p.y * placement.cosAngle;
    v.u = uv.x;
    v.v = uv.y;
    for (int i = 0; i < 4; ++i) v.colour[i] = channel(colour[i]);
    for (int i = 0; i < 4; ++i) v.edge[i] = channel(edge[i]);
    // The local offset is passed on unturned, so a shader measures in the shape's own frame
    // whatever its rotation.
    v.localX = localFill.x;
    v.localY = localFill.y;
    v.fill = localFill.z;
    vertices_.push_back(v);
    return uint32_t(vertices_.size() - 1);
}

// Sorts the triangle by the alpha bytes its vertices already hold, under the state the last
// beginRun set. One corner that is not fully opaque sends the whole triangle to the blended list.
void UiPass::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // A large plain shape's triangle with no clear corner covers what lies under it: drawn
    // without blending, which a software rasteriser shades for less and lets drop what it hides.
    const bool opaque = pending_.splitOpaque && pending_.shading == Shading::Flat &&
                        vertices_[a].colour[3] == 255 && vertices_[b].colour[3] == 255 &&
                        vertices_[c].colour[3] == 255;
    (opaque ? pending_.opaque : pending_.blended)
        .insert((opaque ? pending_.opaque : pending_.blended).end(), {a, b, c});
}

// The uv holds left, top, right and bottom in x, y, z and w. The top and bottom colours sit on the
// vertices, so the gradient between them is interpolated by GL. The local offsets are measured
// from this rect's centre, and the z of localFill goes through unchanged.
void UiPass::addRect(const UiRect& r, Vec4 uv, const Colour& top, const Colour& bottom,
                     const Placement& placement, Vec3 localFill) {
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    auto corner = [&](float x, float y, float u, float v, const Colour& c) {
        return addVertex({x, y}, {u, v}, c, placement, Vec3(x - centre.x, y - centre.y, localFill.z));
    };
    uint32_t a = corner(r.x, r.y, uv.x, uv.y, top);
    uint32_t b = corner(r.x + r.w, r.y, uv.z, uv.y, top);
    uint32_t c = corner(r.x, r.y + r.h, uv.x, uv.w, bottom);
    uint32_t d = corner(r.x + r.w, r.y + r.h, uv.z, uv.w, bottom);
    addTriangle(a, b, c);
    addTriangle(c, b, d);
}

void UiPass::addCornerQuad(Vec2 centre, Vec2 toward, float fillRadius, float outerRadius, const Colour& top,
                           const Colour& bottom, const Colour& edge, const UiRect& span,
                           const Placement& placement) {
    // The square from the arc's centre to the shape's corner, and the half pixel of soft rim
    // beyond it; the program works out the cover of each pixel from its distance to the centre.
    const float reach = outerRadius + 0.5f * kRimWidth;
    const Vec2 far = centre + toward * reach;
    // Corner quads sample no picture, so the uv carries the two radii, the same at the four
    // vertices.
    const Vec2 uv{fillRadius, outerRadius};
    auto corner = [&](float x, float y) {
        // The half pixel beyond the shape lies outside the gradient's span and takes the end
        // colour there. The local offset is 0 at the arc's centre, so its length is the distance
        // to it.
        return addVertex({x, y}, uv, gradientAt(y, span, top, bottom), placement,
                         Vec3(x - centre.x, y - centre.y, 0), edge);
    };
    uint32_t a = corner(centre.x, centre.y), b = corner(far.x, centre.y);
    uint32_t c = corner(centre.x, far.y), d = corner(far.x, far.y);
    // The winding differs between corners, as the signs of toward mirror the quad; restoreState
    // turns culling off, so both kinds are drawn.
    addTriangle(a, b, c);
    addTriangle(c, b, d);
}

// Cuts the panel into plain rectangles and four corner quads. A 100 by 40 panel with radius 8 and
// border 2 gets a top band from x 8 to 92 and side bands from y 8 to 32. Its fill is a middle from
// x 8 to 92 and y 2 to 38, with strips 6 wide on both sides from y 8 to 32.
void UiPass::addRoundedPanel(const UiRect& r, float radius, float border, const Colour& top,
                             const Colour& bottom, const Colour& edge, const Placement& placement) {
    Vec4 white{whiteUv_.x, whiteUv_.y, whiteUv_.x, whiteUv_.y};
    // Parts without size are dropped here: a radius of half the width, for one, leaves no middle
    // band.
    auto rect = [&](const UiRect& part, const Colour& partTop, const Colour& partBottom) {
        if (part.w > 0 && part.h > 0) addRect(part, white, partTop, partBottom, placement);
    };
    // The gradient is taken over the whole panel and not the part, so neighbouring parts meet in
    // the same colour.
    auto fillRect = [&](const UiRect& part) {
        rect(part, gradientAt(part.y, r, top, bottom), gradientAt(part.y + part.h, r, top, bottom));
    };
    const bool rounded = radius >= kMinRadius;
    const float cut = rounded ? radius : 0;  // the corner squares the bands leave out
    if (border > 0) {
        // The border's straight bands round the fill, never under it.
        if (rounded) {
            rect({r.x + cut, r.y, r.w - 2 * cut, border}, edge, edge);
            rect({r.x + cut, r.y + r.h - border, r.w - 2 * cut, border}, edge, edge);
        } else {
            rect({r.x, r.y, r.w, border}, edge, edge);
            rect({r.x, r.y + r.h - border, r.w, border}, edge, edge);
        }
        // A square panel's top and bottom bands run the full width, so its side bands start below
        // them, at the border's thickness.
        const float side = rounded ? radius : border;  // where the side bands start and end
        rect({r.x, r.y + side, border, r.h - 2 * side}, edge, edge);
        rect({r.x + r.w - border, r.y + side, border, r.h - 2 * side}, edge, edge);
    }
    const UiRect inner{r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border};
    const float innerRadius = std::max(0.0f, radius - border);
    if (inner.w > 0 && inner.h > 0) {
        // A border as thick as the radius leaves the fill no curve, and one plain rectangle does.
        // Radius 8 with border 8 gives an inner radius of 0.
        if (!rounded || innerRadius < kMinRadius) {
            fillRect(inner);
        } else {
            // A cross of three rectangles, few and large; the corners come after.
            fillRect({inner.x + innerRadius, inner.y, inner.w - 2 * innerRadius, inner.h});
            fillRect({inner.x, inner.y + innerRadius, innerRadius, inner.h - 2 * innerRadius});
            fillRect({inner.x + inner.w - innerRadius, inner.y + innerRadius, innerRadius,
                      inner.h - 2 * innerRadius});
        }
    }
    if (!rounded) return;
    // Each corner one quad, the fill's arc and the border's ring in it together, so that no pixel
    // of a corner is shaded twice.
    if (!beginRun(Shading::Corner, 0)) return;
    // The -1 goes with the plain inner rectangle above: the fill has no arc there, and the corner
    // quad holds the border alone. Without a border both radii are the panel's own and the edge
    // colour is clear.
    const float fillRadius = border > 0 ? (innerRadius >= kMinRadius ? innerRadius : -1.0f) : radius;
    const float ringRadius = border > 0 ? radius : 0;
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    const Vec2 towards[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner)
        addCornerQuad(centres[corner], towards[corner], fillRadius, border > 0 ? ringRadius : radius, top,
                      bottom, border > 0 ? edge : Colour{0, 0, 0, 0}, r, placement);
}

// A panel turns about its own centre. Half the smaller side is the limit for radius and border:
// 100 by 40 with a radius of 99 becomes a pill with radius 20, and the border's limit keeps the
// inner rect from going negative.
void UiPass::addPanel(const UiCommand& command) {
    const UiRect& r = command.rect;
    if (r.w <= 0 || r.h <= 0) return;
    Placement placement;
    float angle = -command.rotationDegrees * kDeg2Rad;
    placement.cosAngle = std::cos(angle);
    placement.sinAngle = std::sin(angle);
    placement.pivot = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    Colour top = command.colour;
    Colour bottom = command.gradientBottom.a > 0 ? command.gradientBottom : command.colour;
    float halfSmallest = 0.5f * std::min(r.w, r.h);
    float radius = std::clamp(command.cornerRadius, 0.0f, halfSmallest);
    float border = std::clamp(command.borderWidth, 0.0f, halfSmallest);
    // The area decides whether opaque triangles are split off: 200 by 100 is 20,000 pixels and
    // splits, 120 by 40 is 4,800 and stays in one blended run.
    if (!beginRun(Shading::Flat, 0, r.w * r.h >= kOpaqueFromArea)) return;
    addRoundedPanel(r, radius, border, top, bottom, command.borderColour, placement);
}

// An id that is unknown or failed to read counts as ready and is drawn through the white texture,
// so it shows as a rect in the command's colour.
void UiPass::addImage(const UiCommand& command) {
    if (!textures_.ready(command.texture)) return;  // still being read: nothing yet
    UiRect rect = command.rect;
    Vec4 uv = command.uv;
    if (command.preserveAspect) {
        Vec2 size = textures_.size(command.texture);
        // The aspect is that of the part shown: the left half of a 200 by 100 picture is fitted as
        // a square. A mirrored uv has its ends swapped, hence the absolute values.
        rect = fitAspect(rect, {size.x * std::fabs(uv.z - uv.x), size.y * std::fabs(uv.w - uv.y)});
    }
    Placement placement;
    float angle = -command.rotationDegrees * kDeg2Rad;
    placement.cosAngle = std::cos(angle);
    placement.sinAngle = std::sin(angle);
    // Taken before the fill cuts the rect, so a half-filled bar still turns about the centre of
    // the full one.
    placement.pivot = {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
    Shading shading = Shading::Textured;
    switch (command.fill) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:  // from the left
            // Rect and uv are cut by the same share, so the picture is uncovered and not squeezed:
            // at 0.25 a bar 200 wide is 50 wide and shows the left quarter.
            rect.w *= amount;
            uv.z = uv.x + (uv.z - uv.x) * amount;
            break;
        case FillMethod::Vertical:  // from the bottom
            // The bottom edge stays put. At 0.25 the rect moves down by three quarters of its
            // height, and a uv from 0 to 1 starts at 0.75.
            rect.y += rect.h * (1 - amount);
            rect.h *= amount;
            uv.y = uv.w - (uv.w - uv.y) * amount;
            break;
        case FillMethod::Radial360:  // clockwise from the top
            if (amount <= 0) return;
            // The quad keeps its full size and the amount reaches the shader with the vertices. A
            // full circle needs no cutting and stays with the textured pictures, which lets it
            // share their runs.
            if (amount < 1) shading = Shading::Radial;
            break;
    }
    if (rect.w <= 0 || rect.h <= 0) return;
    // Under half its size the picture samples from mipmaps, as a picture drawn small must.
    const Vec2 pixels = textures_.size(command.texture);
    // A 256 pixel picture drawn 100 wide is shrunk, as 200 is under 256; at 128 it is not. The
    // fill has cut both sides of the comparison alike, so it does not affect the answer.
    const bool shrunk = rect.w * kMipmapBelow < pixels.x * std::fabs(uv.z - uv.x) ||
                        rect.h * kMipmapBelow < pixels.y * std::fabs(uv.w - uv.y);
    // The name is asked for before the clip is tested, so a picture hidden by an empty clip still
    // counts as used in this frame.
    if (!beginRun(shading, textures_.name(command.texture, shrunk))) return;
    addRect(rect, uv, command.colour, command.colour, placement, Vec3(0, 0, amount));
}

void UiPass::addText(const UiCommand& command) {
    // A width of 0 asks for no wrapping, so a wrapped text in a rect narrower than a pixel is
    // given 1.
    int wrapWidth = command.wrap ? std::max(1, int(command.rect.w)) : 0;
    const TextLayout* text = fonts_.layout(command.text, command.fontSize, command.font, command.outlineWidth,
                                           wrapWidth, command.align);
    if (!text) return;
    const float scale = text->scale;
    float outline = float(text->outline) * scale;
    float width = float(text->width) * scale, height = float(text->height) * scale;
    // The text is aligned by its body without the outline, so adding an outline does not move the
    // letters. A layout 108 wide with an outline of 4 has a body of 100: centred in a rect 200
    // wide it starts at 50, and its outline at 46.
    float bodyWidth = width - 2 * outline, bodyHeight = height - 2 * outline;
    const UiRect& r = command.rect;
    float x = command.align == TextAlign::Left    ? r.x
              : command.align == TextAlign::Right ? r.x + r.w - bodyWidth
                                                  : r.x + (r.w - bodyWidth) * 0.5f;
    float y = command.valign == TextVAlign::Top      ? r.y
              : command.valign == TextVAlign::Bottom ? r.y + r.h - bodyHeight
                                                     : r.y + (r.h - bodyHeight) * 0.5f;
    // Whole pixels keep the glyphs sharp when the text is not scaled.
    const Vec2 origin{std::round(x) - outline, std::round(y) - outline};
    Placement placement;
    float angle = -command.rotationDegrees * kDeg2Rad;
    placement.cosAngle = std::cos(angle);
    placement.sinAngle = std::sin(angle);
    placement.pivot = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};  // a text turns about its rect's centre
    const bool fills = command.colour.a > 0, rims = command.outlineColour.a > 0;
    for (const GlyphQuad& glyph : text->glyphs) {
        // Rims and fills with a clear colour are left out before they cost any triangles.
        if (!(glyph.rim ? rims : fills)) continue;
        // Glyphs can come from different atlas textures; a change of texture ends the pending
        // triangles and goes on in another run.
        if (!beginRun(Shading::Textured, glyph.texture)) return;
        // The atlas holds white coverage: the vertex colour tints it.
        const Colour& colour = glyph.rim ? command.outlineColour : command.colour;
        UiRect quad{origin.x + glyph.x0 * scale, origin.y + glyph.y0 * scale, (glyph.x1 - glyph.x0) * scale,
                    (glyph.y1 - glyph.y0) * scale};
        addRect(quad, glyph.uv, colour, colour, placement);
    }
}

// Queues a model without drawing it. The command's place in the order is fixed when flushModels
// makes the run, which addDrawn forces as soon as a later shape touches the model's box.
void UiPass::addModel(const UiCommand& command) {
    if (!command.model || command.model->instances.empty()) return;
    const UiRect& r = command.rect;
    if (r.w < 1 || r.h < 1) return;
    // The scissor box is the rect, within the clip.
    int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.x + r.w));
    int y0 = height_ - int(std::ceil(r.y + r.h)), y1 = height_ - int(std::floor(r.y));
    // Unlike in pushClip, the size may go negative after clipping; the test below then drops the
    // model.
    ClipBox box{x0, y0, x1 - x0, y1 - y0};
    if (!clips_.empty()) {
        const ClipBox& parent = clips_.back();
        int left = std::max(box.x, parent.x), bottom = std::max(box.y, parent.y);
        int right = std::min(box.x + box.w, parent.x + parent.w);
        int top = std::min(box.y + box.h, parent.y + parent.h);
        box = {left, bottom, right - left, top - bottom};
    }
    if (box.w <= 0 || box.h <= 0) return;
    // A pass takes no more than kModelsPerPass models, so a full group gets its run before this
    // one is added.
    if (waitingModels_ == size_t(WorldPass::kModelsPerPass)) flushModels();
    // The pointer is borrowed from the draw list, which outlives it because submit runs before
    // draw returns.
    modelDraws_.push_back({command.model.get(), r, {box.x, box.y, box.w, box.h}});
    ++waitingModels_;
}

// Sets the GL state the UI runs count on, at the start of submit and again after models have been
// drawn. The blend function is the one for premultiplied alpha. The scissor test is not touched.
void UiPass::restoreState() {
    glViewport(0, 0, width_, height_);
    glBindVertexArray(array_.get());
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Moves a run back to join an earlier batch it can be drawn with, if nothing between them covers
// the same pixels. With text, then an icon, then more text from the same atlas, the second text
// joins the first when it misses the icon, and three draws become two.
void UiPass::batchRuns() {
    batches_.clear();
    // The program and texture a run draws with; panels draw through the atlas's white texel.
    auto drawsWith = [](const Run& run, const Run& other) {
        if (run.modelCount > 0 || other.modelCount > 0) return false;
        bool sameClip =
            run.clipped == other.clipped &&
            (!run.clipped || std::tie(run.clip.x, run.clip.y, run.clip.w, run.clip.h) ==
                                 std::tie(other.clip.x, other.clip.y, other.clip.w, other.clip.h));
        // Flat and corner runs sample no picture, so their texture does not keep them apart.
        return sameClip && run.shading == other.shading && run.opaque == other.opaque &&
               (run.shading == Shading::Flat || run.shading == Shading::Corner ||
                run.texture == other.texture);
    };
    for (size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        if (run.modelCount == 0 && run.indexCount == 0) continue;
        Batch* joined = nullptr;
        if (run.modelCount == 0)
            for (size_t b = batches_.size(); b-- > 0;) {
                Batch& batch = batches_[b];
                // Tested before the overlap, since sharing pixels with the batch it joins does no
                // harm: its triangles are put after those already there.
                if (drawsWith(run, runs_[batch.run])) {
                    joined = &batch;
                    break;
                }
                // A model, or a run that shares a pixel with this one, keeps its place before it.
                if (runs_[batch.run].modelCount > 0) break;
                bool overlaps = false;
                for (const Bounds& a : run.bounds)
                    for (const Bounds& c : batch.bounds) overlaps = overlaps || a.overlaps(c);
                if (overlaps) break;
            }
        if (!joined) {
            // A batch is known by its first run, whose state stands for the others in it.
            batches_.push_back({r, {}, {}});
            joined = &batches_.back();
        }
        joined->runs.push_back(r);
        joined->bounds.insert(joined->bounds.end(), run.bounds.begin(), run.bounds.end());
    }
    // Each batch's triangles, in the order their runs were listed.
    batchedIndices_.clear();
    for (Batch& batch : batches_) {
        Run& first = runs_[batch.run];
        if (first.modelCount > 0) continue;
        const size_t start = batchedIndices_.size();
        // The batch's old index ranges are read from indices_ before its first run is rewritten
        // below, and a run belongs to one batch, so no range is changed before it has been copied.
        for (size_t r : batch.runs)
            batchedIndices_.insert(
                batchedIndices_.end(), indices_.begin() + std::ptrdiff_t(runs_[r].firstIndex),
                indices_.begin() + std::ptrdiff_t(runs_[r].firstIndex + runs_[r].indexCount));
        // From here the first run describes the whole batch in batchedIndices_; submit looks at no
        // other run of it.
        first.firstIndex = start;
        first.indexCount = batchedIndices_.size() - start;
    }
}

// Uploads what draw has gathered and issues the calls, changing GL state just where neighbouring
// batches differ.
void UiPass::submit() {
    if (runs_.empty()) return;
    batchRuns();
    glBindVertexArray(array_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Goes into the index buffer the vertex array holds. The vertices keep their places; batching
    // reorders the indices alone.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batchedIndices_.size() * sizeof(uint32_t)),
                 batchedIndices_.data(), GL_STREAM_DRAW);
    // Picked by the number of the run's shading, so the order here has to follow the values of
    // Shading.
    ShaderProgram* programs[] = {&flatProgram_, &program_, &radialProgram_, &cornerProgram_};
    for (ShaderProgram* program : programs) {
        program->use();
        glUniform2f(program->uniform("uScreenSize"), float(width_), float(height_));
    }
    restoreState();
    // The values to start from match no real texture or program, so the first batch that needs one
    // sets it.
    GLuint boundTexture = ~0u;
    int boundProgram = -1;
    bool scissorOn = false;
    bool blending = true;
    int modelTriangles = 0;
    for (const Batch& batch : batches_) {
        const Run& run = runs_[batch.run];
        if (run.modelCount > 0) {
            WorldPassStats cost = models_.drawModels(&modelDraws_[run.firstModel], run.modelCount, height_);
            stats_.drawCalls += cost.drawCalls;
            modelTriangles += int(cost.triangles);
            // Drawing models changes GL state, so the UI's is set again and what was remembered as
            // bound is forgotten. Taking the scissor test as off relies on drawModels leaving it
            // so, as restoreState does not set it.
            restoreState();
            boundTexture = ~0u;
            boundProgram = -1;
            scissorOn = false;
            blending = true;
            continue;
        }
        if (run.indexCount == 0) continue;
        // Equal values mean a mismatch: an opaque run with blending on, or a translucent one with
        // it off.
        if (run.opaque == blending) {
            (run.opaque ? glDisable : glEnable)(GL_BLEND);
            blending = !run.opaque;
        }
        if (int(run.shading) != boundProgram) {
            programs[int(run.shading)]->use();
            boundProgram = int(run.shading);
        }
        // Flat runs leave the bound texture alone, so two batches of one texture with a flat one
        // between them bind it once.
        if (run.shading != Shading::Flat && run.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            boundTexture = run.texture;
        }
        if (run.clipped != scissorOn) {
            (run.clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
            scissorOn = run.clipped;
        }
        // Set for each clipped batch, because two in a row can have different boxes while the test
        // stays on.
        if (run.clipped) glScissor(run.clip.x, run.clip.y, run.clip.w, run.clip.h);
        // GL takes the start as a byte offset into the index buffer: index 6 is byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
        ++stats_.drawCalls;
    }
    // Counted from the unbatched indices, which hold the same triangles in another order.
    stats_.triangles = int(indices_.size() / 3) + modelTriangles;
    // Leaves the scissor test off and blending on, the state the next call to submit starts from.
    if (scissorOn) glDisable(GL_SCISSOR_TEST);
    if (!blending) glEnable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace host::gl
