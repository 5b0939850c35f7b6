#pragma once
#include <string>
#include <vector>

// The engine's quality levels: the renderer reads the current one each frame.
namespace engine::QualitySettings {

// What a quality level asks of the renderer. The game describes its levels once
// from its graphics presets; a level it never described draws at full quality.
// Whatever else a level comes to choose (shadow maps, anti-aliasing, how many
// particles and flares) belongs here beside these.
struct Level {
    // The 3D scene's resolution over the window's; the interface is always drawn
    // at the window's own, so text stays sharp and touches land where they look.
    float renderScale = 1.f;
    // Local lights (spots, points) a surface is lit by, nearest the camera first,
    // up to what the renderer can shade at all; farther ones are left out.
    int pixelLightCount = 4;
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
// of range are brought into it (a render scale into [0.25, 1]).
void SetLevel(int index, const Level& settings);
// Every level back to full quality (tests).
void ResetLevels();

} // namespace engine::QualitySettings
