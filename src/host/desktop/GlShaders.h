#pragma once
// The GLSL ES 3.00 sources of the renderer's programs. Lighting and fog are worked out per
// vertex, since a software rasteriser pays for every fragment: the fragment stages only mix.

namespace host::gl::shaders {

// Instanced meshes with vertex colours: sun (lambert) plus a sky/ground ambient, linear fog.
extern const char* const kMeshVertex;
// The mesh vertex stage that fogs at the vertices; its pixels take kVertexColourFragment.
extern const char* const kMeshVertexFogAtVertices;
extern const char* const kMeshFragment;
// The mesh program's textured form: the vertices' UVs sample the instance's picture.
extern const char* const kMeshVertexTextured;
extern const char* const kMeshTexturedFragment;
extern const char* const kFloorVertex;
extern const char* const kFloorFragment;
// The full-screen sky: a gradient from the horizon up, fading into the fog below it.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Soft round shadows: instanced ground quads with a radial falloff.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Any coloured triangles: the interpolated vertex colour (unlit world triangles, UI shapes).
extern const char* const kVertexColourFragment;
// Particles: instanced soft round sprites facing the camera, fogged.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Unlit world triangles (ribbons and flat sprites): a colour per corner, fogged.
extern const char* const kUnlitVertex;
// Text in the world: instanced glyph quads from the text atlas (white coverage, tinted), fogged.
extern const char* const kWorldTextVertex;
extern const char* const kWorldTextFragment;
// The UI: vertex-coloured shapes, textured triangles, and a variant that crops a picture to a
// radial fill.
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiRadialFragment;
extern const char* const kUiCornerFragment;

}  // namespace host::gl::shaders
