#pragma once
#include <string>
#include <vector>

// The engine's quality levels: the renderer reads the current one each frame.
namespace engine::QualitySettings {

// Levels "Low", "Medium", "High", "Ultra"; the game starts at 1 ("Medium").
int GetQualityLevel();
// A level outside the list is clamped into it, with a warning.
void SetQualityLevel(int level);
const std::vector<std::string>& names();

} // namespace engine::QualitySettings
