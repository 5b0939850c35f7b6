#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::gl::shaders {

inline constexpr int kMaxLocalLights = 4;

// Lit surfaces: vertex colour x material colour x tint x texture, lit by the
// ambient colour, one directional light (shadowed, with a shadow map) and up
// to kMaxLocalLights spot or point lights, then fogged by view depth.
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;

// The sun's view of the casters, depth only (ShadowMap).
extern const std::string_view kShadowCasterVertex;
extern const std::string_view kShadowCasterFragment;

// Screen- or world-space sprites: particles, flares and the UI. uCoverage
// reads the texture's red channel as alpha (the glyph atlas).
extern const std::string_view kSpriteVertex;
extern const std::string_view kSpriteFragment;

// The scene's smaller target scaled up over the whole window.
extern const std::string_view kUpscaleVertex;
extern const std::string_view kUpscaleFragment;

// Which parts a surface program keeps. The renderer compiles one program per
// variant it meets, named by its key.
struct SurfaceVariant {
    bool lit = true;
    bool textured = false;
    int fogMode = 0; // 0 none, 1 linear, 2 exp, 3 exp2
    int lights = 0;  // local lights, 0 to kMaxLocalLights
    int shadows = 0; // the sun's: 0 none, 1 hard, 2 soft

    int Key() const;
    static SurfaceVariant FromKey(int key);
    // The #define lines that specialise the surface sources to it.
    std::string Defines() const;
};

// A program as the renderer builds it: its two stages, specialised by `defines`
// (which come after the version line of the profile it is compiled for).
struct ProgramSource {
    std::string name;
    std::string defines;
    std::string_view vertex, fragment;
};
// Every program the renderer can build: each surface variant it can ask for,
// the sprites, the shadow casters and the upscale.
std::vector<ProgramSource> AllPrograms();

} // namespace platform::gl::shaders
