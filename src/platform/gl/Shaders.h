#pragma once
#include <string_view>

namespace platform::gl::shaders {

inline constexpr int kMaxLocalLights = 4;

// Lit surfaces: vertex colour x material colour x tint x texture, lit by the
// ambient colour, one directional light and up to kMaxLocalLights spot or
// point lights, then fogged by view depth.
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;

// Screen- or world-space sprites: particles, flares and the UI. uCoverage
// reads the texture's red channel as alpha (the glyph atlas).
extern const std::string_view kSpriteVertex;
extern const std::string_view kSpriteFragment;

// The scene's smaller target scaled up over the whole window.
extern const std::string_view kUpscaleVertex;
extern const std::string_view kUpscaleFragment;

} // namespace platform::gl::shaders
