#include "platform/gl/Shaders.h"

namespace platform::gl::shaders {

// Lighting and fog, shared by both stages: a near surface lights its pixels, a
// far one (VERTEX_LIT) its vertices. Local lights from PIXEL_LIGHTS on are
// always lit per vertex.
const std::string_view kSurfaceLighting = R"GLSL(
#if LIT
uniform vec3 uAmbient;
uniform vec3 uSunColor;
uniform vec3 uSunDirection;

vec3 AmbientAndSun(vec3 n) { return uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0); }
#endif
#if LIT && LIGHT_COUNT > 0
uniform vec3 uLightPosition[LIGHT_COUNT];
uniform vec3 uLightDirection[LIGHT_COUNT];
uniform vec3 uLightColor[LIGHT_COUNT];
uniform vec4 uLightShape[LIGHT_COUNT];   // range, cos outer, cos inner, 1 for a spot

vec3 LocalLight(int i, vec3 position, vec3 n) {
    vec3 toLight = uLightPosition[i] - position;
    float distance = length(toLight);
    vec3 l = toLight / max(distance, 1e-4);
    float reach = clamp(1.0 - distance / max(uLightShape[i].x, 1e-4), 0.0, 1.0);
    float falloff = reach * reach;
    if (uLightShape[i].w > 0.5) falloff *= smoothstep(uLightShape[i].y, uLightShape[i].z, dot(-l, uLightDirection[i]));
    return uLightColor[i] * falloff * max(dot(n, l), 0.0);
}
#endif
#if FOG_MODE != 0
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density

float FogFactor(float depth) {
#if FOG_MODE == 1
    float fog = (uFogParams.y - depth) / max(uFogParams.y - uFogParams.x, 1e-4);
#elif FOG_MODE == 2
    float fog = exp(-uFogParams.z * depth);
#else
    float k = uFogParams.z * depth;
    float fog = exp(-k * k);
#endif
    return clamp(fog, 0.0, 1.0);
}
#endif
#define VERTEX_LIGHTS (LIT && (VERTEX_LIT || PIXEL_LIGHTS < LIGHT_COUNT))
)GLSL";

const std::string_view kSurfaceVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out float vViewDepth;
#if VERTEX_LIGHTS
out vec3 vVertexLight;
#endif
#if VERTEX_LIT && FOG_MODE != 0
out float vFog;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUV = aUV;
    vViewDepth = -view.z;
    gl_Position = uProjection * view;
#if VERTEX_LIGHTS
    vec3 n = normalize(vNormal);
    vVertexLight = vec3(0.0);
#if VERTEX_LIT
    vVertexLight = AmbientAndSun(n);
#endif
#if LIGHT_COUNT > 0
    for (int i = VERTEX_LIT == 1 ? 0 : PIXEL_LIGHTS; i < LIGHT_COUNT; ++i) vVertexLight += LocalLight(i, world.xyz, n);
#endif
#endif
#if VERTEX_LIT && FOG_MODE != 0
    vFog = FogFactor(vViewDepth);
#endif
}
)GLSL";

// Specialised at compile time by LIT, FOG_MODE (0 none, 1 linear, 2 exp, 3 exp2),
// TEXTURED, LIGHT_COUNT, PIXEL_LIGHTS and VERTEX_LIT: a software renderer runs
// every branch of a shader, so each surface gets a program with only what it needs.
const std::string_view kSurfaceFragment = R"GLSL(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in float vViewDepth;
#if VERTEX_LIGHTS
in vec3 vVertexLight;
#endif
#if VERTEX_LIT && FOG_MODE != 0
in float vFog;
#endif
uniform vec4 uColor;
uniform vec4 uTint;
#if TEXTURED
uniform sampler2D uMainTex;
#endif
layout(location = 0) out vec4 fragColor;

void main() {
    vec4 albedo = vColor * uColor * uTint;
#if TEXTURED
    albedo *= texture(uMainTex, vUV);
#endif
    vec3 rgb = albedo.rgb;
#if LIT && VERTEX_LIT
    rgb *= vVertexLight;
#elif LIT
    vec3 n = normalize(vNormal);
    vec3 light = AmbientAndSun(n);
#if PIXEL_LIGHTS > 0
    for (int i = 0; i < PIXEL_LIGHTS; ++i) light += LocalLight(i, vWorldPosition, n);
#endif
#if VERTEX_LIGHTS
    light += vVertexLight;
#endif
    rgb *= light;
#endif
#if FOG_MODE != 0 && VERTEX_LIT
    rgb = mix(uFogColor, rgb, vFog);
#elif FOG_MODE != 0
    rgb = mix(uFogColor, rgb, FogFactor(vViewDepth));
#endif
    fragColor = vec4(rgb, albedo.a);
}
)GLSL";

const std::string_view kSpriteVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)GLSL";

const std::string_view kSpriteFragment = R"GLSL(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUV);
    if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = vColor * t;
}
)GLSL";

// The scene drawn at a smaller size, brought up to the window: one triangle
// over the whole screen (no vertex buffer), one filtered read a pixel.
const std::string_view kUpscaleVertex = R"GLSL(
out vec2 vUV;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)GLSL";

const std::string_view kUpscaleFragment = R"GLSL(
in vec2 vUV;
uniform sampler2D uScene;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uScene, vUV); }
)GLSL";

} // namespace platform::gl::shaders
