#pragma once
#include <string_view>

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

} // namespace platform::gl::shaders
