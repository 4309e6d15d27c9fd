#include "host/desktop/GlShaders.h"

namespace engine::gl::shaders {

const char* const kMeshVertex = R"(#version 300 es
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColour;
in vec4 aModel0;
in vec4 aModel1;
in vec4 aModel2;
in vec4 aModel3;
in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uFog;  // start, 1 / (end - start)
out vec4 vColour;
out float vFog;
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
    vFog = clamp((distance(world.xyz, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
in float vFog;
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
    fragColour = vec4(mix(vColour.rgb, uFogColour, vFog), vColour.a);
}
)";

const char* const kSkyVertex = R"(#version 300 es
in vec2 aCorner;
uniform mat4 uInverseViewRotationProjection;
out vec3 vRay;
void main() {
    vRay = (uInverseViewRotationProjection * vec4(aCorner, 1.0, 1.0)).xyz;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vRay;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColour;
uniform vec3 uToSun;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
    vec3 ray = normalize(vRay);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(up));
    sky += uSunColour * (0.35 * pow(max(dot(ray, uToSun), 0.0), 48.0));
    fragColour = vec4(mix(uFogColour, sky, smoothstep(-0.02, 0.05, ray.y)), 1.0);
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

const char* const kUiVertex = R"(#version 300 es
in vec2 aPosition;
in vec2 aUv;
in vec2 aLocal;
in vec4 aShape;
in vec4 aColour;
in vec4 aSecondColour;
in vec2 aMode;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec2 vLocal;
out vec4 vShape;
out vec4 vColour;
out vec4 vSecondColour;
out vec2 vMode;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vShape = aShape;
    vColour = aColour;
    vSecondColour = aSecondColour;
    vMode = aMode;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Modes: 0 rounded panel (shape = half size, corner radius, border width; second colour is
// the border), 1 image, 2 image with a radial fill (mode.y is the amount), 3 text (red is the
// fill coverage, green the outline coverage; second colour is the outline). Output is
// premultiplied.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec2 vLocal;
in vec4 vShape;
in vec4 vColour;
in vec4 vSecondColour;
in vec2 vMode;
uniform sampler2D uTexture;
out vec4 fragColour;
const float kTau = 6.2831853;
void main() {
    int mode = int(vMode.x + 0.5);
    if (mode == 0) {
        vec2 q = abs(vLocal) - vShape.xy + vShape.z;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        float coverage = clamp(0.5 - d, 0.0, 1.0);
        float inner = vShape.w > 0.0 ? clamp(0.5 - d - vShape.w, 0.0, 1.0) : 1.0;
        vec4 c = mix(vSecondColour, vColour, inner);
        c.a *= coverage;
        fragColour = vec4(c.rgb * c.a, c.a);
    } else if (mode == 3) {
        vec4 t = texture(uTexture, vUv);
        vec4 fill = vec4(vColour.rgb, 1.0) * (vColour.a * t.r);
        vec4 outline = vec4(vSecondColour.rgb, 1.0) * (vSecondColour.a * t.g);
        fragColour = fill + outline * (1.0 - fill.a);
    } else {
        if (mode == 2) {
            float angle = atan(vLocal.x, -vLocal.y);
            if (angle < 0.0) angle += kTau;
            if (angle > vMode.y * kTau) discard;
        }
        fragColour = texture(uTexture, vUv) * vec4(vColour.rgb * vColour.a, vColour.a);
    }
}
)";

}  // namespace engine::gl::shaders
