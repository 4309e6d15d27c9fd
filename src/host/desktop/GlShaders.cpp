#include "host/desktop/GlShaders.h"

#include <string>

namespace host::gl::shaders {

namespace {
// The mesh program's vertex stage, in two forms: with FOG_AT_VERTICES the fog is mixed into the
// colour at each vertex, which is as good as per pixel for a mesh small beside the fog's depth
// and leaves its pixels nothing to do but take the colour; without it the fog is worked out per
// pixel from the offset to the eye, since a large ground quad has its corners far away and fog
// taken at the corners would cover all of it.
const char* const kMeshVertexBody = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColour;
in vec4 aModel0;
in vec4 aModel1;
in vec4 aModel2;
in vec4 aModel3;
in vec4 aTint;
#ifdef TEXTURED
in vec2 aUV;
out vec2 vUV;
#endif
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 vColour;
#ifdef FOG_AT_VERTICES
uniform vec3 uFogColour;
uniform vec2 uFog;  // start, 1 / (end - start)
#else
out vec3 vFromCamera;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // For a rotation of a scale, dividing by the squared axis lengths gives the inverse
    // transpose, so squashed spheres still light correctly.
    vec3 axisLength2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz),
                            dot(aModel2.xyz, aModel2.xyz));
    vec3 n = normalize(mat3(model) * (aNormal / axisLength2));
    float sun = max(dot(n, uToSun), 0.0);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColour * sun;
    vColour = vec4(aColour.rgb * aTint.rgb * light, aColour.a * aTint.a);
#ifdef FOG_AT_VERTICES
    float fog = clamp((length(world.xyz - uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    vColour.rgb = mix(vColour.rgb, uFogColour, fog);
#else
    vFromCamera = world.xyz - uCameraPosition;
#endif
#ifdef TEXTURED
    vUV = aUV;
#endif
    gl_Position = uViewProjection * world;
}
)";
const std::string kMeshVertexPerPixelFog = std::string("#version 300 es\n") + kMeshVertexBody;
const std::string kMeshVertexVertexFog =
    std::string("#version 300 es\n#define FOG_AT_VERTICES 1\n") + kMeshVertexBody;
const std::string kMeshVertexWithTexture =
    std::string("#version 300 es\n#define TEXTURED 1\n") + kMeshVertexBody;
}  // namespace

const char* const kMeshVertex = kMeshVertexPerPixelFog.c_str();
const char* const kMeshVertexFogAtVertices = kMeshVertexVertexFog.c_str();
const char* const kMeshVertexTextured = kMeshVertexWithTexture.c_str();

// The lit colour times the instance's picture, fogged per pixel.
const char* const kMeshTexturedFragment = R"(#version 300 es
precision highp float;
in vec4 vColour;
in vec3 vFromCamera;
in vec2 vUV;
uniform sampler2D uTexture;
uniform vec3 uFogColour;
uniform vec2 uFog;  // start, 1 / (end - start)
out vec4 fragColour;
void main() {
    vec4 picture = texture(uTexture, vUV);
    // A picture's clear parts, such as round a sprite's shape, leave what lies behind.
    if (picture.a < 0.5) discard;
    vec4 c = vColour * picture;
    float vFog = clamp((length(vFromCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColour = vec4(mix(c.rgb, uFogColour, vFog), c.a);
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec4 vColour;
in vec3 vFromCamera;
uniform vec3 uFogColour;
uniform vec2 uFog;  // start, 1 / (end - start)
out vec4 fragColour;
void main() {
    float vFog = clamp((length(vFromCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColour = vec4(mix(vColour.rgb, uFogColour, vFog), vColour.a);
}
)";

// The floor: the meshes' triangles placed and drawn in one flat colour, with no light and no fog,
// the least a frame of them can cost.
const char* const kFloorVertex = R"(#version 300 es
in vec3 aPosition;
in vec4 aModel0;
in vec4 aModel1;
in vec4 aModel2;
in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

const char* const kFloorFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColour;
void main() {
    fragColour = vec4(0.5, 0.5, 0.5, 1.0);
}
)";

// The sky is a grid over the screen at the far plane, drawn after the opaque meshes so that only
// the pixels they leave open are shaded; its colour is worked out at the grid's corners.
const char* const kSkyVertex = R"(#version 300 es
in vec2 aCorner;
uniform mat4 uInverseViewRotationProjection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColour;
uniform vec3 uToSun;
uniform vec3 uSunColour;
out vec3 vColour;
void main() {
    vec3 ray = normalize((uInverseViewRotationProjection * vec4(aCorner, 1.0, 1.0)).xyz);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(up));
    sky += uSunColour * (0.25 * pow(max(dot(ray, uToSun), 0.0), 12.0));
    vColour = mix(uFogColour, sky, smoothstep(-0.02, 0.05, ray.y));
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColour;
out vec4 fragColour;
void main() {
    fragColour = vec4(vColour, 1.0);
}
)";

const char* const kShadowVertex = R"(#version 300 es
in vec2 aCorner;
in vec4 aCentreRadius;
in float aOpacity;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFog;
out vec2 vCorner;
out float vOpacity;
void main() {
    vec3 world = aCentreRadius.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aCentreRadius.w;
    float fog = clamp((distance(world, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    vCorner = aCorner;
    vOpacity = aOpacity * (1.0 - fog);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in float vOpacity;
uniform vec3 uShadowColour;
out vec4 fragColour;
void main() {
    float falloff = 1.0 - smoothstep(0.3, 1.0, length(vCorner));
    fragColour = vec4(uShadowColour, vOpacity * falloff);
}
)";

// Each particle is a quad turned to face the eye; its colour fades into the fog per vertex.
const char* const kParticleVertex = R"(#version 300 es
in vec2 aCorner;
in vec4 aPositionSize;
in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uFogColour;
uniform vec2 uFog;
out vec2 vCorner;
out vec4 vColour;
void main() {
    float half_ = aPositionSize.w * 0.5;
    vec3 world = aPositionSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * half_;
    float fog = clamp((distance(world, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    vCorner = aCorner;
    vColour = vec4(mix(aColour.rgb, uFogColour, fog), aColour.a);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColour;
out vec4 fragColour;
void main() {
    float falloff = 1.0 - smoothstep(0.45, 1.0, length(vCorner));
    if (falloff <= 0.0) discard;
    fragColour = vec4(vColour.rgb, vColour.a * falloff);
}
)";

const char* const kUnlitVertex = R"(#version 300 es
in vec3 aPosition;
in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFog;
out vec4 vColour;
void main() {
    float fog = clamp((distance(aPosition, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    vColour = vec4(mix(aColour.rgb, uFogColour, fog), aColour.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The interpolated vertex colour as it stands: the unlit world triangles and the UI's shapes.
const char* const kVertexColourFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// A text's quad spans `aRect` (x0, y0, x1, y1) in the model's x-y plane, in world units.
const char* const kWorldTextVertex = R"(#version 300 es
in vec2 aCorner;
in vec4 aModel0;
in vec4 aModel1;
in vec4 aModel2;
in vec4 aModel3;
in vec4 aRect;
in vec4 aUv;
in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFog;
out vec2 vUv;
out vec4 vColour;
out float vFog;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec2 corner = aCorner * 0.5 + 0.5;
    vec2 local = mix(aRect.xy, aRect.zw, corner);
    vec4 world = model * vec4(local, 0.0, 1.0);
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
    vUv = vec2(mix(aUv.x, aUv.z, corner.x), mix(aUv.w, aUv.y, corner.y));
    vFog = clamp((distance(world.xyz, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const kWorldTextFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
    vec4 texel = texture(uTexture, vUv) * vColour;
    fragColour = vec4(mix(texel.rgb, uFogColour * texel.a, vFog), texel.a);
}
)";

// Colours are premultiplied once per vertex; textures hold premultiplied colour.
const char* const kUiVertex = R"(#version 300 es
in vec2 aPosition;
in vec2 aUv;
in vec4 aColour;
in vec3 aLocalFill;
in vec4 aEdgeColour;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColour;
out vec3 vLocalFill;
out vec4 vEdgeColour;
void main() {
    vUv = aUv;
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
    vEdgeColour = vec4(aEdgeColour.rgb * aEdgeColour.a, aEdgeColour.a);
    vLocalFill = aLocalFill;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = texture(uTexture, vUv) * vColour;
}
)";

// Shows the picture clockwise from the top up to the fill amount (0..1), about the point that
// the local position is measured from.
const char* const kUiRadialFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec3 vLocalFill;
uniform sampler2D uTexture;
out vec4 fragColour;
const float kTau = 6.2831853;
void main() {
    float angle = atan(vLocalFill.x, -vLocalFill.y);
    if (angle < 0.0) angle += kTau;
    if (angle > vLocalFill.z * kTau) discard;
    fragColour = texture(uTexture, vUv) * vColour;
}
)";

// A rounded corner: the fill's arc fades out over the pixel about its radius, and the border's
// ring, from the fill's radius out to its own, lies under it, as drawing the ring and then the
// fill would show.
const char* const kUiCornerFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec3 vLocalFill;
in vec4 vEdgeColour;
out vec4 fragColour;
void main() {
    float d = length(vLocalFill.xy);
    vec4 fill = vColour * clamp(vUv.x + 0.5 - d, 0.0, 1.0);
    float ring = d >= vUv.x ? clamp(vUv.y + 0.5 - d, 0.0, 1.0) : 0.0;
    fragColour = fill + vEdgeColour * ring * (1.0 - fill.a);
}
)";

}  // namespace host::gl::shaders
