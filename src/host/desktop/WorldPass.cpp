/*
 * Draws a 3D world, a floor view and the small 3D models set in the UI, all through instanced mesh
 * runs. A frame goes from opaque meshes to the sky behind them, then with blending to shadows,
 * see-through meshes and the effects pass, since blended things must find the opaque depth already
 * there. The public draws fill frustum_, and setMeshUniforms fills the eye and fog fields, before
 * the instance lists are culled, sorted and handed to drawRuns. Meshes live in reusable slots
 * behind ids that carry a generation, so find refuses a stale id. The scratch vectors and stats_
 * are shared by the draws, which therefore can't be nested.
 */
#include "host/desktop/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/desktop/GlShaders.h"
#include "platform/graphics/Projection.h"

namespace host::gl {

using namespace engine;

namespace {
// Attribute slots, in the order the programs bind them.
enum MeshAttribute : GLuint { kPosition, kNormal, kColour, kModel0, kModel1, kModel2, kModel3, kTint, kUV };
// The corner advances per vertex, while the other two advance once per shadow.
enum ShadowAttribute : GLuint { kShadowCorner, kShadowCentreRadius, kShadowOpacity };
constexpr GLuint kSkyCorner = 0;

// The four corners of the unit shadow quad.
constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
// The sky grid: few columns, since the gradient runs mostly up the screen.
constexpr int kSkyColumns = 4;
// The grid has 25 by 5 corners, 125 in all, which the 16-bit indices hold with room to spare.
constexpr int kSkyRows = 24;
// Rays below this height take the fog's colour alone (the sky shader's smoothstep starts here).
constexpr float kSkyFogBelow = -0.02f;
constexpr float kSkyRowMargin = 0.01f;  // against the GPU working the ray out a little otherwise
// Splits the instances between drawOpaque and drawTranslucent. An alpha of 0.999 or more is
// opaque, one between 0 and that is blended, and 0 is drawn by neither. Both methods must test the
// same constant, or an instance could be drawn twice or not at all.
constexpr float kOpaqueAlpha = 0.999f;
constexpr float kShadowLift = 0.02f;  // above the ground, against depth fighting
const Vec3 kShadowColour{0.08f, 0.1f, 0.2f};
// The ambient light seen from below is darker than from above.
constexpr float kAmbientSkyGain = 1.1f;
constexpr float kAmbientGroundGain = 0.65f;
// An instance whose radius is at most this share of the fog's depth is fogged at its vertices:
// across it the fog changes by at most twice that share, and so nearly linearly that no pixel
// differs from fog worked out per pixel.
constexpr float kVertexFogShare = 0.05f;

Vec3 rgb(const Colour& c) {
    return Vec3(c);
}

// Packs the fog as its start and the inverse of its depth, so that a shader can multiply instead
// of divide. A fog from 10 to 60 gives {10, 0.02}. The floor of 0.001 turns an empty or reversed
// range into a very steep fog, with an inverse of 1000, instead of a division by zero.
Vec2 fogParameters(const WorldLight& light) {
    float range = std::max(light.fogEnd - light.fogStart, 0.001f);
    return {light.fogStart, 1.0f / range};
}
}  // namespace

// Needs a current GL context, since programs, buffers and vertex arrays are made here. The
// attribute names must stay in the order of the enums above, because the pointers are set by those
// slot numbers. Only the textured program names aUV, so that slot comes last.
WorldPass::WorldPass(FontCache& fonts, TextureCache& textures)
    : meshProgram_(shaders::kMeshVertex, shaders::kMeshFragment,
                   {"aPosition", "aNormal", "aColour", "aModel0", "aModel1", "aModel2", "aModel3", "aTint"}),
      vertexFogProgram_(
          shaders::kMeshVertexFogAtVertices, shaders::kVertexColourFragment,
          {"aPosition", "aNormal", "aColour", "aModel0", "aModel1", "aModel2", "aModel3", "aTint"}),
      texturedProgram_(
          shaders::kMeshVertexTextured, shaders::kMeshTexturedFragment,
          {"aPosition", "aNormal", "aColour", "aModel0", "aModel1", "aModel2", "aModel3", "aTint", "aUV"}),
      skyProgram_(shaders::kSkyVertex, shaders::kSkyFragment, {"aCorner"}),
      shadowProgram_(shaders::kShadowVertex, shaders::kShadowFragment,
                     {"aCorner", "aCentreRadius", "aOpacity"}),
      instanceBuffer_(makeBuffer()),
      cornerBuffer_(makeBuffer()),
      skyArray_(makeVertexArray()),
      shadowArray_(makeVertexArray()),
      shadowBuffer_(makeBuffer()),
      skyGrid_(makeBuffer()),
      skyGridIndices_(makeBuffer()),
      fonts_(fonts),
      textures_(textures) {
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);

    glBindVertexArray(shadowArray_.get());
    glEnableVertexAttribArray(kShadowCorner);
    // The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER at that moment. This
    // must therefore run while the corner buffer is bound, before shadowBuffer_ takes its place
    // for the per-shadow attributes.
    glVertexAttribPointer(kShadowCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_.get());
    glEnableVertexAttribArray(kShadowCentreRadius);
    glVertexAttribPointer(kShadowCentreRadius, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowData),
                          reinterpret_cast<const void*>(offsetof(ShadowData, centreRadius)));
    glVertexAttribDivisor(kShadowCentreRadius, 1);
    glEnableVertexAttribArray(kShadowOpacity);
    glVertexAttribPointer(kShadowOpacity, 1, GL_FLOAT, GL_FALSE, sizeof(ShadowData),
                          reinterpret_cast<const void*>(offsetof(ShadowData, opacity)));
    glVertexAttribDivisor(kShadowOpacity, 1);

    std::vector<float> grid;
    for (int row = 0; row <= kSkyRows; ++row)
        for (int column = 0; column <= kSkyColumns; ++column)
            grid.insert(grid.end(), {-1 + 2 * float(column) / kSkyColumns, -1 + 2 * float(row) / kSkyRows});
    std::vector<uint16_t> gridIndices;
    for (int row = 0; row < kSkyRows; ++row)
        for (int column = 0; column < kSkyColumns; ++column) {
            // Numbers the corners row by row, five to a row, so at(1, 2) is 7. The first cell
            // becomes the triangles 0, 1, 5 and 5, 1, 6. Each row of cells fills 24 consecutive
            // indices, which lets drawSky draw a band of rows as one range.
            auto at = [](int r, int c) { return uint16_t(r * (kSkyColumns + 1) + c); };
            gridIndices.insert(gridIndices.end(),
                               {at(row, column), at(row, column + 1), at(row + 1, column),
                                at(row + 1, column), at(row, column + 1), at(row + 1, column + 1)});
        }
    skyIndexCount_ = GLsizei(gridIndices.size());
    glBindVertexArray(skyArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, skyGrid_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(grid.size() * sizeof(float)), grid.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kSkyCorner);
    glVertexAttribPointer(kSkyCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The index buffer binding is part of the vertex array's state, so it has to be made while
    // skyArray_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyGridIndices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(gridIndices.size() * sizeof(uint16_t)),
                 gridIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// Uploads the mesh and returns its id, or 0 when the data is invalid or GL reports an error.
MeshId WorldPass::createMesh(const MeshData& data) {
    // An index past the vertices would have the driver read outside the buffer.
    if (!validMesh(data)) return 0;
    // Empties the errors left by earlier calls, so that the check after the uploads speaks for
    // this mesh alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    Mesh mesh;
    mesh.vertexArray = makeVertexArray();
    mesh.vertices = makeBuffer();
    mesh.indices = makeBuffer();
    mesh.indexCount = GLsizei(data.indices.size());
    mesh.bounds = boundingSphere(data);
    glBindVertexArray(mesh.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 3, offsetof(MeshVertex, position));
    attribute(kNormal, 3, offsetof(MeshVertex, normal));
    attribute(kColour, 4, offsetof(MeshVertex, colour));
    attribute(kUV, 2, offsetof(MeshVertex, uv));
    // The model columns and the tint advance once per instance. Their pointers are left for
    // drawInstanced to set, as the offset differs from run to run.
    for (GLuint slot = kModel0; slot <= kTint; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    glBindVertexArray(0);
    // Checked before a slot is taken, so a failed upload leaves the slot lists and the live count
    // as they were.
    if (glGetError() != GL_NO_ERROR) return 0;  // out of memory: the buffers go with `mesh`
    size_t slot = meshes_.size();
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        meshes_.emplace_back();
    }
    // Steps through 1 to kGenerations and then back to 1, so a reused slot gets another number
    // than its last holder. An old id can match again only after the slot has gone through the
    // whole cycle.
    mesh.generation = meshes_[slot].generation % kGenerations + 1;
    meshes_[slot] = std::move(mesh);
    ++liveMeshes_;
    // The low bits hold the slot plus one and the bits above them the generation. Slot 0 in
    // generation 1 gives (1 << kSlotBits) | 1. Adding one keeps the low bits of a first slot from
    // being zero, which find refuses.
    return MeshId(meshes_[slot].generation << kSlotBits | int(slot + 1));
}

// Does nothing for an id that find refuses, so a second release can't put the same slot on the
// free list twice.
void WorldPass::releaseMesh(MeshId id) {
    if (!find(id)) return;
    size_t slot = size_t(id & kSlotMask) - 1;
    int generation = meshes_[slot].generation;
    meshes_[slot] = Mesh{};
    // The generation outlives the mesh. Were it reset, the next mesh in this slot could get the
    // number of the released one, and old ids would draw it.
    meshes_[slot].generation = generation;
    freeSlots_.push_back(slot);
    --liveMeshes_;
}

// Moves the bounding sphere into the world. The radius grows by the largest scale, so a radius of
// 2 under a largest scale of 3 becomes 6, and the sphere still encloses a mesh stretched unevenly.
Vec4 WorldPass::worldSphere(const MeshInstance& instance, const Mesh& mesh) {
    return Vec4(Vec3(instance.model * Vec4(mesh.bounds.centre, 1)),
                mesh.bounds.radius * largestScale(instance.model));
}

bool WorldPass::visible(const Vec4& sphere) const {
    return frustum_.sees(Vec3(sphere), sphere.w);
}

bool WorldPass::evenlyFogged(const Vec4& sphere) const {
    // Every point of the sphere lies nearer than the fog's start or farther than its end, so
    // the fog is the same (none, or all) at every pixel and its vertices say as much.
    float distance = glm::distance(Vec3(sphere), eye_);
    // With fog from 10 to 60, a sphere of radius 4 at distance 5 ends at 9 and has no fog, and one
    // of radius 8 at distance 70 begins at 62 and is wholly fogged. One of radius 4 at distance 58
    // begins at 54 and straddles the end, so it fails both tests.
    return distance + sphere.w <= fogStart_ || distance - sphere.w >= fogEnd_;
}

// Returns null for an id that is zero, negative, out of range or stale. The pointer leads into
// meshes_, so don't keep it across createMesh or releaseMesh.
const WorldPass::Mesh* WorldPass::find(MeshId id) const {
    if (id <= 0) return nullptr;
    // If the low bits are zero, the subtraction wraps to the largest size_t, which the range test
    // below turns away.
    size_t slot = size_t(id & kSlotMask) - 1;
    if (slot >= meshes_.size()) return nullptr;
    const Mesh& mesh = meshes_[slot];
    // A released mesh, or a slot since reused for another: nothing to draw.
    if (mesh.generation != id >> kSlotBits || mesh.indexCount == 0) return nullptr;
    return &mesh;
}

namespace {
// Opaque geometry: depth tested and written, no blending, back faces culled. The left-handed
// projection mirrors winding: clockwise triangles, as seen, face the camera.
void beginOpaque() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass, because the sky lies exactly at the far plane, where a cleared depth
    // buffer stands too.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}
}  // namespace

void WorldPass::draw(const WorldDrawList& world, int width, int height, bool overFog) {
    stats_ = {};
    Mat4 projection = setViewport(world.camera, width, height);
    Mat4 viewProjection = projection * viewMatrix(world.camera);
    frustum_ = frustumOf(viewProjection);
    beginOpaque();
    // Has to come before drawOpaque, which reads the eye and the fog limits set here to sort the
    // instances and to choose their programs.
    setMeshUniforms(world.light, world.camera, viewProjection);
    drawOpaque(world.instances);
    // Taken as screen positions, the sky grid's triangles run counter-clockwise, which the opaque
    // state culls as back faces.
    glDisable(GL_CULL_FACE);
    drawSky(world, projection, overFog);
    glEnable(GL_CULL_FACE);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly. A source alpha of 0.5 over a
    // target alpha of 1 leaves 0.5 + 0.5 = 1, while the colour factors would leave 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things are still tested against the opaque depth but write none, so they don't cut
    // holes in one another.
    glDepthMask(GL_FALSE);
    drawShadows(world, viewProjection);
    meshProgram_.use();
    drawTranslucent(world.instances, world.camera.position);
    WorldView view{viewProjection, world.camera.position, world.camera.rotation, fogParameters(world.light),
                   rgb(world.light.fogColour)};
    if (!effects_ && (!world.particles.empty() || !world.texts.empty() || !world.unlitTriangles.empty()))
        effects_ = std::make_unique<WorldEffectsPass>(fonts_, cornerBuffer_.get());
    // The effects pass is built by the first world with particles, texts or unlit triangles and
    // then kept, so later frames call it even with empty lists. It starts with blending on and
    // depth writes off, and its costs go straight into stats_.
    if (effects_) effects_->draw(world, view, stats_.drawCalls, stats_.triangles);

    // A depth clear obeys the depth mask, so leaving writes off would make the next clear of the
    // depth buffer do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

Mat4 WorldPass::setViewport(const Camera3D& camera, int width, int height) {
    // The viewport is given from the top left; GL counts from the bottom.
    UiRect pixels = viewportPixels(camera, width, height);
    // At least one pixel each way, so that an empty viewport doesn't make the aspect ratio divide
    // by zero.
    int viewportWidth = std::max(1, int(std::lround(pixels.w)));
    int viewportHeight = std::max(1, int(std::lround(pixels.h)));
    // In a frame 720 high, a viewport 200 high that starts 100 from the top has its lower edge at
    // 720 - 100 - 200 = 420.
    glViewport(int(std::lround(pixels.x)), height - int(std::lround(pixels.y)) - viewportHeight,
               viewportWidth, viewportHeight);
    return projectionMatrix(camera, float(viewportWidth) / float(viewportHeight));
}

// Draws the visible instances with the floor program alone. Any alpha above 0 counts and blending
// stays off, so see-through instances are drawn solid here. The light, eye and fog fields aren't
// touched.
void WorldPass::drawFloor(const WorldDrawList& world, int width, int height) {
    stats_ = {};
    Mat4 viewProjection = setViewport(world.camera, width, height) * viewMatrix(world.camera);
    frustum_ = frustumOf(viewProjection);
    if (!floorProgram_)
        floorProgram_ = std::make_unique<ShaderProgram>(
            shaders::kFloorVertex, shaders::kFloorFragment,
            std::initializer_list<const char*>{"aPosition", "aNormal", "aColour", "aModel0", "aModel1",
                                               "aModel2", "aModel3", "aTint"});
    beginOpaque();
    floorProgram_->use();
    glUniformMatrix4fv(floorProgram_->uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    orderScratch_.clear();
    for (const MeshInstance& instance : world.instances)
        if (const Mesh* mesh = find(instance.mesh); mesh && instance.tint.a > 0 && visible(instance, *mesh))
            orderScratch_.push_back(&instance);
    // Brings copies of a mesh together so that drawRuns can join them. Neighbours with different
    // textures still make separate runs.
    std::stable_sort(orderScratch_.begin(), orderScratch_.end(),
                     [](const MeshInstance* a, const MeshInstance* b) { return a->mesh < b->mesh; });
    // Without a list of programs, drawRuns switches none, and floorProgram_ stays in use.
    drawRuns(orderScratch_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Draws each model in its own viewport and scissor box and returns what they cost together. The
// world's figures are set aside meanwhile and put back into stats_ at the end. With no models, no
// GL state is touched.
WorldPassStats WorldPass::drawModels(const UiModelDraw* models, size_t count, int screenHeight) {
    if (count == 0) return {};
    WorldPassStats world = stats_;
    stats_ = {};
    // One clear of the whole depth buffer: the UI drawn so far keeps no depth, and a clear of
    // the whole buffer is far cheaper for a software rasteriser than one per scissor box.
    glDisable(GL_SCISSOR_TEST);
    // The clear below obeys the depth mask, so writes must be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // The comparisons are strict, so boxes that only share an edge don't overlap. One from 0 to 10
    // and one starting at 10 need no second clear.
    auto overlap = [](const ScissorBox& a, const ScissorBox& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (size_t i = 0; i < count; ++i) {
        const UiModelDraw& draw = models[i];
        const UiModel& model = *draw.model;
        const UiRect& rect = draw.rect;
        int width = std::max(1, int(std::lround(rect.w))), height = std::max(1, int(std::lround(rect.h)));
        glViewport(int(std::lround(rect.x)), screenHeight - int(std::lround(rect.y)) - height, width, height);
        glScissor(draw.scissor.x, draw.scissor.y, draw.scissor.w, draw.scissor.h);
        // A model over an earlier one starts from a clear depth in its box, as a model alone does.
        for (size_t j = 0; j < i; ++j)
            if (overlap(models[j].scissor, draw.scissor)) {
                // The scissor box set above confines this clear to the model's own area. One clear
                // is enough however many earlier boxes it meets.
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            }
        Mat4 viewProjection =
            projectionMatrix(model.camera, float(width) / float(height)) * viewMatrix(model.camera);
        frustum_ = frustumOf(viewProjection);
        glDisable(GL_BLEND);
        // Each model brings its own light and camera, so the uniforms and the culling and fog
        // fields are set anew for each.
        setMeshUniforms(model.light, model.camera, viewProjection);
        drawOpaque(model.instances);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A model fading in or out keeps hiding its own back parts.
        glDepthMask(GL_TRUE);
        drawTranslucent(model.instances, model.camera.position);
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    WorldPassStats cost = stats_;
    stats_ = world;
    return cost;
}

void WorldPass::drawSky(const WorldDrawList& world, const Mat4& projection, bool overFog) {
    const WorldLight& light = world.light;
    // The conjugate of a unit quaternion is its inverse. Leaving out the camera's position makes
    // the sky depend only on where the camera looks, so it never comes nearer.
    Mat4 rotationOnly = glm::mat4_cast(glm::conjugate(world.camera.rotation));
    Mat4 inverse = glm::inverse(projection * rotationOnly);
    skyProgram_.use();
    glUniformMatrix4fv(skyProgram_.uniform("uInverseViewRotationProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(skyProgram_.uniform("uSkyTop"), 1, glm::value_ptr(rgb(light.skyTop)));
    glUniform3fv(skyProgram_.uniform("uSkyHorizon"), 1, glm::value_ptr(rgb(light.skyHorizon)));
    glUniform3fv(skyProgram_.uniform("uFogColour"), 1, glm::value_ptr(rgb(light.fogColour)));
    Vec3 toSun = -normalizedOrZero(light.sunDirection);
    glUniform3fv(skyProgram_.uniform("uToSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(skyProgram_.uniform("uSunColour"), 1, glm::value_ptr(rgb(light.sunColour)));
    // Below the horizon the sky is the fog's colour alone; over a frame already filled with it,
    // only the rows of the grid that reach above that line are drawn.
    int firstRow = 0, lastRow = kSkyRows - 1;
    if (overFog) {
        // Starts from an empty range that the loop widens. Every column is tested, since a rolled
        // camera tilts the horizon across the screen.
        firstRow = kSkyRows;
        lastRow = -1;
        for (int row = 0; row <= kSkyRows; ++row)
            for (int column = 0; column <= kSkyColumns; ++column) {
                Vec4 corner(-1 + 2 * float(column) / kSkyColumns, -1 + 2 * float(row) / kSkyRows, 1, 1);
                Vec3 ray = normalizedOrZero(Vec3(inverse * corner));
                if (ray.y > kSkyFogBelow - kSkyRowMargin) {
                    // A corner on row line r belongs to the cells of rows r - 1 and r, clamped at
                    // the edges. If the lines from 12 up reach above the limit, rows 11 to 23 are
                    // drawn: 13 rows, or 312 indices starting at index 264.
                    firstRow = std::min(firstRow, std::max(row - 1, 0));
                    lastRow = std::max(lastRow, std::min(row, kSkyRows - 1));
                }
            }
        if (firstRow > lastRow) return;
    }
    // At the far plane, behind everything drawn; it writes no depth.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyArray_.get());
    constexpr int kIndicesPerRow = kSkyColumns * 6;
    glDrawElements(GL_TRIANGLES, (lastRow - firstRow + 1) * kIndicesPerRow, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(size_t(firstRow * kIndicesPerRow) * sizeof(uint16_t)));
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

void WorldPass::setMeshUniforms(const WorldLight& light, const Camera3D& camera, const Mat4& viewProjection) {
    eye_ = camera.position;
    // A fog 100 deep gives a radius of 5. A fog without depth gives 0, so size alone then lets no
    // mesh of any extent use vertex fog.
    vertexFogRadius_ = kVertexFogShare * std::max(light.fogEnd - light.fogStart, 0.0f);
    fogStart_ = light.fogStart;
    fogEnd_ = light.fogEnd;
    Vec3 toSun = -normalizedOrZero(light.sunDirection);
    Vec3 ambientSky = rgb(light.ambient) * kAmbientSkyGain;
    Vec3 ambientGround = rgb(light.ambient) * kAmbientGroundGain;
    // glUniform calls write to the program in use, so each program is put in use before its values
    // are set.
    texturedProgram_.use();
    glUniform1i(texturedProgram_.uniform("uTexture"), 0);
    for (ShaderProgram* program : {&vertexFogProgram_, &texturedProgram_, &meshProgram_}) {
        program->use();
        glUniformMatrix4fv(program->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(program->uniform("uCameraPosition"), 1, glm::value_ptr(camera.position));
        glUniform3fv(program->uniform("uToSun"), 1, glm::value_ptr(toSun));
        glUniform3fv(program->uniform("uSunColour"), 1, glm::value_ptr(rgb(light.sunColour)));
        glUniform3fv(program->uniform("uAmbientSky"), 1, glm::value_ptr(ambientSky));
        glUniform3fv(program->uniform("uAmbientGround"), 1, glm::value_ptr(ambientGround));
        glUniform2fv(program->uniform("uFog"), 1, glm::value_ptr(fogParameters(light)));
        glUniform3fv(program->uniform("uFogColour"), 1, glm::value_ptr(rgb(light.fogColour)));
    }
}

void WorldPass::drawOpaque(const std::vector<MeshInstance>& instances) {
    opaqueScratch_.clear();
    for (const MeshInstance& instance : instances) {
        const Mesh* mesh = find(instance.mesh);
        if (!mesh || instance.tint.a < kOpaqueAlpha) continue;
        Vec4 sphere = worldSphere(instance, *mesh);
        if (!visible(sphere)) continue;
        // The far side of the sphere: a figure counts about where it stands, while a ground
        // or road that reaches far away comes after what stands on it.
        float depth = glm::distance(Vec3(sphere), eye_) + sphere.w;
        // A picture still being read draws nothing yet, as in the UI.
        if (instance.texture && !textures_.ready(instance.texture)) continue;
        // A picture decides first, as only the textured program samples one. The rest take the
        // cheaper vertex fog if they are small or evenly fogged, and otherwise fog per pixel.
        ShaderProgram* program = instance.texture                                       ? &texturedProgram_
                                 : sphere.w <= vertexFogRadius_ || evenlyFogged(sphere) ? &vertexFogProgram_
                                                                                        : &meshProgram_;
        opaqueScratch_.push_back({&instance, depth, depth, program});
    }
    // Each run (a mesh with one program) is drawn at once, nearest copy first, and the runs by
    // their nearest copies.
    // Runs are batched by mesh, then picture, then program.
    std::sort(opaqueScratch_.begin(), opaqueScratch_.end(), [](const Opaque& a, const Opaque& b) {
        if (a.instance->mesh != b.instance->mesh) return a.instance->mesh < b.instance->mesh;
        if (a.instance->texture != b.instance->texture) return a.instance->texture < b.instance->texture;
        if (a.program != b.program) return a.program < b.program;
        return a.depth < b.depth;
    });
    // Goes one past the end so that the last run is closed too. If mesh 3 has depths 40 and 55 and
    // mesh 5 has 12 and 90, the run depths become 40, 40, 12, 12, and the next sort puts mesh 5
    // first.
    for (size_t start = 0, i = 1; i <= opaqueScratch_.size(); ++i) {
        if (i < opaqueScratch_.size() &&
            opaqueScratch_[i].instance->mesh == opaqueScratch_[start].instance->mesh &&
            opaqueScratch_[i].instance->texture == opaqueScratch_[start].instance->texture &&
            opaqueScratch_[i].program == opaqueScratch_[start].program)
            continue;
        for (size_t k = start; k < i; ++k) opaqueScratch_[k].runDepth = opaqueScratch_[start].depth;
        start = i;
    }
    // Must be stable: runs with equal depths would otherwise mix and break into more draw calls,
    // and the copies within a run would lose their near-to-far order.
    std::stable_sort(opaqueScratch_.begin(), opaqueScratch_.end(),
                     [](const Opaque& a, const Opaque& b) { return a.runDepth < b.runDepth; });
    orderScratch_.clear();
    programScratch_.clear();
    for (const Opaque& o : opaqueScratch_) {
        orderScratch_.push_back(o.instance);
        programScratch_.push_back(o.program);
    }
    drawRuns(orderScratch_, programScratch_);
    meshProgram_.use();
}

void WorldPass::drawTranslucent(const std::vector<MeshInstance>& instances, Vec3 eye) {
    orderScratch_.clear();
    for (const MeshInstance& instance : instances)
        if (const Mesh* mesh = find(instance.mesh); mesh && instance.tint.a < kOpaqueAlpha &&
                                                    instance.tint.a > 0 && visible(instance, *mesh) &&
                                                    (!instance.texture || textures_.ready(instance.texture)))
            orderScratch_.push_back(&instance);
    if (orderScratch_.empty()) return;
    // Measured to the origin of the model, not to its bounds. Squared distances sort the same as
    // true ones and need no root.
    auto distance2 = [eye](const MeshInstance* instance) {
        Vec3 d = Vec3(instance->model[3]) - eye;
        return glm::dot(d, d);
    };
    std::stable_sort(
        orderScratch_.begin(), orderScratch_.end(),
        [&](const MeshInstance* a, const MeshInstance* b) { return distance2(a) > distance2(b); });
    // Pictured copies, such as a fading sprite, keep their picture.
    programScratch_.clear();
    for (const MeshInstance* instance : orderScratch_)
        programScratch_.push_back(instance->texture ? &texturedProgram_ : &meshProgram_);
    drawRuns(orderScratch_, programScratch_);
    meshProgram_.use();
}

// Uploads all instances at once, then makes one draw call for each stretch of neighbours with the
// same mesh, texture and program. It never reorders: meshes A, A, B, A take three calls, starting
// at 0, 2 and 3. The list of programs must be empty or as long as `ordered`, and each mesh must
// already have passed find, whose result is dereferenced unchecked.
void WorldPass::drawRuns(const std::vector<const MeshInstance*>& ordered,
                         const std::vector<ShaderProgram*>& programs) {
    if (ordered.empty()) return;
    instanceScratch_.clear();
    for (const MeshInstance* instance : ordered)
        instanceScratch_.push_back({instance->model, instance->tint});
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    // A fresh store each time lets the driver keep drawing from the last one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceScratch_.size() * sizeof(InstanceData)),
                 instanceScratch_.data(), GL_STREAM_DRAW);
    auto programOf = [&](size_t i) { return programs.empty() ? nullptr : programs[i]; };
    // Starts as null so that the first run with a program puts it in use, whatever was in use
    // before.
    const ShaderProgram* inUse = nullptr;
    size_t runStart = 0;
    for (size_t i = 1; i <= ordered.size(); ++i) {
        if (i < ordered.size() && ordered[i]->mesh == ordered[runStart]->mesh &&
            ordered[i]->texture == ordered[runStart]->texture && programOf(i) == programOf(runStart))
            continue;
        if (ShaderProgram* program = programOf(runStart); program && program != inUse) {
            program->use();
            inUse = program;
        }
        if (ordered[runStart]->texture && programOf(runStart) == &texturedProgram_) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textures_.name(ordered[runStart]->texture));
        }
        drawInstanced(*find(ordered[runStart]->mesh), GLsizei(i - runStart), runStart);
        runStart = i;
    }
}

// Expects instanceBuffer_ to be bound to GL_ARRAY_BUFFER, as drawRuns leaves it; binding a vertex
// array doesn't change that. The run is chosen by pointing the instance attributes at its first
// element, as the draw call itself takes no first instance.
void WorldPass::drawInstanced(const Mesh& mesh, GLsizei count, size_t firstInstance) {
    glBindVertexArray(mesh.vertexArray.get());
    size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModel0 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    // A mesh of 36 indices drawn 10 times counts 12 * 10 = 120 triangles.
    stats_.triangles += long(mesh.indexCount / 3) * count;
}

// Draws all shadows in one instanced call, using the blending and depth state that draw has set.
// Shadows without radius or opacity are dropped first, and if none remain no GL call is made.
void WorldPass::drawShadows(const WorldDrawList& world, const Mat4& viewProjection) {
    if (world.shadows.empty()) return;
    shadowScratch_.clear();
    for (const BlobShadow& shadow : world.shadows) {
        if (shadow.radius <= 0 || shadow.opacity <= 0) continue;
        Vec3 centre = shadow.centre + Vec3(0, kShadowLift, 0);
        shadowScratch_.push_back({Vec4(centre, shadow.radius), shadow.opacity});
    }
    if (shadowScratch_.empty()) return;
    shadowProgram_.use();
    glUniformMatrix4fv(shadowProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(shadowProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(world.camera.position));
    glUniform2fv(shadowProgram_.uniform("uFog"), 1, glm::value_ptr(fogParameters(world.light)));
    glUniform3fv(shadowProgram_.uniform("uShadowColour"), 1, glm::value_ptr(kShadowColour));
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shadowScratch_.size() * sizeof(ShadowData)),
                 shadowScratch_.data(), GL_STREAM_DRAW);
    glBindVertexArray(shadowArray_.get());
    // The quad is seen from above whatever its winding.
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(shadowScratch_.size()));
    // drawTranslucent comes next and relies on back faces being culled.
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
    stats_.triangles += 2 * long(shadowScratch_.size());
}

}  // namespace host::gl
