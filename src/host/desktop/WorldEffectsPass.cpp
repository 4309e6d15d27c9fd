/*
 * Draws a world's blended extras in three steps: loose coloured triangles, then camera-facing
 * particles, then text lying in its own plane. The constructor records each kind's vertex layout
 * in a vertex array once; each draw then filters its input into reused member lists, refills a
 * stream buffer and issues the call. Particles and glyphs are instances of one shared four-corner
 * strip. Blend functions are chosen here, but blending and depth state are left as the caller set
 * them. Call counts and triangles are added to the caller's totals, not reset.
 */
#include "host/desktop/WorldEffectsPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "host/desktop/GlShaders.h"

namespace host::gl {

using namespace engine;

namespace {
// The values in these enums are attribute slots, listed in the same order as the names handed to
// each program in the constructor. Reorder both together.
enum UnlitAttribute : GLuint { kUnlitPosition, kUnlitColour };
enum ParticleAttribute : GLuint { kParticleCorner, kParticlePositionSize, kParticleColour };
// The four model slots must stay consecutive, since the code reaches them as kTextModel0 + column.
enum TextAttribute : GLuint {
    kTextCorner,
    kTextModel0,
    kTextModel1,
    kTextModel2,
    kTextModel3,
    kTextRect,
    kTextUv,
    kTextColour
};

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER at the call, into the bound vertex
// array, so bind both first. Divisor 1 advances the value once per instance instead of once per
// corner.
void instanceAttribute(GLuint slot, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(slot, 1);
}

// Uses the program with the view's matrix, eye and fog, which every effect program takes.
void useWithView(ShaderProgram& program, const WorldView& view) {
    program.use();
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    glUniform2fv(program.uniform("uFog"), 1, glm::value_ptr(view.fog));
    glUniform3fv(program.uniform("uFogColour"), 1, glm::value_ptr(view.fogColour));
}

// Leaves the divisor at 0, so the corners are stepped through afresh for every instance. Stride 0
// means tightly packed pairs of floats.
void cornerAttribute(GLuint slot, GLuint corners) {
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}
}  // namespace

WorldEffectsPass::WorldEffectsPass(FontCache& fonts, GLuint corners)
    : fonts_(fonts),
      unlitProgram_(shaders::kUnlitVertex, shaders::kVertexColourFragment, {"aPosition", "aColour"}),
      particleProgram_(shaders::kParticleVertex, shaders::kParticleFragment,
                       {"aCorner", "aPositionSize", "aColour"}),
      textProgram_(shaders::kWorldTextVertex, shaders::kWorldTextFragment,
                   {"aCorner", "aModel0", "aModel1", "aModel2", "aModel3", "aRect", "aUv", "aColour"}),
      unlitArray_(makeVertexArray()),
      particleArray_(makeVertexArray()),
      textArray_(makeVertexArray()),
      unlitBuffer_(makeBuffer()),
      particleBuffer_(makeBuffer()),
      textBuffer_(makeBuffer()) {
    // A vertex array remembers the buffer behind each attribute, so later draws can refill the
    // buffer and bind the array without describing the layout again.
    glBindVertexArray(unlitArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer_.get());
    glEnableVertexAttribArray(kUnlitPosition);
    glVertexAttribPointer(kUnlitPosition, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(kUnlitColour);
    glVertexAttribPointer(kUnlitColour, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, colour)));

    glBindVertexArray(particleArray_.get());
    // This binds the corner buffer, so the instance buffer has to be bound after it and before the
    // instance attributes are set.
    cornerAttribute(kParticleCorner, corners);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_.get());
    instanceAttribute(kParticlePositionSize, 4, sizeof(SpriteData), offsetof(SpriteData, positionSize));
    instanceAttribute(kParticleColour, 4, sizeof(SpriteData), offsetof(SpriteData, colour));

    glBindVertexArray(textArray_.get());
    cornerAttribute(kTextCorner, corners);
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer_.get());
    // A matrix attribute takes four vec4 slots, one a column. With 16-byte columns, column 2
    // starts 32 bytes into the model.
    for (GLuint column = 0; column < 4; ++column)
        instanceAttribute(kTextModel0 + column, 4, sizeof(TextData),
                          offsetof(TextData, model) + column * sizeof(Vec4));
    instanceAttribute(kTextRect, 4, sizeof(TextData), offsetof(TextData, rect));
    instanceAttribute(kTextUv, 4, sizeof(TextData), offsetof(TextData, uv));
    instanceAttribute(kTextColour, 4, sizeof(TextData), offsetof(TextData, colour));
    glBindVertexArray(0);
}

void WorldEffectsPass::draw(const WorldDrawList& world, const WorldView& view, int& drawCalls,
                            long& triangles) {
    if (world.particles.empty() && world.texts.empty() && world.unlitTriangles.empty()) return;
    // Triangles show from both sides here, whatever their winding. Culling is switched on again at
    // the end without asking for its earlier state, so callers must expect it on.
    glDisable(GL_CULL_FACE);
    drawUnlit(world, view, drawCalls, triangles);
    drawParticles(world, view, drawCalls, triangles);
    drawTexts(world, view, drawCalls, triangles);
    glEnable(GL_CULL_FACE);
}

void WorldEffectsPass::drawUnlit(const WorldDrawList& world, const WorldView& view, int& drawCalls,
                                 long& triangles) {
    if (world.unlitTriangles.size() < 3) return;
    // Drops a trailing partial triangle: 8 vertices give 8 / 3 * 3 = 6.
    GLsizei corners = GLsizei(world.unlitTriangles.size() / 3 * 3);
    useWithView(unlitProgram_, view);
    glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer_.get());
    // The list's bytes are copied as they lie, so its elements must keep the layout of
    // UnlitVertex.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size_t(corners) * sizeof(UnlitVertex)),
                 world.unlitTriangles.data(), GL_STREAM_DRAW);
    glBindVertexArray(unlitArray_.get());
    // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 leaves 0.75,
    // where weighting it like the colour would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, corners);
    ++drawCalls;
    triangles += corners / 3;
}

void WorldEffectsPass::drawParticles(const WorldDrawList& world, const WorldView& view, int& drawCalls,
                                     long& triangles) {
    if (world.particles.empty()) return;
    sprites_.clear();
    // Sprites that would show nothing are left out. The rest keep the list's order, which is also
    // their blending order, as they are not sorted by depth.
    for (const ParticleSprite& p : world.particles)
        if (p.size > 0 && p.colour.a > 0) sprites_.push_back({Vec4(p.position, p.size), p.colour});
    if (sprites_.empty()) return;
    useWithView(particleProgram_, view);
    // The camera's own axes in world space, from which the quads are spread so that they face the
    // view.
    Vec3 right = view.cameraRotation * vec3::right, up = view.cameraRotation * vec3::up;
    glUniform3fv(particleProgram_.uniform("uCameraRight"), 1, glm::value_ptr(right));
    glUniform3fv(particleProgram_.uniform("uCameraUp"), 1, glm::value_ptr(up));
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sprites_.size() * sizeof(SpriteData)), sprites_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(particleArray_.get());
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(sprites_.size()));
    ++drawCalls;
    triangles += 2 * long(sprites_.size());
}

void WorldEffectsPass::drawTexts(const WorldDrawList& world, const WorldView& view, int& drawCalls,
                                 long& triangles) {
    if (world.texts.empty()) return;
    // Holds pointers into world.texts, good only while that list is unchanged; it is rebuilt on
    // each call.
    order_.clear();
    for (const WorldText& t : world.texts)
        if (!t.text.empty() && t.size > 0) order_.push_back(&t);
    Vec3 eye = view.cameraPosition;
    // Squared distance sorts the same as distance and saves the root. Column 3 of the model is the
    // text's origin in the world.
    auto distance2 = [eye](const WorldText* t) {
        Vec3 d = Vec3(t->model[3]) - eye;
        return glm::dot(d, d);
    };
    // Farthest first, so nearer texts blend over those behind. Equal distances keep their list
    // order, which keeps overlapping texts from swapping between frames.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](const WorldText* a, const WorldText* b) { return distance2(a) > distance2(b); });
    texts_.clear();
    textTextures_.clear();
    for (const WorldText* t : order_) {
        // The outline is a fraction of the text size: 0.1 at size 2 becomes 0.1 * kTextPixels here
        // and 0.2 world units once scaled by `unit`. A negative one counts as none.
        const TextLayout* layout = fonts_.layout(
            t->text, kTextPixels, 0, std::max(0.0f, t->outline) * kTextPixels, 0, TextAlign::Centre);
        if (!layout || layout->height <= 0) continue;
        // World units per text pixel: the line's body is `size` tall.
        float unit = t->size / kTextPixels;
        float w = float(layout->width) * unit, h = float(layout->height) * unit;
        // Places the block against the model's origin: a width of 4 spans 0 to 4 for Left, -4 to 0
        // for Right and -2 to 2 otherwise.
        float left = t->align == TextAlign::Left ? 0 : t->align == TextAlign::Right ? -w : -w / 2;
        // One instance a glyph, in the text's plane with y up; rims under fills as in the layout.
        for (const GlyphQuad& glyph : layout->glyphs) {
            const Colour& colour = glyph.rim ? t->outlineColour : t->colour;
            if (colour.a <= 0) continue;
            // Layout y runs down from the top, so it is flipped about the block's middle. With h =
            // 2, a glyph from 0 to 0.5 units down spans 0.5 to 1, stored as left, bottom, right,
            // top.
            texts_.push_back({t->model,
                              Vec4(left + glyph.x0 * unit, h / 2 - glyph.y1 * unit, left + glyph.x1 * unit,
                                   h / 2 - glyph.y0 * unit),
                              glyph.uv, colour});
            // Kept in step with texts_: entry i is the texture of instance i.
            textTextures_.push_back(glyph.texture);
        }
    }
    if (texts_.empty()) return;
    useWithView(textProgram_, view);
    glUniform1i(textProgram_.uniform("uTexture"), 0);
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(texts_.size() * sizeof(TextData)), texts_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(textArray_.get());
    glActiveTexture(GL_TEXTURE0);
    // The glyphs' colours are premultiplied in the vertex stage.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One call per run of texts in one texture: all of them while they fit in the atlas.
    size_t runStart = 0;
    // Runs one past the end to draw the last run. Textures A A B draw instances 0 and 1 at i = 2,
    // then instance 2 at i = 3. Only neighbours are joined, so A B A takes three calls and keeps
    // the far-to-near order.
    for (size_t i = 1; i <= texts_.size(); ++i) {
        if (i < texts_.size() && textTextures_[i] == textTextures_[runStart]) continue;
        glBindTexture(GL_TEXTURE_2D, textTextures_[runStart]);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(
                kTextModel0 + column, 4, GL_FLOAT, GL_FALSE, sizeof(TextData),
                reinterpret_cast<const void*>(runStart * sizeof(TextData) + offsetof(TextData, model) +
                                              column * sizeof(Vec4)));
        glVertexAttribPointer(
            kTextRect, 4, GL_FLOAT, GL_FALSE, sizeof(TextData),
            reinterpret_cast<const void*>(runStart * sizeof(TextData) + offsetof(TextData, rect)));
        glVertexAttribPointer(
            kTextUv, 4, GL_FLOAT, GL_FALSE, sizeof(TextData),
            reinterpret_cast<const void*>(runStart * sizeof(TextData) + offsetof(TextData, uv)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(i - runStart));
        ++drawCalls;
        triangles += 2 * long(i - runStart);
        runStart = i;
    }
    // Puts back the blend function the other two effects use; the returns above happen before it
    // is changed.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace host::gl
