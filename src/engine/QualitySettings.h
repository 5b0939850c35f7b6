#pragma once
#include <string>
#include <vector>

// The engine's quality levels: the renderer reads the current one each frame.
namespace engine::QualitySettings {

// What a quality level asks of the renderer. The game describes its levels once
// from its graphics presets; a level it never described draws at full quality.
// (The sun's shadows are the scene's own: its light's shadow mode, which the
// game's graphics level sets.)
struct Level {
    // The 3D scene's resolution over the window's; the interface is always drawn
    // at the window's own, so text stays sharp and touches land where they look.
    float renderScale = 1.f;
    // Local lights (spots, points) a surface is lit by, nearest the camera first,
    // up to what the renderer can shade at all; farther ones are left out.
    int pixelLightCount = 4;
    // Samples per pixel of the 3D scene, smoothing the edges of what it draws: 1 none, up to 8.
    int antiAliasing = 1;
    // How much of each particle effect is drawn (rain, snow, sparks, speed lines),
    // from 0 to 1. Only the drawing thins out: the effects run in full, as the
    // ride's random source expects.
    float effectDensity = 1.f;
    // The glare sprites of the sun and of lamps.
    bool lensFlares = true;
};

// Levels "Low", "Medium", "High", "Ultra"; the game starts at 1 ("Medium").
int GetQualityLevel();
// A level outside the list is clamped into it, with a warning.
void SetQualityLevel(int level);
const std::vector<std::string>& names();

// The settings of the current level.
const Level& current();
const Level& level(int index);
// Describes `index` (clamped into the list, as SetQualityLevel does); values out
// of range are brought into it (a render scale into [0.25, 1], anti-aliasing to
// 1, 2, 4 or 8 samples, the effect density into [0, 1]).
void SetLevel(int index, const Level& settings);
// Every level back to full quality (tests).
void ResetLevels();

} // namespace engine::QualitySettings
