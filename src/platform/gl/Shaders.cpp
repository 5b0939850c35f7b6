#include "platform/gl/Shaders.h"

#include <string>

namespace platform::gl::shaders {

// Specialised at compile time by LIT, FOG_MODE (0 none, 1 linear, 2 exp, 3 exp2),
// TEXTURED, LIGHT_COUNT and SHADOWS (0 none, 1 hard, 2 soft): a software renderer runs every branch of a shader,
// so each surface gets a program with only what it needs. The game's meshes are
// flat-shaded (every face has its own normal), so the sun and the ambient light
// are the same across a face and are worked out once per vertex; only the local
// lights, which fall off across a face, are lit per pixel. Linear fog is linear
// in view depth, which interpolates exactly, so it too is worked out per vertex.
// Where the sun casts shadows its light is carried apart from the sky's, to be
// shaded per pixel by what the shadow map says.
const std::string_view kSurfaceVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uTint;
out vec4 vColor;   // vertex colour x material colour x tint, lit when only the sun and sky light it
out vec2 vUV;
#if LIT
uniform vec3 uAmbient;
uniform vec3 uSunColor;
uniform vec3 uSunDirection;
#endif
#if LIT && (LIGHT_COUNT > 0 || SHADOWS > 0)
out vec3 vLight;   // what lights the surface evenly: the sky, and the sun unless it casts shadows
#endif
#if LIT && SHADOWS > 0
uniform mat4 uWorldToShadow;
uniform float uShadowNormalOffset;
out vec3 vSun;           // the sun's light before its shadow
out vec3 vShadowCoord;   // on the shadow map; the map is an orthographic view, so this interpolates exactly
#endif
#if LIT && LIGHT_COUNT > 0
out vec3 vWorldPosition;
out vec3 vNormal;
#endif
#if FOG_MODE != 0
uniform vec3 uFogParams;   // start, end, density
out float vFog;            // linear: the fog factor; exp modes: the view depth
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vColor = aColor * uColor * uTint;
    vUV = aUV;
#if LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    float facing = max(dot(n, -uSunDirection), 0.0);
#if SHADOWS > 0
    vLight = uAmbient;
    vSun = uSunColor * facing;
    // Looked up a little off the surface, along its normal: a lit face does not shade itself.
    vShadowCoord = (uWorldToShadow * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
#elif LIGHT_COUNT > 0
    vLight = uAmbient + uSunColor * facing;
#else
    vColor.rgb *= uAmbient + uSunColor * facing;
#endif
#if LIGHT_COUNT > 0
    vWorldPosition = world.xyz;
    vNormal = n;
#endif
#endif
#if FOG_MODE == 1
    vFog = (uFogParams.y + view.z) / max(uFogParams.y - uFogParams.x, 1e-4);
#elif FOG_MODE != 0
    vFog = -view.z;
#endif
    gl_Position = uProjection * view;
}
)GLSL";

const std::string_view kSurfaceFragment = R"GLSL(
in vec4 vColor;
in vec2 vUV;
#if TEXTURED
uniform sampler2D uMainTex;
#endif
#if LIT && (LIGHT_COUNT > 0 || SHADOWS > 0)
in vec3 vLight;
#endif
#if LIT && SHADOWS > 0
in vec3 vSun;
in vec3 vShadowCoord;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;

// How much of the sun reaches the pixel: each lookup is already the mean of four
// depth comparisons; soft shadows take four lookups a texel apart. Past the map's
// square everything is in the sun, the shadows fading out over its last stretch.
float SunVisibility() {
    vec2 fromCentre = abs(vShadowCoord.xy - 0.5) * 2.0;
    float edge = max(fromCentre.x, fromCentre.y);
    if (edge >= 1.0 || vShadowCoord.z >= 1.0) return 1.0;
#if SHADOWS == 1
    float lit = texture(uShadowMap, vShadowCoord);
#else
    float t = uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, vShadowCoord + vec3(-t, -t, 0.0)) +
                        texture(uShadowMap, vShadowCoord + vec3(t, -t, 0.0)) +
                        texture(uShadowMap, vShadowCoord + vec3(-t, t, 0.0)) +
                        texture(uShadowMap, vShadowCoord + vec3(t, t, 0.0)));
#endif
    return mix(lit, 1.0, smoothstep(0.8, 1.0, edge));
}
#endif
#if LIT && LIGHT_COUNT > 0
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec3 uLightPosition[LIGHT_COUNT];
uniform vec3 uLightDirection[LIGHT_COUNT];
uniform vec3 uLightColor[LIGHT_COUNT];
uniform vec4 uLightShape[LIGHT_COUNT];   // range, cos outer, cos inner, 1 for a spot

vec3 LocalLight(int i, vec3 n) {
    vec3 toLight = uLightPosition[i] - vWorldPosition;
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
in float vFog;
#endif
layout(location = 0) out vec4 fragColor;

void main() {
    vec4 albedo = vColor;
#if TEXTURED
    albedo *= texture(uMainTex, vUV);
#endif
    vec3 rgb = albedo.rgb;
#if LIT && SHADOWS > 0
    vec3 light = vLight + vSun * SunVisibility();
#elif LIT && LIGHT_COUNT > 0
    vec3 light = vLight;
#endif
#if LIT && LIGHT_COUNT > 0
    vec3 n = normalize(vNormal);
    for (int i = 0; i < LIGHT_COUNT; ++i) light += LocalLight(i, n);
#endif
#if LIT && (LIGHT_COUNT > 0 || SHADOWS > 0)
    rgb *= light;
#endif
#if FOG_MODE == 1
    float fog = vFog;
#elif FOG_MODE == 2
    float fog = exp(-uFogParams.z * vFog);
#elif FOG_MODE == 3
    float k = uFogParams.z * vFog;
    float fog = exp(-k * k);
#endif
#if FOG_MODE != 0
    rgb = mix(uFogColor, rgb, clamp(fog, 0.0, 1.0));
#endif
    fragColor = vec4(rgb, albedo.a);
}
)GLSL";

// Only depth is written: what the sun sees first.
const std::string_view kShadowCasterVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)GLSL";

const std::string_view kShadowCasterFragment = R"GLSL(
void main() {}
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

int SurfaceVariant::Key() const { return (lit ? 1 : 0) | (textured ? 2 : 0) | fogMode << 2 | lights << 4 | shadows << 7; }

SurfaceVariant SurfaceVariant::FromKey(int key) {
    return {(key & 1) != 0, (key & 2) != 0, (key >> 2) & 3, (key >> 4) & 7, (key >> 7) & 3};
}

std::string SurfaceVariant::Defines() const {
    return "#define LIT " + std::to_string(lit ? 1 : 0) + "\n#define TEXTURED " + std::to_string(textured ? 1 : 0) +
           "\n#define FOG_MODE " + std::to_string(fogMode) + "\n#define LIGHT_COUNT " + std::to_string(lights) +
           "\n#define SHADOWS " + std::to_string(shadows) + "\n";
}

std::vector<ProgramSource> AllPrograms() {
    std::vector<ProgramSource> programs;
    for (int key = 0; key < 1 << 9; ++key) {
        const SurfaceVariant v = SurfaceVariant::FromKey(key);
        // What the renderer asks for: unlit surfaces take no lights and no shadows.
        if (v.Key() != key || v.lights > kMaxLocalLights || v.shadows > 2) continue;
        if (!v.lit && (v.lights > 0 || v.shadows > 0)) continue;
        programs.push_back({"surface " + std::to_string(key), v.Defines(), kSurfaceVertex, kSurfaceFragment});
    }
    programs.push_back({"sprite", "", kSpriteVertex, kSpriteFragment});
    programs.push_back({"shadow caster", "", kShadowCasterVertex, kShadowCasterFragment});
    programs.push_back({"upscale", "", kUpscaleVertex, kUpscaleFragment});
    return programs;
}

} // namespace platform::gl::shaders
